#pragma once
// The outlines that mark the I/O voltage chosen for a bank, one per item of the
// voltage lists (3.3 V, 2.5 V, 1.8 V, 1.5 V): the chosen one shows, the others hide. A
// voltage outside the list marks the board's default. The outlines' names are the board's.

#include "FormView.h"

#include <cstdint>

namespace kit {

inline void ShowVoltageMark(FormView& view, const char* const (&marks)[4], int32_t voltage,
                            int32_t fallback) {
    for (const char* mark : marks)
        view.shown[mark] = false;
    view.shown[marks[voltage >= 0 && voltage < 4 ? voltage : fallback]] = true;
}

} // namespace kit

#pragma once
// A whole board's decisions: those of the part its form shows first, and the parts the
// form shows one at a time (one, or one per FPGA). A form session is made from a whole
// board only, so that every part is shown and stored at its own offsets.

#include "PartLogic.h"

namespace kit {

class BoardLogic : public PartLogic {
public:
    using PartLogic::PartLogic;

    // The parts of the board; a board of one FPGA is its own only part.
    virtual int Parts() const { return 1; }
    virtual const PartLogic& Part(int /*part*/) const { return *this; }
};

} // namespace kit

#pragma once
// Two GPIO headers offered the same cards, where a card that spans both headers sits
// on both: what the other header does when one header's card changes. The board
// forms' header pair (a record shown, a card chosen) and the GPIO expansion dialog
// follow it.

#include "model/ConnectorType.h"
#include "model/DaughterCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace kit {

enum class Coupling {
    Follow,       // takes the changed header's card and prefix, and is locked
    Free,         // is unlocked and keeps its card
    FreeAndClear, // is unlocked and loses its spanning card ("None", no prefix)
};

inline bool SpansBothHeaders(uint8_t card) {
    return card != 0 && BoardConnectorType(static_cast<int8_t>(card)) == CONNECTOR_GPIO80;
}

inline Coupling CoupleHeaders(uint8_t changedCard, uint8_t otherCard) {
    if (SpansBothHeaders(changedCard))
        return Coupling::Follow;
    return SpansBothHeaders(otherCard) ? Coupling::FreeAndClear : Coupling::Free;
}

// A header's choice: its card (an id; 0 is "None"), its prefix, and whether it follows
// the other header (locked: its card and prefix cannot be changed).
struct HeaderChoice {
    uint8_t card = 0;
    std::string prefix;
    bool locked = false;
};

// The other header once one header's card changed: it follows (takes the changed card
// where its own list `offered` holds it, else "None", and the prefix, and is locked), is
// freed, or is freed and cleared. Returns which.
inline Coupling CoupleHeader(const HeaderChoice& changed, HeaderChoice& other,
                             std::span<const uint8_t> offered) {
    const Coupling coupling = CoupleHeaders(changed.card, other.card);
    switch (coupling) {
    case Coupling::Follow:
        other.card =
            std::find(offered.begin(), offered.end(), changed.card) != offered.end() ? changed.card : 0;
        other.prefix = changed.prefix;
        other.locked = true;
        break;
    case Coupling::FreeAndClear:
        other.card = 0;
        other.prefix.clear();
        other.locked = false;
        break;
    case Coupling::Free:
        other.locked = false;
        break;
    }
    return coupling;
}

} // namespace kit

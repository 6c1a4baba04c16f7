/*
 * Keeps two copies of the two GPIO headers' choices: the confirmed one and the one shown while the
 * dialog is open. `Show` copies confirmed into shown and couples the headers. `ChooseCard` and
 * `TypePrefix` edit only the shown copy, and `Ok` copies shown back into confirmed.
 */
#include "GpioExpansion.h"

uint8_t GpioExpansion::CardAt(int index) const {
    // Any index outside the list, including -1 from an empty combo, reads as card 0.
    if (index < 0 || static_cast<std::size_t>(index) >= cards_.size())
        return 0;
    return cards_[static_cast<std::size_t>(index)];
}

int GpioExpansion::IndexOf(uint8_t card) const {
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i] == card)
            return static_cast<int>(i);
    // A card missing from the list maps to item 0, so the header shows the list's first item.
    return 0;
}

void GpioExpansion::Show() {
    for (std::size_t h = 0; h < 2; ++h) {
        shown_[h].card = confirmed_[h].card;
        shown_[h].prefix = confirmed_[h].prefix;
    }
    // Coupling is applied as if header 1 had just changed.
    Couple(1);
}

void GpioExpansion::ChooseCard(int header, int index) {
    shown_[Slot(header)].card = CardAt(index);
    Couple(header);
}

void GpioExpansion::TypePrefix(int header, const std::string& prefix) {
    shown_[Slot(header)].prefix = prefix;
}

void GpioExpansion::Ok() {
    for (std::size_t h = 0; h < 2; ++h) {
        confirmed_[h].card = shown_[h].card;
        confirmed_[h].prefix = shown_[h].prefix;
    }
}

void GpioExpansion::Couple(int changed) {
    // `Slot` maps every header other than 0 to slot 1, so the partner is always the other slot.
    kit::CoupleHeader(shown_[Slot(changed)], shown_[Slot(changed == 0 ? 1 : 0)], cards_);
}

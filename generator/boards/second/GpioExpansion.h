#pragma once
// The GPIO expansion dialog without widgets: the card and prefix of each of the two
// GPIO headers as confirmed by OK, and as shown while the dialog is open. A card that
// spans both headers couples them (kit::CoupleHeader). The dialog's controls mirror
// the shown state, a card as its item of the list; Cancel leaves the confirmed one as
// it was.

#include "boards/kit/HeaderCoupling.h"
#include "settings/DaughterList.h"

#include <array>
#include <span>
#include <string>

class GpioExpansion {
public:
    // The card list both headers offer (not owned).
    void SetDaughterList(std::span<const uint8_t> cards) { cards_ = cards; }
    void SetDaughterList(const DaughterIdList* ids, int count) {
        cards_ = {ids->data(), static_cast<std::size_t>(count)};
    }
    uint8_t CardAt(int index) const;
    // The first item that is card; 0 ("None") when the list does not hold it.
    int IndexOf(uint8_t card) const;

    // The confirmed choice, a card by its item of the list.
    int GetIndex(int header) const { return IndexOf(ConfirmedCard(header)); }
    void SetIndex(int header, int index) { confirmed_[Slot(header)].card = CardAt(index); }
    const std::string& GetPrefix(int header) const { return confirmed_[Slot(header)].prefix; }
    void SetPrefix(int header, const std::string& prefix) { confirmed_[Slot(header)].prefix = prefix; }
    uint8_t ConfirmedCard(int header) const { return confirmed_[Slot(header)].card; }

    // Showing the dialog: the confirmed choice, coupled as a change on GPIO-1.
    void Show();
    // The user picks a card on a header (the prefixes typed so far already set).
    void ChooseCard(int header, int index);
    void TypePrefix(int header, const std::string& prefix);
    // OK confirms what is shown.
    void Ok();

    // What a header's controls show: its choice, and its card's item of the list.
    const kit::HeaderChoice& Shown(int header) const { return shown_[Slot(header)]; }
    int ShownIndex(int header) const { return IndexOf(Shown(header).card); }

private:
    static std::size_t Slot(int header) { return header == 0 ? 0 : 1; }
    // The shown choice once header `changed` took a card.
    void Couple(int changed);

    std::span<const uint8_t> cards_;
    std::array<kit::HeaderChoice, 2> confirmed_;
    std::array<kit::HeaderChoice, 2> shown_;
};

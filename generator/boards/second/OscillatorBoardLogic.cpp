/*
 * A board base for boards with Si570 and CDCM61004 clock choices, whose record offsets come from
 * `OscillatorRules`. `Serves` decides whether each of those two choices applies to a record. A
 * choice can trigger a redraw, and each chip's outline shows when its field is nonzero.
 */
#include "OscillatorBoardLogic.h"

OscillatorBoardLogic::OscillatorBoardLogic(const kit::BoardSpec& spec, const OscillatorRules& rules)
    : BoardLogic(spec), rules_(rules), gated_{{{rules.si570, 0, 0}, {rules.cdcm61004, 0, 0}}} {}

bool OscillatorBoardLogic::Serves(const SettingsRecord& r, std::size_t choice) const {
    // Any choice other than the two clock ones is always served.
    if (choice == rules_.si570)
        return Si570Needed(rules_, r);
    if (choice == rules_.cdcm61004)
        return Cdcm61004Needed(rules_, r);
    return true;
}

void OscillatorBoardLogic::ItemChosen(kit::FormView& view, SettingsRecord& stored, std::size_t offset) const {
    BoardLogic::ItemChosen(view, stored, offset);
    // The base handles the choice first; the redraw happens only when the rules ask for it and the
    // offset is one of the two clock fields.
    if (rules_.refreshOnChoice && (offset == rules_.si570 || offset == rules_.cdcm61004))
        DrawAndFollowLists(view);
}

void OscillatorBoardLogic::DrawOutlines(kit::FormView& view) const {
    BoardLogic::DrawOutlines(view);
    // Any nonzero value counts as chosen, e.g. 2 shows the outline and 0 hides it.
    view.shown["ShapeSi570"] = view.record.I32(rules_.si570) != 0;
    view.shown["ShapeCdcm61004"] = view.record.I32(rules_.cdcm61004) != 0;
}

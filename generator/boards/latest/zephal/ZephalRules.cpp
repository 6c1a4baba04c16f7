/*
 * Describes the Zephal board, which has no card connector. A choice field picks its header mode
 * and another picks the board revision, and an edit box holds the header's prefix. The static
 * asserts keep the choice fields' counts equal to the mode and revision tables, so the table
 * lookups below stay in range. `Logic` builds batch variants over every revision and mode, forces
 * revision C with the SMA ADC box clear at start, and shows the header's prefix, outlines and
 * picture only while a nonzero mode is chosen.
 */
#include "ZephalRules.h"

#include "CONFIG_ZEPHAL.h"
#include "platform/Text.h"

#include <iterator>

namespace {

using C = ZEPHAL_CONFIG;

// clang-format off
constexpr kit::FlagBinding kFlags[] = {
    {"CheckBoxOSC", C::bOSC, 1, "ShapeOSC"},
    {"CheckBoxLED", C::bLED, 1, "ShapeLED"},
    {"CheckBoxSwitch", C::bSwitch, 1, "ShapeSwitch"},
    {"CheckBoxLightSensor", C::bLightSensor, 1, "ShapeLightSensor"},
    {"CheckBoxPowerMonitor", C::bPowerMonitor, 1, "ShapePowerMonitor"},
    {"CheckBoxHdmiTx", C::bHdmiTx, 1, "ShapeHdmiTx"},
    {"CheckBoxFlash", C::bFlash, 1, "ShapeFlash"},
    {"CheckBoxEthernet", C::bEthernet, 1, "ShapeEthernet"},
    {"CheckBoxDDR3", C::bDDR3, 0, "ShapeDDR3"},
    {"CheckBoxButton", C::bButton, 1, "ShapeButton"},
    {"CheckBoxCapButton", C::bCapButton, 1, "ShapeCapButton"},
    {"CheckBoxHumiditySensor", C::bHumiditySensor, 1, "ShapeHumiditySensor"},
    {"CheckBoxTempSensor", C::bTempSensor, 1, "ShapeTempSensor"},
    {"CheckBoxUsb", C::bUSB, 1, "ShapeUsb"},
    {"CheckBoxAudio", C::bAudio, 1, "ShapeAudio"},
    {"CheckBoxSdCard", C::bSdCard, 1, "ShapeSdCard"},
    {"CheckBoxGSensor", C::bGSensor, 1, "ShapeGsensor"},
    {"CheckBoxMIPI", C::bMIPI, 0, "ShapeMIPI"},
    {"CheckBoxSmaADC", C::bSmaADC, 0, "ShapeSMA_ADC"}, // hidden
};
// clang-format on

constexpr kit::ChoiceBinding kChoiceLists[] = {
    {"ComboBoxBBB", C::nBbbMode},
    {"ComboBoxBoardRev", C::nBoardRevision},
};
// The only free-text field: the header prefix, shown or blanked by `ShowChoices`.
constexpr kit::TextBinding kTexts[] = {{"EditPrefixBBB", C::szBbbPrefixName}};

// The board has no card connector: the header's pins come from its mode.
constexpr kit::BoardSpec kSpec{
    .id = MAINBOARD_ZEPHAL,
    .recordSize = C::kSize,
    .head = kit::kCommonHead,
    .defaultName = "ZEPHAL",
    .folder = "ZEPHAL",
    .flags = kFlags,
    .lists = {},
    .connectors = {},
    .attachShape = kit::AttachShape::FormRoutine,
    .batchWithoutPasses = true,
    .choices = C::kChoiceFields,
    .choiceLists = kChoiceLists,
    .texts = kTexts,
};

// The mode and revision counts come from the tables' sizes, so adding a table row changes the
// loops in `ChoiceVariants`.
constexpr int kModes = static_cast<int>(std::size(kZephalBbbModes));
constexpr int32_t kRevisions = static_cast<int32_t>(std::size(kZephalRevisions));
// Compilation fails if a choice field's count stops matching its table, which keeps stored modes
// and revisions usable as table indexes.
static_assert(C::kChoiceFields[0].count == kModes && C::kChoiceFields[1].count == kRevisions);
// `SetBoardDefaults` and `PrepareStart` write revision C directly, so the field's fallback must
// agree with them.
static_assert(C::kChoiceFields[1].fallback == kZephalRevisionC);

class Logic final : public kit::BoardLogic {
public:
    Logic() : BoardLogic(kSpec) {}

    void FillBoard(TMainBoard& board, const SettingsRecord& r, TConfigBoard*) const override {
        ConfigZephalPins(&board, r);
    }
    // Every mode on every revision, with every peripheral ticked.
    std::vector<SettingsRecord> ChoiceVariants(const SettingsRecord& defaults) const override {
        // Revision is the outer loop and mode the inner one. With, say, 2 revisions and 3 modes
        // there are 6 records: (0,0), (0,1), (0,2), (1,0) and so on.
        std::vector<SettingsRecord> variants;
        for (int32_t revision = 0; revision < kRevisions; ++revision)
            for (int mode = 0; mode < kModes; ++mode) {
                SettingsRecord r = defaults;
                // Every flag is set, including the hidden SMA ADC one, whatever the defaults held.
                for (const kit::FlagBinding& f : kFlags)
                    r.SetU8(f.offset, 1);
                // The revision is a 32-bit field and the mode a single byte, matching the reads in
                // `ShowChoices` and `DrawPictures`.
                r.SetI32(C::nBoardRevision, revision);
                r.SetU8(C::nBbbMode, static_cast<uint8_t>(mode));
                variants.push_back(r);
            }
        return variants;
    }

    // Whatever default.cfg held: revision C, and the SMA ADC box clear. A later Load
    // Setting takes both from its file.
    void PrepareStart(SettingsRecord& r) const override {
        // This runs whatever the start file holds, so revision C and a cleared SMA ADC box always
        // apply until a later load.
        r.SetI32(C::nBoardRevision, kZephalRevisionC);
        r.SetU8(C::bSmaADC, 0);
    }

protected:
    void SetBoardDefaults(SettingsRecord& r) const override { r.SetI32(C::nBoardRevision, kZephalRevisionC); }
    // The header's prefix shows while a mode is chosen, as a card's does.
    void ShowChoices(const SettingsRecord& r, kit::FormView& view) const override {
        BoardLogic::ShowChoices(r, view);
        // The value is written into the view's record from the stored record `r`. Mode 0 blanks
        // the shown prefix without touching `r`.
        view.record.SetText(C::szBbbPrefixName, view.record.U8(C::nBbbMode) > 0
                                                    ? platform::ReencodeUtf8(r.Text(C::szBbbPrefixName))
                                                    : "");
    }
    // Another mode shows its picture and outlines.
    void ItemChosen(kit::FormView& view, SettingsRecord&, std::size_t offset) const override {
        // Only a mode change redraws; a revision change needs no redraw here.
        if (offset == C::nBbbMode)
            DrawAllAndFollowLists(view);
    }
    // The header's outlines while a mode is chosen, and the mode's card picture.
    void DrawOutlines(kit::FormView& view) const override {
        BoardLogic::DrawOutlines(view);
        // Mode 0 means the header is unused, so both outlines hide.
        const bool header = view.record.U8(C::nBbbMode) > 0;
        view.shown["ShapeBBB_P8"] = header;
        view.shown["ShapeBBB_P9"] = header;
    }
    void DrawPictures(kit::FormView& view) const override {
        BoardLogic::DrawPictures(view);
        const int mode = view.record.U8(C::nBbbMode);
        // A mode past the table's end falls back to picture id 0 instead of reading beyond the
        // table.
        ShowCardPicture(view, "ImageBBB", mode < kModes ? kZephalBbbModes[mode].pictureId : 0);
    }
};

} // namespace

const kit::BoardLogic& ZephalLogic() {
    // Built once, on the first call, like the other boards' logic.
    static const Logic logic;
    return logic;
}

/*
 * Supplies the Selvik board's rules directly on kit::BoardLogic, with one HSMC connector and four
 * HSMC card lists, one per voltage. The stored HSMC voltage drives three things: which list
 * SelvikHsmcList picks, the I/O standard that AttachPlan writes into every attach step, and the
 * outline mark and jumper warning. Pins come from ConfigSelvikPins reading the record. The
 * variants cover the four voltages and leave the rest at the defaults.
 */
#include "SelvikRules.h"

#include "CONFIG_SELVIK.h"
#include "boards/kit/VoltageMarks.h"
#include "model/DaughterId.h"
#include "platform/Platform.h"

namespace {

using C = SELVIK_CONFIG;

// The outlines of the HSMC bank's voltages, in the order of the voltage list.
constexpr const char* kHsmcVoltageMarks[] = {"ShapeHsmc3V3", "ShapeHsmc2V5", "ShapeHsmc1V8", "ShapeHsmc1V5"};

// clang-format off
constexpr kit::FlagBinding kFlags[] = {
    {"CheckBoxOSC", C::bOSC, 1, "ShapeOSC"},
    {"CheckBoxLED", C::bLED, 1, "ShapeLED"},
    {"CheckBoxButton", C::bButton, 1, "ShapeButton"},
    {"CheckBoxSwitch", C::bSwitch, 1, "ShapeSwitch"},
    {"CheckBoxDDR3", C::bDDR3, 1, "ShapeDDR3"},
    {"CheckBoxIR", C::bIR, 1, "ShapeIR"},
    {"CheckBoxVGA", C::bVGA, 1, "ShapeVGA"},
    {"CheckBoxAudio", C::bAudio, 1, "ShapeAudio"},
    {"CheckBoxTemperature", C::bTemperature, 1, "ShapeTemperature"},
    {"CheckBoxSi5338", C::bSi5338, 1, "ShapeSi5338"},
};
// In holder order: 2.5 V (the settings object), 3.3 V, 1.8 V, 1.5 V.
constexpr kit::CardListSpec kLists[] = {
    {CONNECTOR_HSMC, true, VOLTAGE_2V5},
    {CONNECTOR_HSMC, true, VOLTAGE_3V3},
    {CONNECTOR_HSMC, true, VOLTAGE_1V8},
    {CONNECTOR_HSMC, true, VOLTAGE_1V5},
};
constexpr kit::ConnectorBinding kConnectors[] = {
    {"ComboBoxHSMC", "EditPrefixHSMC", "ImageHSMC", "ShapeHSMC", C::nHsmcDaughterId, C::szHSMCPrefixName, 0, kit::CardKind::Hsmc, MASTER_HSMC_A, IOSTD_2V5, ""},
};
// By voltage index.
constexpr int kListOfVoltage[] = {1, 0, 2, 3};
constexpr kit::ChoiceBinding kChoiceLists[] = {{"ComboBoxHsmcVol", C::nHsmcVoltage}};
// SelvikHsmcList maps the voltage order 3.3, 2.5, 1.8, 1.5 V to holder order: voltage 0 gives 1,
// the 3.3 V entry, and voltage 1 gives 0, the 2.5 V settings object.
constexpr kit::ListSwitch kVoltageSwitch{C::nHsmcVoltage, 0, &SelvikHsmcList};
// clang-format on

constexpr kit::BoardSpec kSpec{
    .id = MAINBOARD_SELVIK,
    .recordSize = C::kSize,
    .head = kit::kCommonHead,
    .defaultName = "Selvik",
    .folder = "SELVIK",
    .flags = kFlags,
    .lists = kLists,
    .connectors = kConnectors,
    .attachShape = kit::AttachShape::FormRoutine,
    .choices = C::kChoiceFields,
    .choiceLists = kChoiceLists,
    .listSwitch = &kVoltageSwitch,
    .cardRules = {.upperCaseHsmc = true},
};

// The same 0 to 3 range as the four-entry kListOfVoltage.
bool IsVoltage(int32_t v) {
    return v >= 0 && v < 4;
}

class Logic final : public kit::BoardLogic {
public:
    Logic() : BoardLogic(kSpec) {}

    // A typed prefix, or a card other than the two defaults, keeps its own text.
    void ApplyDefaultPrefixes(SettingsRecord& r) const override {
        const uint8_t hsmc = r.U8(C::nHsmcDaughterId);
        if ((hsmc == DAUGHTER_HSMC_DEFAULT || hsmc == DAUGHTER_HSMC_DEFAULT_WITH_TRANSCEIVER) &&
            r.Text(C::szHSMCPrefixName).empty())
            r.SetText(C::szHSMCPrefixName, "HSMC_");
    }
    std::vector<kit::AttachStep> AttachPlan(const SettingsRecord& r) const override {
        // Every step's standard is replaced by the one for the stored voltage, whatever the base
        // plan gave.
        std::vector<kit::AttachStep> steps = BoardLogic::AttachPlan(r);
        for (kit::AttachStep& step : steps)
            step.ioStandard = SelvikHsmcStandard(r.I32(C::nHsmcVoltage));
        return steps;
    }
    void FillBoard(TMainBoard& board, const SettingsRecord& r, TConfigBoard*) const override {
        // Pins are filled from the record alone, by ConfigSelvikPins.
        ConfigSelvikPins(&board, r);
    }
    std::vector<kit::Notice> AfterGenerate(const SettingsRecord& r,
                                           const std::string& folder) const override {
        std::vector<kit::Notice> notices = BoardLogic::AfterGenerate(r, folder);
        // Any voltage but kSelvikDefaultVoltage adds the JP7 warning after the base notices.
        if (r.I32(C::nHsmcVoltage) != kSelvikDefaultVoltage)
            notices.push_back(
                {"You have changed the default voltage level of HSMC interface. \nPlease remember to "
                 "change the shunt position on JP7 accordingly.\n\nWanring:\nThe hardware could be "
                 "damaged permanently without proper setting of voltage level.",
                 "Warning", static_cast<int>(platform::Icon::Warning)});
        return notices;
    }
    std::vector<SettingsRecord> ChoiceVariants(const SettingsRecord& defaults) const override {
        std::vector<SettingsRecord> variants;
        // Four variants, the defaults at each voltage 0 to 3; the flags stay at their defaults.
        for (int32_t v = 0; v < 4; ++v) {
            variants.push_back(defaults);
            variants.back().SetI32(C::nHsmcVoltage, v);
        }
        return variants;
    }

protected:
    void SetBoardDefaults(SettingsRecord& r) const override {
        r.SetI32(C::nHsmcVoltage, kSelvikDefaultVoltage);
    }
    void DrawOutlines(kit::FormView& view) const override {
        // The base outlines come first, then the mark for the stored voltage.
        BoardLogic::DrawOutlines(view);
        kit::ShowVoltageMark(view, kHsmcVoltageMarks, view.record.I32(C::nHsmcVoltage),
                             kSelvikDefaultVoltage);
    }
};

} // namespace

const kit::BoardLogic& SelvikLogic() {
    static const Logic logic;
    return logic;
}

int SelvikHsmcList(int32_t voltage) {
    // Out-of-range voltages give 0, the 2.5 V entry of kLists.
    return IsVoltage(voltage) ? kListOfVoltage[voltage] : 0;
}

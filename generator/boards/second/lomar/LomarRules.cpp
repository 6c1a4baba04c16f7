/*
 * Decides the Lomar form without widgets. Tables bind check boxes, card lists and connectors to
 * record offsets, and Logic overrides the kit's BoardLogic wherever the HSMC/GPIO mode byte hands
 * HSMC-C's pins to the two GPIO headers. In HSMC mode HSMC-C's controls, outline and card are used
 * and the headers' cards are dropped. In GPIO mode it is the reverse, and HSMC-C's voltage jumper
 * sits at 3.0 V. The free functions compute the I/O-voltage picture, the GPIO label and the
 * after-generate warnings, and move the headers' choice to and from the GPIO expansion dialog.
 */
#include "LomarRules.h"

#include "CONFIG_LOMAR.h"
#include "boards/second/GpioExpansion.h"
#include "model/DaughterCatalogue.h"
#include "model/DaughterId.h"
#include "platform/Assert.h"
#include "platform/Platform.h"
#include "platform/Text.h"

namespace {

using C = LOMAR_CONFIG;

// clang-format off
constexpr const char* kExtPllShapes[] = {"ShapeExtPll_2"};
// The third field is the default tick that SetBoardDefaults-style resets apply. Sma, DDR3, both
// PCIe boxes and the external PLL start unticked. The ExtPLL row shows three outlines: two named
// here and one more from kExtPllShapes.
constexpr kit::FlagBinding kFlags[] = {
    {"CheckBoxOSC", C::bOSC, 1, "ShapeOSC"},
    {"CheckBoxLED", C::bLED, 1, "ShapeLED"},
    {"CheckBoxButton", C::bButton, 1, "ShapeButton"},
    {"CheckBoxSwitch", C::bSwitch, 1, "ShapeSwitch"},
    {"CheckBoxSma", C::bSma, 0, "ShapeSma"},
    {"CheckBoxTemp", C::bTemp, 1, "ShapeTemp"},
    {"CheckBoxDDR3", C::bDDR3, 0, "ShapeDDR3"},
    {"CheckBoxPCIe0", C::bPCIe0, 0, "ShapePCIe_0"},
    {"CheckBoxPCIe1", C::bPCIe1, 0, "ShapePCIe_1"},
    {"CheckBoxFan", C::bFan, 1, "ShapeFan"},
    {"CheckBoxSSRAM", C::bSSRAM, 1, "ShapeSSRAM"},
    {"CheckBoxFlash", C::bFlash, 1, "ShapeFlash"},
    {"CheckBoxExtPLL", C::bExtPLL, 0, "ShapeExtPll_0", "ShapeExtPll_1", kExtPllShapes},
};
// The generic cards each list offers after the catalogue's, in the form's order.
constexpr uint8_t kHsmcAppended[] = {DAUGHTER_HSMC_DEFAULT_1V5, DAUGHTER_HSMC_DEFAULT_1V8, DAUGHTER_HSMC_DEFAULT_3V0};
// The transceiver list offers the three transceiver generic cards first, then the same three plain
// generic cards that kHsmcAppended offers.
constexpr uint8_t kHsmcXcvrAppended[] = {DAUGHTER_HSMC_DEFAULT_1V5_XCVR, DAUGHTER_HSMC_DEFAULT_1V8_XCVR, DAUGHTER_HSMC_DEFAULT_3V0_XCVR, DAUGHTER_HSMC_DEFAULT_1V5, DAUGHTER_HSMC_DEFAULT_1V8, DAUGHTER_HSMC_DEFAULT_3V0};
// Indexed by LomarList, so the order must stay HSMC, HSMC with transceivers, then GPIO.
constexpr kit::CardListSpec kLists[] = {
    {CONNECTOR_HSMC, false, VOLTAGE_2V5, kHsmcAppended},
    {CONNECTOR_HSMC, true, VOLTAGE_2V5, kHsmcXcvrAppended},
    {CONNECTOR_GPIO80, false, VOLTAGE_2V5},
};
// Indexed by LomarConnector: HSMC-A to F at 0 to 5, then the two headers at 6 and 7. HSMC-C has no
// outline name because DrawOutlines sets ShapeHSMC_C itself. Master ids run MASTER_HSMC_A + port,
// which AfterAttach relies on to get the port back.
constexpr kit::ConnectorBinding kConnectors[] = {
    {"ComboBoxHSMC_A", "EditHSMC_A", "ImageHSMC_A", "ShapeHSMC_A", C::HsmcDaughterId(0), C::HsmcPrefixName(0), LOMAR_LIST_HSMC_XCVR, kit::CardKind::Hsmc, MASTER_HSMC_A + 0, IOSTD_2V5, ""},
    {"ComboBoxHSMC_B", "EditHSMC_B", "ImageHSMC_B", "ShapeHSMC_B", C::HsmcDaughterId(1), C::HsmcPrefixName(1), LOMAR_LIST_HSMC, kit::CardKind::Hsmc, MASTER_HSMC_A + 1, IOSTD_2V5, ""},
    {"ComboBoxHSMC_C", "EditHSMC_C", "ImageHSMC_C", nullptr, C::HsmcDaughterId(2), C::HsmcPrefixName(2), LOMAR_LIST_HSMC, kit::CardKind::Hsmc, MASTER_HSMC_A + 2, IOSTD_2V5, ""},
    {"ComboBoxHSMC_D", "EditHSMC_D", "ImageHSMC_D", "ShapeHSMC_D", C::HsmcDaughterId(3), C::HsmcPrefixName(3), LOMAR_LIST_HSMC, kit::CardKind::Hsmc, MASTER_HSMC_A + 3, IOSTD_2V5, ""},
    {"ComboBoxHSMC_E", "EditHSMC_E", "ImageHSMC_E", "ShapeHSMC_E", C::HsmcDaughterId(4), C::HsmcPrefixName(4), LOMAR_LIST_HSMC_XCVR, kit::CardKind::Hsmc, MASTER_HSMC_A + 4, IOSTD_2V5, ""},
    {"ComboBoxHSMC_F", "EditHSMC_F", "ImageHSMC_F", "ShapeHSMC_F", C::HsmcDaughterId(5), C::HsmcPrefixName(5), LOMAR_LIST_HSMC, kit::CardKind::Hsmc, MASTER_HSMC_A + 5, IOSTD_2V5, ""},
    {nullptr, nullptr, nullptr, nullptr, C::GpioDaughterId(GPIO_0), C::GpioPrefixName(GPIO_0), LOMAR_LIST_GPIO, kit::CardKind::Gpio, MASTER_GPIO_0, IOSTD_3V3_LVTTL},
    {nullptr, nullptr, nullptr, nullptr, C::GpioDaughterId(GPIO_1), C::GpioPrefixName(GPIO_1), LOMAR_LIST_GPIO, kit::CardKind::Gpio, MASTER_GPIO_1, IOSTD_3V3_LVTTL},
};
// A ticked DDR3 box attaches the lower DDR3 SODIMM card with the fixed prefix "mem_".
constexpr kit::ModuleBinding kModules[] = {
    {C::bDDR3, kit::CardKind::Ddr3SodimmLower, MASTER_DDR3_SODIMM, "mem_"},
};
// The headers have no controls of their own on the form: the GPIO expansion dialog chooses
// their cards, and a record shown leaves them unlocked.
constexpr kit::GpioPair kGpioPair{LOMAR_GPIO_0, LOMAR_GPIO_1, MASTER_GPIO_BOTH, kit::DefaultPairRule::PrefixRule, false};

// The clock outputs of a generic HSMC card, renamed on the connectors named in `ports`.
struct ClockPinName {
    const char* base;
    int position; // counted from 1
    // Letters of the connectors (A = port 0) whose generic card gets this pin renamed.
    const char* ports;
};
// For example, a generic card on HSMC-F renames only OUT0, while one on HSMC-B renames all five
// pins.
constexpr ClockPinName kClockPinNames[] = {
    {"OUT0", 39, "ABCDEF"},
    {"OUT_p2", 155, "ABCDE"},
    {"OUT_n2", 157, "ABCDE"},
    {"OUT_p1", 95, "B"},
    {"OUT_n1", 97, "B"},
};

// Where each connector's jumper sits at the 1.5 V step (each step 8 pixels lower).
struct JumperPlace {
    int x;
    int y;
};
// Indexed by port 0 to 5, with A to C on the lower row (y 72) and D to F on the upper row (y 30).
// For example, HSMC-D at 3.3 V (step 4) draws its jumper at y = 30 + 8 * 4 = 62.
constexpr JumperPlace kJumpers[] = {{91, 72}, {63, 72}, {35, 72}, {91, 30}, {63, 30}, {35, 30}};
// clang-format on

constexpr kit::ChoiceBinding kChoiceLists[] = {
    {"ComboBoxBoard", C::nBoardType},      {"ComboBoxHsmcGpio", C::bHsmcGpio},
    {"ComboBoxPLL_HSMA", C::nPllFreq + 0}, {"ComboBoxPLL_HSME", C::nPllFreq + 1},
    {"ComboBoxPLL_GXB", C::nPllFreq + 2},
};

// The programmable PLL's three outputs.
constexpr kit::ChipLists kPll[] = {{C::bExtPLL, C::nPllFreq, 3}};

// Gathers the tables above into the one spec handed to BoardLogic by Logic's constructor.
constexpr kit::BoardSpec kSpec{
    .id = MAINBOARD_LOMAR,
    .recordSize = C::kSize,
    .head = kit::kCommonHead,
    .defaultName = "LOMAR",
    .folder = "LOMAR",
    .flags = kFlags,
    .lists = kLists,
    .connectors = kConnectors,
    .attachShape = kit::AttachShape::FormRoutine,
    .gpioPair = &kGpioPair,
    .loadFailureMessage = true,
    .headOnSave = kit::HeadOnSave::Keep,
    .generateFrom = kit::GenerateFrom::StoredSettings,
    .modules = kModules,
    .choices = C::kChoiceFields,
    .choiceLists = kChoiceLists,
    .chipLists = kPll,
    .reshowChoice = C::nBoardType,
    .cardRules = {.xcvrStandard = IOSTD_1V4_PCML,
                  .replaceIoStandard = true,
                  .ioStandard = IOSTD_3V0_PCI_X,
                  .lvdsXcvrRows = true},
};

// The same index as LOMAR_HSMC_C: the connector whose pins the GPIO headers take in GPIO mode.
constexpr int kHsmcPortC = 2;

// Any nonzero byte means GPIO mode, which is item 1 of kLomarHsmcModes.
bool GpioMode(const SettingsRecord& r) {
    return r.U8(C::bHsmcGpio) != 0;
}

// Gives the clock outputs of the generic card just attached to HSMC port `port`, the
// n-th HSMC connector of the model, their names and makes them inout.
void RenameHsmcClockPin(TMainBoard& board, int port, int n, const std::string& prefix) {
    // Port 0 gives 'A' and port 5 gives 'F', matching the letters in kClockPinNames.
    const char letter = static_cast<char>('A' + port);
    for (const ClockPinName& row : kClockPinNames) {
        if (std::string(row.ports).find(letter) == std::string::npos)
            continue;
        // n counts the model's HSMC connectors in attach order, not the port index, and the
        // position is 1-based.
        TPin* p = board.GetHsmcPinName(n, row.position);
        PW_ASSERT(p, "p", "UI_LOMAR", 1033);
        p->SetName(prefix + row.base);
        p->SetDirection(DIRECTION_INOUT);
    }
}

class Logic final : public kit::BoardLogic {
public:
    Logic() : BoardLogic(kSpec) {}

    // HSMC-C's mode and the GPIO expansion dialog's confirmed choice: a header whose
    // stored card its list holds takes it and its prefix as stored; another keeps its
    // choice. The shown record then couples the pair from GPIO-0.
    void ShowChoices(const SettingsRecord& r, kit::FormView& view) const override {
        // The base fills the shown record first; the lines below override only the mode and the
        // headers.
        BoardLogic::ShowChoices(r, view);
        SettingsRecord& shown = view.record;
        // Normalises the mode to 0 or 1, so any nonzero stored byte shows as GPIO.
        shown.SetU8(C::bHsmcGpio, GpioMode(r) ? 1 : 0);
        // A header whose stored card is not in the GPIO list keeps what the base showed, together
        // with its prefix.
        for (int h : {GPIO_0, GPIO_1})
            if (Offers(LOMAR_LIST_GPIO, r.U8(C::GpioDaughterId(h)))) {
                shown.SetU8(C::GpioDaughterId(h), r.U8(C::GpioDaughterId(h)));
                shown.SetText(C::GpioPrefixName(h), r.Text(C::GpioPrefixName(h)));
            }
    }
    // Another mode shows HSMC-C's controls or the GPIO headers'.
    void ItemChosen(kit::FormView& view, SettingsRecord& stored, std::size_t offset) const override {
        BoardLogic::ItemChosen(view, stored, offset);
        // Only a change of mode redraws everything; other choices keep the base's handling.
        if (offset == C::bHsmcGpio)
            DrawAllAndFollowLists(view);
    }
    // In GPIO mode HSMC-C's picture is hidden; the I/O-voltage jumpers the cards need.
    void DrawPictures(kit::FormView& view) const override {
        BoardLogic::DrawPictures(view);
        const SettingsRecord& r = view.record;
        const bool gpio = GpioMode(r);
        if (gpio)
            view.pictures["ImageHSMC_C"] = kit::Picture{};
        // Collects the cards on connectors 0 to 5, the six HSMC ports, for the voltage picture.
        std::array<uint8_t, 6> cards{};
        for (int k = 0; k < 6; ++k)
            cards[static_cast<std::size_t>(k)] = CardId(r, k);
        kit::Picture jumpers{"LOMAR_VOL", {}};
        for (const LomarVoltageMarks& m : LomarVoltageJumpers(cards, gpio)) {
            jumpers.marks.push_back({"LOMAR_VOL_JUMPER", m.jumperX, m.jumperY});
            // Lit LEDs are added after their jumper, one mark each, at the shared ledY row.
            if (m.led1)
                jumpers.marks.push_back({"LOMAR_VOL_LED_ON", m.led1X, m.ledY});
            if (m.led2)
                jumpers.marks.push_back({"LOMAR_VOL_LED_ON", m.led2X, m.ledY});
        }
        view.pictures["ImageVol"] = jumpers;
    }
    // HSMC-C's outline, or the GPIO headers' in its place.
    void DrawOutlines(kit::FormView& view) const override {
        BoardLogic::DrawOutlines(view);
        const SettingsRecord& r = view.record;
        const bool gpio = GpioMode(r);
        // HSMC-C's outline needs both HSMC mode and a card; each header's outline needs GPIO mode
        // and a card.
        view.shown["ShapeHSMC_C"] = !gpio && CardId(r, LOMAR_HSMC_C) != 0;
        view.shown["ShapeGpio0"] = gpio && r.U8(C::GpioDaughterId(GPIO_0)) != 0;
        view.shown["ShapeGpio1"] = gpio && r.U8(C::GpioDaughterId(GPIO_1)) != 0;
    }
    // HSMC-C's controls, or the GPIO headers' label and button in their place.
    void ShowRows(kit::FormView& view) const override {
        const SettingsRecord& r = view.record;
        const bool gpio = GpioMode(r);
        // HSMC-C's combo, edit and prefix label hide in GPIO mode, where the GPIO label and button
        // take their place.
        for (const char* name : {"ComboBoxHSMC_C", "EditHSMC_C", "LabelHSMCPrefix"})
            view.shown[name] = !gpio;
        view.shown["LabelGPIO"] = gpio;
        view.shown["ButtonGpio"] = gpio;
        if (gpio)
            view.captions["LabelGPIO"] =
                LomarGpioLabel(r.U8(C::GpioDaughterId(GPIO_0)), r.U8(C::GpioDaughterId(GPIO_1)));
    }
    // Unticked, the PLL lists leave the stored choices for the next tick.
    void StoreChoices(const kit::FormView& view, SettingsRecord& target) const override {
        const SettingsRecord& shown = view.record;
        // The board type, mode and both headers' cards and prefixes are always stored. For
        // example, choosing 100 for a PLL and then unticking ExtPLL keeps 100 stored.
        target.SetU8(C::nBoardType, shown.U8(C::nBoardType));
        target.SetU8(C::bHsmcGpio, shown.U8(C::bHsmcGpio));
        for (int h : {GPIO_0, GPIO_1}) {
            target.SetU8(C::GpioDaughterId(h), shown.U8(C::GpioDaughterId(h)));
            target.SetText(C::GpioPrefixName(h), shown.Text(C::GpioPrefixName(h)));
        }
        if (shown.U8(C::bExtPLL) != 0)
            for (int i = 0; i < 3; ++i)
                target.SetU8(C::nPllFreq + static_cast<std::size_t>(i),
                             shown.U8(C::nPllFreq + static_cast<std::size_t>(i)));
    }
    void ApplyDefaultPrefixes(SettingsRecord& r) const override {
        // Only an empty prefix on a generic card gets "HSM_"; a typed prefix or a catalogue card
        // is left alone.
        for (int k = 0; k < C::kHsmcPorts; ++k)
            if (r.Text(C::HsmcPrefixName(k)).empty() && IsHsmcDefaultCard(r.U8(C::HsmcDaughterId(k))))
                r.SetText(C::HsmcPrefixName(k), "HSM_");
    }
    // The GPIO headers in GPIO mode, then HSMC-A to F (HSMC-C not in GPIO mode). Every
    // generic HSMC card counts as one card, so two of them never share "HSM_" names.
    std::string CheckPrefixes(const SettingsRecord& r) const override {
        std::string message;
        // The headers are checked first, and only in GPIO mode; their failure returns at once,
        // before any HSMC check.
        if (GpioMode(r)) {
            const uint8_t ids[] = {r.U8(C::GpioDaughterId(GPIO_0)), r.U8(C::GpioDaughterId(GPIO_1))};
            const std::string prefixes[] = {r.Text(C::GpioPrefixName(GPIO_0)),
                                            r.Text(C::GpioPrefixName(GPIO_1))};
            if (!CheckGpioPrefix(2, ids, prefixes, message))
                return message;
        }
        uint8_t ids[C::kHsmcPorts];
        std::string prefixes[C::kHsmcPorts];
        for (int k = 0; k < C::kHsmcPorts; ++k) {
            // Parsed as (k == C && GpioMode) ? 0 : card, so in GPIO mode HSMC-C counts as empty
            // whatever its stored card is.
            ids[k] = k == kHsmcPortC && GpioMode(r) ? 0 : r.U8(C::HsmcDaughterId(k));
            if (IsHsmcDefaultCard(ids[k]))
                ids[k] = DAUGHTER_HSMC_DEFAULT;
            prefixes[k] = r.Text(C::HsmcPrefixName(k));
        }
        // The bool result is not used; an empty message means every prefix passed.
        CheckHsmcPrefix(C::kHsmcPorts, ids, prefixes, message);
        return message;
    }
    void FillBoard(TMainBoard& board, const SettingsRecord& r, TConfigBoard*) const override {
        ConfigLomarPins(&board, r);
    }
    // HSMC-C takes its card in HSMC mode, the GPIO headers theirs in GPIO mode.
    std::vector<kit::AttachStep> AttachPlan(const SettingsRecord& r) const override {
        // A copy is used, so the stored record keeps the unused side's cards for a later mode
        // change.
        SettingsRecord used = r;
        if (GpioMode(r)) {
            used.SetU8(C::HsmcDaughterId(kHsmcPortC), 0);
        } else {
            used.SetU8(C::GpioDaughterId(GPIO_0), 0);
            used.SetU8(C::GpioDaughterId(GPIO_1), 0);
        }
        return BoardLogic::AttachPlan(used);
    }
    void AfterAttach(TMainBoard& board, const std::vector<kit::AttachStep>& plan,
                     std::size_t done) const override {
        // The step just attached; only generic HSMC cards get their clock pins renamed.
        const kit::AttachStep& step = plan[done];
        if (step.kind != kit::CardKind::Hsmc || !IsHsmcDefaultCard(step.card))
            return;
        // n is the number of HSMC steps before this one. For example, plan kinds Hsmc, Gpio, Hsmc
        // with done = 2 give n = 1.
        int n = 0;
        for (std::size_t i = 0; i < done; ++i)
            n += plan[i].kind == kit::CardKind::Hsmc ? 1 : 0;
        // The port comes back from the master id because kConnectors numbers the HSMC masters
        // MASTER_HSMC_A + port.
        RenameHsmcClockPin(board, step.masterId - MASTER_HSMC_A, n, step.prefix);
    }
    std::vector<kit::Notice> AfterGenerate(const SettingsRecord& r,
                                           const std::string& folder) const override {
        // HSMC-A and HSMC-E are the two ports on the transceiver list, so only their cards can
        // raise the transceiver warning.
        return kit::NoteThenSuccess(LomarWarnings(r.U8(C::bDDR3) != 0, r.U8(C::bPCIe0) != 0,
                                                  r.U8(C::bPCIe1) != 0, r.U8(C::HsmcDaughterId(0)),
                                                  r.U8(C::HsmcDaughterId(4))),
                                    folder);
    }
    // HSMC-C in GPIO mode; the other device with every peripheral and the PLL.
    std::vector<SettingsRecord> ChoiceVariants(const SettingsRecord& defaults) const override {
        // Three variants: the defaults, the defaults in GPIO mode, and board type 1 with every
        // flag ticked.
        std::vector<SettingsRecord> variants{defaults, defaults, defaults};
        variants[1].SetU8(C::bHsmcGpio, 1);
        SettingsRecord& full = variants[2];
        full.SetU8(C::nBoardType, 1);
        for (const kit::FlagBinding& f : kFlags)
            full.SetU8(f.offset, 1);
        return variants;
    }

protected:
    // Each choice field takes its fallback, narrowed to a byte.
    void SetBoardDefaults(SettingsRecord& r) const override {
        for (const ChoiceField& f : C::kChoiceFields)
            r.SetU8(f.offset, static_cast<uint8_t>(f.fallback));
    }
};

} // namespace

const kit::BoardLogic& LomarLogic() {
    // Built once, on first call, and shared by every caller.
    static const Logic logic;
    return logic;
}

// Port C in GPIO mode is checked before the card, so its stored card never matters there. No card,
// or an unlisted standard, gives step 2. For example, a 1.8 V card gives step 1.
int LomarVoltageStep(int port, uint8_t card, bool gpioMode) {
    if (port == kHsmcPortC && gpioMode)
        return 3;
    if (card == 0)
        return 2;
    switch (BoardIoStandard(static_cast<int8_t>(card))) {
    case IOSTD_1V5:
        return 0;
    case IOSTD_1V8:
        return 1;
    case IOSTD_3V0_PCI_X:
        return 3;
    case IOSTD_3V3_LVTTL:
        return 4;
    default:
        return 2;
    }
}

std::array<LomarVoltageMarks, 6> LomarVoltageJumpers(const std::array<uint8_t, 6>& cards, bool gpioMode) {
    std::array<LomarVoltageMarks, 6> marks{};
    // The horizontal distance between neighbouring LEDs; each port takes two LEDs, so ports are 2
    // * kLedPitch apart.
    constexpr float kLedPitch = 7.61f;
    for (int i = 0; i < 6; ++i) {
        const int step = LomarVoltageStep(i, cards[static_cast<std::size_t>(i)], gpioMode);
        // Cut towards zero as the drawing's integer places are.
        const int x1 = static_cast<int>(87.0f - static_cast<float>(i) * 2.0f * kLedPitch);
        // For example, i = 1 gives x1 = int(87 - 15.22) = 71 and x2 = int(71 - 7.61) = 63.
        const int x2 = static_cast<int>(static_cast<float>(x1) - kLedPitch);
        const JumperPlace& place = kJumpers[i];
        // The jumper moves down 8 pixels per step, and the LED row is fixed at y 6. led1 lights at
        // steps 1 and 3, led2 at steps 2 and 3; steps 0 and 4 light no LED.
        marks[static_cast<std::size_t>(i)] = {
            place.x, place.y + 8 * step, 6, x1, x2, step == 1 || step == 3, step == 2 || step == 3};
    }
    return marks;
}

std::string LomarGpioLabel(uint8_t card0, uint8_t card1) {
    // Two lines separated by CRLF, one per header, each showing BoardName of its card id.
    return platform::Format("GPIO 0:%s\r\nGPIO 1:%s", BoardName(static_cast<int8_t>(card0)).c_str(),
                            BoardName(static_cast<int8_t>(card1)).c_str());
}

std::string LomarWarnings(bool ddr3, bool pcie0, bool pcie1, uint8_t cardA, uint8_t cardE) {
    // Sections are appended in the order DDR3, PCIe, transceiver, each ending with a blank line;
    // an empty result means no warning.
    std::string text;
    if (ddr3)
        text += "===== DDR3 Pinwright warning =====\r\n"
                "Please add the DDR3 Controller IP to your Quartus project, follow by\r\n"
                "the steps below to prevent any errors from occurring during compilation.\r\n"
                "\r\n"
                "1). Create correct pin assignment for DDR3.\r\n"
                "2). Setup correct parameters in DDR3 controller dialog. \r\n"
                "3). Execute TCL files, generated by DDR3 IP, under your Quartus project.\r\n"
                "\r\n";
    if (pcie0 || pcie1) {
        // With both boxes ticked the title reads "PCIe0//PCIe1".
        const std::string which = pcie0 && pcie1 ? "PCIe0//PCIe1" : pcie0 ? "PCIe0" : "PCIe1";
        text += platform::Format("===== %s  PCI Express Pinwright warning =====\r\n", which.c_str()) +
                "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
                "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
                "PCI Express IP to your design.\r\n"
                "\r\n";
    }
    // The title's connector name is always "HSMC", whichever of A or E holds the transceiver card.
    if (IsTransceiverBoard(static_cast<int8_t>(cardA)) || IsTransceiverBoard(static_cast<int8_t>(cardE)))
        text += platform::Format("===== %s  Transceiver Pinwright warning =====\r\n", "HSMC") +
                "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
                "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
                "Transceiver IP to your design.\r\n"
                "\r\n";
    return text;
}

void LomarGpioToDialog(const kit::FormView& view, GpioExpansion& dialog) {
    for (int h : {GPIO_0, GPIO_1}) {
        // The dialog's list index is looked up from the card id shown for each header.
        dialog.SetIndex(h, dialog.IndexOf(view.record.U8(C::GpioDaughterId(h))));
        dialog.SetPrefix(h, view.record.Text(C::GpioPrefixName(h)));
    }
}

void LomarGpioFromDialog(const GpioExpansion& dialog, kit::FormView& view) {
    for (int h : {GPIO_0, GPIO_1}) {
        // The card taken is the dialog's confirmed one, written into the shown record together
        // with the dialog's prefix.
        view.record.SetU8(C::GpioDaughterId(h), dialog.ConfirmedCard(h));
        view.record.SetText(C::GpioPrefixName(h), dialog.GetPrefix(h));
    }
}

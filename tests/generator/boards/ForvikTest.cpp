// Board 32, Forvik: its form, record, HSMC voltage choice, notes and pin table.
#include "BoardFormFixture.h"
#include "BoardModelQueries.h"
#include "SessionSupport.h"
#include "boards/latest/forvik/CONFIG_FORVIK.h"
#include "boards/latest/forvik/ForvikRules.h"
#include "boards/latest/forvik/ForvikText.h"
#include "boards/latest/forvik/UI_Forvik.h"
#include "core/Pinwright.h"
#include "generator/boards/BoardTextOf.h"
#include "model/DaughterCatalogue.h"
#include "model/DaughterId.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "settings/ConfigFile.h"
#include "support/FormOverlaps.h"
#include "support/FormPixels.h"

using testsupport::ReadFile;

namespace {

using C = TConfigForvik::FORVIK_CONFIG;

// Frame names in the order of the ComboBoxHsmcVol items: the tests show index 0 giving
// ShapeHsmc3V3, index 1 (the default) ShapeHsmc2V5 and index 2 ShapeHsmc1V8.
const char* const kJumperFrames[] = {"ShapeHsmc3V3", "ShapeHsmc2V5", "ShapeHsmc1V8", "ShapeHsmc1V5"};

// Expected box text as "Icon|message", matched byte for byte, spelling included. Generate adds it
// after the success box whenever the chosen HSMC voltage is not the 2.5 V default.
const std::string kJp3 =
    "Warning|You have changed the default voltage level of HSMC interface. \nPlease "
    "remember to change the jumper position on JP3 accordingly.\n\nWanring:\nThe hardware "
    "could be damaged permanently without proper setting of voltage level.";
// Expected "Information" box that Generate adds, after any JP3 warning, when CheckBoxHPS is
// ticked. It keeps the \r\n line ends exactly as shown.
const std::string kHps =
    "Information|===== HPS System warning =====\r\nTo prevent any errors while compiling "
    "your Quartus project, \r\nplease add the Altera HPS IP to your design.\r\n";

// Fixture for Forvik form tests; Open, Shown, Choose, Generate, Saved and the seam come from
// BoardFormFixture.
class Forvik : public BoardFormFixture {
protected:
    TFormForvik* Start() { return Open<TFormForvik>(); }
    // Gives the frames that are visible now, in kJumperFrames order. Each voltage should show
    // exactly one, so the tests compare against a one-element list.
    std::vector<std::string> FramesShown() {
        std::vector<std::string> shown;
        for (const char* frame : kJumperFrames)
            if (Shown(frame))
                shown.push_back(frame);
        return shown;
    }
};

// Builds the board model that ConfigForvikPins derives from a settings object; the object must
// outlive the model when its text reads the settings.
std::unique_ptr<TMainBoard> Model(TConfigForvik& settings) {
    return ModelOf(ConfigForvikPins, &settings);
}

} // namespace

// A 272-byte file of 0x01 bytes differs from Forvik's 416-byte record, and the form starts from
// its own defaults rather than from it.
TEST_F(Forvik, FirstStartWithAnotherBoardsDefaultCfgShowsTheDefaults) {
    testsupport::WriteFile(dir.File("default.cfg"), std::string(272, '\x01'));
    Start();
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "Forvik");
    // Every check box starts ticked except CheckBoxHPS.
    for (QCheckBox* box : Form().findChildren<QCheckBox*>())
        EXPECT_EQ(box->isChecked(), box->objectName() != "CheckBoxHPS") << box->objectName().toStdString();
    EXPECT_FALSE(Shown("ShapeHPS"));
    EXPECT_TRUE(Shown("ShapeSeg7"));
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmcVol")->currentText(), "2.5 V (Default)");
    EXPECT_EQ(FramesShown(), std::vector<std::string>{"ShapeHsmc2V5"});
    EXPECT_FALSE(Shown("ImageGpio"));
    EXPECT_FALSE(Shown("ImageHSMC"));

    // The expected default record: 416 bytes, with the board id 32 at byte 0 and the size at bytes
    // 4–5 in little-endian order. The name "Forvik" sits at byte 8 and nothing follows it, so the
    // six letters are left without a terminating zero byte.
    std::vector<uint8_t> expected(416, 0);
    expected[0] = 32;
    // 416 = 0x01A0, so byte 4 is 160 and byte 5 is 1.
    expected[4] = 416 & 0xFF;
    expected[5] = 416 >> 8;
    for (std::size_t i = 0; i < 6; ++i)
        expected[8 + i] = static_cast<uint8_t>("Forvik"[i]);
    // Twelve flag bytes, 136 through 147 inclusive, are set; the HPS flag is not among them
    // because its box starts clear.
    for (std::size_t offset = 136; offset <= 147; ++offset)
        expected[offset] = 1;
    // The voltage field stores the combo index: 1 is the 2.5 V item.
    expected[280] = 1; // 2.5 V
    SettingsRecord r = Saved();
    EXPECT_EQ(std::vector<uint8_t>(r.data(), r.data() + r.size()), expected);

    TConfigForvik settings;
    // Copies the saved bytes over the settings' record so the model is built from exactly what the
    // form saved.
    std::copy(r.data(), r.data() + r.size(), settings.Config.data());
    auto board = Model(settings);
    // The twelve set flags give thirteen connectors in this fixed order; the shared I2C connector
    // comes after ADC.
    EXPECT_EQ(ConnectorNames(*board),
              (std::vector<std::string>{"CLOCK", "KEY", "SW", "LED", "Seg7", "SDRAM", "Video-In", "VGA",
                                        "Audio", "PS2", "ADC", "I2C for Audio and Video-In", "IR"}));
    EXPECT_EQ(ActivePins(*board), 168);
    // The board text keeps a pointer to the very settings object passed in, and SDC output later
    // reads through it.
    EXPECT_EQ(TextOf<ForvikText>(*board).Settings(), &settings);

    const std::string folder = Generate();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kGenerateSuccess + folder});
    // Both clocks appear: the 50 MHz CLOCK_50 and, since SDRAM is on, the 100 MHz DRAM clock.
    const std::string sdc = ReadFile(folder + "Forvik.sdc");
    EXPECT_NE(sdc.find("create_clock -period \"50.000000 MHz\" [get_ports CLOCK_50]\r\n"), std::string::npos);
    EXPECT_NE(sdc.find("create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n"),
              std::string::npos);
}

// Choosing the HSMC Default card leaves EditPrefixHsmc empty, yet the written pins still carry the
// HSMC_ prefix.
TEST_F(Forvik, TheHsmcDefaultCardTakesTheHsmcPrefixWhileTheEditStaysEmpty) {
    Start();
    ChooseText("ComboBoxHsmc", "HSMC Default");
    EXPECT_TRUE(Shown("ShapeHSMC"));
    EXPECT_TRUE(Shown("ImageHSMC"));
    const std::string folder = Generate();
    // Only the success box appears, because 2.5 V is still selected and HPS is off.
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_TRUE(Get<QLineEdit>("EditPrefixHsmc")->text().isEmpty());
    const std::string qsf = ReadFile(folder + "Forvik.qsf");
    EXPECT_NE(qsf.find("# HSMC, HSMC connect to HSMC Default\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("-to HSMC_"), std::string::npos);
    std::string output;
    // The generated Verilog must also parse with iverilog; its messages are printed on failure.
    EXPECT_TRUE(testsupport::IverilogAccepts(folder + "Forvik.v", output)) << output;

    SettingsRecord r = Saved();
    TConfigForvik settings;
    std::copy(r.data(), r.data() + r.size(), settings.Config.data());
    auto board = Model(settings);
    // The HSMC connector is added last among the connectors.
    const TConnector* hsmc = board->GetConnector(board->GetConnectorCount() - 1);
    EXPECT_EQ(hsmc->GetName(), "HSMC");
    EXPECT_EQ(hsmc->GetMasterId(), MASTER_HSMC_A);
    // 160 slots, of which 84 hold pins, and slots 0–31 are all empty.
    EXPECT_EQ(hsmc->PinCount(), 160);
    EXPECT_EQ(hsmc->ActivePinCount(), 84);
    for (int slot = 0; slot < 32; ++slot)
        EXPECT_EQ(hsmc->GetPin(slot), nullptr);
}

// HPS note alone at the default voltage, then JP3 warning plus HPS note once the voltage moves off
// 2.5 V.
TEST_F(Forvik, AwayFromTwoPointFiveVoltsTheJp3WarningComesBeforeTheHpsNote) {
    Start();
    Tick("CheckBoxHPS", true);
    EXPECT_TRUE(Shown("ShapeHPS"));
    std::string folder = Generate();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kGenerateSuccess + folder, kHps}));

    // Drops the earlier boxes so BoxTexts covers only the next Generate.
    seam.ClearRecords();
    Choose("ComboBoxHsmcVol", 0);
    EXPECT_EQ(FramesShown(), std::vector<std::string>{"ShapeHsmc3V3"});
    // A new project name makes the second run write volts.* files instead of reusing Forvik.*.
    Type("EditProjectName", "volts");
    folder = Generate();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kGenerateSuccess + folder, kJp3, kHps}));
    // Box 1 is the JP3 warning, and its "Warning|" text prefix matches the box's icon.
    EXPECT_EQ(seam.Boxes()[1].icon, platform::Icon::Warning);
    // The HPS pins have no location: a standard line each and no location line.
    const std::string qsf = ReadFile(folder + "volts.qsf");
    EXPECT_NE(qsf.find("set_instance_assignment -name IO_STANDARD \"1.5 V\" -to HPS_DDR3_RZQ\r\n"),
              std::string::npos);
    // Searches again from just past the first mention of HPS_DDR3_RZQ. No second line ending in
    // "-to HPS_DDR3_RZQ" means no set_location_assignment line was written for it.
    EXPECT_EQ(qsf.find("-to HPS_DDR3_RZQ\r\n", qsf.find("HPS_DDR3_RZQ") + 1), std::string::npos);
}

TEST_F(Forvik, TheVoltagePicksTheHsmcList) {
    Start();
    ChooseText("ComboBoxHsmc", "HSMC Default");
    // Index 2 is 1.8 V. The card list shrinks to None plus board 17, so the chosen HSMC Default
    // drops to None and its shape hides.
    Choose("ComboBoxHsmcVol", 2);
    EXPECT_EQ(Items("ComboBoxHsmc"), (std::vector<std::string>{"None", BoardName(17)}));
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmc")->currentIndex(), 0);
    EXPECT_FALSE(Shown("ShapeHSMC"));
    EXPECT_EQ(FramesShown(), std::vector<std::string>{"ShapeHsmc1V8"});
    const std::string folder = Generate();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kGenerateSuccess + folder, kJp3}));
    // With no card connected, the qsf has no HSMC section at all.
    EXPECT_EQ(ReadFile(folder + "Forvik.qsf").find("# HSMC"), std::string::npos);

    // At 3.3 V (index 0) the list holds None followed by boards 17, 55, 56 and 57, in that order.
    std::vector<std::string> threeVolts{"None"};
    for (int id : {17, 55, 56, 57})
        threeVolts.push_back(BoardName(static_cast<int8_t>(id)));
    Choose("ComboBoxHsmcVol", 0);
    EXPECT_EQ(Items("ComboBoxHsmc"), threeVolts);
}

TEST_F(Forvik, AStoredVoltageOutsideTheListShowsAndSavesTheDefault) {
    // A default record whose voltage field holds -1, which matches no combo item.
    SettingsRecord r = ForvikLogic().NewRecord();
    ForvikLogic().SetDefaultConfig(r);
    r.SetI32(C::nHsmcVoltage, -1);
    testsupport::WriteFile(dir.File("default.cfg"),
                           std::string(reinterpret_cast<const char*>(r.data()), r.size()));
    Start();
    // The out-of-range value shows as index 1, the 2.5 V default.
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmcVol")->currentIndex(), 1);
    EXPECT_EQ(FramesShown(), std::vector<std::string>{"ShapeHsmc2V5"});
    // Closing the form writes default.cfg, and the voltage field comes back as 1 rather than -1.
    CloseForm();
    SettingsRecord saved = ForvikLogic().NewRecord();
    ASSERT_TRUE(configfile::Load(dir.File("default.cfg"), saved.data(), saved.size()));
    EXPECT_EQ(saved.I32(C::nHsmcVoltage), 1);
}

TEST_F(Forvik, SettingsRoundTripAndTheSamePrefixOnBothConnectors) {
    Start();
    Choose("ComboBoxHsmcVol", 3);
    ChooseText("ComboBoxHsmc", BoardName(17).c_str());
    Choose("ComboBoxGpio", 1);
    // The same prefix on HSMC and GPIO is accepted: neither Save nor the later Generate shows an
    // error.
    Type("EditPrefixHsmc", "X_");
    Type("EditPrefixGpio", "X_");
    Tick("CheckBoxIR", false);
    const std::string file = dir.File("saved.cfg");
    // Scripts the answer to the next file dialog, here the save target.
    seam.AnswerFile(file);
    Click("ButtonSave");
    EXPECT_TRUE(seam.Boxes().empty());
    // A saved file is exactly one 416-byte record.
    EXPECT_EQ(ReadFile(file).size(), 416u);
    // Changes several controls away from the saved values so the load has to restore each of them.
    Choose("ComboBoxHsmcVol", 1);
    Choose("ComboBoxGpio", 0);
    Tick("CheckBoxIR", true);
    seam.AnswerFile(file);
    Click("ButtonLoad");
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmcVol")->currentIndex(), 3);
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmc")->currentText().toStdString(), BoardName(17));
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio")->currentIndex(), 1);
    EXPECT_EQ(Get<QLineEdit>("EditPrefixHsmc")->text(), "X_");
    EXPECT_FALSE(Get<QCheckBox>("CheckBoxIR")->isChecked());
    // Ctrl means nothing on this board: a plain Generate.
    seam.SetCtrlHeld(true);
    const std::string folder = Generate();
    EXPECT_EQ(seam.BeepCount(), 0);
    // Only the JP3 warning follows success, because index 3 is not 2.5 V and HPS is off.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kGenerateSuccess + folder, kJp3}));
}

// The form with GPIO, HSMC card and HPS shown must be 789 by 536, match its layout pixel for pixel
// and have no overlapping controls.
TEST_F(Forvik, Screenshot) {
    Start();
    Choose("ComboBoxGpio", 1);
    ChooseText("ComboBoxHsmc", "HSMC Default");
    Tick("CheckBoxHPS", true);
    const QImage shot = testsupport::GrabScreenshot(Form(), "pinwright-forvik");
    EXPECT_EQ(shot.size(), QSize(789, 536));
    EXPECT_TRUE(testsupport::DrawnAsLaidOut(shot, Form()));
    EXPECT_EQ(testsupport::OverlappingControls(Form()), std::vector<std::string>{});
    // The buttons keep the places the form's layout gives them.
    EXPECT_EQ(Get<QWidget>("ButtonGen")->mapTo(&Form(), QPoint(0, 0)), QPoint(160, 430));
    EXPECT_EQ(Get<QWidget>("ButtonSave")->mapTo(&Form(), QPoint(0, 0)), QPoint(16, 480));
}

TEST(ForvikPins, TheOrderOfTheSharedAndTheHpsConnectors) {
    TConfigForvik settings;
    // Only the id and size are set; every flag is zero, so the model has no connectors.
    settings.Config.SetU8(C::BoardId, 32);
    settings.Config.SetI32(C::Size, 416);
    EXPECT_TRUE(ConnectorNames(*Model(settings)).empty());
    settings.Config.SetU8(C::bVideoIn, 1);
    settings.Config.SetU8(C::bADC, 1);
    settings.Config.SetU8(C::bHPS, 1);
    settings.Config.SetU8(C::bIR, 1);
    settings.Config.SetU8(C::nGpioDaughterId, DAUGHTER_GPIO_DEFAULT);
    auto board = Model(settings);
    // The shared I2C connector appears with Video-In alone, Audio being off. It sits after ADC and
    // before HPS, and GPIO comes last.
    EXPECT_EQ(
        ConnectorNames(*board),
        (std::vector<std::string>{"Video-In", "ADC", "I2C for Audio and Video-In", "HPS", "IR", "GPIO"}));
    const TConnector* hps = board->GetConnector(3);
    // The HPS connector has 135 active pins, and every slot holds a pin with an empty location.
    EXPECT_EQ(hps->ActivePinCount(), 135);
    for (int i = 0; i < hps->PinCount(); ++i)
        EXPECT_EQ(hps->GetPin(i)->GetLocation(), "");
    // GPIO is index 5; its caption names the daughter board.
    const TConnector* gpio = board->GetConnector(5);
    EXPECT_EQ(gpio->GetCaption(), "GPIO connect to GPIO Default");
    EXPECT_EQ(gpio->PinCount(), 40);
    // Slots 10, 11, 28 and 29 of the 40-slot header hold no pin.
    for (int slot : {10, 11, 28, 29})
        EXPECT_EQ(gpio->GetPin(slot), nullptr);
}

// GetSdcBoardClocks reads the flags through ForvikText's settings pointer. With only SDRAM set, it
// gives the DRAM clock line and a blank line, and no CLOCK_50 line.
TEST(SdcBoardClocks, ForvikReadsItsSettingsObject) {
    platform::testing::ScriptedPlatform seam;
    TConfigForvik forvik;
    forvik.Config.SetU8(TConfigForvik::FORVIK_CONFIG::bSDRAM, 1);
    TMainBoard b;
    b.m_BoardId = 32;
    b.SetBoardText(std::make_unique<ForvikText>(&forvik));
    TPinwright w;
    EXPECT_EQ(w.GetSdcBoardClocks(&b),
              "create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n\r\n");
    EXPECT_EQ(w.GetSdcInputDelays(&b), "");
    EXPECT_EQ(w.GetSdcOutputDelays(&b), "");
    // Board 30 with no board text yields empty board and JTAG clock strings.
    b.m_BoardId = 30;
    b.SetBoardText(nullptr);
    EXPECT_EQ(w.GetSdcBoardClocks(&b), "");
    EXPECT_EQ(w.GetSdcJtagClock(&b), "");
}

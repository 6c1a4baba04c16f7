// Board 5, Elbrin: its form, record, bank voltages and pin table.
#include "BoardFormFixture.h"
#include "BoardModelQueries.h"
#include "boards/kit/Generate.h"
#include "boards/second/elbrin/CONFIG_ELBRIN.h"
#include "boards/second/elbrin/ElbrinRules.h"
#include "boards/second/elbrin/UI_Elbrin.h"
#include "model/DaughterCatalogue.h"
#include "model/DaughterId.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "settings/ConfigFile.h"
#include "support/FormPixels.h"

using platform::testing::AssertionOf;
using testsupport::ReadFile;
using C = ELBRIN_CONFIG;

namespace {

// Helpers on the shared form fixture. Start opens the Elbrin form. Shown is true when the named
// outline shape is not hidden. Qsf reads ELBRIN.qsf from a folder string, which must end in a
// separator because the file name is appended directly.
class Elbrin : public BoardFormFixture {
protected:
    TFormElbrin* Start() { return Open<TFormElbrin>(); }
    bool Shown(const char* shape) { return !Get<platform::OutlineShape>(shape)->isHidden(); }
    std::string Qsf(const std::string& folder) { return ReadFile(folder + "ELBRIN.qsf"); }
};

// BareRecord gets board id 5 and size 432, the two values ConfigElbrinPins asserts on. HSMC
// voltage is set to index 1, the list's "2.5 V (Default)" entry, so pins on that bank get the same
// standard as with the form's defaults.
SettingsRecord Bare() {
    SettingsRecord r = BareRecord(5, 432);
    r.SetI32(C::nHSMCVoltage, 1);
    return r;
}

// Builds a board model from the record through ModelOf and ConfigElbrinPins; the caller owns the
// result.
std::unique_ptr<TMainBoard> Model(const SettingsRecord& r) {
    return ModelOf(ConfigElbrinPins, r);
}

// Every bank warning ends with this text. The tests compare box texts whole, so the three messages
// below must match the form's wording byte for byte, line breaks included.
const std::string kDamage =
    "\n\nWanring:\nThe hardware could be damaged permanently without proper setting of "
    "voltage level.";
const std::string kJp6 =
    "You have changed the default voltage level of GPIO expansion header. \nPlease remember "
    "to change the shunt position on JP6 accordingly." +
    kDamage;
const std::string kJp7 = "You have changed the default voltage level of HSMC interface. \nPlease remember to "
                         "change the shunt position on JP7 accordingly." +
                         kDamage;
const std::string kJp6Jp7 = "You have changed the default voltage level of GPIO and HSMC interface. \nPlease "
                            "remember to change the shunt position on JP6 and JP7 accordingly." +
                            kDamage;

} // namespace

// With the defaults the form ticks every checkbox, sets HSMC to index 1 and GPIO to index 0, and
// keeps the GPIO card list enabled. It shows one voltage outline per bank, and closing the form
// writes the same defaults to default.cfg.
TEST_F(Elbrin, Defaults) {
    Start();
    EXPECT_EQ(platform::FromQt(Get<QLineEdit>("EditProjectName")->text()), "ELBRIN");
    // Twenty-two boxes match the 22 flag bytes set below at offsets 136 to 157.
    EXPECT_EQ(Form().findChildren<QCheckBox*>().size(), 22);
    for (QCheckBox* box : Form().findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(Items("ComboBoxHsmcVol"),
              (std::vector<std::string>{"3.3 V", "2.5 V (Default)", "1.8 V", "1.5 V"}));
    EXPECT_EQ(Items("ComboBoxGpioVol"),
              (std::vector<std::string>{"3.3 V (Default)", "2.5 V", "1.8 V", "1.5 V"}));
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmcVol")->currentIndex(), 1);
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpioVol")->currentIndex(), 0);
    EXPECT_TRUE(Get<QComboBox>("ComboBoxGpio")->isEnabled());
    // Of the eight voltage outlines, only the one for each bank's current index is visible: HSMC
    // 2.5 V and GPIO 3.3 V.
    for (const char* mark :
         {"ShapeHsmc3V3", "ShapeHsmc1V8", "ShapeHsmc1V5", "ShapeGpio2V5", "ShapeGpio1V8", "ShapeGpio1V5"})
        EXPECT_FALSE(Shown(mark)) << mark;
    EXPECT_TRUE(Shown("ShapeHsmc2V5"));
    EXPECT_TRUE(Shown("ShapeGpio3V3"));
    EXPECT_TRUE(Shown("ShapeLEDG8"));

    // The record's bytes as the record's layout places them.
    std::vector<uint8_t> expected(432, 0);
    // Byte 0 holds the board id, and bytes 4 and 5 hold the record size low byte first: 432 & 0xFF
    // is 176 and 432 >> 8 is 1. The name follows at offset 8, and the zero after its six letters
    // ends it.
    expected[0] = 5;
    expected[4] = 432 & 0xFF;
    expected[5] = 432 >> 8;
    for (std::size_t i = 0; i < 6; ++i)
        expected[8 + i] = static_cast<uint8_t>("ELBRIN"[i]);
    // Offsets 136 through 157 inclusive are 22 bytes, one per ticked checkbox.
    for (std::size_t offset = 136; offset <= 157; ++offset)
        expected[offset] = 1;
    expected[296] = 1; // HSMC voltage index 1
    // The form's own default record must match byte for byte, so every byte not set above, GPIO
    // voltage index 0 included, has to stay zero.
    SettingsRecord r = Form().ShownPart().NewRecord();
    Form().ShownPart().SetDefaultConfig(r);
    EXPECT_EQ(std::vector<uint8_t>(r.data(), r.data() + r.size()), expected);
    // Closing the form stores the record, and the file must be exactly those 432 bytes with
    // nothing before or after them.
    CloseForm();
    EXPECT_EQ(ReadFile(dir.File("default.cfg")), std::string(expected.begin(), expected.end()));
}

// Generating with the defaults gives one information box naming the folder. The settings file
// carries the device lines and per-pin standards: KEY[0] on 3.3-V LVTTL and LEDR[0] on 2.5 V, the
// HSMC bank default.
TEST_F(Elbrin, TheDefaultProjectHasItsGlobalStandardAndTheSharedBusAsNamed) {
    Start();
    const std::string folder = Generate();
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_EQ(seam.Boxes()[0].text,
              "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" + folder);
    EXPECT_EQ(seam.Boxes()[0].icon, platform::Icon::Information);
    const std::string qsf = Qsf(folder);
    for (const char* line : {"set_global_assignment -name FAMILY \"Cyclone IV E\"\r\n",
                             "set_global_assignment -name DEVICE EP4CE115F29C7\r\n",
                             "set_global_assignment -name DEVICE_FILTER_PIN_COUNT 780\r\n",
                             "set_global_assignment -name DEVICE_FILTER_SPEED_GRADE 7\r\n",
                             "set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"3.3-V LVTTL\"\r\n",
                             "\r\n# I2C for Audio Tv-Decoder \r\n",
                             "set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to KEY[0]\r\n",
                             "set_instance_assignment -name IO_STANDARD \"2.5 V\" -to LEDR[0]\r\n",
                             "set_location_assignment PIN_W3 -to DRAM_DQ[0]\r\n",
                             "set_location_assignment PIN_U1 -to DRAM_DQ[31]\r\n"})
        EXPECT_NE(qsf.find(line), std::string::npos) << line;
    // The search for a DRAM_DQ[3] assignment starts at the PIN_W3 line, so only an assignment
    // after that line would fail the check.
    EXPECT_EQ(qsf.find("-to DRAM_DQ[3]\r\n", qsf.find("PIN_W3")), std::string::npos); // not placed
    std::string output;
    // The generated Verilog file must also pass IverilogAccepts; its messages go into output for
    // the failure text.
    EXPECT_TRUE(testsupport::IverilogAccepts(folder + "ELBRIN.v", output)) << output;
}

// GPIO index 2 is 1.8 V. At that voltage the GPIO card list is disabled and reset to 0, and
// generating adds the JP6 warning as a second box after the information box.
TEST_F(Elbrin, AGpioBankAt1V8TakesTheGenericCardAndWarnsAboutJp6) {
    Start();
    Choose("ComboBoxGpioVol", 2);
    EXPECT_FALSE(Get<QComboBox>("ComboBoxGpio")->isEnabled());
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio")->currentIndex(), 0);
    EXPECT_TRUE(Shown("ShapeGpio1V8"));
    EXPECT_FALSE(Shown("ShapeGpio3V3"));
    const std::string folder = Generate();
    ASSERT_EQ(seam.Boxes().size(), 2u);
    EXPECT_EQ(seam.Boxes()[0].caption, "Information");
    EXPECT_EQ(seam.Boxes()[1].text, kJp6);
    EXPECT_EQ(seam.Boxes()[1].caption, "Warning");
    EXPECT_EQ(seam.Boxes()[1].icon, platform::Icon::Warning);
    const std::string qsf = Qsf(folder);
    // The list shows index 0, yet the generated connector names the generic 1.8 V GPIO card, so
    // the bank voltage decides the card here.
    EXPECT_NE(qsf.find("# GPIO, GPIO connect to " + BoardName(DAUGHTER_GPIO_DEFAULT_1V8) + "\r\n"),
              std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AB22 -to "), std::string::npos);
    // CLOCK3_50 lies on the GPIO bank, so it takes 1.8 V too.
    EXPECT_NE(qsf.find("set_instance_assignment -name IO_STANDARD \"1.8 V\" -to CLOCK3_50\r\n"),
              std::string::npos);
    std::string output;
    EXPECT_TRUE(testsupport::IverilogAccepts(folder + "ELBRIN.v", output)) << output;

    CloseForm();
    // NewRecord gives a buffer of the record's size, and configfile::Load fills it from the
    // default.cfg that closing wrote.
    SettingsRecord saved = ElbrinLogic().NewRecord();
    ASSERT_TRUE(configfile::Load(dir.File("default.cfg"), saved.data(), saved.size()));
    EXPECT_EQ(saved.I32(C::nGpioVoltage), 2);
    EXPECT_EQ(saved.U8(C::nGpioDaughterId), 0);
}

// A GPIO voltage change resets the HSMC card list to 0 and hides its outline. The GPIO card chosen
// at 3.3 V comes back when GPIO returns to index 0.
TEST_F(Elbrin, TheGpioChoiceComesBackAt3V3AndAVoltageChangeClearsTheHsmcChoice) {
    Start();
    ChooseText("ComboBoxGpio", BoardName(DAUGHTER_KAMREL).c_str());
    ChooseText("ComboBoxHSMC", "HSMC Default");
    EXPECT_TRUE(Shown("ShapeHSMC"));
    Choose("ComboBoxGpioVol", 3);
    EXPECT_EQ(Get<QComboBox>("ComboBoxHSMC")->currentIndex(), 0);
    EXPECT_FALSE(Shown("ShapeHSMC"));
    Choose("ComboBoxGpioVol", 0);
    EXPECT_TRUE(Get<QComboBox>("ComboBoxGpio")->isEnabled());
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio")->currentText(), platform::ToQt(BoardName(DAUGHTER_KAMREL)));

    Choose("ComboBoxHsmcVol", 2);
    // The HSMC card list follows the HSMC voltage. At index 2 (1.8 V) it offers only None and the
    // adaptor, so "HSMC Default" is gone.
    EXPECT_EQ(Items("ComboBoxHSMC"), (std::vector<std::string>{"None", "Brissel - HSMC to PIO Adaptor"}));
    EXPECT_TRUE(Shown("ShapeHsmc1V8"));
}

// Each case sets both bank voltages and checks the boxes after generating. GPIO index 0 with HSMC
// index 1 are both defaults and give no warning; a change on GPIO names JP6, on HSMC JP7, and on
// both JP6 and JP7. For example, {3, 0} moves GPIO to 1.5 V and HSMC to 3.3 V, so kJp6Jp7.
TEST_F(Elbrin, TheWarningAfterGenerateNamesTheBanksAwayFromTheirDefaults) {
    struct Case {
        int gpio;
        int hsmc;
        const std::string* warning;
    };
    const Case cases[] = {{0, 1, nullptr}, {1, 1, &kJp6}, {0, 3, &kJp7}, {3, 0, &kJp6Jp7}};
    Start();
    for (const Case& c : cases) {
        // Records are cleared per case so Boxes holds only this generation's boxes. The form stays
        // open, so each case starts from the previous case's choices.
        seam.ClearRecords();
        Choose("ComboBoxGpioVol", c.gpio);
        Choose("ComboBoxHsmcVol", c.hsmc);
        Generate();
        // A failure prints both indexes run together, for example "30" for the last case.
        ASSERT_EQ(seam.Boxes().size(), c.warning != nullptr ? 2u : 1u) << c.gpio << c.hsmc;
        EXPECT_EQ(seam.Boxes()[0].caption, "Information");
        if (c.warning != nullptr) {
            EXPECT_EQ(seam.Boxes()[1].text, *c.warning);
        }
    }
}

// The generic HSMC card renames the shared audio I2C group with an " HSMC " suffix and gives its
// pins the HSMC_ prefix by default. It also moves KEY[0] onto the HSMC bank's 2.5 V standard.
TEST_F(Elbrin, TheGenericHsmcCardTakesTheHsmcPrefixAndTheBankStandard) {
    Start();
    ChooseText("ComboBoxHSMC", "HSMC Default");
    std::string folder = Generate();
    std::string qsf = Qsf(folder);
    EXPECT_NE(qsf.find("# I2C for Audio Tv-Decoder HSMC \r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AD28 -to HSMC_"), std::string::npos);
    EXPECT_NE(qsf.find("set_instance_assignment -name IO_STANDARD \"2.5 V\" -to KEY[0]\r\n"),
              std::string::npos);
    std::string output;
    EXPECT_TRUE(testsupport::IverilogAccepts(folder + "ELBRIN.v", output)) << output;

    // A new prefix replaces HSMC_ on every pin, so no HSMC_ name is left after the second
    // generation.
    Type("EditPrefixHSMC", "H1_");
    folder = Generate();
    qsf = Qsf(folder);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AD28 -to H1_"), std::string::npos);
    EXPECT_EQ(qsf.find("-to HSMC_"), std::string::npos);
}

// HSMC index 0 is 3.3 V, a voltage at which the adaptor card is offered; the saved file must be
// the full 432-byte record.
TEST_F(Elbrin, SettingsRoundTripKeepsTheHsmcCardOfItsVoltage) {
    Start();
    Choose("ComboBoxHsmcVol", 0);
    ChooseText("ComboBoxHSMC", "Brissel - HSMC to PIO Adaptor");
    Type("EditPrefixHSMC", "B_");
    ChooseText("ComboBoxGpio", BoardName(DAUGHTER_KAMREL).c_str());
    Tick("CheckBoxEthernet1", false);
    // AnswerFile sets the path the next file dialog returns, so it is called again before each
    // Save or Load click.
    const std::string file = dir.File("saved.cfg");
    seam.AnswerFile(file);
    Click("ButtonSave");
    EXPECT_EQ(ReadFile(file).size(), 432u);

    // Each choice is changed away before loading, so the checks below prove the load restored
    // them, the adaptor together with the voltage index it was chosen under.
    Choose("ComboBoxHsmcVol", 1);
    Choose("ComboBoxGpio", 0);
    Tick("CheckBoxEthernet1", true);
    seam.AnswerFile(file);
    Click("ButtonLoad");
    // A load that succeeds shows no box.
    EXPECT_TRUE(seam.Boxes().empty());
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmcVol")->currentIndex(), 0);
    EXPECT_EQ(Get<QComboBox>("ComboBoxHSMC")->currentText(), "Brissel - HSMC to PIO Adaptor");
    EXPECT_EQ(Get<QLineEdit>("EditPrefixHSMC")->text(), "B_");
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio")->currentText(), platform::ToQt(BoardName(DAUGHTER_KAMREL)));
    EXPECT_FALSE(Get<QCheckBox>("CheckBoxEthernet1")->isChecked());
    // The restored voltage index 0 shows the 3.3 V HSMC outline.
    EXPECT_TRUE(Shown("ShapeHsmc3V3"));
}

// default.cfg holds GPIO index 9 and HSMC index -1, both outside the four-item lists. The form
// shows the defaults 0 and 1 instead, and closing writes those defaults back.
TEST_F(Elbrin, AStoredVoltageOutsideTheListShowsAndSavesTheDefault) {
    SettingsRecord r = ElbrinLogic().NewRecord();
    ElbrinLogic().SetDefaultConfig(r);
    r.SetI32(C::nGpioVoltage, 9);
    r.SetI32(C::nHSMCVoltage, -1);
    testsupport::WriteFile(dir.File("default.cfg"),
                           std::string(reinterpret_cast<const char*>(r.data()), r.size()));
    Start();
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpioVol")->currentIndex(), 0);
    EXPECT_EQ(Get<QComboBox>("ComboBoxHsmcVol")->currentIndex(), 1);
    EXPECT_TRUE(Get<QComboBox>("ComboBoxGpio")->isEnabled());
    CloseForm();
    SettingsRecord saved = ElbrinLogic().NewRecord();
    ASSERT_TRUE(configfile::Load(dir.File("default.cfg"), saved.data(), saved.size()));
    EXPECT_EQ(saved.I32(C::nGpioVoltage), 0);
    EXPECT_EQ(saved.I32(C::nHSMCVoltage), 1);
}

// The grabbed image must be 794 by 645 and match the widget layout, with the HSMC outline shown
// for the chosen card.
TEST_F(Elbrin, ScreenshotShowsTheOutlinesWhereTheLayoutPlacesThem) {
    Start();
    ChooseText("ComboBoxHSMC", "HSMC Default");
    Form().show();
    const QImage shot = testsupport::GrabScreenshot(Form(), "pinwright-elbrin");
    EXPECT_EQ(shot.size(), QSize(794, 645));
    EXPECT_TRUE(testsupport::DrawnAsLaidOut(shot, Form()));
    EXPECT_TRUE(Shown("ShapeHSMC"));
}

// ConfigElbrinPins checks, in this order, the board id, the record size and each bank voltage.
// AssertionOf returns the text of the failed assertion. Each step repairs the previous field
// before breaking the next one, so only one check fails at a time.
TEST(ElbrinPins, ARecordOfAnotherBoardOrSizeOrAVoltageOutsideTheListIsABrokenRule) {
    platform::testing::ScriptedPlatform seam;
    SettingsRecord r = Bare();
    r.SetU8(C::BoardId, 10);
    TMainBoard b;
    EXPECT_EQ(AssertionOf([&] { ConfigElbrinPins(&b, r); }),
              "Assertion failed: Config.BoardId == MAINBOARD_ELBRIN, file CONFIG_ELBRIN, line 26");
    // The board still reports id 5 after the failed call.
    EXPECT_EQ(b.GetBoardId(), 5);
    r.SetU8(C::BoardId, 5);
    r.SetI32(C::Size, 404);
    EXPECT_EQ(AssertionOf([&] { ConfigElbrinPins(&b, r); }),
              "Assertion failed: Config.Size == sizeof(ELBRIN_CONFIG), file CONFIG_ELBRIN, line 27");
    r.SetI32(C::Size, 432);
    // Voltage indexes run 0 to 3, so 4 is the first value past the list. GPIO is reset to 0 before
    // HSMC is broken, so only the HSMC check fails.
    r.SetI32(C::nGpioVoltage, 4);
    EXPECT_EQ(AssertionOf([&] { ConfigElbrinPins(&b, r); }),
              "Assertion failed: 0, file CONFIG_ELBRIN, line 47");
    r.SetI32(C::nGpioVoltage, 0);
    r.SetI32(C::nHSMCVoltage, 4);
    EXPECT_EQ(AssertionOf([&] { ConfigElbrinPins(&b, r); }),
              "Assertion failed: 0, file CONFIG_ELBRIN, line 61");
    r.SetI32(C::nHSMCVoltage, 1);
    // With every check passed and nothing ticked, the model has no connectors but still names the
    // device.
    const auto empty = Model(r);
    EXPECT_EQ(empty->GetConnectorCount(), 0);
    EXPECT_EQ(empty->GetDevice(), "EP4CE115F29C7");
}

// Each case names a pin near a bank edge. With no HSMC card, KEY[0] stays 3.3-V LVTTL; with the
// generic card, KEY[0] and HEX3[1] take 2.5 V while HEX3[2] keeps 3.3-V LVTTL. HSMC index 3 moves
// HEX0[3] to 1.5 V even without a card, while HEX0[2] stays 2.5 V. GPIO index 2 puts CLOCK3_50,
// SMA_CLKOUT, HEX3[2] and HEX7[5] on 1.8 V, but not CLOCK_50 or HEX7[6].
TEST(ElbrinPins, PinsOnTheBanksTakeTheirVoltage) {
    struct Case {
        int gpioVoltage;
        int hsmcVoltage;
        uint8_t hsmcCard;
        const char* pin;
        uint8_t standard;
    };
    const Case cases[] = {
        {0, 1, 0, "KEY[0]", IOSTD_3V3_LVTTL},
        {0, 1, DAUGHTER_HSMC_DEFAULT, "KEY[0]", IOSTD_2V5},
        {0, 1, DAUGHTER_HSMC_DEFAULT, "HEX3[1]", IOSTD_2V5},
        {0, 1, DAUGHTER_HSMC_DEFAULT, "HEX3[2]", IOSTD_3V3_LVTTL},
        {0, 0, 0, "SW[17]", IOSTD_3V3_LVTTL},
        {0, 3, 0, "HEX0[3]", IOSTD_1V5},
        {0, 3, 0, "HEX0[2]", IOSTD_2V5},
        {2, 1, 0, "CLOCK3_50", IOSTD_1V8},
        {2, 1, 0, "CLOCK_50", IOSTD_3V3_LVTTL},
        {2, 1, 0, "SMA_CLKOUT", IOSTD_1V8},
        {2, 1, 0, "HEX3[2]", IOSTD_1V8},
        {2, 1, 0, "HEX7[5]", IOSTD_1V8},
        {2, 1, 0, "HEX7[6]", IOSTD_3V3_LVTTL},
        {2, 1, 0, "LEDR[0]", IOSTD_2V5},
        {2, 1, 0, "LEDG[8]", IOSTD_2V5},
    };
    for (const Case& c : cases) {
        // Each case starts from the logic's defaults and sets only the two voltages and the HSMC
        // card id.
        SettingsRecord r = ElbrinLogic().NewRecord();
        ElbrinLogic().SetDefaultConfig(r);
        r.SetI32(C::nGpioVoltage, c.gpioVoltage);
        r.SetI32(C::nHSMCVoltage, c.hsmcVoltage);
        r.SetU8(C::nHSMCDaughterId, c.hsmcCard);
        const auto b = Model(r);
        const TPin* p = FindPin(*b, c.pin);
        ASSERT_NE(p, nullptr) << c.pin;
        EXPECT_EQ(p->GetIoStandard(), c.standard) << c.pin << " " << c.gpioVoltage << c.hsmcVoltage;
    }
}

// Ethernet 1 alone gets 23 pins: the shared ENETCLK_25 first, then its own data pins. With both
// ports ticked, Ethernet 0 has 23 and Ethernet 1 has 22, a one-pin difference matching the shared
// clock pin.
TEST(ElbrinPins, TheSharedClockAndBusFollowWhatIsTicked) {
    SettingsRecord r = Bare();
    r.SetU8(C::Ethernet(1), 1);
    auto b = Model(r);
    ASSERT_EQ(b->GetConnectorCount(), 1);
    const TConnector* port1 = b->GetConnector(0);
    EXPECT_EQ(port1->GetName(), "Ethernet 1");
    ASSERT_EQ(port1->PinCount(), 23);
    EXPECT_EQ(port1->GetPin(0)->GetName(), "ENETCLK_25");
    EXPECT_EQ(port1->GetPin(1)->GetName(), "ENET1_TX_DATA[0]");
    EXPECT_EQ(port1->GetPin(2)->GetName(), "ENET1_RX_DATA[0]");
    EXPECT_EQ(port1->GetPin(2)->GetLocation(), "B23");
    EXPECT_EQ(port1->GetPin(22)->GetName(), "ENET1_LINK100");
    EXPECT_EQ(port1->GetPin(22)->GetIoStandard(), IOSTD_3V3_LVTTL);

    r.SetU8(C::Ethernet(0), 1);
    b = Model(r);
    EXPECT_EQ(FindConnector(*b, "Ethernet 0")->PinCount(), 23);
    EXPECT_EQ(FindConnector(*b, "Ethernet 1")->PinCount(), 22);

    r = Bare();
    // Audio with the generic HSMC card gives the I2C connector the " HSMC " suffix, trailing space
    // included.
    r.SetU8(C::bAudio, 1);
    r.SetU8(C::nHSMCDaughterId, DAUGHTER_HSMC_DEFAULT);
    b = Model(r);
    EXPECT_NE(FindConnector(*b, "I2C for Audio HSMC "), nullptr);
}

// BuildBoard runs the logic on a record with default cards on GPIO and HSMC and HSMC at index 0
// (3.3 V). GetPin takes a zero-based index, so position n is GetPin(n - 1).
TEST(ElbrinPins, TheMastersAndTheHsmcClockInput) {
    SettingsRecord r = Bare();
    r.SetU8(C::nGpioDaughterId, DAUGHTER_GPIO_DEFAULT);
    r.SetU8(C::nHSMCDaughterId, DAUGHTER_HSMC_DEFAULT);
    r.SetText(C::szHSMCPrefixName, "HSMC_");
    r.SetI32(C::nHSMCVoltage, 0);
    TMainBoard b;
    std::unique_ptr<TConfigBoard> settings;
    ASSERT_TRUE(kit::BuildBoard(ElbrinLogic(), r, b, settings));
    const TConnector* gpio = b.FindMasterConnector(MASTER_GPIO_0);
    ASSERT_NE(gpio, nullptr);
    EXPECT_EQ(gpio->GetName(), "GPIO");
    EXPECT_EQ(gpio->GetCaption(), "GPIO connect to GPIO Default");
    EXPECT_EQ(gpio->PinCount(), 40);
    EXPECT_EQ(gpio->GetPin(9)->GetLocation(), "AE15");
    // Index 12 holds a pin with an empty location, unlike the HSMC positions below, where GetPin
    // returns null.
    EXPECT_EQ(gpio->GetPin(12)->GetLocation(), "");
    const TConnector* hsmc = b.FindMasterConnector(MASTER_HSMC_A);
    ASSERT_NE(hsmc, nullptr);
    EXPECT_EQ(hsmc->GetCaption(), "HSMC connect to HSMC Default");
    EXPECT_EQ(hsmc->PinCount(), 160);
    for (int position : {1, 38, 45, 46, 159, 160})
        EXPECT_EQ(hsmc->GetPin(position - 1), nullptr) << position;
    // Index 39 is position 40, the HSMC clock input. It is an input at 3.3-V LVTTL because HSMC is
    // at index 0.
    const TPin* clockIn = hsmc->GetPin(39);
    EXPECT_EQ(clockIn->GetLocation(), "AH15");
    EXPECT_EQ(clockIn->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(clockIn->GetIoStandard(), IOSTD_3V3_LVTTL);
    EXPECT_EQ(hsmc->GetPin(46)->GetLocation(), "D27");
}

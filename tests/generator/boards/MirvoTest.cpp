// Board 13, Mirvo: its form, record and pin table.
#include "BoardFormFixture.h"
#include "BoardModelQueries.h"
#include "boards/second/mirvo/CONFIG_MIRVO.h"
#include "boards/second/mirvo/MirvoRules.h"
#include "model/DaughterCatalogue.h"
#include "model/DaughterId.h"
#include "platform/qt/QtPlatform.h"
#include "settings/ConfigFile.h"
#include "support/FormPixels.h"

using testsupport::ReadFile;
using C = MIRVO_CONFIG;

namespace {

// Fixture for the Mirvo form: Start opens MAINBOARD_MIRVO, and Qsf appends MIRVO.qsf to a folder,
// so the folder must end in a separator, as the one Generate returns does.
class Mirvo : public BoardFormFixture {
protected:
    BoardForm* Start() { return OpenBoard(MAINBOARD_MIRVO); }
    std::string Qsf(const std::string& folder) { return ReadFile(folder + "MIRVO.qsf"); }
};

// A zeroed 412-byte record for board id 13 with no flag or card set; the MirvoPins tests switch on
// only what each case needs.
SettingsRecord Bare() {
    return BareRecord(13, 412);
}

// Runs the Mirvo pin table ConfigMirvoPins over a record and returns the built main board, so the
// pin tests read the model without any form.
std::unique_ptr<TMainBoard> Model(const SettingsRecord& r) {
    return ModelOf(ConfigMirvoPins, r);
}

} // namespace

TEST_F(Mirvo, FirstStartShowsTheDefaultsAndClosingSavesThem) {
    Start();
    // On a first start the project name defaults to MIRVO.
    EXPECT_EQ(platform::FromQt(Get<QLineEdit>("EditProjectName")->text()), "MIRVO");
    // Of the 17 boxes only CheckBoxLCD starts unticked, so the LCD shape stays hidden.
    EXPECT_EQ(Form().findChildren<QCheckBox*>().size(), 17);
    for (QCheckBox* box : Form().findChildren<QCheckBox*>())
        EXPECT_EQ(box->isChecked(), box->objectName() != "CheckBoxLCD") << box->objectName().toStdString();
    EXPECT_FALSE(Shown("ShapeLCD"));
    for (const char* combo : {"ComboBoxGpio", "ComboBoxHSMC"})
        EXPECT_EQ(Get<QComboBox>(combo)->currentText(), "None") << combo;
    EXPECT_TRUE(Get<QLineEdit>("EditPrefixGpio")->text().isEmpty());
    EXPECT_TRUE(Get<QLineEdit>("EditPrefixHSMC")->text().isEmpty());

    // Builds the default record by hand: id 13 in byte 0, size 412 low byte first in bytes 4 and 5
    // (412 & 0xFF = 156, 412 >> 8 = 1), the name from offset 8, and a 1 in each of the sixteen
    // flag bytes 136 to 151, one for each ticked box.
    std::string expected(412, '\0');
    expected[0] = 13;
    expected[4] = static_cast<char>(412 & 0xFF);
    expected[5] = static_cast<char>(412 >> 8);
    expected.replace(8, 5, "MIRVO");
    for (std::size_t offset = 136; offset <= 151; ++offset)
        expected[offset] = 1; // every flag but the LCD's at 152
    // SetDefaultConfig on a fresh record must give the same bytes that CloseForm then writes to
    // default.cfg.
    SettingsRecord r = MirvoLogic().NewRecord();
    Form().ShownPart().SetDefaultConfig(r);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data()), r.size()), expected);
    CloseForm();
    EXPECT_EQ(ReadFile(dir.File("default.cfg")), expected);
}

TEST_F(Mirvo, TheDefaultProjectHasTheSlowClockAndTheUnplacedColourPins) {
    Start();
    // The board data places HEX0_DP and FL_DQ[7] both at AF12: such a project is refused.
    Generate();
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Error|Location PIN_AF12 is used by both HEX0_DP and FL_DQ[7].",
                                        "Error|Failed to generate Quartus project: MIRVO.qpf."}));
    seam.ClearRecords();
    // Unticking Flash drops FL_DQ[7], and with it the AF12 clash, so Generate now succeeds.
    Tick("CheckBoxFlash", false);
    const std::string folder = Generate();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kGenerateSuccess + folder});
    const std::string qsf = Qsf(folder);
    // Each line must appear with its CRLF ending: device data, CLOCK_27 placed at AG15, only an IO
    // standard for VGA_R[0] but a location for VGA_R[2], and the 2.5 V standard on NET_CLK_25.
    for (const char* line : {"set_global_assignment -name FAMILY \"Cyclone IV E\"\r\n",
                             "set_global_assignment -name DEVICE EP4CE40F29C7\r\n",
                             "set_global_assignment -name DEVICE_FILTER_SPEED_GRADE 7\r\n",
                             "set_location_assignment PIN_AG15 -to CLOCK_27\r\n",
                             "set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to VGA_R[0]\r\n",
                             "set_location_assignment PIN_E12 -to VGA_R[2]\r\n",
                             "set_instance_assignment -name IO_STANDARD \"2.5 V\" -to NET_CLK_25\r\n"})
        EXPECT_NE(qsf.find(line), std::string::npos) << line;
    // No pin-count filter is written, and no location line is left with an empty ball name.
    EXPECT_EQ(qsf.find("DEVICE_FILTER_PIN_COUNT"), std::string::npos);
    EXPECT_EQ(qsf.find("set_location_assignment PIN_ -to"), std::string::npos);
    // The standard line is the pin's only line: no location.
    EXPECT_EQ(qsf.find(" -to VGA_R[0]\r\n"), qsf.rfind(" -to VGA_R[0]\r\n"));
    const std::string sdc = ReadFile(folder + "MIRVO.sdc");
    // The sdc gives every clock its period with three decimals: 20 ns for both 50 MHz inputs and
    // 37 ns for CLOCK_27.
    for (const char* line : {"create_clock -period 20.000ns [get_ports CLOCK_50]\r\n",
                             "create_clock -period 20.000ns [get_ports CLOCK2_50]\r\n",
                             "create_clock -period 37.000ns [get_ports CLOCK_27]\r\n"})
        EXPECT_NE(sdc.find(line), std::string::npos) << line;
    std::string output;
    // IverilogAccepts checks the generated MIRVO.v, and output carries its messages for the
    // failure text.
    EXPECT_TRUE(testsupport::IverilogAccepts(folder + "MIRVO.v", output)) << output;
}

TEST_F(Mirvo, TheGenericHsmcCardTakesHsmcForAnEmptyPrefixOnlyInTheProject) {
    // Each case pairs a typed HSMC prefix with the signal name expected at HSMC position 39, ball
    // AD28.
    struct Case {
        const char* prefix;
        const char* firstName; // at position 39, AD28
    };
    // An empty prefix becomes HSMC_ in the project, while H1_ is used as typed.
    const Case cases[] = {{"", "HSMC_"}, {"H1_", "H1_"}};
    Start();
    // Flash stays off, so the clash cannot hide what each case checks.
    Tick("CheckBoxFlash", false); // its FL_DQ[7] shares AF12 with HEX0_DP
    ChooseText("ComboBoxHSMC", "HSMC Default");
    for (const Case& c : cases) {
        Type("EditPrefixHSMC", c.prefix);
        const std::string folder = Generate();
        const std::string qsf = Qsf(folder);
        EXPECT_NE(qsf.find(std::string("set_location_assignment PIN_AD28 -to ") + c.firstName),
                  std::string::npos)
            << c.prefix;
        std::string output;
        EXPECT_TRUE(testsupport::IverilogAccepts(folder + "MIRVO.v", output)) << output;
    }
    // The GPIO card gets no default prefix, and the stored record keeps an empty one.
    ChooseText("ComboBoxGpio", "GPIO Default");
    Type("EditPrefixHSMC", "");
    seam.ClearRecords();
    const std::string folder = Generate();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kGenerateSuccess + folder});
    EXPECT_NE(Qsf(folder).find("set_location_assignment PIN_AB22 -to "), std::string::npos);
    // Closing stores both card ids and an empty HSMC prefix, so the HSMC_ name is made only at
    // generation.
    CloseForm();
    SettingsRecord saved = MirvoLogic().NewRecord();
    ASSERT_TRUE(configfile::Load(dir.File("default.cfg"), saved.data(), saved.size()));
    EXPECT_EQ(saved.U8(C::nHSMCDaughterId), DAUGHTER_HSMC_DEFAULT);
    EXPECT_EQ(saved.Text(C::szHSMCPrefixName), "");
    EXPECT_EQ(saved.U8(C::nGpioDaughterId), DAUGHTER_GPIO_DEFAULT);
}

TEST_F(Mirvo, SettingsRoundTripAndAnUnlistedCardKeepsTheCombo) {
    Start();
    ChooseText("ComboBoxHSMC", "HSMC Default");
    Type("EditPrefixHSMC", "B_");
    ChooseText("ComboBoxGpio", "GPIO Default");
    Type("EditPrefixGpio", "G_");
    Tick("CheckBoxVGA", false);
    Tick("CheckBoxLCD", true);
    Type("EditProjectName", "round");
    // AnswerFile scripts the next file dialog to return this path, so Save writes there without a
    // real dialog.
    const std::string file = dir.File("saved.cfg");
    seam.AnswerFile(file);
    Click("ButtonSave");
    // A saved settings file is exactly one 412-byte record.
    ASSERT_EQ(ReadFile(file).size(), 412u);

    // Default Setting puts the HSMC combo back on index 0 and ticks VGA again, so the load below
    // has every field to restore.
    Click("ButtonDefaultSetting");
    EXPECT_EQ(Get<QComboBox>("ComboBoxHSMC")->currentIndex(), 0);
    EXPECT_TRUE(Get<QCheckBox>("CheckBoxVGA")->isChecked());
    seam.AnswerFile(file);
    Click("ButtonLoad");
    // A good load shows no box.
    EXPECT_TRUE(seam.Boxes().empty());
    EXPECT_EQ(Get<QComboBox>("ComboBoxHSMC")->currentText(), "HSMC Default");
    EXPECT_EQ(Get<QLineEdit>("EditPrefixHSMC")->text(), "B_");
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio")->currentText(), "GPIO Default");
    EXPECT_EQ(Get<QLineEdit>("EditPrefixGpio")->text(), "G_");
    EXPECT_FALSE(Get<QCheckBox>("CheckBoxVGA")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("CheckBoxLCD")->isChecked());
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "round");
    // ShapeHSMC appears once an HSMC card is chosen.
    EXPECT_TRUE(Shown("ShapeHSMC"));

    // A GPIO id the list does not offer leaves the combo on its choice, whose prefix is shown.
    SettingsRecord r = MirvoLogic().NewRecord();
    // The defaults plus an HSMC card id on the GPIO header, which the GPIO combo does not list.
    MirvoLogic().SetDefaultConfig(r);
    r.SetU8(C::nGpioDaughterId, DAUGHTER_HSMC_DEFAULT);
    r.SetText(C::szGpioPrefixName, "X_");
    testsupport::WriteFile(file, std::string(reinterpret_cast<const char*>(r.data()), r.size()));
    seam.AnswerFile(file);
    Click("ButtonLoad");
    // The GPIO combo keeps GPIO Default from the previous load while its edit shows X_; the HSMC
    // fields come from the defaults, so that combo drops back to index 0 with an empty prefix.
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio")->currentText(), "GPIO Default");
    EXPECT_EQ(Get<QLineEdit>("EditPrefixGpio")->text(), "X_");
    EXPECT_EQ(Get<QComboBox>("ComboBoxHSMC")->currentIndex(), 0);
    EXPECT_TRUE(Get<QLineEdit>("EditPrefixHSMC")->text().isEmpty());

    // A file of another size is refused without a word.
    testsupport::WriteFile(file, std::string(424, '\0'));
    seam.AnswerFile(file);
    Click("ButtonLoad");
    EXPECT_TRUE(seam.Boxes().empty());
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio")->currentText(), "GPIO Default");
}

// Generate refuses an empty project name with a single error box.
TEST_F(Mirvo, AnEmptyProjectNameIsRefused) {
    Start();
    Type("EditProjectName", "");
    Click("ButtonGen");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error|Project Name cannot be empty."});
}

// Both cards and the LCD are chosen, so the GPIO, HSMC and LCD shapes all appear in the image.
TEST_F(Mirvo, ScreenshotWithBothCardsChosen) {
    Start();
    ChooseText("ComboBoxHSMC", "HSMC Default");
    ChooseText("ComboBoxGpio", "GPIO Default");
    Tick("CheckBoxLCD", true);
    // The form must be shown before it can be grabbed. DrawnAsLaidOut then checks the image
    // against the form's layout.
    Form().show();
    const QImage shot = testsupport::GrabScreenshot(Form(), "pinwright-mirvo-cards");
    EXPECT_TRUE(testsupport::DrawnAsLaidOut(shot, Form()));
    EXPECT_TRUE(Shown("ShapeGpio"));
    EXPECT_TRUE(Shown("ShapeLCD"));
}

// Connectors come out in the table's group order, not in the order the flags are set. Audio with
// EEPROM puts the EEPROM's I2C between Audio and its own I2C, and LCD, OSC and PS2 give CLOCK,
// then PS2, then LCD.
TEST(MirvoPins, TheGroupsFollowTheFlagsInTheirOrder) {
    struct Case {
        std::vector<std::size_t> flags;
        std::vector<std::string> connectors;
    };
    const Case cases[] = {
        {{}, {}},
        {{C::bAudio}, {"Audio", "I2C for Audio"}},
        {{C::bAudio, C::bEEPROM}, {"Audio", "I2C for EEPROM", "I2C for Audio"}},
        {{C::bLCD, C::bOSC, C::bPS2}, {"CLOCK", "PS2 for Keyboard and Mouse", "LCD"}},
    };
    for (const Case& c : cases) {
        SettingsRecord r = Bare();
        for (std::size_t flag : c.flags)
            r.SetU8(flag, 1);
        const auto b = Model(r);
        EXPECT_EQ(ConnectorNames(*b), c.connectors);
        // The device and board id are the same whatever the flags.
        EXPECT_EQ(b->GetDevice(), "EP4CE40F29C7");
        EXPECT_EQ(b->GetBoardId(), 13);
    }
}

TEST(MirvoPins, ClocksEthernetAndColourBuses) {
    SettingsRecord r = Bare();
    r.SetU8(C::bOSC, 1);
    r.SetU8(C::bEthernet, 1);
    r.SetU8(C::bVGA, 1);
    const auto b = Model(r);
    struct Clock {
        const char* name;
        int period;
    };
    // Each clock pin holds its period in whole ns and an empty frequency text, which matches the
    // sdc periods above.
    for (const Clock& c : {Clock{"CLOCK_50", 20}, Clock{"CLOCK2_50", 20}, Clock{"CLOCK_27", 37}}) {
        const TPin* p = FindPin(*b, c.name);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->GetIsClock(), 1) << c.name;
        EXPECT_EQ(p->GetPeriod(), c.period) << c.name;
        EXPECT_EQ(p->GetFrequencyText(), "") << c.name;
    }
    // With these three flags the Ethernet group is connector index 2. Its 23 slots start with
    // NET_CLK_25, then TX and RX data bit by bit, and NET_GTX_CLK comes at index 9.
    const std::vector<std::string> ethernet = SlotNames(*b->GetConnector(2));
    ASSERT_EQ(ethernet.size(), 23u);
    EXPECT_EQ(std::vector<std::string>(ethernet.begin(), ethernet.begin() + 5),
              (std::vector<std::string>{"NET_CLK_25", "NET_TX_DATA[0]", "NET_RX_DATA[0]", "NET_TX_DATA[1]",
                                        "NET_RX_DATA[1]"}));
    EXPECT_EQ(ethernet[9], "NET_GTX_CLK");
    // The two lowest bits of each colour have no location but keep 3.3-V LVTTL, so the project
    // gets only a standard line for them, while VGA_B[2] is placed at B10.
    for (const char* name : {"VGA_R[0]", "VGA_R[1]", "VGA_G[0]", "VGA_G[1]", "VGA_B[0]", "VGA_B[1]"}) {
        const TPin* p = FindPin(*b, name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->GetLocation(), "") << name;
        EXPECT_EQ(p->GetIoStandard(), IOSTD_3V3_LVTTL) << name;
    }
    EXPECT_EQ(FindPin(*b, "VGA_B[2]")->GetLocation(), "B10");
}

TEST(MirvoPins, TheExpansionConnectors) {
    SettingsRecord r = Bare();
    r.SetU8(C::nGpioDaughterId, DAUGHTER_GPIO_DEFAULT);
    r.SetU8(C::nHSMCDaughterId, DAUGHTER_HSMC_DEFAULT);
    // With no flags set, the two cards give exactly two connectors, GPIO at index 0 and HSMC at
    // index 1.
    const auto b = Model(r);
    ASSERT_EQ(b->GetConnectorCount(), 2);
    const TConnector* gpio = b->GetConnector(0);
    EXPECT_EQ(gpio->GetName(), "GPIO");
    EXPECT_EQ(gpio->GetCaption(), "GPIO connect to " + BoardName(DAUGHTER_GPIO_DEFAULT));
    EXPECT_EQ(gpio->GetType(), CONNECTOR_GPIO40);
    EXPECT_EQ(gpio->GetMasterId(), 16);
    // GetPin is zero-based. Of 40 positions 36 are active, and positions 11, 12, 29 and 30
    // (indices 10, 11, 28 and 29) hold no pin.
    ASSERT_EQ(gpio->PinCount(), 40);
    EXPECT_EQ(gpio->ActivePinCount(), 36);
    for (int position : {11, 12, 29, 30})
        EXPECT_EQ(gpio->GetPin(position - 1), nullptr) << position;
    EXPECT_EQ(gpio->GetPin(0)->GetLocation(), "AB22");
    EXPECT_EQ(gpio->GetPin(9)->GetLocation(), "AE15");
    // Index 12 is position 13: a pin with no location.
    EXPECT_EQ(gpio->GetPin(12)->GetLocation(), "");
    EXPECT_EQ(gpio->GetPin(39)->GetLocation(), "AG26");
    // The header's pins take their IO standard from the daughter card.
    EXPECT_EQ(gpio->GetPin(39)->GetIoStandard(), IOSTD_BY_DAUGHTER);

    const TConnector* hsmc = b->GetConnector(1);
    EXPECT_EQ(hsmc->GetName(), "HSMC");
    EXPECT_EQ(hsmc->GetCaption(), "HSMC connect to HSMC Default");
    EXPECT_EQ(hsmc->GetMasterId(), 8);
    ASSERT_EQ(hsmc->PinCount(), 160);
    // These positions hold no pin, one-based as listed.
    for (int position : {1, 32, 35, 38, 45, 46, 51, 52, 159, 160})
        EXPECT_EQ(hsmc->GetPin(position - 1), nullptr) << position;
    // "AA" and "BB" in the board data name no ball: pins without location.
    for (int position : {33, 34}) {
        ASSERT_NE(hsmc->GetPin(position - 1), nullptr) << position;
        EXPECT_EQ(hsmc->GetPin(position - 1)->GetLocation(), "") << position;
    }
    // Index 38 is position 39 at AD28, where the prefix test looks for its first HSMC name.
    EXPECT_EQ(hsmc->GetPin(38)->GetLocation(), "AD28");
    EXPECT_EQ(hsmc->GetPin(43)->GetLocation(), "AF27");
    EXPECT_EQ(hsmc->GetPin(46)->GetLocation(), "D27");
    EXPECT_EQ(hsmc->GetPin(157)->GetLocation(), "Y28");
}

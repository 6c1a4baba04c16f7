// Board 27, Abrenz: its form, record, pin table, the Si5340 clock lists and the DDR3 sockets.
#include "ClockBoardsSupport.h"
#include "SessionSupport.h"
#include "boards/latest/ClockChipText.h"
#include "boards/latest/abrenz/AbrenzRules.h"
#include "boards/latest/abrenz/CONFIG_ABRENZ.h"
#include "boards/latest/abrenz/ConfigAbrenz.h"
#include "boards/latest/abrenz/UI_Abrenz.h"
#include "generator/boards/BoardTextOf.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "support/TempDir.h"

#include <filesystem>

using testsupport::ReadFile;
using C = TConfigAbrenz::ABRENZ_CONFIG;
namespace fs = std::filesystem;

namespace {

class Abrenz : public ClockBoardForm {
protected:
    TFormAbrenz* Start() { return Open<TFormAbrenz>(); }
    QComboBox* List(const char* name) { return Get<QComboBox>(name); }
};

// The record with every box unticked.
SettingsRecord Bare() {
    // Every box unticked, so in the pin tests below only the boxes a test ticks itself add
    // connectors beyond what the clock choices bring.
    return UntickedDefaults(AbrenzLogic());
}

// The pin table alone, before any module is attached.
std::unique_ptr<TMainBoard> Pins(const SettingsRecord& r, TConfigAbrenz& settings) {
    // The record's bytes are copied raw over the start of settings.Config, so Config must hold at
    // least r.size() bytes; the same settings object is then handed to ConfigAbrenzPins.
    std::copy(r.data(), r.data() + r.size(), settings.Config.data());
    auto board = std::make_unique<TMainBoard>();
    // Only the pin table is built here; the DDR3 test shows that Build, unlike this, attaches the
    // module to a socket, so this gives the socket as it stands before.
    ConfigAbrenzPins(board.get(), &settings);
    return board;
}

// Four lists for the Si5340A (A to D) and three for the Si5340B; the select-all test pairs them by
// position with its expected indexes, so the order here must stay.
const char* const kClockLists[] = {"ComboBoxDi5340A_A",   "ComboBoxDi5340A_B",    "ComboBoxDi5340A_C",
                                   "ComboBoxDi5340A_D",   "ComboBoxDi5340B_DDR3", "ComboBoxDi5340B_QDRII",
                                   "ComboBoxDi5340B_PCIE"};

} // namespace

TEST_F(Abrenz, Defaults) {
    Start();
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "ABRENZ");
    // The four board variants, in the order whose index is stored as the board type; the pin test
    // below expects the devices in this same order.
    EXPECT_EQ(Items("ComboBoxBoard"),
              (std::vector<std::string>{"I2 1150K: 10AX115N3F45I2SG", "E2 1150K: 10AX115N3F45E2SG",
                                        "E1 1150K: 10AX115N2F45E1SG", "I2  900K: 10AX090N3F45I2SG"}));
    EXPECT_EQ(Get<QComboBox>("ComboBoxBoard")->currentIndex(), 0);
    // Twenty-three tick boxes on the form; the select-all test checks each of them by this same
    // search.
    EXPECT_EQ(Form().findChildren<QCheckBox*>().size(), 23);
    EXPECT_EQ(Items("ComboBoxDi5340A_C"),
              (std::vector<std::string>{"Not Use", "100.00000", "125.00000", "156.25000", "250.00000",
                                        "312.50000", "322.26500", "644.53125"}));
    EXPECT_EQ(Items("ComboBoxDi5340B_DDR3"),
              (std::vector<std::string>{"Not Use", "200.00000", "233.33300", "266.66700"}));
    EXPECT_EQ(Items("ComboBoxDi5340B_QDRII"),
              (std::vector<std::string>{"Not Use", "225.00000", "233.33300", "250.00000", "275.00000"}));
    EXPECT_EQ(Items("ComboBoxDi5340B_PCIE"), (std::vector<std::string>{"Not Use", "100.00000"}));
    // With no interface ticked by default, each clock list starts at "Not Use" and is disabled.
    for (const char* list : kClockLists) {
        EXPECT_EQ(List(list)->currentIndex(), 0) << list;
        EXPECT_FALSE(List(list)->isEnabled()) << list;
    }

    // The record's bytes as the record's layout places them.
    std::vector<uint8_t> expected = RecordHead(27, 188, "ABRENZ");
    // The nine boxes ticked by default; the round-trip test shows byte 137 is the LED box, which
    // reads 0 once CheckBoxLED is unticked.
    for (std::size_t offset : {136, 137, 138, 139, 140, 142, 143, 155, 156})
        expected[offset] = 1;
    EXPECT_EQ(Bytes(DefaultsOf(AbrenzLogic())), expected);
}

TEST(AbrenzPins, TheFourVariantsGiveTheirDevices) {
    const char* const devices[] = {"10AX115N3F45I2SG", "10AX115N3F45E2SG", "10AX115N2F45E1SG",
                                   "10AX090N3F45I2SG"};
    // Variant index 0 to 3 picks the device at the same position as ComboBoxBoard's items; every
    // variant shares the family, package and 1932-pin count.
    for (uint8_t variant = 0; variant < 4; ++variant) {
        SettingsRecord r = DefaultsOf(AbrenzLogic());
        r.SetU8(C::nBoardType, variant);
        auto built = Build(AbrenzLogic(), r);
        EXPECT_EQ(built->board.GetDevice(), devices[variant]);
        EXPECT_EQ(built->board.GetFamily(), "Arria 10");
        EXPECT_EQ(built->board.GetDevicePinCount(), 1932);
        EXPECT_EQ(built->board.GetDevicePackage(), "FBGA");
        EXPECT_EQ(built->board.GetSpeedGradeText(), "");
        EXPECT_EQ(built->board.GetSpeedGrade(), 0);
        // The clock chip text reads the very settings object the build produced.
        EXPECT_EQ(TextOf<ClockChipText>(built->board).Settings(), built->settings.get());
    }
}

TEST(AbrenzPins, StoredChoicesOutsideTheirListsComeBackToTheDefaults) {
    SettingsRecord r = DefaultsOf(AbrenzLogic());
    // Ticks every interface, so each list is enabled while its stored value is checked.
    AbrenzSelectAll(r); // every list enabled
    r.SetU8(C::nBoardType, 9);
    // nSi5340A + 4 is the next 32-bit value after nSi5340A, that of ComboBoxDi5340A_B, as the
    // remembering test reads it; 8 is one past its last index, 7.
    r.SetI32(C::nSi5340A + 4, 8);
    r.SetI32(C::nSi5340BQdrii, -1);
    r.SetI32(C::nSi5340BDdr3, 3);
    // Trace: board type 9 exceeds the last variant, 3, and goes to 0; index 8 goes to 0; -1 for
    // QDRII goes to 0; 3 for DDR3 is its last valid item, 266.66700, and stays.
    Normalise(AbrenzLogic(), r);
    EXPECT_EQ(r.U8(C::nBoardType), 0);
    EXPECT_EQ(r.I32(C::nSi5340A + 4), 0);
    EXPECT_EQ(r.I32(C::nSi5340BQdrii), 0);
    EXPECT_EQ(r.I32(C::nSi5340BDdr3), 3);
}

TEST(AbrenzPins, TheDefaultsGiveThePeripheralsInOrder) {
    auto built = Build(AbrenzLogic(), DefaultsOf(AbrenzLogic()));
    // The default ticks give these ten connectors in this order; the order is part of what is
    // checked.
    EXPECT_EQ(ConnectorNames(built->board),
              (std::vector<std::string>{"KEY", "CLOCK", "SW", "LED", "LED_BRACKET", "SEG7", "FAN", "FLASH",
                                        "POWER Monitor", "Temperature"}));
    EXPECT_EQ(FindConnector(built->board, "FLASH")->ActivePinCount(), 67);
    EXPECT_EQ(FindPin(built->board, "CLK_100_B3D")->GetFrequencyText(), "100.000000 MHz");
}

TEST(AbrenzPins, TheClockChipsBringTheirOscillatorResetAndStartPins) {
    // Only QSFP-A ticked and list A at index 7, the 644.53125 entry, so the reference clock is
    // expected at 644.531250 MHz.
    SettingsRecord r = Bare();
    r.SetU8(C::bQsfpA, 1);
    r.SetI32(C::nSi5340A, 7);
    auto built = Build(AbrenzLogic(), r);
    // The clock chip alone brings KEY and CLOCK, each cut down to the pins checked next: a button
    // and CPU_RESET_n, and the 50 MHz clock.
    EXPECT_EQ(ConnectorNames(built->board), (std::vector<std::string>{"KEY", "CLOCK", "QSFPA", "SI5340A"}));
    EXPECT_EQ(PinNames(*FindConnector(built->board, "KEY")),
              (std::vector<std::string>{"BUTTON[0]", "CPU_RESET_n"}));
    EXPECT_EQ(PinNames(*FindConnector(built->board, "CLOCK")), (std::vector<std::string>{"CLK_50_B2J"}));
    const TPin* refclk = FindPin(built->board, "QSFPA_REFCLK_p");
    EXPECT_EQ(refclk->GetIsClock(), 1);
    EXPECT_EQ(refclk->GetFrequencyText(), "644.531250 MHz");
    EXPECT_EQ(refclk->GetLocation(), "AH5");
}

TEST(AbrenzPins, TheSecondSocketAloneTakesTheModuleAndKeepsItsReferenceClock) {
    SettingsRecord r = Bare();
    r.SetU8(C::bDdr3B, 1);
    TConfigAbrenz settings;
    // With only socket B ticked the table holds the socket and its RZQ connector, and no KEY or
    // CLOCK, since no clock list is chosen yet.
    auto pins = Pins(r, settings);
    EXPECT_EQ(ConnectorNames(*pins), (std::vector<std::string>{"DDR3 SODIMM", "RZQ"}));
    const TConnector* socket = pins->GetConnector(0);
    EXPECT_EQ(socket->GetCaption(), "DDR3 SODIMM_B");
    EXPECT_EQ(socket->GetMasterId(), MASTER_DDR3_SODIMM_B);
    EXPECT_EQ(socket->GetType(), CONNECTOR_DDR3_SODIMM);
    // 205 positions: 0 to 203 are the module's, and 204 is the socket's own reference clock.
    EXPECT_EQ(socket->PinCount(), 205);
    int empty = 0;
    for (int k = 0; k < 204; ++k)
        empty += socket->GetPin(k) == nullptr;
    // 80 of the 204 module positions are empty, so 124 carry a pin; this is the 124 that the count
    // after Build relies on.
    EXPECT_EQ(empty, 80);
    EXPECT_EQ(socket->GetPin(204)->GetName(), "DDR3B_REFCLK_p");
    EXPECT_EQ(FindConnector(*pins, "RZQ")->ActivePinCount(), 6);

    // Generate attaches the module with its prefix on master 25: the telling rows take
    // their signals, the address-select pins fall away, the reference clock stays.
    r.SetI32(C::nSi5340BDdr3, 1);
    auto built = Build(AbrenzLogic(), r);
    EXPECT_EQ(ConnectorNames(built->board),
              (std::vector<std::string>{"KEY", "CLOCK", "DDR3 SODIMM", "RZQ", "SI5340B"}));
    EXPECT_EQ(FindPin(built->board, "DDR3B_RESET_n")->GetLocation(), "BB13");
    EXPECT_EQ(FindPin(built->board, "DDR3B_EVENT_n")->GetLocation(), "AP18");
    EXPECT_EQ(FindPin(built->board, "DDR3B_SCL")->GetLocation(), "AP16");
    EXPECT_EQ(FindPin(built->board, "DDR3B_SA[0]"), nullptr);
    // The reference clock is reached by position 204 of the master connector, not by name, to show
    // it kept its place when the module was attached.
    const TPin* refclk = built->board.FindMasterConnector(MASTER_DDR3_SODIMM_B)->GetPin(204);
    EXPECT_EQ(refclk->GetName(), "DDR3B_REFCLK_p");
    EXPECT_EQ(refclk->GetLocation(), "AP14");
    EXPECT_EQ(refclk->GetDirection(), DIRECTION_INPUT);
    EXPECT_EQ(refclk->GetFrequencyText(), "200.000000 MHz");
    // The other positions of the module's signals have no location: 124 positions carry
    // a pin, four of them with a location, and the reference clock has its own.
    const TConnector* attached = built->board.FindMasterConnector(MASTER_DDR3_SODIMM_B);
    // Trace: 124 module pins plus the clock make at most 125 active; RESET_n, EVENT_n, SCL and one
    // more have a location, and the clock has one too, so five are placed and the rest are not.
    EXPECT_EQ(UnplacedPins(*attached), attached->ActivePinCount() - 5);
    EXPECT_LE(attached->ActivePinCount(), 125);
}

TEST(AbrenzPins, AnOnBoardPcieClockAtNotUseAddsNoConnector) {
    SettingsRecord r = Bare();
    r.SetU8(C::bPcieRefClk, 1);
    // The PCIe on-board clock box with its list at "Not Use" adds nothing at all, not even KEY and
    // CLOCK.
    EXPECT_TRUE(ConnectorNames(Build(AbrenzLogic(), r)->board).empty());
    // Index 1 is the list's only frequency, 100.00000; choosing it brings in the Si5340B and, with
    // it, KEY and CLOCK.
    r.SetI32(C::nSi5340BPcie, 1);
    EXPECT_EQ(ConnectorNames(Build(AbrenzLogic(), r)->board),
              (std::vector<std::string>{"KEY", "CLOCK", "PCIe On-Board Ref Clock", "SI5340B"}));
}

TEST(AbrenzPins, TheQdriiMemoriesShareOneReferenceClock) {
    SettingsRecord r = Bare();
    r.SetU8(C::bQdriiA, 1);
    r.SetU8(C::bQdriiC, 1);
    // Index 2 of the QDRII list is 233.33300; both memories take that one value.
    r.SetI32(C::nSi5340BQdrii, 2);
    auto built = Build(AbrenzLogic(), r);
    EXPECT_EQ(FindPin(built->board, "QDRIIA_REFCLK_p")->GetFrequencyText(), "233.333000 MHz");
    EXPECT_EQ(FindPin(built->board, "QDRIIC_REFCLK_p")->GetFrequencyText(), "233.333000 MHz");
    // QDRII C gets 70 active pins.
    EXPECT_EQ(FindConnector(built->board, "QDRIIC")->ActivePinCount(), 70);
}

TEST_F(Abrenz, TheOscillatorQuestionNamesTheTickedInterfacesWhoseClockIsNotUsed) {
    Start();
    // Ticks QSFP A, B and C and the PCIe clock, but gives a clock only to B below, so the question
    // names A and C, not B; D is unticked and so is not named.
    for (const char* box : {"CheckBoxQsfpA", "CheckBoxQsfpB", "CheckBoxQsfpC", "CheckBoxPceiClk"})
        Tick(box, true);
    Choose("ComboBoxDi5340A_B", 2);
    // No at the question stops generation: one box, and no folder is asked for.
    seam.AnswerBox(platform::Button::No);
    Click("ButtonGen");
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_EQ(
        seam.Boxes()[0].text,
        "QSFPA/QSFPC interface is enabled, but the associated programmable oscillator SI5338A is not "
        "enalbed.\r\n"
        "On-Board PCIe ref clock interface is enabled, but the associated programmable oscillator SI5338B "
        "is not enabled.\r\n"
        "Do you want to continued?");
    EXPECT_EQ(seam.Boxes()[0].caption, "Warning");
    EXPECT_EQ(seam.Boxes()[0].icon, platform::Icon::Warning);
    EXPECT_EQ(seam.Boxes()[0].buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(seam.FileDialogs().empty());

    // Yes goes on: the reference clocks at "Not Use" are clocks without a constraint.
    seam.ClearRecords();
    // Yes lets generation go on to the end, giving three boxes, the last the success box.
    seam.AnswerBox(platform::Button::Yes);
    const std::string folder = Generate();
    ASSERT_EQ(seam.Boxes().size(), 3u);
    EXPECT_EQ(seam.Boxes()[2].caption, "Information");
    const std::string sdc = ReadFile(folder + "ABRENZ.sdc");
    // A reference clock left at "Not Use" gets no create_clock line, while QSFP-B at index 2,
    // 125.00000, gets one.
    EXPECT_EQ(sdc.find("QSFPA_REFCLK_p"), std::string::npos);
    EXPECT_NE(sdc.find("create_clock -period \"125.000000 MHz\" [get_ports QSFPB_REFCLK_p]\r\n"),
              std::string::npos);
    // The unused QSFP-A output is tied to the power-down select in the generated top level.
    EXPECT_NE(ReadFile(folder + "ABRENZ.v").find("    .iPLL_OUT0_FREQ_SEL(`SI5340A_POWER_DOWN),//QSFP-A\r\n"),
              std::string::npos);
}

TEST_F(Abrenz, APcieBoxAloneAsksNothingAndNotesItsTransceivers) {
    Start();
    // The PCIe box enables no clock list, so there is no oscillator question; only its transceiver
    // note and the success box appear.
    Tick("CheckBoxPCIe", true);
    const std::string folder = Generate();
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  "Information|===== PCIe  Transceiver Pinwright warning =====\r\n"
                  "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
                  "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
                  "Transceiver IP to your design.\r\n",
                  "Information|Generate Quartus Project successfully.\r\nThe project is located in the "
                  "folder:\r\n" +
                      folder}));
}

TEST_F(Abrenz, MemoryAndTransceiverNotesComeInOneBoxBeforeTheSuccessBox) {
    Start();
    for (const char* box : {"CheckBoxDDR3_0", "CheckBoxQdrC", "CheckBoxQsfpD"})
        Tick(box, true);
    // Index 1 of DDR3 is 200, index 2 of QDRII is 233.333, and index 7 of list D is 644.53125;
    // every ticked interface has a clock, so no question is asked.
    Choose("ComboBoxDi5340B_DDR3", 1);
    Choose("ComboBoxDi5340B_QDRII", 2);
    Choose("ComboBoxDi5340A_D", 7);
    const std::string folder = Generate();
    ASSERT_EQ(seam.Boxes().size(), 2u);
    // The memory note and the transceiver note are joined in one box, in this order.
    EXPECT_EQ(seam.Boxes()[0].text,
              "===== DDR3-SDRAM/QDRII+ SRAM Pinwright warning =====\r\n"
              "Please add the DDR3-SDRAM/QDRII+ SRAM Controller IP to your Quartus project, follow by\r\n"
              "the steps below to prevent any errors from occurring during compilation.\r\n"
              "\r\n"
              "1). Create correct pin assignment for DDR3-SDRAM/QDRII+ SRAM.\r\n"
              "2). Setup correct parameters in DDR3-SDRAM/QDRII+ SRAM controller dialog. \r\n"
              "3). Execute TCL files, generated by DDR3-SDRAM/QDRII+ SRAM IP, under your Quartus project.\r\n"
              "\r\n"
              "===== QSFP+  Transceiver Pinwright warning =====\r\n"
              "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
              "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
              "Transceiver IP to your design.\r\n");
    EXPECT_EQ(seam.Boxes()[0].caption, "Information");
    EXPECT_EQ(seam.Boxes()[1].text,
              "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" + folder);
    const std::string qsf = ReadFile(folder + "ABRENZ.qsf");
    // The DDR3 A socket's pins reach the .qsf with their locations.
    EXPECT_NE(qsf.find("set_location_assignment PIN_BD35 -to DDR3A_RESET_n\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AV33 -to DDR3A_REFCLK_p\r\n"), std::string::npos);
}

TEST_F(Abrenz, AListRemembersItsChoiceWhileItsInterfaceIsUnticked) {
    Start();
    Tick("CheckBoxQsfpB", true);
    EXPECT_TRUE(List("ComboBoxDi5340A_B")->isEnabled());
    Choose("ComboBoxDi5340A_B", 3);
    Tick("CheckBoxQsfpB", false);
    // Unticking shows "Not Use" and disables the list, while the form still keeps index 3 for it.
    EXPECT_EQ(List("ComboBoxDi5340A_B")->currentText(), "Not Use");
    EXPECT_FALSE(List("ComboBoxDi5340A_B")->isEnabled());
    SettingsRecord r = Saved();
    // The saved record holds the shown 0, not the remembered 3.
    EXPECT_EQ(r.I32(C::nSi5340A + 4), 0);
    // Ticking again restores the remembered index 3.
    Tick("CheckBoxQsfpB", true);
    EXPECT_EQ(List("ComboBoxDi5340A_B")->currentIndex(), 3);

    // A change of another Si5340A list remembers the whole group as it shows.
    Tick("CheckBoxQsfpB", false);
    Tick("CheckBoxQsfpA", true);
    // Changing list A stores the whole Si5340A group as it shows, with B at "Not Use", so the
    // index 3 remembered for B is lost and B comes back at 0.
    Choose("ComboBoxDi5340A_A", 1);
    Tick("CheckBoxQsfpB", true);
    EXPECT_EQ(List("ComboBoxDi5340A_B")->currentIndex(), 0);
    // CheckBoxPCIe enables no list; the on-board clock box does.
    Tick("CheckBoxPCIe", true);
    EXPECT_FALSE(List("ComboBoxDi5340B_PCIE")->isEnabled());
    Tick("CheckBoxPceiClk", true);
    EXPECT_TRUE(List("ComboBoxDi5340B_PCIE")->isEnabled());
}

TEST_F(Abrenz, SelectAllTicksEverythingAndTheProjectCarriesBothControllers) {
    Start();
    Choose("ComboBoxBoard", 3);
    Type("EditProjectName", "other");
    // Select all also resets the board variant and the project name, not just the boxes.
    Click("ButtonButtonDefaultAllSetting");
    for (QCheckBox* box : Form().findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(Get<QComboBox>("ComboBoxBoard")->currentIndex(), 0);
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "ABRENZ");
    // Trace: the lists are set to 644.53125 for each A, 266.66700 for DDR3, 250.00000 for QDRII
    // and 100.00000 for PCIe, which the .v checks below as DDR266_QDR250_PCIE100.
    const int expected[] = {7, 7, 7, 7, 3, 3, 1};
    for (std::size_t i = 0; i < std::size(kClockLists); ++i)
        EXPECT_EQ(List(kClockLists[i])->currentIndex(), expected[i]) << kClockLists[i];
    EXPECT_FALSE(Get<platform::OutlineShape>("ShapeSi5340A")->isHidden());
    EXPECT_FALSE(Get<platform::OutlineShape>("ShapeSi5340B")->isHidden());

    const std::string folder = Generate();
    EXPECT_EQ(seam.Boxes().back().caption, "Information");
    std::string output;
    // The whole generated folder must be accepted by Icarus Verilog; its output is shown on
    // failure.
    EXPECT_TRUE(testsupport::IverilogAcceptsFolder(folder, output)) << output;
    EXPECT_NE(ReadFile(folder + "ABRENZ.v").find("    .iPLL_OUT_FREQ_SEL(`DDR266_QDR250_PCIE100),\r\n"),
              std::string::npos);
    // A ticked Si5340B brings its I2C controller source into the folder.
    EXPECT_TRUE(fs::exists(folder + "si5340_controller/si5340b_i2c_reg_controller.v"));
    EXPECT_NE(ReadFile(folder + "ABRENZ.sdc")
                  .find("create_clock -period \"266.667000 MHz\" [get_ports DDR3B_REFCLK_p]\r\n"),
              std::string::npos);
}

TEST_F(Abrenz, SettingsRoundTrip) {
    Start();
    Choose("ComboBoxBoard", 2);
    Tick("CheckBoxQsfpA", true);
    Choose("ComboBoxDi5340A_A", 5);
    Tick("CheckBoxLED", false);
    Type("EditProjectName", "saved");
    const std::string cfg = dir.File("abrenz.cfg");
    seam.AnswerFile(cfg);
    Click("ButtonSave");
    const std::string bytes = ReadFile(cfg);
    ASSERT_EQ(bytes.size(), 188u);
    // Byte 1 holds variant 2, byte 150 is 1 for the ticked QSFP-A, and byte 160 holds the choice 5
    // made for list A.
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[137], 0);
    EXPECT_EQ(bytes[150], 1);
    EXPECT_EQ(bytes[160], 5);

    // Defaults untick QSFP-A and disable its list, so the load below must bring back both the tick
    // and the index.
    Click("ButtonDefaultSetting");
    EXPECT_FALSE(Get<QCheckBox>("CheckBoxQsfpA")->isChecked());
    EXPECT_FALSE(List("ComboBoxDi5340A_A")->isEnabled());
    seam.AnswerFile(cfg);
    Click("ButtonLoad");
    EXPECT_EQ(Get<QComboBox>("ComboBoxBoard")->currentIndex(), 2);
    EXPECT_TRUE(Get<QCheckBox>("CheckBoxQsfpA")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("CheckBoxLED")->isChecked());
    EXPECT_EQ(List("ComboBoxDi5340A_A")->currentIndex(), 5);
    EXPECT_TRUE(List("ComboBoxDi5340A_A")->isEnabled());
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "saved");
    EXPECT_TRUE(seam.Boxes().empty());

    // A cancelled or failed load says so and changes nothing.
    seam.CancelFile();
    Click("ButtonLoad");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Error|Failed to load setting"}));
    EXPECT_EQ(Get<QComboBox>("ComboBoxBoard")->currentIndex(), 2);
}

TEST_F(Abrenz, ChangeMainBoardDoesNothing) {
    Start();
    // The button stays shown, and a click on it shows no box.
    Click("ButtonMainBoardSelect");
    EXPECT_TRUE(seam.Boxes().empty());
    EXPECT_FALSE(Get<QPushButton>("ButtonMainBoardSelect")->isHidden());
}

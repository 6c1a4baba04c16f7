// Board 21, Ulmaro: its form, record, pin table, header pairing and timing constraints.
#include "BoardFormFixture.h"
#include "SessionSupport.h"
#include "SocBoardSupport.h"
#include "boards/latest/ulmaro/CONFIG_ULMARO.h"
#include "boards/latest/ulmaro/UlmaroRules.h"
#include "boards/latest/ulmaro/UlmaroText.h"
#include "core/Pinwright.h"
#include "generator/boards/BoardTextOf.h"
#include "model/DaughterCatalogue.h"
#include "model/DaughterId.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "support/FormPixels.h"

#include <filesystem>

using testsupport::ReadFile;
namespace fs = std::filesystem;

namespace {

using C = ULMARO_CONFIG;

// Fixture for the Ulmaro form tests: Start opens board 21's form through the shared fixture, and
// Shown reports whether a named outline shape is currently visible.
class Ulmaro : public BoardFormFixture {
protected:
    BoardForm* Start() { return OpenBoard(MAINBOARD_ULMARO); }
    bool Shown(const char* shape) { return !Get<platform::OutlineShape>(shape)->isHidden(); }
};

// Builds a record with only the head filled in, for board 21 and the full 408-byte size. No
// connector flag is set, so a model built from it has no connectors (see GroupsFollowTheirFlags).
SettingsRecord Bare() {
    return BareRecord(21, 408);
}

// Runs the board's pin table over a record and returns the resulting model, so tests can check
// connectors without opening the form.
std::unique_ptr<TMainBoard> Model(const SettingsRecord& r) {
    return ModelOf(ConfigUlmaroPins, r);
}

// A banner line: '#', 62 stars and a CRLF. The .sdc writer puts one above and one below each
// section heading.
const std::string kStars = "#" + std::string(62, '*') + "\r\n";

std::string Section(const std::string& heading) {
    return kStars + heading + kStars;
}

} // namespace

// With HPS unticked, the default form ticks every other box and leaves both headers set to "None"
// with empty prefixes. It produces thirteen connectors from twelve flag bytes, because Audio and
// Video-In share the single I2C connector.
TEST_F(Ulmaro, DefaultsGenerateThirteenConnectorsAndNoHpsWarning) {
    Start();
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "Ulmaro");
    // Every checkbox on the form is checked except CheckBoxHPS. The object name is streamed so a
    // failure names the offending box.
    for (QCheckBox* box : Form().findChildren<QCheckBox*>())
        EXPECT_EQ(box->isChecked(), box->objectName() != "CheckBoxHPS") << box->objectName().toStdString();
    EXPECT_FALSE(Shown("ShapeHPS"));
    EXPECT_TRUE(Shown("ShapeSDRAM"));
    for (const char* combo : {"ComboBoxGpio0", "ComboBoxGpio1"})
        EXPECT_EQ(Get<QComboBox>(combo)->currentText(), "None");
    EXPECT_TRUE(Get<QLineEdit>("EditPrefixGpio0")->text().isEmpty());

    // The record as its layout places the bytes.
    std::vector<uint8_t> expected = RecordHead(21, 408, "Ulmaro");
    // The defaults set the twelve bytes at offsets 136 through 147 to 1. Every other byte after
    // the head stays as RecordHead leaves it.
    for (std::size_t offset = 136; offset <= 147; ++offset)
        expected[offset] = 1;
    // SetDefaultConfig is run on the part the form is showing, not on a separate UlmaroLogic. This
    // checks the defaults the form itself writes.
    SettingsRecord r = UlmaroLogic().NewRecord();
    Form().ShownPart().SetDefaultConfig(r);
    EXPECT_EQ(Bytes(r), expected);
    // The order of this list is the model's connector order. The shared I2C entry sits between
    // SDRAM and SEG7.
    EXPECT_EQ(ConnectorNames(*Model(r)),
              (std::vector<std::string>{"ADC", "Audio", "CLOCK", "SDRAM", "I2C for Audio and Video-In",
                                        "SEG7", "IR", "KEY", "LED", "PS2", "SW", "Video-In", "VGA"}));

    // The board's own text names the folder "Ulmaro".
    const std::string folder = Generate();
    // Generate opens exactly one file dialog. It starts in CodeGenerated/<board text>/<project
    // name>/, and here both are "Ulmaro".
    ASSERT_EQ(seam.FileDialogs().size(), 1u);
    EXPECT_EQ(seam.FileDialogs()[0].request.initialDir, dir.Folder() + "CodeGenerated/Ulmaro/Ulmaro/");
    // A successful run with HPS off shows only the success box, which ends with the folder
    // Generate returned.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Information|Generate Quartus Project successfully.\r\nThe "
                                        "project is located in the folder:\r\n" +
                                        folder}));
    // iverilog receives the generated folder and must accept it. Its output is printed on failure.
    std::string output;
    EXPECT_TRUE(testsupport::IverilogAcceptsFolder(folder, output)) << output;
    // The .qsf must carry the board's device line; the same device is returned by GetDevice in
    // GroupsFollowTheirFlags.
    EXPECT_NE(ReadFile(folder + "Ulmaro.qsf").find("set_global_assignment -name DEVICE 5CSEMA5F31C6\r\n"),
              std::string::npos);
}

// Runs the same checks with the 80-pin card chosen first on header 0 and then on header 1. An
// 80-pin card occupies both headers: the other combo mirrors it and is disabled, and the other
// prefix field is disabled and mirrors the prefix typed here.
TEST_F(Ulmaro, TheEightyPinCardOnEitherHeaderTakesBothAndOneMaster) {
    for (const char* chosen : {"ComboBoxGpio0", "ComboBoxGpio1"}) {
        SCOPED_TRACE(chosen);
        // Clears the seam's recorded boxes and dialogs so the second pass counts only its own.
        seam.ClearRecords();
        Start();
        const bool first = std::string(chosen) == "ComboBoxGpio0";
        const char* other = first ? "ComboBoxGpio1" : "ComboBoxGpio0";
        // The prefix is typed on the header being chosen, before the card is picked. This lets the
        // mirroring of the prefix onto the other field be checked.
        Type(first ? "EditPrefixGpio0" : "EditPrefixGpio1", "ADA_");
        ChooseText(chosen, BoardName(DAUGHTER_TURVIN_GPIO).c_str());
        EXPECT_EQ(Get<QComboBox>(other)->currentText(), Get<QComboBox>(chosen)->currentText());
        EXPECT_FALSE(Get<QComboBox>(other)->isEnabled());
        EXPECT_FALSE(Get<QLineEdit>(first ? "EditPrefixGpio1" : "EditPrefixGpio0")->isEnabled());
        EXPECT_EQ(Get<QLineEdit>(first ? "EditPrefixGpio1" : "EditPrefixGpio0")->text(), "ADA_");
        EXPECT_TRUE(Shown("ShapeGpio0"));
        EXPECT_TRUE(Shown("ShapeGpio1"));

        SettingsRecord r = Saved();
        auto board = Model(r);
        // One connector more than the thirteen defaults: the 80-pin card adds a single GPIO_0_1
        // connector at index 13, not one per header.
        ASSERT_EQ(board->GetConnectorCount(), 14);
        const TConnector* both = board->GetConnector(13);
        EXPECT_EQ(both->GetName(), "GPIO_0_1");
        EXPECT_EQ(both->GetCaption(), "GPIO_0_1 connect to " + BoardName(DAUGHTER_TURVIN_GPIO));
        EXPECT_EQ(both->GetMasterId(), MASTER_GPIO_BOTH);
        EXPECT_EQ(both->GetType(), CONNECTOR_GPIO80);
        EXPECT_EQ(both->PinCount(), 80);
        // 72 of the 80 pins are active: header 0's empty slots 10, 11, 28, 29, and the same four
        // shifted by 40 (50, 51, 68, 69) on header 1.
        EXPECT_EQ(both->ActivePinCount(), 72);
        EXPECT_EQ(EmptySlots(*both), (std::vector<int>{10, 11, 28, 29, 50, 51, 68, 69}));
        // Pin 40 is the first pin of the second half and sits at AB17. That is the same location
        // GPIO_1[0] gets in HeaderPrefixRulesAndTheGpioDefaultPair.
        EXPECT_EQ(both->GetPin(40)->GetLocation(), "AB17");

        const std::string folder = Generate();
        EXPECT_EQ(BoxTexts().size(), 1u);
        const std::string qsf = ReadFile(folder + "Ulmaro.qsf");
        EXPECT_NE(qsf.find("-to ADA_"), std::string::npos);
        // PIN_AC18 is where GPIO_0[0] goes, so the prefixed 80-pin connector starts on header 0's
        // first pin whichever header the card was chosen on.
        EXPECT_NE(qsf.find("set_location_assignment PIN_AC18 -to ADA_"), std::string::npos);

        // Another card on the enabled header frees the other one.
        ChooseText(chosen, "GPIO Default");
        EXPECT_TRUE(Get<QComboBox>(other)->isEnabled());
        EXPECT_EQ(Get<QComboBox>(other)->currentText(), "None");
        EXPECT_TRUE(Get<QLineEdit>(first ? "EditPrefixGpio1" : "EditPrefixGpio0")->text().isEmpty());
        CloseForm();
        // Removes any default.cfg left behind after closing, so the next pass opens from defaults
        // rather than from this pass's choices.
        fs::remove(dir.File("default.cfg"));
    }
}

// An 80-pin card is honoured on load only in header 0's slot. A file with it in header 1's slot
// leaves header 1 at "None" and enabled. A file with it in header 0's slot shows it on header 1 as
// well, and disables that combo.
TEST_F(Ulmaro, ALoadedEightyPinCardFollowsHeaderZero) {
    SettingsRecord r = UlmaroLogic().NewRecord();
    UlmaroLogic().SetDefaultConfig(r);
    r.SetU8(C::nGpioDaughterId[GPIO_1], DAUGHTER_TURVIN_GPIO);
    // The record's raw bytes are written as the .cfg file, exactly as they sit in memory.
    testsupport::WriteFile(dir.File("one.cfg"),
                           std::string(reinterpret_cast<const char*>(r.data()), r.size()));
    // Reuses the same record for the second file: the card moves from header 1's slot to header
    // 0's.
    r.SetU8(C::nGpioDaughterId[GPIO_1], 0);
    r.SetU8(C::nGpioDaughterId[GPIO_0], DAUGHTER_TURVIN_GPIO);
    testsupport::WriteFile(dir.File("zero.cfg"),
                           std::string(reinterpret_cast<const char*>(r.data()), r.size()));
    Start();
    seam.AnswerFile(dir.File("one.cfg"));
    Click("ButtonLoad");
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio1")->currentText(), "None");
    EXPECT_TRUE(Get<QComboBox>("ComboBoxGpio1")->isEnabled());
    seam.AnswerFile(dir.File("zero.cfg"));
    Click("ButtonLoad");
    EXPECT_EQ(platform::FromQt(Get<QComboBox>("ComboBoxGpio1")->currentText()),
              BoardName(DAUGHTER_TURVIN_GPIO));
    EXPECT_FALSE(Get<QComboBox>("ComboBoxGpio1")->isEnabled());
}

// With no prefix typed, the pins take header-numbered names (GPIO_0[0] at AC18, GPIO_1[0] at
// AB17). An equal prefix on both headers is rejected before any file dialog opens. Distinct
// prefixes replace the header name, giving P_GPIO[0] and Q_GPIO[0].
TEST_F(Ulmaro, HeaderPrefixRulesAndTheGpioDefaultPair) {
    Start();
    Choose("ComboBoxGpio0", 1);
    Choose("ComboBoxGpio1", 1);
    std::string folder = Generate();
    ASSERT_EQ(BoxTexts().size(), 1u);
    std::string qsf = ReadFile(folder + "Ulmaro.qsf");
    EXPECT_NE(qsf.find("set_location_assignment PIN_AC18 -to GPIO_0[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AB17 -to GPIO_1[0]\r\n"), std::string::npos);

    seam.ClearRecords();
    Type("EditPrefixGpio0", "P_");
    Type("EditPrefixGpio1", "P_");
    // Clicks the button directly, because the clash stops generation before the file dialog that
    // Generate would answer.
    Click("ButtonGen");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Error|" + soc::kPrefixClash}));
    EXPECT_TRUE(seam.FileDialogs().empty());

    // Different prefixes pass, each header with its own.
    seam.ClearRecords();
    Type("EditPrefixGpio1", "Q_");
    folder = Generate();
    qsf = ReadFile(folder + "Ulmaro.qsf");
    EXPECT_NE(qsf.find("set_location_assignment PIN_AC18 -to P_GPIO[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AB17 -to Q_GPIO[0]\r\n"), std::string::npos);
}

// With HPS ticked, the HPS outline is shown and the HPS warning follows the success box as a
// second Information box. The HPS pins get IO standards in the .qsf but no location lines. If
// generation fails, only the failure box appears.
TEST_F(Ulmaro, HpsTickedShowsTheWarningAfterTheSuccessBoxAndLeavesItsPinsUnplaced) {
    Start();
    Tick("CheckBoxHPS", true);
    EXPECT_TRUE(Shown("ShapeHPS"));
    const std::string folder = Generate();
    ASSERT_EQ(seam.Boxes().size(), 2u);
    EXPECT_EQ(seam.Boxes()[1].text, soc::kHpsWarning);
    EXPECT_EQ(seam.Boxes()[1].caption, "Information");
    EXPECT_EQ(seam.Boxes()[1].icon, platform::Icon::Information);
    const std::string qsf = ReadFile(folder + "Ulmaro.qsf");
    EXPECT_NE(
        qsf.find("set_instance_assignment -name IO_STANDARD \"SSTL-15 Class I\" -to HPS_DDR3_ADDR[0]\r\n"),
        std::string::npos);
    EXPECT_NE(qsf.find("set_instance_assignment -name IO_STANDARD \"Differential 1.5-V SSTL Class I\" -to "
                       "HPS_DDR3_DQS_N[3]\r\n"),
              std::string::npos);
    // Standards only: no HPS pin has a location line.
    int lines = 0;
    // Walks every "-to HPS_" occurrence. Searching again from at + 1 makes the next find start
    // past the current match.
    for (std::size_t at = qsf.find("-to HPS_"); at != std::string::npos; at = qsf.find("-to HPS_", at + 1)) {
        // Finds the start of the line holding the match. If there is no earlier newline, rfind
        // returns npos, and npos + 1 wraps to 0, the start of the file.
        const std::size_t start = qsf.rfind("\n", at) + 1;
        // 42 is the length of "set_instance_assignment -name IO_STANDARD ", including its trailing
        // space. Any set_location_assignment line for an HPS pin would fail this comparison.
        EXPECT_EQ(qsf.compare(start, 42, "set_instance_assignment -name IO_STANDARD "), 0)
            << qsf.substr(start, at - start);
        ++lines;
    }
    // 128 lines, one for each of the 128 pins of the HPS connector (see
    // ClocksHpsPinsAndSinglePins). No pin gets a second assignment line.
    EXPECT_EQ(lines, 128);

    // A failed Generate shows only the failure box.
    seam.ClearRecords();
    // Empties the output folder and puts a directory where Ulmaro.v would be written, so the next
    // Generate fails.
    fs::remove_all(folder);
    fs::create_directories(folder + "Ulmaro.v");
    Generate();
    ASSERT_FALSE(seam.Boxes().empty());
    // The last box carries the failure text, and no box in this run carries the HPS warning. The
    // warning is shown only after a successful generation.
    EXPECT_EQ(seam.Boxes().back().text, "Failed to generate Quartus project: Ulmaro.qpf.");
    for (const auto& box : seam.Boxes())
        EXPECT_NE(box.text, soc::kHpsWarning);
}

// Saving writes a full 408-byte file, and Exit writes default.cfg. After reopening and changing a
// box, a combo, and the project name, loading the saved file restores all of them.
TEST_F(Ulmaro, SettingsRoundTripThroughTheDialogs) {
    Start();
    Tick("CheckBoxPS2", false);
    Tick("CheckBoxHPS", true);
    Choose("ComboBoxGpio1", 3);
    Type("EditPrefixGpio1", "CAM_");
    Type("EditProjectName", "kept");
    const std::string file = dir.File("saved.cfg");
    seam.AnswerFile(file);
    Click("ButtonSave");
    ASSERT_EQ(ReadFile(file).size(), 408u);
    Click("ButtonExit");
    ASSERT_TRUE(fs::exists(dir.File("default.cfg")));
    CloseForm();
    Start();
    Tick("CheckBoxPS2", true);
    Choose("ComboBoxGpio1", 0);
    Type("EditProjectName", "other");
    seam.AnswerFile(file);
    Click("ButtonLoad");
    EXPECT_FALSE(Get<QCheckBox>("CheckBoxPS2")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("CheckBoxHPS")->isChecked());
    EXPECT_EQ(Get<QComboBox>("ComboBoxGpio1")->currentIndex(), 3);
    EXPECT_EQ(Get<QLineEdit>("EditPrefixGpio1")->text(), "CAM_");
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "kept");
}

// A bare record yields no connectors, but device and speed grade still come from the board. For
// each mix of Audio and Video-In, the I2C connector appears exactly once, between SDRAM and SEG7,
// with Audio before SDRAM and Video-In after SEG7.
TEST(UlmaroPins, GroupsFollowTheirFlags) {
    SettingsRecord r = Bare();
    auto empty = Model(r);
    EXPECT_EQ(empty->GetConnectorCount(), 0);
    EXPECT_EQ(empty->GetDevice(), "5CSEMA5F31C6");
    EXPECT_EQ(empty->GetSpeedGradeText(), "6");
    // The shared I2C bus comes once, between SDRAM and SEG7, for Audio or Video-In.
    for (auto [audio, video] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
        r = Bare();
        r.SetU8(C::bSDRAM, 1);
        r.SetU8(C::bSeg7, 1);
        r.SetU8(C::bAudio, static_cast<uint8_t>(audio));
        r.SetU8(C::bVideoIn, static_cast<uint8_t>(video));
        std::vector<std::string> names = ConnectorNames(*Model(r));
        std::vector<std::string> expected;
        if (audio)
            expected.push_back("Audio");
        expected.insert(expected.end(), {"SDRAM", "I2C for Audio and Video-In", "SEG7"});
        if (video)
            expected.push_back("Video-In");
        EXPECT_EQ(names, expected);
    }
    // The record copy the timing constraints read.
    r.SetU8(C::Reserved407, 9);
    EXPECT_EQ(Bytes(RecordOf<UlmaroText>(*Model(r))), Bytes(r));
}

// The four CLOCK pins are clocks with a period of 20, no frequency text, and one bank note each.
// All 128 HPS pins are unplaced non-clocks. The SDRAM connector has 39 pins.
TEST(UlmaroPins, ClocksHpsPinsAndSinglePins) {
    SettingsRecord r = Bare();
    r.SetU8(C::bOSC, 1);
    r.SetU8(C::bHPS, 1);
    r.SetU8(C::bSDRAM, 1);
    auto board = Model(r);
    const TConnector* clock = FindConnector(*board, "CLOCK");
    ASSERT_NE(clock, nullptr);
    const char* notes[] = {"BANK 3B", "BANK 4A", "BANK 5B", "BANK 8A"};
    for (int i = 0; i < 4; ++i) {
        const TPin* p = clock->GetPin(i);
        EXPECT_EQ(p->GetIsClock(), 1);
        EXPECT_EQ(p->GetPeriod(), 20);
        EXPECT_EQ(p->GetFrequencyText(), "");
        EXPECT_EQ(p->GetNote(), notes[i]);
    }
    const TConnector* hps = FindConnector(*board, "HPS");
    ASSERT_NE(hps, nullptr);
    ASSERT_EQ(hps->PinCount(), 128);
    for (int i = 0; i < hps->PinCount(); ++i) {
        EXPECT_EQ(hps->GetPin(i)->GetLocation(), "") << hps->GetPin(i)->GetName();
        EXPECT_EQ(hps->GetPin(i)->GetIsClock(), 0);
    }
    // The strobes in pairs, then the memory clock; the last pin.
    EXPECT_EQ(hps->GetPin(72 - 10)->GetName(), "HPS_DDR3_DQS_P[0]");
    EXPECT_EQ(hps->GetPin(72 - 9)->GetName(), "HPS_DDR3_DQS_N[0]");
    EXPECT_EQ(hps->GetPin(71)->GetName(), "HPS_DDR3_CK_N");
    EXPECT_EQ(hps->GetPin(71)->GetIoStandard(), IOSTD_DIFF_1V5_SSTL_I);
    // The last HPS pin (index 127) is a 3.3-V LVTTL pin, unlike the SSTL DDR3 pins before it.
    EXPECT_EQ(hps->GetPin(127)->GetName(), "HPS_CONV_USB_N");
    EXPECT_EQ(hps->GetPin(127)->GetIoStandard(), IOSTD_3V3_LVTTL);
    const TConnector* sdram = FindConnector(*board, "SDRAM");
    ASSERT_EQ(sdram->PinCount(), 39);
    EXPECT_EQ(sdram->GetPin(13)->GetName(), "DRAM_BA[0]");
    EXPECT_EQ(sdram->GetPin(14)->GetLocation(), "AJ12");
}

// A 40-pin card on header 1 alone gives one connector, GPIO_1, with master id MASTER_GPIO_1.
// Adding a card on header 0 puts GPIO_0 first. Each header then has 40 pins, 36 active with slots
// 10, 11, 28, 29 empty, and takes its IO standard and direction from the card.
TEST(UlmaroPins, HeadersWithFortyPinCards) {
    SettingsRecord r = Bare();
    r.SetU8(C::nGpioDaughterId[GPIO_1], DAUGHTER_KAMREL);
    auto one = Model(r);
    ASSERT_EQ(ConnectorNames(*one), std::vector<std::string>{"GPIO_1"});
    EXPECT_EQ(one->GetConnector(0)->GetMasterId(), MASTER_GPIO_1);
    EXPECT_EQ(one->GetConnector(0)->GetCaption(), "GPIO_1 connect to " + BoardName(DAUGHTER_KAMREL));
    r.SetU8(C::nGpioDaughterId[GPIO_0], DAUGHTER_GPIO_DEFAULT);
    auto two = Model(r);
    ASSERT_EQ(ConnectorNames(*two), (std::vector<std::string>{"GPIO_0", "GPIO_1"}));
    for (int i = 0; i < 2; ++i) {
        const TConnector* c = two->GetConnector(i);
        // The master ids are consecutive: connector i gets MASTER_GPIO_0 + i.
        EXPECT_EQ(c->GetMasterId(), MASTER_GPIO_0 + i);
        EXPECT_EQ(c->GetType(), CONNECTOR_GPIO40);
        EXPECT_EQ(c->ActivePinCount(), 36);
        EXPECT_EQ(EmptySlots(*c), (std::vector<int>{10, 11, 28, 29}));
        EXPECT_EQ(c->GetPin(0)->GetIoStandard(), IOSTD_BY_DAUGHTER);
        EXPECT_EQ(c->GetPin(0)->GetDirection(), DIRECTION_BY_DAUGHTER);
    }
    EXPECT_EQ(two->GetConnector(0)->GetCaption(), "GPIO_0 connect to GPIO Default");
    // Pin 39, the last pin of header 1, is placed at AC22.
    EXPECT_EQ(two->GetConnector(1)->GetPin(39)->GetLocation(), "AC22");
}

// The pin table asserts on three kinds of broken record: a wrong board id (22), a wrong size (404
// instead of 408), and the 80-pin card in header 1's slot. The assertion text is checked exactly.
TEST(UlmaroPins, BrokenRecordsEndTheProgram) {
    // A scripted platform is created locally so that AssertionOf can capture the assertion instead
    // of ending the test run.
    platform::testing::ScriptedPlatform seam;
    struct Case {
        uint8_t id;
        int32_t size;
        uint8_t gpio0, gpio1;
        const char* text;
    };
    const Case cases[] = {
        {22, 408, 0, 0, "Assertion failed: Config.BoardId == MAINBOARD_ULMARO, file CONFIG_ULMARO, line 24"},
        {21, 404, 0, 0,
         "Assertion failed: Config.Size == sizeof(ULMARO_CONFIG), file CONFIG_ULMARO, line 25"},
        {21, 408, DAUGHTER_TURVIN_GPIO, 0,
         "Assertion failed: Config.nGpioDaughterId[GPIO_1], file CONFIG_ULMARO, line 129"},
    };
    for (const Case& c : cases) {
        // Every case starts from a bare record and overwrites the id, size and both header slots,
        // so each case changes only its own field.
        SettingsRecord r = Bare();
        r.SetU8(C::BoardId, c.id);
        r.SetI32(C::Size, c.size);
        r.SetU8(C::nGpioDaughterId[GPIO_0], c.gpio0);
        r.SetU8(C::nGpioDaughterId[GPIO_1], c.gpio1);
        TMainBoard b;
        EXPECT_EQ(platform::testing::AssertionOf([&] { ConfigUlmaroPins(&b, r); }), c.text);
        // The board id from the record is set on the board before the assertion fires, even in the
        // mismatched-id case.
        EXPECT_EQ(b.GetBoardId(), c.id);
    }
}

// Writes the .sdc for the default record and compares the whole file. The clock section lists the
// four 50 MHz clocks, then the video-in, DRAM and audio clocks, then the VGA clock, where only the
// 1280x1024 line is not commented out. Fixed JTAG lines follow, then the SDRAM and video-in input
// delays, then the SDRAM and VGA output delays. Sections with nothing to say still get their
// banner.
TEST(UlmaroSdc, TheDefaultsWriteEveryBoardClockAndDelay) {
    testsupport::TempDir dir;
    SettingsRecord r = UlmaroLogic().NewRecord();
    UlmaroLogic().SetDefaultConfig(r);
    auto board = Model(r);
    // Connectors are sorted before writing. The expected file lists CLOCK2_50 through CLOCK4_50
    // ahead of CLOCK_50, in the byte order of '2' before '_'.
    board->SortAllConnectors();
    TPinwright w;
    // WriteSdc reports success with its return value, and the file it writes is read back below.
    ASSERT_TRUE(w.WriteSdc(board.get(), dir.File("Ulmaro.sdc")));
    const std::string expected =
        kStars + "# This .sdc file is created by Veltrax Tool.\r\n" +
        "# Users are recommended to modify this file to match users logic.\r\n" + kStars + "\r\n" +
        Section("# Create Clock\r\n") + "create_clock -period 20.000ns [get_ports CLOCK2_50]\r\n" +
        "create_clock -period 20.000ns [get_ports CLOCK3_50]\r\n" +
        "create_clock -period 20.000ns [get_ports CLOCK4_50]\r\n" +
        "create_clock -period 20.000ns [get_ports CLOCK_50]\r\n" + "\r\n" +
        "create_clock -period \"27 MHz\"  -name tv_27m [get_ports TD_CLK27]\r\n" +
        "create_clock -period \"100 MHz\" -name clk_dram [get_ports DRAM_CLK]\r\n" +
        "# AUDIO : 48kHz 384fs 32-bit data\r\n" +
        "create_clock -period \"18.432 MHz\" -name clk_audxck [get_ports AUD_XCK]\r\n" +
        "create_clock -period \"1.536 MHz\" -name clk_audbck [get_ports AUD_BCLK]\r\n" +
        "# VGA : 640x480@60Hz\r\n" +
        "#create_clock -period \"25.18 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" +
        "# VGA : 800x600@60Hz\r\n" +
        "#create_clock -period \"40.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" +
        "# VGA : 1024x768@60Hz\r\n" +
        "#create_clock -period \"65.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" +
        "# VGA : 1280x1024@60Hz\r\n" +
        "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" + "\r\n" +
        "# for enhancing USB BlasterII to be reliable, 25MHz\r\n" +
        "create_clock -name {altera_reserved_tck} -period 40 {altera_reserved_tck}\r\n" +
        "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tdi]\r\n" +
        "set_input_delay -clock altera_reserved_tck -clock_fall 3 [get_ports altera_reserved_tms]\r\n" +
        "set_output_delay -clock altera_reserved_tck 3 [get_ports altera_reserved_tdo]\r\n" + "\r\n" +
        Section("# Create Generated Clock\r\n") + "derive_pll_clocks\r\n" + "\r\n\r\n\r\n" +
        Section("# Set Clock Latency\r\n") + "\r\n\r\n\r\n" + Section("# Set Clock Uncertainty\r\n") +
        "derive_clock_uncertainty\r\n" + "\r\n\r\n\r\n" + Section("# Set Input Delay\r\n") +
        "# Board Delay (Data) + Propagation Delay - Board Delay (Clock)\r\n" +
        "set_input_delay -max -clock clk_dram -0.048 [get_ports DRAM_DQ*]\r\n" +
        "set_input_delay -min -clock clk_dram -0.057 [get_ports DRAM_DQ*]\r\n" + "\r\n" +
        "set_input_delay -max -clock tv_27m 3.508 -clock_fall [get_ports TD_DATA*]\r\n" +
        "set_input_delay -min -clock tv_27m -2.539 -clock_fall [get_ports TD_DATA*]\r\n" +
        "set_input_delay -max -clock tv_27m 3.654 -clock_fall [get_ports TD_HS]\r\n" +
        "set_input_delay -min -clock tv_27m -2.454 -clock_fall [get_ports TD_HS]\r\n" +
        "set_input_delay -max -clock tv_27m 3.652 -clock_fall [get_ports TD_VS]\r\n" +
        "set_input_delay -min -clock tv_27m -2.456 -clock_fall [get_ports TD_VS]\r\n" + "\r\n" +
        "\r\n\r\n\r\n" + Section("# Set Output Delay\r\n") +
        "# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n" +
        "# min : Board Delay (Data) - Board Delay (Clock) - th (External Device)\r\n" +
        "set_output_delay -max -clock clk_dram 1.452  [get_ports DRAM_DQ*]\r\n" +
        "set_output_delay -min -clock clk_dram -0.857 [get_ports DRAM_DQ*]\r\n" +
        "set_output_delay -max -clock clk_dram 1.531 [get_ports DRAM_ADDR*]\r\n" +
        "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_ADDR*]\r\n" +
        "set_output_delay -max -clock clk_dram 1.533  [get_ports DRAM_*DQM]\r\n" +
        "set_output_delay -min -clock clk_dram -0.805 [get_ports DRAM_*DQM]\r\n" +
        "set_output_delay -max -clock clk_dram 1.510  [get_ports DRAM_BA*]\r\n" +
        "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_BA*]\r\n" +
        "set_output_delay -max -clock clk_dram 1.520  [get_ports DRAM_RAS_N]\r\n" +
        "set_output_delay -min -clock clk_dram -0.780 [get_ports DRAM_RAS_N]\r\n" +
        "set_output_delay -max -clock clk_dram 1.5000  [get_ports DRAM_CAS_N]\r\n" +
        "set_output_delay -min -clock clk_dram -0.800 [get_ports DRAM_CAS_N]\r\n" +
        "set_output_delay -max -clock clk_dram 1.545 [get_ports DRAM_WE_N]\r\n" +
        "set_output_delay -min -clock clk_dram -0.755 [get_ports DRAM_WE_N]\r\n" +
        "set_output_delay -max -clock clk_dram 1.496  [get_ports DRAM_CKE]\r\n" +
        "set_output_delay -min -clock clk_dram -0.804 [get_ports DRAM_CKE]\r\n" +
        "set_output_delay -max -clock clk_dram 1.508  [get_ports DRAM_CS_N]\r\n" +
        "set_output_delay -min -clock clk_dram -0.792 [get_ports DRAM_CS_N]\r\n" + "\r\n" +
        "set_output_delay -max -clock clk_vga 0.220 [get_ports VGA_R*]\r\n" +
        "set_output_delay -min -clock clk_vga -1.506 [get_ports VGA_R*]\r\n" +
        "set_output_delay -max -clock clk_vga 0.212 [get_ports VGA_G*]\r\n" +
        "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_G*]\r\n" +
        "set_output_delay -max -clock clk_vga 0.264 [get_ports VGA_B*]\r\n" +
        "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_B*]\r\n" +
        "set_output_delay -max -clock clk_vga 0.215 [get_ports VGA_BLANK]\r\n" +
        "set_output_delay -min -clock clk_vga -1.485 [get_ports VGA_BLANK]\r\n" + "\r\n" + "\r\n\r\n\r\n" +
        Section("# Set Clock Groups\r\n") + "\r\n\r\n\r\n" + Section("# Set False Path\r\n") +
        "\r\n\r\n\r\n" + Section("# Set Multicycle Path\r\n") + "\r\n\r\n\r\n" +
        Section("# Set Maximum Delay\r\n") + "\r\n\r\n\r\n" + Section("# Set Minimum Delay\r\n") +
        "\r\n\r\n\r\n" + Section("# Set Input Transition\r\n") + "\r\n\r\n\r\n" + Section("# Set Load\r\n") +
        "\r\n\r\n\r\n";
    // The file must match exactly, including the CRLF line endings and the blank lines after each
    // section.
    EXPECT_EQ(ReadFile(dir.File("Ulmaro.sdc")), expected);
}

// With only VGA ticked, the board clocks are just the VGA block, there are no input delays, and
// the output delays are the VGA lines under the two formula comments. With nothing ticked, the
// clocks and output delays are empty.
TEST(UlmaroSdc, OnlyVgaTicked) {
    SettingsRecord r = Bare();
    r.SetU8(C::bVGA, 1);
    auto board = Model(r);
    TPinwright w;
    EXPECT_EQ(w.GetSdcBoardClocks(board.get()),
              std::string("# VGA : 640x480@60Hz\r\n") +
                  "#create_clock -period \"25.18 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" +
                  "# VGA : 800x600@60Hz\r\n" +
                  "#create_clock -period \"40.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" +
                  "# VGA : 1024x768@60Hz\r\n" +
                  "#create_clock -period \"65.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" +
                  "# VGA : 1280x1024@60Hz\r\n" +
                  "create_clock -period \"108.0 MHz\" -name clk_vga [get_ports VGA_CLK]\r\n" + "\r\n");
    EXPECT_EQ(w.GetSdcInputDelays(board.get()), "");
    EXPECT_EQ(w.GetSdcOutputDelays(board.get()),
              std::string("# max : Board Delay (Data) - Board Delay (Clock) + tsu (External Device)\r\n") +
                  "# min : Board Delay (Data) - Board Delay (Clock) - th (External Device)\r\n" +
                  "set_output_delay -max -clock clk_vga 0.220 [get_ports VGA_R*]\r\n" +
                  "set_output_delay -min -clock clk_vga -1.506 [get_ports VGA_R*]\r\n" +
                  "set_output_delay -max -clock clk_vga 0.212 [get_ports VGA_G*]\r\n" +
                  "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_G*]\r\n" +
                  "set_output_delay -max -clock clk_vga 0.264 [get_ports VGA_B*]\r\n" +
                  "set_output_delay -min -clock clk_vga -1.519 [get_ports VGA_B*]\r\n" +
                  "set_output_delay -max -clock clk_vga 0.215 [get_ports VGA_BLANK]\r\n" +
                  "set_output_delay -min -clock clk_vga -1.485 [get_ports VGA_BLANK]\r\n" + "\r\n");
    // Nothing ticked: no board clock, no delay, the JTAG lines all the same.
    auto bare = Model(Bare());
    EXPECT_EQ(w.GetSdcBoardClocks(bare.get()), "");
    EXPECT_EQ(w.GetSdcOutputDelays(bare.get()), "");
    // rfind with position 0 only tests whether the JTAG text starts with the USB Blaster comment,
    // and that JTAG text is produced even for the bare board.
    EXPECT_EQ(
        w.GetSdcJtagClock(bare.get()).rfind("# for enhancing USB BlasterII to be reliable, 25MHz\r\n", 0),
        0u);
}

// Grabs the form with header 0 set to index 1 and checks that the drawn image matches the form's
// layout.
TEST_F(Ulmaro, Screenshot) {
    Start();
    Choose("ComboBoxGpio0", 1);
    const QImage shot = testsupport::GrabScreenshot(Form(), "pinwright-ulmaro");
    EXPECT_TRUE(testsupport::DrawnAsLaidOut(shot, Form()));
}

/*
 * Tests of the Dunmir board form, driven through a scripted platform. Each TEST_F builds the main
 * window with Start, works widgets found by object name, and then checks three things: the
 * file-dialog requests and message boxes that ScriptedPlatform recorded, and the files written
 * under a temporary program folder. Answers for file dialogs are queued with AnswerFile or
 * CancelFile before the click that opens the dialog. The tests cover the form's first state, the
 * 272-byte settings record with its save and load, project generation and its .qsf, .sdc and .v
 * contents, checks on names and prefixes, pressing buttons from the keyboard, the Ctrl batch over
 * the listed cards, and default.cfg at start and exit. One test reruns the program from a folder
 * whose path is not ASCII.
 */
#include "boards/BoardForms.h"
#include "boards/BoardTable.h"
#include "boards/kit/Generate.h"
#include "boards/kit/NameRules.h"
#include "boards/latest/dunmir/UI_Dunmir.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "platform/testing/ScriptedPlatform.h"
#include "support/FifoWatchdog.h"
#include "support/RerunInFolder.h"
#include "support/TempDir.h"
#include "ui/UnitMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

using platform::Icon;
using platform::testing::ScriptedPlatform;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;
namespace fs = std::filesystem;

namespace {

// The ten outline shapes expected visible at first start; ShapeGpio is left out because it stays
// hidden until a card is chosen.
const char* const kShapes[] = {"ShapeOSC",       "ShapeVGA",      "ShapeLED",   "ShapeSeg7",
                               "ShapeButton",    "ShapeSwitch",   "ShapeSDRAM", "ShapeAccelerometer",
                               "ShapeArduino_0", "ShapeArduino_1"};

// Fixture that points the scripted platform at a fresh temporary folder, so default.cfg and
// CodeGenerated output land there and each test starts clean.
class DunmirForm : public ::testing::Test {
protected:
    // The program folder and path are set before any window exists, so that Start reads
    // default.cfg from the temporary folder.
    DunmirForm() {
        seam.SetProgramFolder(dir.Folder());
        seam.SetProgramPath(dir.File("pinwright"));
    }

    // The main window with the Dunmir form, as the program starts.
    void Start() {
        // ASSERT_NE ends only this helper on failure, so each test calls Start first and relies on
        // form being set afterwards.
        main = std::make_unique<TFormMain>(nullptr, BoardFormTable());
        form = static_cast<TFormDunmir*>(main->BoardForm(30));
        ASSERT_NE(form, nullptr);
    }

    // Looks up a child of the Dunmir form by its object name; a missing name yields nullptr, which
    // the callers dereference directly.
    template <class T> T* Get(const char* name) { return form->findChild<T*>(QString::fromLatin1(name)); }
    QComboBox* Combo() { return Get<QComboBox>("ComboBoxGpio"); }
    // Sets the index and then calls the form's change handler itself, so the shapes, picture and
    // prefix follow the new card before the next step.
    void Choose(int item) {
        Combo()->setCurrentIndex(item);
        form->ComboBoxCardChange(0);
    }
    void Click(const char* button) { Get<QPushButton>(button)->click(); }
    // Joins the parts with no separator, so folder must already end in '/'.
    std::string Project(const std::string& folder, const std::string& name, const char* ext) {
        return ReadFile(folder + name + ext);
    }

    TempDir dir;
    ScriptedPlatform seam;
    // Members are destroyed in reverse order, so the window goes first, then the scripted
    // platform, then the temporary folder it wrote into.
    std::unique_ptr<TFormMain> main;
    TFormDunmir* form = nullptr;
};

} // namespace

TEST_F(DunmirForm, FirstStartWithoutDefaultCfg) {
    Start();
    EXPECT_EQ(main->windowTitle(), "Dunmir V1.0.1");
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "DUNMIR");
    // The name edit accepts at most 127 characters; the byte limit is covered by the test near the
    // end.
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->maxLength(), 127);
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    // The loop above passes on an empty list, so the count is checked as well: nine boxes.
    EXPECT_EQ(form->findChildren<QCheckBox*>().size(), 9);
    for (const char* shape : kShapes)
        EXPECT_FALSE(Get<platform::OutlineShape>(shape)->isHidden()) << shape;
    EXPECT_TRUE(Get<platform::OutlineShape>("ShapeGpio")->isHidden());
    EXPECT_EQ(Combo()->currentText(), "None");
    EXPECT_EQ(Get<QLineEdit>("EditPrefixGpio")->text(), "");
    EXPECT_TRUE(Get<platform::PictureBox>("ImageGpio")->isHidden());
    EXPECT_TRUE(Get<QPushButton>("ButtonMainBoardSelect")->isHidden());
    QStringList items;
    for (int i = 0; i < Combo()->count(); ++i)
        items << Combo()->itemText(i);
    EXPECT_EQ(items,
              (QStringList{"None", "GPIO Default", "Kamrel - 5M Pixel Camera", "Spindo - 4.3\" LCD and Touch",
                           "Drovik - Multi-Touch LCD Panel", "Pemrith - 2.4\" LCD and Touch",
                           "Drovik2 - Multi-Touch LCD Panel", "Ebbran - Servo Motor Kit", "Fiskel-GPIO"}));
}

// Checks the raw layout of a default settings record: a 5-byte header, the project name from byte
// 5, ten flag bytes at 133..142, and zeros everywhere else up to byte 272.
TEST_F(DunmirForm, DefaultRecordBytes) {
    Start();
    SettingsRecord record = form->ShownPart().NewRecord();
    form->ShownPart().SetDefaultConfig(record);
    const uint8_t* b = record.data();
    // Exact header bytes, compared as they stand.
    EXPECT_EQ(std::vector<uint8_t>(b, b + 5), (std::vector<uint8_t>{0x10, 0x01, 0x00, 0x00, 0x1E}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 5)), "DUNMIR");
    EXPECT_EQ(std::vector<uint8_t>(b + 133, b + 143), (std::vector<uint8_t>{1, 1, 1, 1, 0, 1, 1, 1, 1, 1}));
    // "DUNMIR" fills bytes 5..10 and its terminator is byte 11, so bytes 11..132 of the name field
    // must all be zero.
    for (std::size_t i = 11; i < 133; ++i)
        EXPECT_EQ(b[i], 0) << i;
    // Byte 143 and what follows (the card byte and the prefix, as the save test shows) are zero by
    // default.
    for (std::size_t i = 143; i < 272; ++i)
        EXPECT_EQ(b[i], 0) << i;
}

TEST_F(DunmirForm, GenerateWithTheDefaults) {
    Start();
    // With no file chosen yet, Generate proposes CodeGenerated/<project>/<project>/ under the
    // program folder, and the file name <project>.qpf.
    const std::string folder = dir.Folder() + "CodeGenerated/DUNMIR/DUNMIR/";
    seam.AnswerFile(folder + "DUNMIR.qpf");
    Click("ButtonGen");
    // Generate opens exactly one dialog; it takes the answer queued above and writes all five
    // files.
    ASSERT_EQ(seam.FileDialogs().size(), 1u);
    EXPECT_EQ(seam.FileDialogs()[0].request.initialDir, folder);
    EXPECT_EQ(seam.FileDialogs()[0].request.fileName, "DUNMIR.qpf");
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_EQ(seam.Boxes()[0].text,
              "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" + folder);
    EXPECT_EQ(seam.Boxes()[0].icon, Icon::Information);
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        EXPECT_TRUE(fs::exists(folder + "DUNMIR" + ext)) << ext;

    const std::string qsf = Project(folder, "DUNMIR", ".qsf");
    for (const char* line :
         {"set_global_assignment -name FAMILY \"MAX 10 FPGA\"\r\n",
          "set_global_assignment -name DEVICE 10M50DAF484C7G\r\n",
          "set_global_assignment -name DEVICE_FILTER_PACKAGE FBGA\r\n",
          "set_global_assignment -name DEVICE_FILTER_PIN_COUNT 484\r\n",
          "set_global_assignment -name DEVICE_FILTER_SPEED_GRADE 7\r\n",
          "set_global_assignment -name SDC_FILE DUNMIR.sdc\r\n",
          "set_instance_assignment -name IO_STANDARD \"3.3 V Schmitt Trigger\" -to KEY[0]\r\n",
          "set_instance_assignment -name IO_STANDARD \"3.3 V Schmitt Trigger\" -to KEY[1]\r\n",
          "set_instance_assignment -name IO_STANDARD \"3.3 V Schmitt Trigger\" -to "
          "ARDUINO_RESET_N\r\n",
          "set_location_assignment PIN_P11 -to MAX10_CLK1_50\r\n"})
        EXPECT_NE(qsf.find(line), std::string::npos) << line;
    // Connector banners in order, no GPIO block, and the pin lines counted by standard.
    std::size_t at = 0;
    // Each banner is searched from where the previous one was found, so the list also fixes the
    // order of the sections in the .qsf.
    for (const char* name :
         {"CLOCK", "SDRAM", "SEG7", "KEY", "LED", "SW", "VGA", "Accelerometer", "Arduino"}) {
        std::size_t next = qsf.find(std::string("\r\n# ") + name + "\r\n", at);
        EXPECT_NE(next, std::string::npos) << name;
        at = next;
    }
    EXPECT_EQ(qsf.find("# GPIO"), std::string::npos);
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        // The search restarts one byte after each hit, so every occurrence is counted.
        for (std::size_t p = qsf.find(what); p != std::string::npos; p = qsf.find(what, p + 1))
            ++n;
        return n;
    };
    // 149 located pins split into 146 LVTTL plus 3 Schmitt trigger, so every located pin has
    // exactly one of the two standards.
    EXPECT_EQ(count("set_location_assignment PIN_"), 149u);
    EXPECT_EQ(count("IO_STANDARD \"3.3-V LVTTL\""), 146u);
    EXPECT_EQ(count("IO_STANDARD \"3.3 V Schmitt Trigger\""), 3u);

    const std::string sdc = Project(folder, "DUNMIR", ".sdc");
    // Sorted before writing: ADC_CLK_10 comes first.
    EXPECT_NE(sdc.find("create_clock -period \"10.0 MHz\" [get_ports ADC_CLK_10]\r\n"
                       "create_clock -period \"50.0 MHz\" [get_ports MAX10_CLK1_50]\r\n"
                       "create_clock -period \"50.0 MHz\" [get_ports MAX10_CLK2_50]\r\n"),
              std::string::npos);
    const std::string v = Project(folder, "DUNMIR", ".v");
    EXPECT_NE(v.find("\tinput \t\t          \t\tADC_CLK_10,\r\n"), std::string::npos);
    std::string output;
    // Icarus Verilog must accept the generated top-level file; on failure its output is printed
    // with the error.
    EXPECT_TRUE(testsupport::IverilogAccepts(folder + "DUNMIR.v", output)) << output;
}

// With card 1 chosen and prefix "X_", the .qsf gets a GPIO section whose 36 pins are named
// X_GPIO[0]..X_GPIO[35].
TEST_F(DunmirForm, GpioDefaultWithAPrefix) {
    Start();
    Choose(1);
    Get<QLineEdit>("EditPrefixGpio")->setText("X_");
    // Choosing a card reveals the GPIO outline and picture that are hidden at first start.
    EXPECT_FALSE(Get<platform::OutlineShape>("ShapeGpio")->isHidden());
    EXPECT_FALSE(Get<platform::PictureBox>("ImageGpio")->isHidden());
    const std::string folder = dir.Folder() + "out/";
    fs::create_directories(folder);
    seam.AnswerFile(folder + "p.qpf");
    Click("ButtonGen");
    ASSERT_TRUE(fs::exists(folder + "p.qpf"));
    const std::string qsf = ReadFile(folder + "p.qsf");
    EXPECT_NE(qsf.find("# GPIO, GPIO connect to GPIO Default\r\n"), std::string::npos);
    for (int i = 0; i < 36; ++i)
        EXPECT_NE(qsf.find("IO_STANDARD \"3.3-V LVTTL\" -to X_GPIO[" + std::to_string(i) + "]\r\n"),
                  std::string::npos)
            << i;
    // Index 36 must not appear, which pins the bus at exactly 36 pins and matches the [35:0] port
    // below.
    EXPECT_EQ(qsf.find("X_GPIO[36]"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_V10 -to X_GPIO[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("set_location_assignment PIN_AA2 -to X_GPIO[35]\r\n"), std::string::npos);
    const std::string v = ReadFile(folder + "p.v");
    EXPECT_NE(v.find("\tinout \t\t    [35:0]\t\tX_GPIO\r\n"), std::string::npos);
    std::string output;
    EXPECT_TRUE(testsupport::IverilogAccepts(folder + "p.v", output)) << output;
}

// For each bad input, Generate shows exactly one error box and opens no dialog, while Save accepts
// the same input whenever the project name is not empty.
TEST_F(DunmirForm, GenerateRefusesUnsafeNamesSaveTakesThem) {
    Start();
    struct Case {
        const char* project;
        int card; // item of the GPIO list
        std::string prefix;
        const char* message;
    };
    // With 115 bytes of prefix, the Kamrel card's pin names pass the 128-character limit named in
    // the message.
    const std::string longPrefix(115, 'P'); // with "GPIO_CLKIN[0]"-long names beyond 128 bytes
    const Case cases[] = {
        {"", 0, "", "Project Name cannot be empty."},
        {"a/b", 0, "", "Project Name cannot contain '/' or '\\'."},
        {"a\\b", 0, "", "Project Name cannot contain '/' or '\\'."},
        {"..", 0, "", "Project Name cannot be '.' or '..'."},
        {".", 0, "", "Project Name cannot be '.' or '..'."},
        {"say \"hi\"", 0, "", "Project Name cannot contain control characters or '\"'."},
        {"two\r\nlines", 0, "", "Project Name cannot contain control characters or '\"'."},
        {"tab\there", 0, "", "Project Name cannot contain control characters or '\"'."},
        {"ok", 1, "P[1]", "Prefix Name can only contain letters, digits and underscores."},
        {"ok", 1, "a b", "Prefix Name can only contain letters, digits and underscores."},
        {"ok", 1, "1st_", "Prefix Name cannot begin with a digit."},
        {"ok", 2, longPrefix,
         "Prefix Name is too long: with it, pin names of Kamrel - 5M Pixel Camera would be longer than 128 "
         "characters."},
    };
    for (const Case& c : cases) {
        // The records are cleared per case, so the single-box check counts only this case's box.
        seam.ClearRecords();
        // The card is chosen before the prefix is set, because card 0 clears the prefix edit (as
        // the load test shows).
        Choose(c.card);
        Get<QLineEdit>("EditProjectName")->setText(QString::fromUtf8(c.project));
        Get<QLineEdit>("EditPrefixGpio")->setText(QString::fromStdString(c.prefix));
        Click("ButtonGen");
        ASSERT_EQ(seam.Boxes().size(), 1u) << c.project;
        EXPECT_EQ(seam.Boxes()[0].text, c.message);
        EXPECT_EQ(seam.Boxes()[0].icon, Icon::Error);
        EXPECT_TRUE(seam.FileDialogs().empty());
        // Save keeps only the board's own rule: a project name is needed, any text passes.
        seam.ClearRecords();
        const std::string cfg = dir.File("saved.cfg");
        fs::remove(cfg);
        // An answer is queued only for a named project; without a name, Save must refuse before
        // asking for a file, so none is queued.
        const bool named = *c.project != '\0';
        if (named)
            seam.AnswerFile(cfg);
        Click("ButtonSave");
        // An empty project name gives an error box and no file; any other name gives no box and
        // writes the file.
        EXPECT_EQ(seam.Boxes().empty(), named) << c.project;
        EXPECT_EQ(fs::exists(cfg), named) << c.project;
    }
    // With no card the prefix is not used, so it is not checked.
    seam.ClearRecords();
    Choose(0);
    Get<QLineEdit>("EditProjectName")->setText("ok");
    Get<QLineEdit>("EditPrefixGpio")->setText("P[1]");
    // The one dialog is declined, so nothing is written; the empty box list shows that the prefix
    // "P[1]" was not checked with card 0.
    seam.CancelFile();
    Click("ButtonGen");
    EXPECT_TRUE(seam.Boxes().empty());
    EXPECT_EQ(seam.FileDialogs().size(), 1u);
    // Direct calls of the rule functions: these inputs all pass, and an empty result means no
    // error.
    EXPECT_EQ(kit::CheckPrefixName("", 20, "x"), "");
    EXPECT_EQ(kit::CheckPrefixName("GPIO_0", 20, "x"), "");
    EXPECT_EQ(kit::CheckPrefixName(std::string(108, 'P'), 20, "x"), "");
    EXPECT_EQ(kit::CheckProjectName("my project-1"), "");
}

// Enter and the keypad's Enter press the button that has the focus as Space does: down on the
// key's press, clicked once on its release. The repeats of a held key never reach the Save As
// dialog the click opens; with Ctrl, Alt or Shift the key passes the button by. The form still
// has no default button.
TEST_F(DunmirForm, AHeldEnterPressesTheFocusedButtonOnce) {
    // The keyboard test uses the default project path, so a dialog that accepted it would leave
    // DUNMIR.qpf behind.
    Start();
    QPushButton* generate = Get<QPushButton>("ButtonGen");
    const std::string project = dir.Folder() + "CodeGenerated/DUNMIR/DUNMIR/DUNMIR.qpf";
    // Sends the event straight to the button, bypassing focus handling, and reports whether the
    // button accepted it.
    const auto send = [generate](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                                 bool repeat) {
        QKeyEvent event(type, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(generate, &event);
        return event.isAccepted();
    };
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        SCOPED_TRACE(key);
        seam.ClearRecords();
        // Answers left over from the previous key are dropped, so each pass starts with only the
        // queue built below.
        seam.ForgetFileAnswers();
        // The user declines the dialog; a dialog that a repeat reached would be accepted.
        seam.CancelFile();
        // The three accepting answers sit behind the cancel; a second or later dialog would take
        // one and write the project, which the check after the loop would catch.
        for (int i = 0; i < 3; ++i)
            seam.AnswerFile(project);
        // A fresh press is taken and puts the button down, but opens no dialog yet.
        EXPECT_TRUE(send(QEvent::KeyPress, key, modifiers, false));
        EXPECT_TRUE(generate->isDown());
        for (int i = 0; i < 3; ++i) {
            // A held key arrives as alternating release and press events marked as repeats; all
            // are taken, and none may click.
            EXPECT_TRUE(send(QEvent::KeyRelease, key, modifiers, true));
            EXPECT_TRUE(send(QEvent::KeyPress, key, modifiers, true));
        }
        EXPECT_TRUE(seam.FileDialogs().empty());
        // Only the real release clicks, so exactly one dialog opens, the queued cancel declines
        // it, and no box appears.
        EXPECT_TRUE(send(QEvent::KeyRelease, key, modifiers, false));
        EXPECT_FALSE(generate->isDown());
        EXPECT_EQ(seam.FileDialogs().size(), 1u);
        EXPECT_TRUE(seam.Boxes().empty());
    }
    EXPECT_FALSE(fs::exists(project));

    seam.ClearRecords();
    for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(held);
        // With a modifier held the press is not accepted and the button stays up; the release is
        // sent only to leave the key state balanced.
        EXPECT_FALSE(send(QEvent::KeyPress, Qt::Key_Return, held, false));
        EXPECT_FALSE(generate->isDown());
        send(QEvent::KeyRelease, Qt::Key_Return, held, false);
    }
    EXPECT_TRUE(seam.FileDialogs().empty());
    EXPECT_FALSE(generate->isDefault());
    EXPECT_FALSE(generate->autoDefault());
}

// With Ctrl held, one Generate click writes a project for each listed card into its own subfolder
// of the proposed folder, after a single dialog and with no box.
TEST_F(DunmirForm, TheLeftCtrlBatch) {
    Start();
    Get<QLineEdit>("EditPrefixGpio")->setText("KEEP");
    Choose(2);
    seam.SetCtrlHeld(true);
    const std::string batch = dir.Folder() + "CodeGenerated/DUNMIR/DUNMIR/";
    // The chosen file name is not used; only one dialog is asked for, and the projects take names
    // from the cards.
    seam.AnswerFile(batch + "ignored.qpf");
    Click("ButtonGen");
    EXPECT_EQ(seam.FileDialogs().size(), 1u);
    EXPECT_TRUE(seam.Boxes().empty());
    const char* const names[] = {"DUNMIR_GPIO_GPIO_Default",    "DUNMIR_GPIO_Kamrel",
                                 "DUNMIR_GPIO_Spindo",          "DUNMIR_GPIO_Drovik",
                                 "DUNMIR_GPIO_Pemrith",         "DUNMIR_GPIO_Drovik2",
                                 "DUNMIR_GPIO_Servo Motor Kit", "DUNMIR_GPIO_Fiskel-GPIO"};
    for (const char* name : names) {
        const std::string folder = batch + name + "/";
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            EXPECT_TRUE(fs::exists(folder + name + ext)) << name << ext;
        std::string output;
        // Only names with no space or hyphen are given to Icarus Verilog.
        bool plainName = std::string(name).find_first_of(" -") == std::string::npos;
        if (plainName) {
            EXPECT_TRUE(testsupport::IverilogAccepts(folder + name + ".v", output)) << name << output;
        }
    }
    const std::string qsf = ReadFile(batch + names[0] + "/" + names[0] + ".qsf");
    // In the batch output the GPIO pins do not carry the "KEEP" prefix typed in the form.
    EXPECT_NE(qsf.find("set_location_assignment PIN_V10 -to GPIOGPIO[0]\r\n"), std::string::npos);
    // After the batch, the form shows the same card, name and prefix as before it.
    EXPECT_EQ(Combo()->currentIndex(), 2);
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "DUNMIR");
    EXPECT_EQ(Get<QLineEdit>("EditPrefixGpio")->text(),
              "KEEP"); // Unlike the other boards' batches, this one starts without a beep.
    EXPECT_EQ(seam.BeepCount(), 0);
}

// Each project is written fully before the next one starts; a failure ends the batch, so later
// cards get no folder at all.
TEST_F(DunmirForm, TheBatchStopsAtTheFirstFailure) {
    Start();
    seam.SetCtrlHeld(true);
    const std::string batch = dir.Folder() + "CodeGenerated/DUNMIR/DUNMIR/";
    // The third project's .qsf cannot be written: a folder stands in its place.
    fs::create_directories(batch + "DUNMIR_GPIO_Spindo/DUNMIR_GPIO_Spindo.qsf");
    seam.AnswerFile(batch + "DUNMIR.qpf");
    Click("ButtonGen");
    EXPECT_TRUE(fs::exists(batch + "DUNMIR_GPIO_GPIO_Default/DUNMIR_GPIO_GPIO_Default.htm"));
    EXPECT_TRUE(fs::exists(batch + "DUNMIR_GPIO_Kamrel/DUNMIR_GPIO_Kamrel.htm"));
    // The failed project stops at its .qsf, so its .v is never written.
    EXPECT_FALSE(fs::exists(batch + "DUNMIR_GPIO_Spindo/DUNMIR_GPIO_Spindo.v"));
    EXPECT_FALSE(fs::exists(batch + "DUNMIR_GPIO_Drovik"));
    // Only the writer's own boxes: the batch shows nothing of its own.
    ASSERT_EQ(seam.Boxes().size(), 2u);
    EXPECT_EQ(seam.Boxes()[1].text, "Failed to create file DUNMIR_GPIO_Spindo.qsf");
    // The selection is still card 0, where it was before the batch.
    EXPECT_EQ(Combo()->currentIndex(), 0);
}

// Save writes the 272-byte record to the chosen file, and Load restores the form from it,
// including the shapes tied to the checkboxes.
TEST_F(DunmirForm, SaveAndLoadSettings) {
    Start();
    Choose(2);
    Get<QLineEdit>("EditPrefixGpio")->setText("CAM_");
    Get<QLineEdit>("EditProjectName")->setText("blink");
    Get<QCheckBox>("CheckBoxVGA")->setChecked(false);
    const std::string cfg = dir.File("blink.cfg");
    seam.AnswerFile(cfg);
    Click("ButtonSave");
    ASSERT_EQ(seam.FileDialogs().size(), 1u);
    // No settings file has been chosen yet, so the dialog proposes no name.
    EXPECT_EQ(seam.FileDialogs()[0].request.fileName, ""); // no file chosen yet
    EXPECT_EQ(seam.FileDialogs()[0].request.filter, "Board Configuration Files (*.cfg)|*.CFG");
    EXPECT_TRUE(seam.FileDialogs()[0].request.askOverwrite);
    std::string bytes = ReadFile(cfg);
    ASSERT_EQ(bytes.size(), 272u);
    // Byte 143 holds 12 for combo item 2; this is the card number, which BatchProjectName maps to
    // Kamrel, and not the combo index.
    EXPECT_EQ(static_cast<uint8_t>(bytes[143]), 12);
    // The prefix starts at byte 144 and ends with a NUL byte.
    EXPECT_EQ(bytes.substr(144, 5), std::string("CAM_\0", 5));

    // Change everything, then load the file back.
    Choose(0);
    Get<QLineEdit>("EditProjectName")->setText("other");
    Get<QCheckBox>("CheckBoxVGA")->setChecked(true);
    seam.AnswerFile(cfg);
    Click("ButtonLoad");
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "blink");
    EXPECT_EQ(Combo()->currentIndex(), 2);
    EXPECT_EQ(Get<QLineEdit>("EditPrefixGpio")->text(), "CAM_");
    EXPECT_FALSE(Get<QCheckBox>("CheckBoxVGA")->isChecked());
    // Loading an unchecked VGA flag also hides its outline shape.
    EXPECT_TRUE(Get<platform::OutlineShape>("ShapeVGA")->isHidden());

    // A card that is not in the list leaves the selection; card 0 empties the prefix.
    bytes[143] = 24;
    WriteFile(cfg, bytes);
    seam.AnswerFile(cfg);
    Click("ButtonLoad");
    EXPECT_EQ(Combo()->currentIndex(), 2);
    // Card 0 selects "None", and the prefix edit is emptied even though the file still holds
    // "CAM_".
    bytes[143] = 0;
    WriteFile(cfg, bytes);
    seam.AnswerFile(cfg);
    Click("ButtonLoad");
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_EQ(Get<QLineEdit>("EditPrefixGpio")->text(), "");
    EXPECT_TRUE(seam.Boxes().empty());
}

// The Save and Generate dialogs share one remembered file name: each proposes the name the other
// last proposed or had chosen.
TEST_F(DunmirForm, SaveSettingProposesTheNameChosenLastInItsOrTheProjectDialog) {
    Start();
    Get<QLineEdit>("EditProjectName")->setText("blink");
    seam.AnswerFile(dir.File("mine.cfg"));
    Click("ButtonSave");
    seam.CancelFile();
    Click("ButtonSave");
    // A cancelled dialog still leaves "mine.cfg" as the proposal, because the earlier Save chose
    // it.
    EXPECT_EQ(seam.FileDialogs().back().request.fileName, "mine.cfg");
    // The project dialog is the same dialog: what it proposed, or what was chosen in it, comes next.
    seam.CancelFile();
    Click("ButtonGen");
    // Generate proposes <project>.qpf; Save then proposes that same name.
    EXPECT_EQ(seam.FileDialogs().back().request.fileName, "blink.qpf");
    seam.CancelFile();
    Click("ButtonSave");
    EXPECT_EQ(seam.FileDialogs().back().request.fileName, "blink.qpf");
    seam.AnswerFile(dir.File("CodeGenerated/DUNMIR/blink/top.qpf"));
    Click("ButtonGen");
    seam.CancelFile();
    Click("ButtonSave");
    // After "top.qpf" is chosen in Generate, Save proposes it, but in the program folder rather
    // than the project folder.
    EXPECT_EQ(seam.FileDialogs().back().request.fileName, "top.qpf");
    EXPECT_EQ(seam.FileDialogs().back().request.initialDir, dir.Folder());
}

// Exit writes default.cfg beside the program, and the next Start reads it back.
TEST_F(DunmirForm, DefaultCfgIsReadAtStartAndWrittenOnExit) {
    Start();
    Get<QLineEdit>("EditProjectName")->setText("remembered");
    Click("ButtonExit");
    const std::string bytes = ReadFile(dir.File("default.cfg"));
    ASSERT_EQ(bytes.size(), 272u);
    // 11 bytes: the 10 letters of "remembered" and their terminator.
    EXPECT_EQ(bytes.substr(5, 11), std::string("remembered\0", 11));
    main.reset();
    Start();
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "remembered");
    // A default.cfg of another size is ignored.
    main.reset();
    // 273 bytes is one more than a record, so the file is ignored and the default name comes back.
    WriteFile(dir.File("default.cfg"), std::string(273, '\0'));
    Start();
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "DUNMIR");
}

TEST_F(DunmirForm, ADefaultCfgThatCannotBeWrittenStillEndsTheProgram) {
    Start();
    // A directory at default.cfg makes the write on Exit fail.
    fs::create_directory(dir.File("default.cfg")); // a folder: the save cannot replace it
    Click("ButtonExit");
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_EQ(seam.Boxes()[0].text, "Failed to create file.");
    // The error box is shown and the window still closes.
    EXPECT_FALSE(main->isVisible());
}

TEST_F(DunmirForm, APipeInPlaceOfDefaultCfgStartsWithTheDefaultsAtOnce) {
    // A named pipe stands at default.cfg; opening a FIFO for reading blocks until a writer
    // appears, so Start must not open it that way.
    testsupport::FifoWatchdog fifo(dir.File("default.cfg"));
    ASSERT_TRUE(fifo.Made());
    Start();
    // Stop reporting true would mean Start had waited on the pipe.
    EXPECT_FALSE(fifo.Stop()) << "the start waited on the pipe";
    EXPECT_EQ(Get<QLineEdit>("EditProjectName")->text(), "DUNMIR");
    EXPECT_TRUE(seam.Boxes().empty());
}

TEST_F(DunmirForm, TheProjectNameHoldsAtMost127BytesOfWholeCharacters) {
    Start();
    QLineEdit* edit = Get<QLineEdit>("EditProjectName");
    // U+00E9 takes two UTF-8 bytes, so 100 of them make 200 bytes; 127 bytes hold 63 whole
    // characters (126 bytes), and the 64th would split.
    edit->setText(QString(100, QChar(0xE9))); // 200 bytes
    EXPECT_EQ(edit->text(), QString(63, QChar(0xE9)));
    Click("ButtonExit");
    const std::string bytes = ReadFile(dir.File("default.cfg"));
    ASSERT_EQ(bytes.size(), 272u);
    std::string name;
    for (int i = 0; i < 63; ++i)
        name += "\xC3\xA9";
    // 63 two-byte characters and a terminator make exactly 127 bytes from offset 5.
    EXPECT_EQ(bytes.substr(5, 127), name + '\0');
}

// The program in a folder whose path is not ASCII, as Qt reports that folder; project
// names that are not ASCII either.
TEST(DunmirInANonAsciiFolder, SettingsAndProjectsGoWhereTheProgramStands) {
    const std::string name = "caf\xC3\xA9-\xE6\x97\xA5\xE6\x9C\xAC"; // "café-日本"
    // The outer run makes a folder with a non-ASCII name, reruns this test as the program
    // "pinwright" from that folder, and then checks what the rerun left there.
    if (!testsupport::InRerun()) {
        TempDir dir;
        const std::string folder = dir.File("prog-\xC3\xA9 d\xC3\xB6");
        fs::create_directory(folder);
        EXPECT_TRUE(testsupport::RerunInFolder(folder, "pinwright"));
        EXPECT_EQ(ReadFile(folder + "/default.cfg").substr(5, name.size() + 1), name + '\0');
        // The INI beside the program must hold exactly this text after the rerun.
        EXPECT_EQ(ReadFile(folder + "/pinwright.INI"), "[Builder]\nMainBoard=30\n");
        EXPECT_TRUE(fs::exists(folder + "/CodeGenerated/DUNMIR/" + name + "/" + name + ".qpf"));
        return;
    }
    std::string programFolder;
    std::string programPath;
    {
        // QtPlatform lives only in this block, long enough to read the real program folder and
        // path, before the scripted seam is made.
        platform::QtPlatform qt;
        programFolder = qt.ProgramFolder();
        programPath = qt.ProgramPath();
    }
    ASSERT_TRUE(fs::exists(programPath)) << programPath;
    ScriptedPlatform seam;
    seam.SetProgramFolder(programFolder);
    seam.SetProgramPath(programPath);

    // Exit saves default.cfg beside the program; the next start loads it.
    auto main = std::make_unique<TFormMain>(nullptr, BoardFormTable());
    // The edit is looked up anew each time, because main is replaced between the two starts.
    auto edit = [&] { return main->BoardForm(30)->findChild<QLineEdit*>("EditProjectName"); };
    edit()->setText(QString::fromUtf8("caf\u00E9-\u65E5\u672C"));
    main->BoardForm(30)->findChild<QPushButton*>("ButtonExit")->click();
    main.reset();
    EXPECT_TRUE(seam.Boxes().empty());
    main = std::make_unique<TFormMain>(nullptr, BoardFormTable());
    EXPECT_EQ(edit()->text(), QString::fromUtf8("caf\u00E9-\u65E5\u672C"));

    // Generate offers the project's folder, which the file dialog opens, and writes there.
    const std::string folder = programFolder + "CodeGenerated/DUNMIR/" + name + "/";
    seam.AnswerFile(folder + name + ".qpf");
    main->BoardForm(30)->findChild<QPushButton*>("ButtonGen")->click();
    ASSERT_EQ(seam.FileDialogs().size(), 1u);
    const platform::FileDialogRequest& request = seam.FileDialogs()[0].request;
    EXPECT_EQ(request.initialDir, folder);
    EXPECT_EQ(request.fileName, name + ".qpf");
    // A real QFileDialog is built from the recorded request to check that Qt opens the non-ASCII
    // project folder, which Generate has already created.
    std::unique_ptr<QFileDialog> dialog(platform::MakeFileDialog(request, true));
    EXPECT_EQ(dialog->directory().absolutePath() + "/", platform::PathToQt(folder));
    EXPECT_TRUE(dialog->directory().exists());
    ASSERT_EQ(seam.Boxes().size(), 1u);
    EXPECT_EQ(seam.Boxes()[0].text,
              "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" + folder);
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        EXPECT_TRUE(fs::exists(folder + name + ext)) << ext;
}

// BatchProjectName fills %s with a card's short name: card 12 gives Kamrel, 64 gives "Servo Motor
// Kit", and 71 gives Fiskel-GPIO.
TEST(DunmirRules, BatchNamesUseTheShortNames) {
    EXPECT_EQ(kit::BatchProjectName("DUNMIR_GPIO_%s", 12), "DUNMIR_GPIO_Kamrel");
    EXPECT_EQ(kit::BatchProjectName("DUNMIR_GPIO_%s", 64), "DUNMIR_GPIO_Servo Motor Kit");
    EXPECT_EQ(kit::BatchProjectName("DUNMIR_GPIO_%s", 71), "DUNMIR_GPIO_Fiskel-GPIO");
}

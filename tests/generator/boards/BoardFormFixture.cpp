/*
 * Drives a board form as a user would. The constructor points the scripted platform at a temporary
 * program folder, and Open or OpenBoard hands the fixture the form it owns. The helpers then find
 * named child controls and act on them. Generate, Saved and SaveChecksPass queue the file dialog's
 * answer before they click the button that opens that dialog.
 */
#include "BoardFormFixture.h"

#include "boards/BoardForms.h"
#include "boards/BoardTable.h"
#include "platform/qt/QtPlatform.h"
#include "support/TempDir.h"

#include <QCloseEvent>
#include <QCoreApplication>

BoardFormFixture::BoardFormFixture() {
    seam.SetProgramFolder(dir.Folder());
    seam.SetProgramPath(dir.File("pinwright"));
}

BoardForm* BoardFormFixture::OpenBoard(uint8_t id) {
    auto* form = dynamic_cast<BoardForm*>(CreateBoardForm(*FindBoardForm(id), nullptr));
    opened.reset(form);
    return form;
}

void BoardFormFixture::CloseForm() {
    // close() comes first so the form's close handling runs before reset destroys it; a form must
    // already be open.
    opened->close();
    opened.reset();
}

void BoardFormFixture::Choose(const char* combo, int index) {
    QComboBox* c = Get<QComboBox>(combo);
    ASSERT_LT(index, c->count()) << combo;
    c->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated, so this emit is what runs the handlers tied to
    // a user's pick.
    emit c->activated(index);
}

void BoardFormFixture::ChooseText(const char* combo, const char* text) {
    QComboBox* c = Get<QComboBox>(combo);
    const int index = c->findText(QString::fromUtf8(text));
    ASSERT_GE(index, 0) << combo << ": " << text;
    Choose(combo, index);
}

void BoardFormFixture::Tick(const char* box, bool ticked) {
    QCheckBox* b = Get<QCheckBox>(box);
    // click() toggles the box, so it is called only when the current state differs from the one
    // wanted.
    if (b->isChecked() != ticked)
        b->click();
}

void BoardFormFixture::Type(const char* edit, const std::string& text) {
    Get<QLineEdit>(edit)->setText(platform::ToQt(text));
}

void BoardFormFixture::Click(const char* button) {
    Get<QPushButton>(button)->click();
}

std::vector<std::string> BoardFormFixture::Items(const char* combo) {
    std::vector<std::string> items;
    QComboBox* c = Get<QComboBox>(combo);
    for (int i = 0; i < c->count(); ++i)
        items.push_back(platform::FromQt(c->itemText(i)));
    return items;
}

std::string BoardFormFixture::Generate() {
    const std::string name = platform::FromQt(Get<QLineEdit>("EditProjectName")->text());
    const std::string folder =
        dir.Folder() + "CodeGenerated/" + opened->ShownPart().Spec().folder + "/" + name + "/";
    seam.AnswerFile(folder + name + ".qpf");
    Click("ButtonGen");
    return folder;
}

std::vector<std::string> BoardFormFixture::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : seam.Boxes())
        texts.push_back(box.caption + "|" + box.text);
    return texts;
}

SettingsRecord BoardFormFixture::Saved() {
    // The first save in a test writes saved1.cfg and the next writes saved2.cfg, so no save
    // overwrites an earlier one.
    const std::string file = dir.File("saved" + std::to_string(++saves) + ".cfg");
    seam.AnswerFile(file);
    Click("ButtonSave");
    const std::string bytes = testsupport::ReadFile(file);
    SettingsRecord r(bytes.size());
    std::copy(bytes.begin(), bytes.end(), r.data());
    return r;
}

bool BoardFormFixture::SaveChecksPass() {
    const std::size_t asked = seam.FileDialogs().size();
    seam.CancelFile();
    Click("ButtonSave");
    // Drops the cancel answer if the checks stopped before any dialog opened, so it cannot answer
    // a later dialog.
    seam.ForgetFileAnswers();
    return seam.FileDialogs().size() > asked;
}

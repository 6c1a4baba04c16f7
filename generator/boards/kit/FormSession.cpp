/*
 * Runs each step of a board form by handing it to the shown part's logic, together with the view
 * and the settings record. There are two kinds of state: view_ holds what the controls show, and
 * settings_.Config is the lasting record. Settings() gives write access to that record and
 * Stored() gives read access. Generate and Save check the record built from the view first.
 * Generate then takes one of two paths: the batch when Ctrl is held, otherwise the board's
 * questions, the project file and the project.
 */
#include "FormSession.h"

#include "platform/Platform.h"
#include "platform/Text.h"
#include "settings/ConfigFile.h"

namespace kit {

FormSession::FormSession(const BoardLogic& board) : board_(&board), view_(board.NewView()) {
    // The lasting record starts as the board's fresh record; it is replaced only by a load,
    // default.cfg or a store.
    settings_.Config = board.NewRecord();
}

void FormSession::Start(const SettingsRecord* start) {
    board_->Start(view_, Settings(), start);
}

void FormSession::StartInProgramFolder() {
    settings_.LastFolder = platform::Current().ProgramFolder();
    SettingsRecord start = board_->NewRecord();
    const bool found = settings_.LoadConfigFile(start, configfile::DefaultConfigPath());
    // No default.cfg means a null start, so the board falls back to its defaults.
    Start(found ? &start : nullptr);
}

void FormSession::ChoosePart(int part) {
    // Picking the part shown changes nothing.
    if (part == view_.part || part < 0 || part >= board_->Parts())
        return;
    // The controls are stored while view_.part still names the old part, so they land at that
    // part's offsets before the new part shows its own.
    ShownPart().Store(view_, Settings());
    view_.part = part;
    ShownPart().Show(view_, Settings());
}

void FormSession::Load(const SettingsRecord& record) {
    Settings() = record;
    ShownPart().Load(view_, Settings());
}

bool FormSession::LoadSetting() {
    // On a cancelled or failed load the view is left as it was.
    if (settings_.LoadConfigFrom()) {
        ShownPart().Load(view_, Settings());
        return true;
    }
    if (board_->Spec().loadFailureMessage)
        platform::ShowMessage("Failed to load setting", "Error", platform::Icon::Error);
    return false;
}

void FormSession::Defaults() {
    ShownPart().Defaults(view_, Settings());
}

void FormSession::SelectAll() {
    ShownPart().SelectAll(view_, Settings());
}

void FormSession::Store() {
    ShownPart().Store(view_, Settings());
}

bool FormSession::SaveSetting() {
    // The checks run on the controls merged over the stored record, before Store writes anything.
    if (!Check(CheckFor::Save))
        return false;
    Store();
    return settings_.SaveConfigAs();
}

void FormSession::SaveDefault() {
    Store();
    settings_.SaveDefaultConfig();
}

void FormSession::ClickBox(int flag, bool ticked) {
    ShownPart().ClickBox(view_, Stored(), flag, ticked);
}

void FormSession::ChooseCard(int connector, int index) {
    ShownPart().ChooseCard(view_, connector, index);
}

void FormSession::ChooseItem(std::size_t offset, int index) {
    ShownPart().ChooseItem(view_, Settings(), offset, index);
}

void FormSession::Apply(const std::function<void(FormView& view)>& change) {
    change(view_);
    ShownPart().DrawAllAndFollowLists(view_);
}

bool FormSession::Check(CheckFor what) const {
    const PartLogic& part = ShownPart();
    return CheckSettings(part, part.RecordToGenerate(view_, Stored()), what);
}

bool FormSession::Generate(const FolderQuestion& askProjectFile) {
    const PartLogic& part = ShownPart();
    const BoardSpec& spec = part.Spec();
    const SettingsRecord r = part.RecordToGenerate(view_, Stored());
    if (!CheckSettings(part, r, CheckFor::Generate))
        return false;
    const std::string name = part.ProjectName(view_.record);
    // The batch never asks the board's confirmation, and an empty path from the question means
    // cancelled.
    if (part.HasBatch() && platform::Current().IsCtrlHeld()) {
        if (spec.batchBeep)
            platform::Beep();
        const std::string path = askProjectFile(spec.folder, name);
        return !path.empty() &&
               GenerateBatch(part, part.BatchProjects(view_, Stored()), platform::ExtractFilePath(path));
    }
    if (!part.ConfirmGenerate(r))
        return false;
    const std::string path = askProjectFile(spec.folder, name);
    if (path.empty())
        return false;
    // A board whose Generate works in the settings record keeps the controls there, as a Save would.
    if (spec.generateFrom == GenerateFrom::StoredSettings)
        Store();
    // The record is built again because the Store above may have changed Stored(), which makes r
    // stale.
    return GenerateAndReport(part, part.RecordToGenerate(view_, Stored()), path);
}

bool FormSession::Generate() {
    return Generate([this](const std::string& folder, const std::string& name) {
        return settings_.ChooseProjectFile(folder, name);
    });
}

} // namespace kit

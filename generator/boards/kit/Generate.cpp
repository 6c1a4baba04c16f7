/*
 * Turns one settings record into a written Quartus project and reports the outcome. BuildBoard
 * fills a TMainBoard from the board's PartLogic, using its settings object, board fill and attach
 * plan. GenerateProject passes that model to TPinwright. GenerateAndReport and GenerateBatch wrap
 * it with message boxes or with one sub-folder per project. CheckSettings is the gate run before
 * saving or generating.
 */
#include "Generate.h"

#include "core/Pinwright.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <filesystem>

namespace kit {

bool BuildBoard(const PartLogic& logic, const SettingsRecord& r, TMainBoard& board,
                std::unique_ptr<TConfigBoard>& settings) {
    // The settings object goes back through the caller's unique_ptr, so the object FillBoard is
    // given outlives this call.
    settings = logic.MakeSettings(r);
    board.m_CardRules = logic.Spec().cardRules;
    // FillBoard runs before any attach step, so the steps see a board that already has its card
    // rules and settings.
    logic.FillBoard(board, r, settings.get());
    const std::vector<AttachStep> plan = logic.AttachPlan(r);
    // Steps run in plan order. AfterAttach gets the whole plan and the index, so it can look at
    // steps not yet attached. The first failed attach returns false and leaves the board partly
    // built.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (!RunAttach(board, plan[i], logic.Spec().attachShape))
            return false;
        logic.AfterAttach(board, plan, i);
    }
    return true;
}

bool GenerateProject(const PartLogic& logic, const SettingsRecord& r, const std::string& qpfPath) {
    auto board = std::make_unique<TMainBoard>();
    std::unique_ptr<TConfigBoard> settings;
    if (!BuildBoard(logic, r, *board, settings))
        return false;
    TPinwright writer;
    return writer.Generate(board.get(), qpfPath);
}

void ShowNotices(const std::vector<Notice>& notices) {
    for (const Notice& n : notices)
        platform::ShowMessage(n.text, n.caption, static_cast<platform::Icon>(n.icon));
}

bool GenerateAndReport(const PartLogic& logic, const SettingsRecord& r, const std::string& qpfPath) {
    if (GenerateProject(logic, r, qpfPath)) {
        // Notices are built only after a successful write; the folder they name is the directory
        // part of the .qpf path.
        ShowNotices(logic.AfterGenerate(r, platform::ExtractFilePath(qpfPath)));
        return true;
    }
    platform::ShowMessage(platform::Format("Failed to generate Quartus project: %s.",
                                           platform::ExtractFileName(qpfPath).c_str()),
                          "Error", platform::Icon::Error);
    return false;
}

bool CheckSettings(const PartLogic& logic, const SettingsRecord& r, CheckFor what) {
    // An empty message means validation passed; any text is shown as the error and stops here.
    const std::string message = logic.Validate(r, what);
    if (!message.empty()) {
        platform::ShowMessage(message, "Error", platform::Icon::Error);
        return false;
    }
    // Once validation passes, the result is left to the board's ConfirmSettings.
    return logic.ConfirmSettings(r);
}

bool GenerateBatch(const PartLogic& logic, const std::vector<BatchProject>& projects,
                   const std::string& folder) {
    for (const BatchProject& project : projects) {
        // The name is appended straight onto folder, so the project lands in a sub-folder only
        // when folder already ends with a separator.
        const std::string projectFolder = folder + project.name;
        std::error_code ec;
        // The error code is not checked; the loop goes on to GenerateProject whether or not the
        // folder was made.
        platform::CreateFolders(projectFolder, ec);
        if (!GenerateProject(logic, project.record, projectFolder + "/" + project.name + ".qpf"))
            return false;
    }
    return true;
}

} // namespace kit

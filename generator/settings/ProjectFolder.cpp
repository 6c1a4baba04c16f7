/*
 * Makes the project folder CodeGenerated/<boardFolder>/<projectName>/ under the program folder,
 * creating any missing levels, and opens a .qpf save dialog there. It returns the chosen path, or
 * an empty string when the name is refused or the dialog is cancelled.
 */
#include "ProjectFolder.h"

#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <system_error>

namespace {

// The name becomes one folder below the board's folder, never a way out of it.
bool IsPlainFolderName(const std::string& name) {
    // For example, "a/b" and "a\b" fail on the separator search, while "a..b" passes because only
    // the exact names "." and ".." are refused.
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

std::string ChooseProjectFile(const std::string& boardFolder, const std::string& projectName,
                              std::string& dialogName) {
    if (!IsPlainFolderName(projectName))
        return std::string();
    std::string folder =
        platform::Format("%sCodeGenerated/%s/%s/", platform::Current().ProgramFolder().c_str(),
                         boardFolder.c_str(), projectName.c_str());
    std::error_code ec;
    if (!platform::FolderExists(folder))
        platform::CreateFolders(folder, ec); // a failure shows in the dialog's folder

    platform::FileDialogRequest r;
    r.initialDir = folder;
    r.filter = "Quartus Project File (*.qpf)|*.QPF";
    r.defaultExt = "qpf";
    // dialogName takes the proposed name before the dialog opens, so a cancelled dialog still
    // leaves "<project>.qpf" there; after a pick it holds the chosen file's name.
    dialogName = projectName + ".qpf";
    r.fileName = dialogName;
    std::string path = platform::Current().SaveFileDialog(r);
    if (!path.empty())
        dialogName = platform::ExtractFileName(path);
    return path;
}

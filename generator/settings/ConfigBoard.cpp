#include "ConfigBoard.h"

#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <optional>
#include <system_error>

bool TConfigBoard::ExportVerilogModules(std::string /*folder*/) {
    return true;
}

bool TConfigBoard::ExportResource(const std::string& fileName, const std::string& resourceName) {
    // The file already there is replaced only by a whole new one, never removed first.
    std::optional<std::string> bytes = platform::Current().ReadResource(resourceName);
    if (!bytes)
        return false;
    std::error_code ec;
    std::string folder = platform::ExtractFilePath(fileName);
    if (!folder.empty() && !platform::FolderExists(folder))
        platform::CreateFolder(folder, ec); // one level only, as the writers expect
    int error = 0;
    return platform::ReplaceFile(fileName, *bytes, error) == platform::ReplaceResult::Ok;
}

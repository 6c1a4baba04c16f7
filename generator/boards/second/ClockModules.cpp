/*
 * Writes the clock boards' Verilog modules from embedded resources into a project folder.
 * `ClockModuleFiles` turns a list of sets into file rows, taking the sets in the order given and
 * each set's rows in table order. The export functions walk that same list, so the files written
 * and the files listed always agree. `ExportCdcmAndSi570Modules` and `CdcmAndSi570ModuleFiles`
 * apply the same two switches in the same order.
 */
#include "ClockModules.h"

#include "core/Pinwright.h"
#include "platform/Assert.h"

namespace {

// Writes the set's files one after the other, stopping at the first that fails.
bool ExportSet(const std::string& folder, ClockModuleSet set) {
    // The folder and the file name are joined by plain concatenation, so the folder must already
    // end in a separator. The first failed export stops the loop, so later files of the set are
    // not written.
    for (const TModuleFile& file : ClockModuleFiles({set}))
        if (!TPinwright().ExportResource(folder + file.path, file.resource))
            return false;
    return true;
}

} // namespace

// An empty set list gives no files. A set named twice gives its files twice.
std::vector<TModuleFile> ClockModuleFiles(const std::vector<ClockModuleSet>& sets) {
    std::vector<TModuleFile> files;
    for (ClockModuleSet set : sets)
        for (const ClockModuleFileRow& row : kClockModuleFiles)
            if (row.set == set)
                files.push_back({row.file, row.resource});
    return files;
}

bool ExportExtPllModule(const std::string& folder) {
    return ExportSet(folder, ClockModuleSet::ExtPll);
}

bool ExportSi570Modules(const std::string& folder) {
    return ExportSet(folder, ClockModuleSet::Si570);
}

bool ExportCdcm61004Module(const std::string& folder) {
    return ExportSet(folder, ClockModuleSet::Cdcm61004);
}

void AssertBoardId(int boardId, int expected, const char* rule, const char* source, int line) {
    PW_ASSERT(boardId == expected, rule, source, line);
}

bool ExportCdcmAndSi570Modules(const std::string& folder, int32_t cdcm61004, int32_t si570) {
    bool result = true;
    // The Si570 set is written first, matching the order of `CdcmAndSi570ModuleFiles`.
    if (si570 != 0 && !ExportSi570Modules(folder))
        result = false;
    if (cdcm61004 != 0)
        result = ExportCdcm61004Module(folder) && result;
    return result;
}

std::vector<TModuleFile> CdcmAndSi570ModuleFiles(int32_t cdcm61004, int32_t si570) {
    // Same switches and order as the export above.
    std::vector<ClockModuleSet> sets;
    if (si570 != 0)
        sets.push_back(ClockModuleSet::Si570);
    if (cdcm61004 != 0)
        sets.push_back(ClockModuleSet::Cdcm61004);
    return ClockModuleFiles(sets);
}

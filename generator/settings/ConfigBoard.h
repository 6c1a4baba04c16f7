#pragma once
// Settings object of the newest boards: the project writers reach it through the
// board model and ask it for board-specific .qsf lines, Verilog and module files.

#include "ModuleFile.h"

#include <string>
#include <vector>

class TConfigBoard {
public:
    virtual ~TConfigBoard() = default;

    // Extra .qsf lines; none unless the board has clock chips.
    virtual std::string GetQsfAssignments() { return std::string(); }
    // Extra text for the top-level module's structural part; none by default.
    virtual std::string GetStructuralCode() { return std::string(); }
    // Writes the board's extra module files below folder (ending in "/"); true when
    // the project may go on.
    virtual bool ExportVerilogModules(std::string folder);
    // The module files the export writes for the settings as they stand, in its order.
    virtual std::vector<TModuleFile> ModuleFiles() const { return {}; }

    // Writes the program resource resourceName to fileName; false when there is no
    // such resource (the old file is then left alone) or the file cannot be written.
    static bool ExportResource(const std::string& fileName, const std::string& resourceName);
};

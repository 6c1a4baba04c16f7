/*
 * Turns the record's nCdcm61004Freq and nSi570Freq values into the Rasmel board's clock Verilog,
 * module files and file list through shared clock helpers. Each method reads the same pair, so the
 * generated code matches the files exported and listed.
 */
#include "RasmelText.h"

#include "boards/second/ClockModules.h"
#include "core/MainBoard.h"
#include "core/OscillatorText.h"

std::string RasmelText::StructuralCode(const TMainBoard& board) const {
    AssertBoardId(board.GetBoardId(), MAINBOARD_RASMEL, "m_BoardId == MAINBOARD_RASMEL", "EXTRA_S5", 404);
    return GetCdcmAndSi570Code(m_Record.I32(RASMEL_CONFIG::nCdcm61004Freq),
                               m_Record.I32(RASMEL_CONFIG::nSi570Freq));
}

bool RasmelText::ExportModules(const std::string& folder) const {
    return ExportCdcmAndSi570Modules(folder, m_Record.I32(RASMEL_CONFIG::nCdcm61004Freq),
                                     m_Record.I32(RASMEL_CONFIG::nSi570Freq));
}

std::vector<TModuleFile> RasmelText::ModuleFiles() const {
    return CdcmAndSi570ModuleFiles(m_Record.I32(RASMEL_CONFIG::nCdcm61004Freq),
                                   m_Record.I32(RASMEL_CONFIG::nSi570Freq));
}

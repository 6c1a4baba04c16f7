/*
 * Turns the record's nCdcm61004Freq and nSi570Freq values into the Ostrel board's clock Verilog,
 * module files and file list through shared clock helpers. All three methods read the same pair of
 * values, so the code, the files written and the files listed stay in step.
 */
#include "OstrelText.h"

#include "boards/second/ClockModules.h"
#include "core/MainBoard.h"
#include "core/OscillatorText.h"

std::string OstrelText::StructuralCode(const TMainBoard& board) const {
    AssertBoardId(board.GetBoardId(), MAINBOARD_OSTREL, "m_BoardId == MAINBOARD_OSTREL", "EXTRA_S5", 383);
    return GetCdcmAndSi570Code(m_Record.I32(OSTREL_CONFIG::nCdcm61004Freq),
                               m_Record.I32(OSTREL_CONFIG::nSi570Freq));
}

bool OstrelText::ExportModules(const std::string& folder) const {
    return ExportCdcmAndSi570Modules(folder, m_Record.I32(OSTREL_CONFIG::nCdcm61004Freq),
                                     m_Record.I32(OSTREL_CONFIG::nSi570Freq));
}

std::vector<TModuleFile> OstrelText::ModuleFiles() const {
    return CdcmAndSi570ModuleFiles(m_Record.I32(OSTREL_CONFIG::nCdcm61004Freq),
                                   m_Record.I32(OSTREL_CONFIG::nSi570Freq));
}

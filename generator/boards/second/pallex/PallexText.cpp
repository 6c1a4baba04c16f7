/*
 * Builds the Pallex board's clock-controller Verilog and module files from its record. An
 * external-PLL controller, wired as kWiring says, is added unless both CDCM choices are 1. An
 * Si570 controller is added when its choice is nonzero. The three methods apply the same two
 * tests, so ModuleFiles lists exactly the sets ExportModules tries to write, in the same order.
 */
#include "PallexText.h"

#include "boards/second/ClockModules.h"
#include "core/ExtPllText.h"
#include "core/MainBoard.h"
#include "core/OscillatorText.h"

namespace {

// How the board wires its external-PLL controller.
// clang-format off
const ExtPllWiring kWiring = {"CPU_RESET_n", "OSC_50_B3B",
                              {"SFP1G_REFCLK_p", "SATA_HOST_REFCLK_p/SATA_DEVICE_REFCLK_p", "reserved"},
                              "PLL_SCL", "PLL_SDA", ""};
// clang-format on

// Both CDCM options disabled: no external-PLL controller at all.
bool BothDisabled(const PALLEX_CONFIG& r) {
    return r.I32(PALLEX_CONFIG::nCdcm61001Freq) == 1 && r.I32(PALLEX_CONFIG::nCdcm61004Freq) == 1;
}

} // namespace

std::string PallexText::StructuralCode(const TMainBoard& board) const {
    AssertBoardId(board.GetBoardId(), MAINBOARD_PALLEX, "m_BoardId == MAINBOARD_PALLEX", "EXTRA_S5", 325);
    const PALLEX_CONFIG& r = m_Record;
    const int32_t si570 = r.I32(PALLEX_CONFIG::nSi570Freq);
    std::string text;
    // For example, CDCM choices 1 and 1 with an Si570 choice of 3 give only the Si570 text here.
    if (!BothDisabled(r))
        text += GetExtPllCtrlCode(kWiring, static_cast<uint8_t>(r.I32(PALLEX_CONFIG::nCdcm61001Freq)),
                                  static_cast<uint8_t>(r.I32(PALLEX_CONFIG::nCdcm61004Freq)), 0);
    if (si570 != 0)
        text += GetSi570Code(static_cast<uint8_t>(si570), "CPU_RESET_n");
    return text;
}

bool PallexText::ExportModules(const std::string& folder) const {
    // The Si570 files only follow a controller file that could be written.
    bool pll = true;
    if (!BothDisabled(m_Record))
        pll = ExportExtPllModule(folder);
    bool result = pll;
    // With both CDCM choices 1, no controller is written and pll stays true, so only the Si570
    // export can make the result false.
    if (pll && m_Record.I32(PALLEX_CONFIG::nSi570Freq) != 0 && !ExportSi570Modules(folder))
        result = false;
    return result;
}

std::vector<TModuleFile> PallexText::ModuleFiles() const {
    std::vector<ClockModuleSet> sets;
    if (!BothDisabled(m_Record))
        sets.push_back(ClockModuleSet::ExtPll);
    if (m_Record.I32(PALLEX_CONFIG::nSi570Freq) != 0)
        sets.push_back(ClockModuleSet::Si570);
    return ClockModuleFiles(sets);
}

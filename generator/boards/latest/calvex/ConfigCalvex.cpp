/*
 * Builds the Calvex project text for its two clock chips, the CDCM6208 and the LMK04906, from the
 * record. The bCdcmPll and bLmkPll bytes decide whether each chip's QSF file lines, Verilog block
 * and controller files appear. The per-output setting bytes decide the mode, the disable mask and
 * the select mask written into that block. ModuleFiles is the single list of path and resource
 * pairs, and ExportVerilogModules writes exactly that list, so the two stay in step. The frequency
 * getters turn an output's setting byte into MHz through the tables below.
 */
#include "ConfigCalvex.h"

#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

using R = TConfigCalvex::CALVEX_CONFIG;

// Banner rule for the QSF text, ending in CRLF like every generated line.
const char* const kQsfRule = "#============================================================\r\n";
// Banner rule for the Verilog text.
const char* const kVRule = "//=======================================================\r\n";

// clang-format off
constexpr const char* kCdcm6208Modes[] = {"CDCM6208_MODE_0", "CDCM6208_MODE_1", "CDCM6208_MODE_2"};

// One disable bit per CDCM6208 output, in output order.
constexpr const char* kCdcm6208DisableBits[] = {
    "CDCM6208_FMCA_DISABLE_BIT",
    "CDCM6208_FMCD_DISABLE_BIT",
    "CDCM6208_SATA_HOST_DISABLE_BIT",
    "CDCM6208_SATA_DEVICE_DISABLE_BIT",
    "CDCM6208_PCIE_DISABLE_BIT",
    "CDCM6208_DDR3_DISABLE_BIT",
};

// One select bit per LMK04906 output, in output order.
struct SelectBit {
    // Define name printed into the Verilog block, and also OR-ed into the select mask.
    const char* name;
    // Printed as a 4-bit hex literal, so 8 becomes 4'h8.
    int value;
};
// Entry i belongs to LMK04906 output i, which is nLmk04906 + i in the record.
constexpr SelectBit kLmk04906SelectBits[] = {
    {"FMCA_644M53125_BIT", 8},
    {"FMCB_644M53125_BIT", 2},
    {"FMCC_644M53125_BIT", 1},
    {"FMCD_644M53125_BIT", 4},
};

// CDCM6208 output frequencies (MHz) by setting 1 on; setting 0 is "Disable".
constexpr float kFmcMhz[] = {100.0f, 125.0f, 150.0f};
// These lists have one entry each, so setting 1 is the only one that gives a nonzero frequency.
constexpr float kSataMhz[] = {150.0f};
constexpr float kPcieMhz[] = {100.0f};
constexpr float kDdr3Mhz[] = {133.33333f};
// LMK setting 1 gives 322.265625 and setting 2 gives 644.53125.
constexpr float kLmkMhz[] = {322.265625f, 644.53125f};
// clang-format on

std::string Line(const std::string& text) {
    // Appends the CRLF line ending.
    return text + "\r\n";
}

// N is the list length, deduced from the array.
template <std::size_t N> float SettingFrequency(const float (&mhz)[N], uint8_t setting) {
    // Setting s from 1 to N maps to mhz[s-1], and 0 or anything above N gives 0. Example: kFmcMhz
    // with setting 3 gives 150, and with setting 4 gives 0.
    return setting >= 1 && setting <= N ? mhz[setting - 1] : 0.0f;
}

// The file lines of a controller folder under their banner.
std::string FileBlock(const char* heading, const char* folder, std::initializer_list<const char*> files) {
    // Output starts with a blank line, then the rule, the heading and a second rule.
    std::string text = "\r\n" + std::string(kQsfRule) + Line(heading) + kQsfRule;
    for (const char* file : files)
        text += platform::Format("set_global_assignment -name VERILOG_FILE %s/%s\r\n", folder, file);
    // A trailing blank line separates this block from the next one.
    return text + "\r\n";
}

} // namespace

// An unused chip adds nothing to the QSF text.
std::string TConfigCalvex::GetLmk04906QsfFiles() const {
    if (!IsLmk04906Used())
        return std::string();
    return FileBlock("# Includes LMK04906 Controller File(s)", "lmk04906", {"SPI_LMK04906_Config.v"});
}

std::string TConfigCalvex::GetCdcm6208QsfFiles() const {
    if (!IsCdcm6208Used())
        return std::string();
    return FileBlock("# Includes CDCM6208 Controller Files", "cdcm6208",
                     {"I2C_CDCM6208_Config.v", "I2C_CDCM6208_Controller.v"});
}

// LMK04906 file lines come before CDCM6208 file lines. The structural code below uses the opposite
// order.
std::string TConfigCalvex::GetQsfAssignments() {
    return GetLmk04906QsfFiles() + GetCdcm6208QsfFiles();
}

// The CDCM6208 block comes before the LMK04906 block.
std::string TConfigCalvex::GetStructuralCode() {
    std::string text;
    if (IsCdcm6208Used())
        text += GetCdcm6208Code();
    if (IsLmk04906Used())
        text += GetLmk04906Code();
    return text;
}

std::string TConfigCalvex::GetCdcm6208Code() const {
    // FMC D follows FMC A's mode in the controller.
    const uint8_t fmca = Config.U8(R::nCdcm6208);
    // FMC A setting 2 (125 MHz) selects MODE_1 and setting 3 (150 MHz) selects MODE_2. Settings 0
    // and 1 both fall to MODE_0. This matches the FMCA rates named in the define comments below.
    const char* mode = kCdcm6208Modes[fmca == 2 ? 1 : fmca == 3 ? 2 : 0];
    std::string mask;
    // Each output whose setting is 0 adds its disable-bit define, with later ones joined by " | ".
    // Example: with only SATA host and DDR3 at 0, the mask is "`CDCM6208_SATA_HOST_DISABLE_BIT |
    // `CDCM6208_DDR3_DISABLE_BIT".
    for (int i = 0; i < CDCM_PLL_NUM; ++i)
        if (Config.U8(R::nCdcm6208 + static_cast<std::size_t>(i)) == 0)
            mask += (mask.empty() ? "`" : " | `") + std::string(kCdcm6208DisableBits[i]);
    // When no output is disabled, the mask is the 6-bit zero literal.
    if (mask.empty())
        mask = "6'b000000";

    std::string text = "\r\n\r\n";
    text += kVRule;
    text += Line("//  External PLL CDCM6208 Configuration =================");
    text += kVRule;
    text += "\r\n";
    text += Line("//  Signal declarations");
    text += Line(platform::Format(
        "`define %s  2'd0   //FMCA(100),FMCD(100),PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)",
        kCdcm6208Modes[0]));
    text += Line(platform::Format(
        "`define %s  2'd1   //FMCA(125),FMCD(125),PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)",
        kCdcm6208Modes[1]));
    text += Line(platform::Format(
        "`define %s  2'd2   //FMCA(150),FMCD(150),PCIE(100),SATA_HOST(150),SATA_DEVICE(150),DDR3(133.333)",
        kCdcm6208Modes[2]));
    text += "\r\n";
    // These are one-hot values in the same order as kCdcm6208DisableBits, so define i gets bit i.
    static const char* const kBitValues[] = {"6'b000001", "6'b000010", "6'b000100",
                                             "6'b001000", "6'b010000", "6'b100000"};
    for (int i = 0; i < CDCM_PLL_NUM; ++i)
        text += Line(platform::Format("`define %s\t\t%s", kCdcm6208DisableBits[i], kBitValues[i]));
    text += "\r\n";
    text += Line("wire    [1:0]   cdcm6208_freq_select;");
    text += Line("wire    [5:0]   cdcm6208_freq_disable;");
    text += Line("wire            cdcm6208_reset_n;");
    text += Line("wire            cdcm6208_i2c_done;");
    text += "\r\n";
    text += Line("//  Structural coding");
    text += Line("assign cdcm6208_reset_n = CPU_RESET_n;");
    // The mode picked above names one of the three mode defines written earlier.
    text += Line(platform::Format("assign cdcm6208_freq_select = `%s;", mode));
    text += Line(platform::Format("assign cdcm6208_freq_disable = %s;", mask.c_str()));
    text += "\r\n";
    text += Line("I2C_CDCM6208_Config I2C_CDCM6208_Config_inst(");
    text += Line("\t.iCLK(OSC_50_B3B), //50MHZ");
    text += Line("\t.iRST_N(cdcm6208_reset_n),");
    text += "\r\n";
    text += Line("\t.iFREQ_SELECT(cdcm6208_freq_select),");
    text += Line("\t.iFREQ_DISABLE(cdcm6208_freq_disable),");
    text += "\r\n";
    text += Line("\t// i2c");
    text += Line("\t.I2C_SCLK(CLOCK_SCL),");
    text += Line("\t.I2C_SDAT(CLOCK_SDA),");
    text += "\r\n";
    text += "\t.I2C_DONE(cdcm6208_i2c_done)\n";
    text += Line(");");
    return text;
}

std::string TConfigCalvex::GetLmk04906Code() const {
    // Only outputs set to 2 (644.53125 MHz) add their select bit. Settings 0 and 1 leave the bit
    // clear.
    std::string mask;
    for (int i = 0; i < LMK_PLL_NUM; ++i)
        if (Config.U8(R::nLmk04906 + static_cast<std::size_t>(i)) == 2)
            mask += (mask.empty() ? "`" : " | `") + std::string(kLmk04906SelectBits[i].name);
    if (mask.empty())
        mask = "4'b0000";

    std::string text = "\r\n\r\n";
    text += kVRule;
    text += Line("//  External PLL LMK04906 Configuration =================");
    text += kVRule;
    text += "\r\n";
    text += Line("//  Signal declarations");
    for (const SelectBit& bit : kLmk04906SelectBits)
        text += Line(platform::Format("`define %s  4'h%x   //644.53125 MHz", bit.name, bit.value));
    text += "\r\n";
    text += Line("wire [3:0]      lmk04906_freq_select;");
    text += Line("wire            lmk04906_reset_n;");
    text += Line("wire            lmk04906_spi_done;");
    text += "\r\n";
    text += Line("//  Structural coding");
    text += Line("assign lmk04906_reset_n = CPU_RESET_n;");
    text += Line(platform::Format("assign lmk04906_freq_select = %s;", mask.c_str()));
    text += "\r\n";
    text += Line("SPI_LMK04906_Config  SPI_LMK04906_Config_inst(");
    text += Line("\t.clk50(OSC_50_B4A), //50MHZ");
    text += Line("\t.rst_n(lmk04906_reset_n),");
    text += Line("\t.iFREQ_SELECT(lmk04906_freq_select),");
    text += "\r\n";
    text += Line("\t// spi");
    text += Line("\t.LMK04906_CLK(LMK04906_CLK),");
    text += Line("\t.LMK04906_DATAIN(LMK04906_DATAIN),");
    text += Line("\t.LMK04906_LE(LMK04906_LE),");
    text += "\t.SPI_DONE(lmk04906_spi_done)\n";
    text += Line(");");
    return text;
}

bool TConfigCalvex::ExportVerilogModules(std::string folder) {
    // Each file is written to folder + its relative path, and the loop stops at the first failure.
    for (const TModuleFile& file : ModuleFiles())
        if (!ExportResource(folder + file.path, file.resource))
            return false;
    return true;
}

// CDCM6208 files come first, then the LMK04906 file. Each path's folder matches the one named in
// its QSF file lines.
std::vector<TModuleFile> TConfigCalvex::ModuleFiles() const {
    std::vector<TModuleFile> files;
    if (IsCdcm6208Used()) {
        files.push_back({"cdcm6208/I2C_CDCM6208_Config.v", "CALVEX_CDCM6208_config_verilog"});
        files.push_back({"cdcm6208/I2C_CDCM6208_Controller.v", "CALVEX_CDCM6208_controller_verilog"});
    }
    if (IsLmk04906Used())
        files.push_back({"lmk04906/SPI_LMK04906_Config.v", "CALVEX_LMK04906_config_verilog"});
    return files;
}

// An output outside 0..5 reads no byte and uses setting 0. The switch below then reports a failed
// assertion for it.
float TConfigCalvex::Cdcm6208OutputFrequency(int output) const {
    const uint8_t setting = output >= 0 && output < CDCM_PLL_NUM
                                ? Config.U8(R::nCdcm6208 + static_cast<std::size_t>(output))
                                : uint8_t{0};
    // Outputs 0-1 are FMC A/D, 2-3 are SATA host and device, 4 is PCIe and 5 is DDR3. Example:
    // output 1 with setting 2 gives 125 MHz.
    switch (output) {
    case 0:
    case 1:
        return SettingFrequency(kFmcMhz, setting);
    case 2:
    case 3:
        return SettingFrequency(kSataMhz, setting);
    case 4:
        return SettingFrequency(kPcieMhz, setting);
    case 5:
        return SettingFrequency(kDdr3Mhz, setting);
    default:
        platform::AssertFailed("0", "ConfigCalvex", 441);
    }
}

float TConfigCalvex::Lmk04906OutputFrequency(int output) const {
    // Valid outputs are 0..3, each read from nLmk04906 + output.
    if (output < 0 || output >= LMK_PLL_NUM)
        platform::AssertFailed("0", "ConfigCalvex", 459);
    // Example: output 2 with setting 2 gives 644.53125 MHz, and setting 0 gives 0.
    return SettingFrequency(kLmkMhz, Config.U8(R::nLmk04906 + static_cast<std::size_t>(output)));
}

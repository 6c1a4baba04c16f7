// A project named like a module file it would hold, or like a module in one: Generate refuses
// it before anything is written, with a box that names the file. The boards that write such
// files take every other name as before, and so does every board that writes none.
#include "SessionSupport.h"
#include "boards/BoardTable.h"
#include "boards/latest/abrenz/ConfigAbrenz.h"
#include "boards/latest/calvex/ConfigCalvex.h"
#include "boards/second/ostrel/OSTREL_CONFIG.h"
#include "boards/second/pallex/PALLEX_CONFIG.h"
#include "boards/second/rasmel/RASMEL_CONFIG.h"
#include "platform/qt/Resources.h"
#include "platform/testing/ScriptedPlatform.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using platform::testing::ScriptedPlatform;

namespace {

using Calvex = TConfigCalvex::CALVEX_CONFIG;
using Abrenz = TConfigAbrenz::ABRENZ_CONFIG;

struct Row {
    uint8_t board;
    std::function<void(SettingsRecord&)> choose; // what the user ticks or picks
    const char* name;                            // of the project
    std::string box;                             // the refusal; "" for a project written
};

std::string FileClash(const std::string& name, const std::string& file) {
    return "The project cannot be named " + name +
           ": its top-level Verilog file would replace the module file " + file + ".";
}

std::string ModuleClash(const std::string& name, const std::string& file) {
    return "The project cannot be named " + name + ": the module file " + file +
           " holds a module of that name.";
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(e.path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(ProjectName, ANameOfAModuleFileOrModuleOfTheProjectIsRefusedBeforeAnythingIsWritten) {
    // A cage ticked (SFP+, QSFP), which enables the clock chip's list, and its first frequency chosen.
    const auto chosen = [](std::size_t cage, std::size_t field) {
        return [=](SettingsRecord& r) {
            r.SetU8(cage, 1);
            r.SetI32(field, 1);
        };
    };
    const auto none = [](SettingsRecord&) {};
    const auto calvex = [](std::size_t chip) {
        return [=](SettingsRecord& r) {
            r.SetU8(Calvex::bCdcmPll, 0);
            r.SetU8(Calvex::bLmkPll, 0);
            r.SetU8(chip, 1);
        };
    };
    const Row rows[] = {
        {15, chosen(OSTREL_CONFIG::Sfp(0), OSTREL_CONFIG::nSi570Freq), "clock_divider",
         FileClash("clock_divider", "clock_divider.v")},
        {15, chosen(OSTREL_CONFIG::Sfp(0), OSTREL_CONFIG::nSi570Freq), "si570_controller",
         FileClash("si570_controller", "si570_controller.v")},
        {18, chosen(RASMEL_CONFIG::Sfp(0), RASMEL_CONFIG::nCdcm61004Freq), "CDCM6100x_Config",
         FileClash("CDCM6100x_Config", "CDCM6100x_Config.v")},
        {8, none, "EXT_PLL_CTRL", FileClash("EXT_PLL_CTRL", "EXT_PLL_CTRL.v")},
        {12, none, "EXT_PLL_CTRL", FileClash("EXT_PLL_CTRL", "EXT_PLL_CTRL.v")},
        {16, chosen(PALLEX_CONFIG::Sfp(0), PALLEX_CONFIG::nSi570Freq), "i2c_controller",
         FileClash("i2c_controller", "i2c_controller.v")},
        // The module inside has another name than its file.
        {8, none, "ext_pll_ctrl", ModuleClash("ext_pll_ctrl", "EXT_PLL_CTRL.v")},
        // In a sub-folder: no file is replaced, but two modules would share a name.
        {29, calvex(Calvex::bCdcmPll), "I2C_CDCM6208_Controller",
         ModuleClash("I2C_CDCM6208_Controller", "cdcm6208/I2C_CDCM6208_Controller.v")},
        {29, calvex(Calvex::bLmkPll), "lmk04906_microwire",
         ModuleClash("lmk04906_microwire", "lmk04906/SPI_LMK04906_Config.v")},
        {27, chosen(Abrenz::bQsfpA, Abrenz::nSi5340A), "si5340a_controller",
         ModuleClash("si5340a_controller", "si5340_controller/si5340a_controller.v")},
        // Names the project holds no module of: written as ever.
        {15, none, "clock_divider", ""},
        {18, chosen(RASMEL_CONFIG::Sfp(0), RASMEL_CONFIG::nSi570Freq), "CDCM6100x_Config", ""},
        {29, calvex(Calvex::bLmkPll), "I2C_CDCM6208_Controller", ""},
        {8, none, "EXT_PLL_CTRL_top", ""},
        {30, none, "clock_divider", ""},
    };
    ScriptedPlatform seam;
    seam.AnswerQuestionsWith(platform::Button::Yes);
    seam.SetResourceFallback([](const std::string& name) { return platform::ReadResourceBytes(name); });
    for (const Row& row : rows) {
        const std::string what = std::to_string(row.board) + " " + row.name;
        const kit::BoardLogic& logic = *FindBoardLogic(row.board);
        SettingsRecord r = logic.NewRecord();
        logic.SetDefaultConfig(r);
        row.choose(r);
        testsupport::TempDir dir;
        seam.ClearRecords();
        const bool written = GenerateLoaded(logic, r, dir.File(std::string(row.name) + ".qpf"));
        EXPECT_EQ(written, row.box.empty()) << what;
        if (row.box.empty()) {
            const std::string top = testsupport::ReadFile(dir.File(std::string(row.name) + ".v"));
            EXPECT_NE(top.find(std::string("module ") + row.name + "(\r\n"), std::string::npos) << what;
            continue;
        }
        ASSERT_EQ(seam.Boxes().size(), 2u) << what;
        EXPECT_EQ(seam.Boxes()[0].text, row.box) << what;
        EXPECT_EQ(seam.Boxes()[0].caption, "Error") << what;
        EXPECT_EQ(seam.Boxes()[0].icon, platform::Icon::Error) << what;
        EXPECT_EQ(seam.Boxes()[1].text,
                  "Failed to generate Quartus project: " + std::string(row.name) + ".qpf.")
            << what;
        EXPECT_TRUE(FilesIn(dir.Folder()).empty()) << what;
    }
}

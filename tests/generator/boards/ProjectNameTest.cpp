// A project named like a module file it would hold (letter case aside), or like a module in one,
// or whose top-level file a link already makes one of its module files: Generate refuses it
// before anything is written, with a box that names the file. The boards that write such files
// take every other name as before, and so does every board that writes none.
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

// A link the user made before Generate from the top level's file to another file of the project
// folder, which holds "old" (but for a dangling link's).
struct Link {
    enum Kind { None, Symbolic, Hard, Dangling } kind = None;
    const char* to = "";
};

struct Row {
    uint8_t board;
    std::function<void(SettingsRecord&)> choose; // what the user ticks or picks
    const char* name;                            // of the project
    std::string box;                             // the refusal; "" for a project written
    Link link = {};
};

std::string FileClash(const std::string& name, const std::string& file) {
    return "The project cannot be named " + name +
           ": its top-level Verilog file would replace the module file " + file + ".";
}

std::string ModuleClash(const std::string& name, const std::string& file) {
    return "The project cannot be named " + name + ": the module file " + file +
           " holds a module of that name.";
}

void MakeLink(const testsupport::TempDir& dir, const std::string& top, const Link& link) {
    if (link.kind == Link::None)
        return;
    std::filesystem::create_directories(std::filesystem::path(dir.File(link.to)).parent_path());
    if (link.kind != Link::Dangling)
        testsupport::WriteFile(dir.File(link.to), "old\r\n");
    if (link.kind != Link::Hard)
        std::filesystem::create_symlink(link.to, dir.File(top));
    else
        std::filesystem::create_hard_link(dir.File(link.to), dir.File(top));
}

// Every name below the folder with what it holds: a link's text, a file's bytes.
std::vector<std::string> Contents(const std::string& folder) {
    std::vector<std::string> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        std::string entry = e.path().lexically_relative(folder).string();
        if (e.is_symlink())
            entry += " -> " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            entry += ": " + testsupport::ReadFile(e.path().string());
        entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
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
    const auto si570 = chosen(OSTREL_CONFIG::Sfp(0), OSTREL_CONFIG::nSi570Freq);
    const char* const cdcm6208 = "cdcm6208/I2C_CDCM6208_Controller.v";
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
        // Where letter case is ignored the top level would still replace the module file.
        {15, si570, "Clock_Divider", FileClash("Clock_Divider", "clock_divider.v")},
        {8, none, "Ext_Pll_Ctrl", FileClash("Ext_Pll_Ctrl", "EXT_PLL_CTRL.v")},
        {12, none, "Ext_Pll_Ctrl", FileClash("Ext_Pll_Ctrl", "EXT_PLL_CTRL.v")},
        // The user's link or hard link already makes the top level a module file.
        {15, si570, "probe", FileClash("probe", "clock_divider.v"), {Link::Symbolic, "clock_divider.v"}},
        {15, si570, "probe", FileClash("probe", "clock_divider.v"), {Link::Hard, "clock_divider.v"}},
        {29, calvex(Calvex::bCdcmPll), "probe", FileClash("probe", cdcm6208), {Link::Symbolic, cdcm6208}},
        // A dangling one: the top level would make the module file, which would then replace it.
        {15, si570, "probe", FileClash("probe", "clock_divider.v"), {Link::Dangling, "clock_divider.v"}},
        {15, si570, "probe", FileClash("probe", "clock_divider.v"), {Link::Dangling, "Clock_Divider.v"}},
        // Names the project holds no module of: written as ever.
        {15, si570, "Clock_Divide", ""},
        {15, si570, "Clock_Divider_top", ""},
        {12, none, "Ext_Pll_Ctrl_top", ""},
        {15, si570, "probe", "", {Link::Symbolic, "notes.v"}},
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
        static constexpr const char* kLinks[] = {"", " linked to ", " hard-linked to ", " dangling to "};
        const std::string what =
            std::to_string(row.board) + " " + row.name + kLinks[row.link.kind] + row.link.to;
        const kit::BoardLogic& logic = *FindBoardLogic(row.board);
        SettingsRecord r = logic.NewRecord();
        logic.SetDefaultConfig(r);
        row.choose(r);
        testsupport::TempDir dir;
        MakeLink(dir, std::string(row.name) + ".v", row.link);
        const std::vector<std::string> before = Contents(dir.Folder());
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
        EXPECT_EQ(Contents(dir.Folder()), before) << what;
    }
}

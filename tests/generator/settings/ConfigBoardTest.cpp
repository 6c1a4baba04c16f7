/*
 * Checks the board-level pieces reached through TConfigBoard. Boards without clock chips add no
 * .qsf text, structural code or files. The Forvik record has its own 416-byte layout and refuses
 * another board's default.cfg. The static ExportResource finds a resource name without regard to
 * case and creates at most one missing folder level. On an unknown name, a deeper path or a
 * failing write, it leaves any existing file as it was and shows no message box.
 */
#include "boards/latest/dunmir/ConfigDunmir.h"
#include "boards/latest/forvik/ConfigForvik.h"
#include "settings/ConfigBase.h"

#include "platform/FileWrite.h"
#include "platform/testing/ScriptedPlatform.h"
#include "support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>

using platform::testing::ScriptedPlatform;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(ConfigBoard, DunmirAndForvikAddNothingToTheProject) {
    ScriptedPlatform seam;
    TempDir dir;
    TConfigDunmir dunmir;
    TConfigForvik forvik;
    // Both boards are called through the TConfigBoard base pointer, so the empty results come
    // through that interface.
    for (TConfigBoard* board : {static_cast<TConfigBoard*>(&dunmir), static_cast<TConfigBoard*>(&forvik)}) {
        EXPECT_EQ(board->GetQsfAssignments(), "");
        EXPECT_EQ(board->GetStructuralCode(), "");
        EXPECT_TRUE(board->ExportVerilogModules(dir.Folder()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(ConfigBoard, ForvikRecord) {
    ScriptedPlatform seam;
    TempDir dir;
    seam.SetProgramFolder(dir.Folder());
    TConfigBase<TConfigForvik::FORVIK_CONFIG> forvik;
    EXPECT_EQ(forvik.Config.size(), 416u);
    forvik.Config.SetHead(32);
    forvik.Config.SetU8(TConfigForvik::FORVIK_CONFIG::bVideoIn, 1);
    ASSERT_TRUE(forvik.SaveDefaultConfig());
    std::string file = ReadFile(dir.File("default.cfg"));
    ASSERT_EQ(file.size(), 416u);
    // The head holds board id 32 (0x20) in the first bytes and the record size 416 (0x1A0) in
    // bytes 4 to 7.
    EXPECT_EQ(file.substr(0, 8), std::string("\x20\x00\x00\x00\xA0\x01\x00\x00", 8));
    // The byte set through bVideoIn lands at file offset 143.
    EXPECT_EQ(file[143], 1);

    // Board 30's 272-byte default.cfg does not fit board 32.
    TConfigBase<TConfigDunmir::BOARD_CONFIG> dunmir;
    ASSERT_TRUE(dunmir.SaveDefaultConfig());
    TConfigBase<TConfigForvik::FORVIK_CONFIG> other;
    EXPECT_FALSE(other.LoadDefaultConfig());
    EXPECT_EQ(other.Config, TConfigForvik::FORVIK_CONFIG{});
}

TEST(ConfigBoard, ExportResourceWritesTheResourceFoundWithoutRegardToCase) {
    ScriptedPlatform seam;
    TempDir dir;
    seam.SetResource("CALVEX_CDCM6208_CONFIG_VERILOG", "module cdcm;\r\nendmodule\r\n");
    WriteFile(dir.File("old.v"), "old");
    // One missing folder level is created.
    EXPECT_TRUE(TConfigBoard::ExportResource(dir.File("old.v"), "calvex_cdcm6208_config_verilog"));
    // The missing ip folder is one level deep, so it is created.
    EXPECT_TRUE(TConfigBoard::ExportResource(dir.File("ip/new.v"), "CALVEX_CDCM6208_config_verilog"));
    EXPECT_EQ(ReadFile(dir.File("old.v")), "module cdcm;\r\nendmodule\r\n");
    EXPECT_EQ(ReadFile(dir.File("ip/new.v")), "module cdcm;\r\nendmodule\r\n");
    EXPECT_TRUE(seam.Boxes().empty());
}

TEST(ConfigBoard, ExportResourceFailures) {
    ScriptedPlatform seam;
    TempDir dir;
    seam.SetResource("KNOWN", "bytes");
    WriteFile(dir.File("old.v"), "old");
    // An unknown resource deletes nothing.
    EXPECT_FALSE(TConfigBoard::ExportResource(dir.File("old.v"), "UNKNOWN"));
    EXPECT_EQ(ReadFile(dir.File("old.v")), "old");
    // Only one folder level is created.
    EXPECT_FALSE(TConfigBoard::ExportResource(dir.File("a/b/new.v"), "KNOWN"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a" / "b"));
    // A write that fails (a full disk) leaves the previous file as it was.
    platform::WriteFunction previous =
        platform::SetWriteFunction([](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        });
    EXPECT_FALSE(TConfigBoard::ExportResource(dir.File("old.v"), "KNOWN"));
    // The real write function goes back in at once, so later calls and tests write normally.
    platform::SetWriteFunction(previous);
    EXPECT_EQ(ReadFile(dir.File("old.v")), "old");
    // A single entry in the folder means the failed export left no partial or temporary file
    // beside old.v.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_TRUE(seam.Boxes().empty());
}

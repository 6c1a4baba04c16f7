/*
 * Checks TConfigBase over plain ConfigRecord sizes. A fresh object holds a default-constructed
 * record and an empty LastFolder, and SaveConfigFile and LoadConfigFile move exactly the record's
 * bytes. LoadDefaultConfig accepts default.cfg only when its length equals the record's, whatever
 * board wrote it. The last test follows the remembered folder and proposed name that the settings
 * dialogs share with ChooseProjectFile.
 */
#include "settings/ConfigBase.h"
#include "boards/latest/dunmir/ConfigDunmir.h"

#include "model/ConnectorType.h"

#include "platform/testing/ScriptedPlatform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using platform::testing::ScriptedPlatform;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {
using GLAVIN_CONFIG = ConfigRecord<272>;
using XYLMAR_CONFIG = ConfigRecord<404>;
} // namespace

TEST(ConfigBase, StartsEmpty) {
    TConfigBase<XYLMAR_CONFIG> s;
    EXPECT_EQ(s.Config, XYLMAR_CONFIG{});
    EXPECT_EQ(s.LastFolder, "");
}

// A 405-byte file, one byte longer than the record, is refused without a message box and without
// touching the loaded record.
TEST(ConfigBase, LoadAndSaveTheGivenRecord) {
    ScriptedPlatform seam;
    TempDir dir;
    TConfigBase<XYLMAR_CONFIG> s;
    s.Config.SetHead(24);
    s.Config.SetProjectName("XYLMAR");
    ASSERT_TRUE(s.SaveConfigFile(s.Config, dir.File("x.cfg")));
    EXPECT_EQ(ReadFile(dir.File("x.cfg")).size(), 404u);

    TConfigBase<XYLMAR_CONFIG> t;
    ASSERT_TRUE(t.LoadConfigFile(t.Config, dir.File("x.cfg")));
    EXPECT_EQ(t.Config, s.Config);
    WriteFile(dir.File("y.cfg"), std::string(405, 'y'));
    EXPECT_FALSE(t.LoadConfigFile(t.Config, dir.File("y.cfg")));
    EXPECT_EQ(t.Config, s.Config);
    EXPECT_TRUE(seam.Boxes().empty());
}

// Only the length decides whether default.cfg is taken. The 272-byte record named GLAVIN takes the
// bytes Dunmir saved under board id 30, while the 404-byte record refuses them.
TEST(ConfigBase, RecordsOfEqualSizeShareDefaultCfg) {
    ScriptedPlatform seam;
    TempDir dir;
    seam.SetProgramFolder(dir.Folder());
    TConfigBase<TConfigDunmir::BOARD_CONFIG> dunmir;
    dunmir.Config.SetHead(30);
    dunmir.Config.SetProjectName("DUNMIR");
    ASSERT_TRUE(dunmir.SaveDefaultConfig());

    TConfigBase<GLAVIN_CONFIG> glavin;
    ASSERT_TRUE(glavin.LoadDefaultConfig());
    EXPECT_EQ(ReadFile(dir.File("default.cfg")),
              std::string(reinterpret_cast<const char*>(glavin.Config.data()), 272));
    TConfigBase<XYLMAR_CONFIG> xylmar;
    EXPECT_FALSE(xylmar.LoadDefaultConfig());
}

// ChooseProjectFile opens in the program folder plus "CodeGenerated/<board>/<project>/". The first
// Save As proposes an empty name because nothing was chosen yet.
TEST(ConfigBase, DialogsAndProjectFolder) {
    ScriptedPlatform seam;
    TempDir dir;
    seam.SetProgramFolder(dir.Folder());
    TConfigBase<XYLMAR_CONFIG> s;
    s.LastFolder = dir.Folder();
    seam.AnswerFile(dir.File("saved.cfg"));
    ASSERT_TRUE(s.SaveConfigAs());
    EXPECT_EQ(seam.FileDialogs().back().request.fileName, "");
    seam.AnswerFile(dir.File("saved.cfg"));
    EXPECT_TRUE(s.LoadConfigFrom());

    seam.CancelFile();
    EXPECT_EQ(s.ChooseProjectFile("XYLMAR", "blink"), "");
    EXPECT_EQ(seam.FileDialogs().back().request.initialDir, dir.Folder() + "CodeGenerated/XYLMAR/blink/");
    // Save Setting shares the project file's dialog, and proposes what that dialog proposed last.
    seam.CancelFile();
    EXPECT_FALSE(s.SaveConfigAs());
    EXPECT_EQ(seam.FileDialogs().back().request.fileName, "blink.qpf");
}

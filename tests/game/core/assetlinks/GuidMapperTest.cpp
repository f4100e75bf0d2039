/*
 * Checks the path helpers and the table that turns GUIDs into asset paths. The table is static, so
 * all tests in the process share it: the first lookup or a direct Parse() fills it from the
 * project's GUID file, and it stays until Reset() or the end of an application. The fixture resets
 * it around each test, and a test has to write its file before its first lookup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/assetlinks/PathUtils.h"
#include "support/ProjectFolder.h"
#include "support/TempFolder.h"

using Quorvin::GuidMapper;
using Quorvin::PathUtils;

namespace {
// Both have exactly 32 hex digits, the length the parser demands; in the file the path follows
// with no separator.
constexpr const char* kA = "0123456789abcdef0123456789abcdef";
constexpr const char* kB = "fedcba9876543210fedcba9876543210";

class GuidMapperTest : public ::testing::Test {
protected:
    void SetUp() override { GuidMapper::Reset(); }
    void TearDown() override { GuidMapper::Reset(); }
    void Write(const std::string& text) { project.WriteGuids(text); }

    test::ProjectFolder project;
};
}  // namespace

TEST(PathUtils, RemovePathExtension) {
    // The results follow one rule: cut at the last dot that is neither the first nor the last
    // character. Without such a dot the result is empty, not the unchanged input.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Assets/UI/Menu.prefab", "Assets/UI/Menu"},
        {"a.b.c", "a.b"},
        {"Assets/Folder.v2/File", "Assets/Folder"},  // a dot in a folder name cuts there
        {"NoDotAtAll", ""},
        {".hidden", ""},  // a dot only at index 0
        {"a.", ""},       // the last character is not looked at
        {"ab.", ""},
        {"a.b", "a"},
        {"x", ""},
        {"", ""},
        {"Menu.prefab\r", "Menu"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathUtils::RemovePathExtension(c.text), c.expected) << c.text;
}

TEST(PathUtils, DirectoriesAreCreatedAndDeletedWithTheirMetaFile) {
    const test::TempFolder temp("qb-pathutils");
    const auto root = temp / "dir";
    PathUtils::CheckDirectory((root / "a" / "b").string());
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    std::ofstream(root / "a" / "b" / "f.txt") << "x";
    // The meta file lies beside the folder, not in it, so removing the tree alone would leave it
    // behind.
    std::ofstream(root.string() + ".meta") << "meta";
    // A read-only file must not stop the deletion. On Windows that attribute can block removal; on
    // POSIX the folder's permissions decide.
    std::filesystem::permissions(root / "a" / "b" / "f.txt", std::filesystem::perms::owner_read);
    PathUtils::DeleteDirectory(root.string());
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_FALSE(std::filesystem::exists(root.string() + ".meta"));
}

TEST_F(GuidMapperTest, ReadsGuidThenPathPerLineOnce) {
    // The empty line between the entries must not end the reading, or the second GUID would be
    // lost.
    Write(std::string(kA) + "Assets/Resources/UI/MenuScreen.prefab\n\n" + kB + "Assets/Pictures/Back.png\n");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kA), "Assets/Resources/UI/MenuScreen.prefab");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kB), "Assets/Pictures/Back.png");
    EXPECT_EQ(GuidMapper::GuidToAssetPath("00000000000000000000000000000000"), "");
    // Read once: later changes to the file are not seen.
    Write(std::string(kA) + "Other\n");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kA), "Assets/Resources/UI/MenuScreen.prefab");
}

TEST_F(GuidMapperTest, MalformedLinesAreSkippedWithALogLine) {
    engine::LogCapture log;
    // Five lines: too short, not hex, a valid entry ending in \r\n, the same GUID again, and a
    // valid entry without a final newline. Two GUIDs remain, and the first path of the repeated
    // one wins.
    Write(std::string("short\n") + "zz23456789abcdef0123456789abcdefAssets/Bad.png\n" + kA +
          "Assets/First.png\r\n" + kA + "Assets/Second.png\n" + kB + "Assets/Good.png");
    GuidMapper::Parse();
    EXPECT_EQ(GuidMapper::GuidMap().size(), 2u);
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kA), "Assets/First.png");  // a two-character line end is cut
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kB), "Assets/Good.png");
    EXPECT_TRUE(log.Contains("line 1: expected 32 hex digits"));
    EXPECT_TRUE(log.Contains("line 2: expected 32 hex digits"));
    EXPECT_TRUE(log.Contains("line 4: GUID " + std::string(kA) + " is listed twice"));
}

TEST_F(GuidMapperTest, MissingFileIsLoggedOnceAndEveryLookupIsEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kA), "");
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kB), "");
    // A failed read also counts as parsed, which is why the second lookup neither tries again nor
    // logs again.
    EXPECT_TRUE(GuidMapper::IsParsed());
    EXPECT_EQ(log.Count("GuidMapper.Error can't find file : "), 1);
}

TEST_F(GuidMapperTest, TheMapBelongsToOneApplication) {
    Write(std::string(kA) + "Assets/One.png\n");
    {
        // When this application goes out of scope the table goes with it, so the second one reads
        // the rewritten file.
        engine::Application app;
        EXPECT_EQ(GuidMapper::GuidToAssetPath(kA), "Assets/One.png");
    }
    EXPECT_FALSE(GuidMapper::IsParsed());
    Write(std::string(kA) + "Assets/Two.png\n");
    engine::Application app;
    EXPECT_EQ(GuidMapper::GuidToAssetPath(kA), "Assets/Two.png");
}

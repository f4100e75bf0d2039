/*
 * Checks the text map that ties GUIDs to project paths, in both directions. Scan collects the
 * assets of a folder and Format turns them into lines; Parse reads such lines back, and Resources
 * uses a map file to find an asset by GUID. The same output is then expected from the command-line
 * tool and from the map the build has packaged. AssetPaths keeps its project and raw folders as
 * global state, so tests that depend on them set them first.
 */
#include "engine/assets/GuidIndex.h"

#include "AssetTestSupport.h"
#include "engine/data/JsonFile.h"

#include <cstdlib>

using engine::GuidIndex;
using nlohmann::json;
using namespace assettest;

TEST_F(AssetsTest, GuidMapListsEveryAssetWithItsProjectPath) {
    Write("Resources/Prefabs/Enemy.prefab.json",
          json{{"$guid", "0123456789abcdef0123456789abcdef"}, {"root", json::object()}});
    Write("Resources/Config/Game.asset.json",
          json{{"$guid", "fedcba9876543210fedcba9876543210"}, {"$type", "Settings"}});
    Write("Scenes/Main.scene.json",
          json{{"$guid", "cccccccccccccccccccccccccccccccc"}, {"roots", json::array()}});
    // A picture cannot hold a GUID itself, so its sidecar supplies one. The contents do not
    // matter, as the scan never complains about them.
    WriteText("Resources/UI/Back.png", "not really a picture");
    Write("Resources/UI/Back.png.meta.json", json{{"$guid", "ABCDEFABCDEFABCDEFABCDEFABCDEFAB"}});
    Write("Resources/UI/Orphan.png.meta.json", json{{"$guid", "dddddddddddddddddddddddddddddddd"}});
    Write("Resources/Config/NoGuid.asset.json", json{{"$type", "Settings"}});
    // Repeats the GUID of Game.asset.json. Game comes first in path order and keeps it, and Twin
    // is left out with a log line.
    Write("Resources/Config/Twin.asset.json",
          json{{"$guid", "fedcba9876543210fedcba9876543210"}, {"$type", "Settings"}});
    Write("Resources/Config/Short.asset.json", json{{"$guid", "1234"}, {"$type", "Settings"}});

    engine::LogCapture log;
    const std::string map = GuidIndex::Format(GuidIndex::Scan(root / "assets"));
    // Lines are in path order with no separator, since a GUID always fills the first 32
    // characters. The .json ending is dropped from assets, a picture keeps its own extension, and
    // the letter case of a GUID is kept. NoGuid has no line.
    EXPECT_EQ(map,
              "fedcba9876543210fedcba9876543210assets/Resources/Config/Game.asset\n"
              "0123456789abcdef0123456789abcdefassets/Resources/Prefabs/Enemy.prefab\n"
              "ABCDEFABCDEFABCDEFABCDEFABCDEFABassets/Resources/UI/Back.png\n"
              "ccccccccccccccccccccccccccccccccassets/Scenes/Main.scene\n");
    EXPECT_TRUE(log.Contains("Twin.asset.json' repeats GUID fedcba9876543210fedcba9876543210"));
    EXPECT_TRUE(log.Contains("Short.asset.json': \"$guid\" must be 32 hex digits"));
    EXPECT_TRUE(log.Contains("Orphan.png.meta.json' describes a file that does not exist"));

    // The map's paths lead back to the files, and the store resolves GUIDs through it (this GUID
    // is only in the map, not in the file, so nothing else could find it).
    std::ofstream(root / "raw" / "guids")
        << map << "99999999999999999999999999999999assets/Resources/Config/NoGuid.asset\n";
    // The map file is complete by now, because the temporary stream above closed at the end of its
    // statement. The folder must be set before the load that needs the map.
    engine::AssetPaths::SetRawFilesFolder(root / "raw");
    Write("Resources/Config/Linker.asset.json",
          json{{"$type", "Settings"},
               {"_next", json::array({{{"$guid", "99999999999999999999999999999999"}}})}});
    auto* linker = engine::Resources::Load<Settings>("Config/Linker");
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->_next.at(0).Get(), engine::Resources::Load<Settings>("Config/NoGuid"));
    auto parsed = GuidIndex::Parse(map, "guids");
    // Takes the path from the map and puts back the .json that Format left out; the picture below
    // needs nothing added.
    EXPECT_EQ(engine::AssetPaths::FileOfProjectPath(parsed["0123456789abcdef0123456789abcdef"]),
              root / "assets" / "Resources" / "Prefabs" / "Enemy.prefab.json");
    EXPECT_EQ(engine::AssetPaths::FileOfProjectPath(parsed["ABCDEFABCDEFABCDEFABCDEFABCDEFAB"]),
              root / "assets" / "Resources" / "UI" / "Back.png");
}

// The tool the build runs writes exactly that map for a project folder.
TEST_F(AssetsTest, TheGuidsToolWritesTheMapOfTheFolder) {
    Write("Resources/Prefabs/Enemy.prefab.json",
          json{{"$guid", "0123456789abcdef0123456789abcdef"}, {"root", json::object()}});
    // The first letter of this folder name is Cyrillic, so the path must pass through the tool's
    // arguments and output unchanged.
    Write("Resources/Сurrencies/Main.asset.json",
          json{{"$guid", "fedcba9876543210fedcba9876543210"}, {"$type", "Settings"}});
    const auto tool =
        std::filesystem::path(QB_BUILD_ASSETS_DIR).parent_path() / "tools" / "guids" / "qb_guids";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
    const auto out = root / "raw" / "guids";
    // The quotes keep paths with spaces whole in the shell. The tool takes the assets folder first
    // and the file to write second.
    const std::string command =
        "'" + tool.string() + "' '" + (root / "assets").string() + "' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string written;
    ASSERT_TRUE(engine::JsonFile::ReadText(out, written));
    EXPECT_EQ(written,
              "0123456789abcdef0123456789abcdefassets/Resources/Prefabs/Enemy.prefab\n"
              "fedcba9876543210fedcba9876543210assets/Resources/Сurrencies/Main.asset\n");
}

TEST(GuidIndex, MalformedLinesOfTheMapAreSkippedWithALogLine) {
    const std::string text =
        "0123456789abcdef0123456789abcdefassets/Resources/A.prefab\r\n"
        "\n"
        "tooshort\n"
        "zz23456789abcdef0123456789abcdefassets/Resources/B.prefab\n"
        "0123456789abcdef0123456789abcdefassets/Resources/C.prefab\n"
        "0123456789abcdef0123456789abcdef\n"
        "ffffffffffffffffffffffffffffffffassets/Resources/D.asset";
    engine::LogCapture log;
    auto map = GuidIndex::Parse(text, "guids");
    // The size is checked before the lookups, because operator[] on a standard map adds an entry
    // for a missing key.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map["0123456789abcdef0123456789abcdef"],
              "assets/Resources/A.prefab");  // first line wins, no '\r'
    EXPECT_EQ(map["ffffffffffffffffffffffffffffffff"], "assets/Resources/D.asset");
    EXPECT_TRUE(log.Contains("line 3"));
    EXPECT_TRUE(log.Contains("line 4"));
    EXPECT_TRUE(log.Contains("line 5: GUID 0123456789abcdef0123456789abcdef is listed twice"));
    EXPECT_TRUE(log.Contains("line 6"));
}

TEST(GuidIndex, NewGuidsAreWellFormedAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string g = GuidIndex::NewGuid();
        EXPECT_TRUE(GuidIndex::IsValidGuid(g)) << g;
        seen.insert(g);
    }
    // A set drops duplicates, so one repeated GUID would leave fewer than 100.
    EXPECT_EQ(seen.size(), 100u);
}

// The build writes the packaged map from the project's own assets; it must match them now.
TEST(GuidIndex, ThePackagedMapMatchesTheAssets) {
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    std::string packaged;
    ASSERT_TRUE(engine::JsonFile::ReadText(std::filesystem::path(QB_BUILD_ASSETS_DIR) / "guids", packaged))
        << "the build did not write assets/guids";
    // Compares against a fresh scan, so adding, moving or renaming an asset with a GUID fails here
    // until the build writes the map again.
    EXPECT_EQ(packaged, GuidIndex::Format(GuidIndex::Scan(QB_ASSETS_DIR)));
}

TEST(AssetPaths, NamesAndProjectPaths) {
    engine::AssetPaths::SetProjectFolder("/p/assets");
    struct Case {
        const char* file;
        engine::AssetKind kind;
        const char* name;
        const char* projectPath;
    };
    // Kind and name depend on the whole compound ending: Menu.prefab.json becomes "Menu", while a
    // .meta.json file or a plain .json is no asset and loses only its last extension.
    const Case cases[] = {
        {"/p/assets/Resources/UI/Menu.prefab.json", engine::AssetKind::Template, "Menu",
         "assets/Resources/UI/Menu.prefab"},
        {"/p/assets/Resources/Game.asset.json", engine::AssetKind::DataAsset, "Game",
         "assets/Resources/Game.asset"},
        {"/p/assets/Scenes/Main.scene.json", engine::AssetKind::Scene, "Main", "assets/Scenes/Main.scene"},
        {"/p/assets/Resources/Back.png", engine::AssetKind::Other, "Back", "assets/Resources/Back.png"},
        {"/p/assets/Resources/Back.png.meta.json", engine::AssetKind::None, "Back.png.meta",
         "assets/Resources/Back.png.meta.json"},
        {"/p/assets/SceneList.json", engine::AssetKind::None, "SceneList", "assets/SceneList.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(engine::AssetPaths::KindOf(c.file), c.kind);
        EXPECT_EQ(engine::AssetPaths::AssetNameOf(c.file), c.name);
        EXPECT_EQ(engine::AssetPaths::ProjectPathOf(c.file), c.projectPath);
        // Only assets are mapped back to a file, as the others keep .json in their project path.
        if (c.kind != engine::AssetKind::None) {
            EXPECT_EQ(engine::AssetPaths::FileOfProjectPath(c.projectPath), std::filesystem::path(c.file));
        }
    }
    // Puts the global project folder back to the real assets for tests that run later in this
    // process.
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
}

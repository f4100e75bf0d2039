#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Application.h"
#include "game/GameTypes.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/startup/GameManager.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/StatisticsManager.h"
#include "support/ProjectFolder.h"
#include "support/TempDataFolder.h"

using engine::Application;
using engine::ScriptableObject;
using nlohmann::json;
using Quorvin::CommonLevelsManager;
using Quorvin::StatisticsManager;

namespace {

constexpr const char* kArena = "a0000000000000000000000000000001";
constexpr const char* kBonus = "a0000000000000000000000000000002";
constexpr const char* kBroken = "a0000000000000000000000000000003";

// Levels are named after the location and their place in it, such as tut_0 or loop_2. Several
// levels share one template, so a test has to tell them apart by these names. The colour is the
// one the first test expects to find as ambient light.
Quorvin::CommonLocationInfo Location(const std::string& name, std::vector<const char*> guids) {
    Quorvin::CommonLocationInfo l;
    l.LocationName = name;
    l.EnvironmentColor = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    int i = 0;
    for (const char* guid : guids) {
        Quorvin::CommonLevelInfo level;
        level.Name = name + "_" + std::to_string(i++);
        level.LevelPrefabAsset->AssetGuid = guid;
        l.LevelInfos.push_back(level);
    }
    return l;
}

// A project with two level templates, a locations settings asset of one tutorial location of 2
// levels and one looping location of 3, and the analytics stand-in receiving the game's events.
struct LevelsFixture : ::testing::Test {
    // The templates and the guid list are on disk before the game manager initialises and before
    // any level is created. The guid mapping is static, so it is cleared here and again in
    // TearDown to keep one test's paths out of the next.
    void SetUp() override {
        Quorvin::RegisterGameTypes();
        Quorvin::GuidMapper::Reset();
        project.Write(
            "Resources/Levels/Arena.prefab.json",
            {{"$guid", kArena},
             {"root", {{"$id", 1}, {"name", "Arena"}, {"components", {{{"$type", "CommonLevel"}}}}}}});
        project.Write("Resources/Levels/BonusArena.prefab.json",
                      {{"$guid", kBonus},
                       {"root",
                        {{"$id", 1},
                         {"name", "BonusArena"},
                         {"components", {{{"$type", "CommonLevel"}, {"_levelType", "Bonus"}}}}}}});
        // This template has a root object but no level component, which is what makes a creation
        // from it fail.
        project.Write("Resources/Levels/Broken.prefab.json",
                      {{"$guid", kBroken}, {"root", {{"$id", 1}, {"name", "Broken"}}}});
        project.Write("Resources/Prefabs/GameContainer.prefab.json",
                      {{"root", {{"$id", 1}, {"components", {{{"$type", "LocalGameContainer"}}}}}}});
        // Each line of the list is a guid followed directly by its asset path, with no separator
        // between them.
        project.WriteGuids(std::string(kArena) + "assets/Resources/Levels/Arena.prefab\n" + kBonus +
                           "assets/Resources/Levels/BonusArena.prefab\n" + kBroken +
                           "assets/Resources/Levels/Broken.prefab\n");
        engine::DeviceOptions options;
        devices = &engine::devices::Install(app, options);
        game = engine::GameObject::Create("GameManager")->AddComponent<Quorvin::GameManager>();
        game->CreateInitializeEntity();
        settings = ScriptableObject::CreateInstance<Quorvin::CommonLocationsSettings>();
        settings->_tutorialLocationInfos.push_back(Location("tut", {kArena, kArena}));
        settings->_locationInfos.push_back(Location("loop", {kArena, kBonus, kArena}));
        game->AddGameConfig(settings);
        auto* config = ScriptableObject::CreateInstance<Quorvin::AnalyticsConfig>();
        config->AvailableAnalytics = {
            ScriptableObject::CreateInstance<Quorvin::AppmetricaAnalyticsSettings>()};
        game->AddGameConfig(config);
    }
    void TearDown() override { Quorvin::GuidMapper::Reset(); }

    CommonLevelsManager& Levels() { return *CommonLevelsManager::Instance(); }
    // Creation is a task that advances with the frames, and two frames are enough to complete it
    // here. The result is read after completion is confirmed, so an unfinished task gives false as
    // well as a test failure. A null info leaves the choice of level to the manager.
    bool Create(std::shared_ptr<Quorvin::CommonCreateLevelInfo> info = nullptr) {
        engine::Task<bool> t = Levels().CreateLevel(std::move(info));
        app.RunFrames(2);
        EXPECT_TRUE(t.IsCompleted());
        return t.IsCompleted() && t.Result();
    }
    // Creates, initializes, starts and finishes one level after `seconds` of play.
    void Play(bool win, int frames = 60) {
        // A failed assertion in a helper returns from the helper alone, so the calling test goes
        // on after it.
        ASSERT_TRUE(Create());
        Levels().CurrentLevel()->Initialize();
        Levels().StartLevel();
        // The length of play is given in frames, at 60 to a second: the default is one second and
        // 150 frames are 2.5 s.
        app.RunFrames(frames);
        Levels().CurrentLevel()->FinishLevel(win);
    }
    // Returns copies of all events of that name since the test began, in the order they are held.
    // A test that plays several levels has to look at the last one.
    std::vector<engine::AnalyticsEventRecord> Events(const std::string& name) {
        std::vector<engine::AnalyticsEventRecord> out;
        for (const auto& e : devices->StandInAppAnalytics().Events())
            if (e.name == name) out.push_back(e);
        return out;
    }

    // Members are destroyed in reverse order, so the application goes first, while the project and
    // data folders it works with still exist.
    test::TempDataFolder data;
    test::ProjectFolder project;
    Application app;
    engine::DeviceServices* devices = nullptr;
    Quorvin::GameManager* game = nullptr;
    Quorvin::CommonLocationsSettings* settings = nullptr;
};

}  // namespace

TEST_F(LevelsFixture, FirstCreationMakesTheFirstTutorialLevel) {
    ASSERT_TRUE(Create());
    Quorvin::CommonLevel* level = Levels().CurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelIndex, 0);
    const Quorvin::CurrentLevelAnalyticsInfo r = Levels().CurrentLevelAnalytics();
    EXPECT_EQ(r.LevelNumber, 1);
    // The count is already 1 before the level starts, because it goes up with the creation and not
    // with the start.
    EXPECT_EQ(r.LevelCount, 1);
    EXPECT_EQ(r.LevelLoop, 1);
    // The analytics name comes from the template, in lower case, and not from the level's own
    // name, tut_0.
    EXPECT_EQ(r.LevelName, "arena");
    EXPECT_EQ(r.LevelType, "normal");
    EXPECT_EQ(StatisticsManager::Instance()->LastLevelAnalyticsInfo(), r);
    EXPECT_EQ(level->CurrentState(), Quorvin::CommonLevelState::Initialized);  // All includes initialisation
    EXPECT_EQ(engine::RenderSettings::AmbientLight(), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    // The scene locator reaches the level through the manager.
    EXPECT_EQ(Quorvin::GameContainer::Instance()->GetCurrentLevelAnalyticsInfo(), r);
}

TEST_F(LevelsFixture, StartAndFinishSendTheirOrderedParametersAndFlush) {
    // The count is taken after the fixture's set-up, so flushes made there do not enter the
    // comparison below.
    const int flushes = devices->StandInAppAnalytics().FlushCount();
    Play(true, 150);  // 2.5 s
    auto starts = Events("level_start");
    auto finishes = Events("level_finish");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(finishes.size(), 1u);
    // The whole text is compared, so a change in the order of the parameters fails here as much as
    // a changed value does.
    EXPECT_EQ(
        starts[0].params.dump(),
        R"({"level_number":1,"level_name":"arena","level_count":1,"level_diff":"normal","level_loop":1,)"
        R"("level_random":false,"level_type":"normal","game_mode":"classic"})");
    // Progress is a percentage sent as text, while the time is a number of whole seconds with the
    // fraction dropped: 2.5 becomes 2.
    EXPECT_EQ(
        finishes[0].params.dump(),
        R"({"level_number":1,"level_name":"arena","level_count":1,"level_diff":"normal","level_loop":1,)"
        R"("level_random":false,"level_type":"normal","game_mode":"classic","progress":"100","time":2,)"
        R"("result":"win"})");
    // One flush follows the start event and one the finish event.
    EXPECT_EQ(devices->StandInAppAnalytics().FlushCount(), flushes + 2);
    StatisticsManager& stats = *StatisticsManager::Instance();
    EXPECT_EQ(stats.StartedLevelsCount(), 1);
    EXPECT_EQ(stats.CompletedLevelsCount(), 1);
    EXPECT_EQ(stats.CurrentLocationLevelIndex(), 1);
    EXPECT_TRUE(stats.IsLevelComplete("tut_0"));
    EXPECT_EQ(Levels().CompleteLevelTime, 2);
}

TEST_F(LevelsFixture, ALossMakesTheSameLevelAgain) {
    Play(false);
    StatisticsManager& stats = *StatisticsManager::Instance();
    EXPECT_EQ(stats.CompletedLevelsCount(), 0);
    EXPECT_EQ(stats.CurrentLocationLevelIndex(), 0);
    EXPECT_EQ(Events("level_finish")[0].params["result"], "lose");
    EXPECT_EQ(Events("level_finish")[0].params["progress"], "0");
    ASSERT_TRUE(Create());
    EXPECT_EQ(Levels().CurrentLevelInfo->Name, "tut_0");
    // The repeated level keeps its place, yet the level count rises to 2 because each attempt is a
    // creation of its own.
    EXPECT_EQ(Levels().CurrentLevelAnalytics().LevelCount, 2);
}

TEST_F(LevelsFixture, WinsWalkTheLocationsAndCountLoops) {
    // Two wins use up the tutorial location and the other six make two passes of the three looping
    // levels. The ninth level therefore opens the third pass.
    for (int i = 0; i < 8; ++i)
        Play(true, 2);
    ASSERT_TRUE(Create());
    const Quorvin::CurrentLevelAnalyticsInfo r = Levels().CurrentLevelAnalytics();
    EXPECT_EQ(r.LevelLoop, 3);  // floor((8 - 2) / 3) + 1
    EXPECT_EQ(r.LevelNumber, 9);
    EXPECT_EQ(Levels().CurrentLocationInfo->LocationName, "loop");
}

TEST_F(LevelsFixture, BonusLevelsCountApartOnlyWhenAsked) {
    StatisticsManager& stats = *StatisticsManager::Instance();
    // The counters and the position are saved values that outlast a level, so each pass sets them
    // again by hand. Location index 1 is the looping location, since index 0 is the single
    // tutorial one.
    for (bool apart : {true, false}) {
        settings->_useAnotherCounterForBonusLevel = apart;
        stats.SetCompletedLevelsCount(0);
        stats.SetCompletedBonusLevelsCount(0);
        stats.SetCurrentLocationIndex(1);
        stats.SetCurrentLocationLevelIndex(1);  // the bonus arena of the looping location
        Play(true, 2);
        EXPECT_EQ(Events("level_finish").back().params["level_type"], "bonus");
        EXPECT_EQ(stats.CompletedBonusLevelsCount(), apart ? 1 : 0);
        EXPECT_EQ(stats.CompletedLevelsCount(), apart ? 0 : 1);
        // The position moves on to the next level whichever counter took the win.
        EXPECT_EQ(stats.CurrentLocationLevelIndex(), 2);
    }
}

TEST_F(LevelsFixture, ALevelRunningAtAPauseIsReportedAsLeftByTheNextRun) {
    ASSERT_TRUE(Create());
    app.Pause(true);  // in the menu: nothing is written
    app.Pause(false);
    // A time of -1 means that no interrupted level is waiting to be reported.
    EXPECT_EQ(StatisticsManager::Instance()->LastStartedLevelInfo().Time, -1);
    Levels().StartLevel();
    app.RunFrames(2268);  // 37.8 s
    app.Pause(true);
    // The pause stores the play time in whole seconds, so 37.8 is kept as 37. This record is what
    // the next creation finds.
    EXPECT_EQ(StatisticsManager::Instance()->LastStartedLevelInfo().Time, 37);

    // The next run: a new creation reports the interrupted level once.
    ASSERT_TRUE(Create());
    auto finishes = Events("level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].params["result"], "leave");
    EXPECT_EQ(finishes[0].params["time"], 37);
    EXPECT_EQ(finishes[0].params["progress"], "0");
    // The event carries the analytics of the interrupted level. It has to be built before the new
    // creation replaces them, which is why its count is one lower than the current one.
    EXPECT_EQ(finishes[0].params["level_count"], Levels().CurrentLevelAnalytics().LevelCount - 1);
    // The leave is also saved as the level's result: no progress, not completed, 37 seconds.
    EXPECT_EQ(StatisticsManager::Instance()->ProgressForLevel("tut_0"),
              (Quorvin::CommonLevelSaveInfo{0, false, 37}));
    // Reporting uses up the stored record, so a further creation adds no second event.
    ASSERT_TRUE(Create());
    EXPECT_EQ(Events("level_finish").size(), 1u);
}

TEST_F(LevelsFixture, ACreationOfNoStepsStillReportsAPendingLeave) {
    ASSERT_TRUE(Create());
    // The record is written directly, standing for a level left after 12 seconds at half progress.
    // That half is sent as the text 50.
    StatisticsManager::Instance()->SetLastStartedLevelInfo({12, 0.5f});
    auto info = Quorvin::CommonCreateLevelInfo::Default();
    info->Config = Quorvin::CommonLevelCreateConfig::None;
    Quorvin::CommonLevel* before = Levels().CurrentLevel();
    ASSERT_TRUE(Create(info));
    // With no creation steps asked for, the current level stays the same object, and the call
    // still succeeds.
    EXPECT_EQ(Levels().CurrentLevel(), before);
    ASSERT_EQ(Events("level_finish").size(), 1u);
    EXPECT_EQ(Events("level_finish")[0].params["progress"], "50");
}

TEST_F(LevelsFixture, ATemplateWithoutALevelFailsTheCreationWithALogLine) {
    // The guid resolves to an existing template, so the failure comes from its missing level
    // component and not from a missing file. The log line names the level, which tells a
    // maintainer which entry to look at.
    settings->_tutorialLocationInfos[0].LevelInfos[0].LevelPrefabAsset->AssetGuid = kBroken;
    engine::LogCapture log;
    EXPECT_FALSE(Create());
    EXPECT_EQ(Levels().CurrentLevel(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tut_0"));
}

TEST_F(LevelsFixture, ReplaysTakeTheirIndexFromTheirNumberAndAdvanceNothing) {
    auto info = Quorvin::CommonCreateLevelInfo::Default();
    // These point into the lists held by the settings. Adding a location or level while the info
    // is in use could move the elements and leave the pointers dangling.
    info->LocationInfo = &settings->_locationInfos[0];
    info->LevelInfo = &settings->_locationInfos[0].LevelInfos[2];
    info->IsLevelReplay = true;
    ASSERT_TRUE(Create(info));
    // The chosen level is the third after two tutorial levels, so its number is 5 and its index 4.
    // The completed count is still 0 and would have given another index.
    EXPECT_EQ(Levels().CurrentLevel()->LevelIndex, 4);
    Levels().StartLevel();
    Levels().CurrentLevel()->FinishLevel(true);
    // The win of a replay leaves both the completed count and the saved position as they were.
    EXPECT_EQ(StatisticsManager::Instance()->CompletedLevelsCount(), 0);
    EXPECT_EQ(StatisticsManager::Instance()->CurrentLocationLevelIndex(), 0);
}

/*
 * Checks how a saved position or a plain index is turned into a location and a level, how a single
 * level runs through its states, and how results are stored. Tutorial locations come first and are
 * passed once, and the looping ones then repeat without end. Looking up the current location may
 * also move the saved position, so lookup and statistics are tested together. The last test starts
 * from an older save that holds a position but no results, and expects the results to be filled in
 * from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/GameTypes.h"
#include "game/core/startup/GameManager.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/CommonLocationsSettings.h"
#include "game/levels/StatisticsManager.h"
#include "support/TempDataFolder.h"

using engine::Application;
using engine::ScriptableObject;
using Quorvin::CommonLevel;
using Quorvin::CommonLevelSaveInfo;
using Quorvin::CommonLocationInfo;
using Quorvin::CommonLocationsSettings;
using Quorvin::StatisticsManager;

namespace {

// A name gives the place of a level, so L1_1 is the second level of the second looping location. A
// count of 0 makes the empty location that the skipping tests need.
CommonLocationInfo Location(const std::string& name, int levels) {
    CommonLocationInfo l;
    l.LocationName = name;
    for (int i = 0; i < levels; ++i) {
        Quorvin::CommonLevelInfo level;
        level.Name = name + "_" + std::to_string(i);
        l.LevelInfos.push_back(level);
    }
    return l;
}

// Each number is the count of levels in one location, so {3, 2} makes T0 with three levels and T1
// with two.
CommonLocationsSettings* Settings(std::vector<int> tutorials, std::vector<int> looping) {
    auto* s = ScriptableObject::CreateInstance<CommonLocationsSettings>();
    for (std::size_t i = 0; i < tutorials.size(); ++i)
        s->_tutorialLocationInfos.push_back(Location("T" + std::to_string(i), tutorials[i]));
    for (std::size_t i = 0; i < looping.size(); ++i)
        s->_locationInfos.push_back(Location("L" + std::to_string(i), looping[i]));
    return s;
}

struct LocationsFixture : ::testing::Test {
    void SetUp() override { Quorvin::RegisterGameTypes(); }
    test::TempDataFolder data;
    // Members are initialised in the order they are declared, so the data folder and the
    // application exist before the statistics are first asked for on the next line.
    Application app;
    StatisticsManager& stats = *StatisticsManager::Instance();
};

}  // namespace

TEST_F(LocationsFixture, IndexSpaceCountsAndNumbers) {
    CommonLocationsSettings* s = Settings({3, 2}, {4, 1});
    EXPECT_EQ(s->TutorialLevelsCount(), 5);
    EXPECT_EQ(s->LevelsCount(), 10);
    struct Case {
        int index;
        const char* name;
    };
    // Indices 0 and 1 are the tutorials. From 2 on, the rest is wrapped over the two looping
    // locations: 4 gives (4 - 2) mod 2 = 0, L0, and 7 gives 5 mod 2 = 1, L1.
    for (Case c : {Case{0, "T0"}, Case{1, "T1"}, Case{2, "L0"}, Case{3, "L1"}, Case{4, "L0"}, Case{7, "L1"}})
        EXPECT_EQ(s->LocationByIndex(c.index)->LocationName, c.name) << c.index;
    // Numbers start at 1 and run through the tutorials before the looping locations. The first
    // level of L0 is 5 + 1 = 6, the last of T1 is 3 + 2 = 5, and the one level of L1 is 5 + 4 + 1
    // = 10.
    EXPECT_EQ(s->LevelNumber(&s->_locationInfos[0], &s->_locationInfos[0].LevelInfos[0]), 6);
    EXPECT_EQ(s->LevelNumber(&s->_tutorialLocationInfos[1], &s->_tutorialLocationInfos[1].LevelInfos[1]), 5);
    EXPECT_EQ(s->LevelNumber(&s->_locationInfos[1], &s->_locationInfos[1].LevelInfos[0]), 10);
    EXPECT_TRUE(s->IsTutorialIndex(1));
    EXPECT_FALSE(s->IsTutorialIndex(2));
}

TEST_F(LocationsFixture, CurrentLocationMovesPastExhaustedAndEmptyLocations) {
    CommonLocationsSettings* s = Settings({3, 2}, {4, 0, 1});
    struct Case {
        int location, level;
        const char* name;
        int savedLocation, savedLevel;
    };
    const Case cases[] = {
        {0, 3, "T1", 1, 0},  // a finished tutorial location hands over to the next
        {4, 0, "L2", 4, 0},  // |4 - 2| mod 3 = 2
        {3, 0, "L2", 4, 0},  // the empty looping location is skipped, the level index stays 0
        {4, 1, "L0", 5, 0},  // the last looping location hands over to looping location 0
    };
    for (const Case& c : cases) {
        stats.SetCurrentLocationIndex(c.location);
        stats.SetCurrentLocationLevelIndex(c.level);
        // This lookup writes as well as reads: when it moves past a location, it saves the new
        // position. The saved location index is not wrapped, so the step from the last looping
        // location stores 5 and not 2.
        CommonLocationInfo* l = s->CurrentLocation();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->LocationName, c.name) << c.location << "," << c.level;
        EXPECT_EQ(stats.CurrentLocationIndex(), c.savedLocation);
        EXPECT_EQ(stats.CurrentLocationLevelIndex(), c.savedLevel);
    }
}

TEST_F(LocationsFixture, NoLoopingLevelEndsWithAnErrorInsteadOfAHang) {
    engine::LogCapture log;
    // Skipping empty locations would go round for ever here, as neither looping location has a
    // level to stop at.
    CommonLocationsSettings* s = Settings({1}, {0, 0});
    stats.SetCurrentLocationIndex(1);
    EXPECT_EQ(s->CurrentLocation(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no looping location has a level"));
    // Index 5 lies past the tutorials and there is no looping location to wrap it over, so the
    // answer is null.
    EXPECT_EQ(Settings({2}, {})->LocationByIndex(5), nullptr);
}

TEST_F(LocationsFixture, LevelByIndexWrapsTheAbsoluteIndex) {
    CommonLocationInfo l = Location("X", 3);
    // The sign is dropped before wrapping, so -1 gives 1 mod 3 and the second level, not the last
    // one.
    EXPECT_EQ(l.LevelByIndex(-1), &l.LevelInfos[1]);
    EXPECT_EQ(l.LevelByIndex(7), &l.LevelInfos[1]);
    EXPECT_EQ(l.LevelByIndex(2), &l.LevelInfos[2]);
    EXPECT_EQ(Location("E", 0).LevelByIndex(0), nullptr);
}

TEST_F(LocationsFixture, LevelByNameSearchesOnlyLoopingLocations) {
    CommonLocationsSettings* s = Settings({2}, {2, 2});
    CommonLocationInfo* where = nullptr;
    EXPECT_EQ(s->LevelInfoByName("L1_1", &where), &s->_locationInfos[1].LevelInfos[1]);
    EXPECT_EQ(where, &s->_locationInfos[1]);
    // T0_0 exists, but in a tutorial location, so it is not found. The location pointer is cleared
    // as well, so that the result of the search before it does not linger.
    EXPECT_EQ(s->LevelInfoByName("T0_0", &where), nullptr);
    EXPECT_EQ(where, nullptr);
}

TEST_F(LocationsFixture, RefreshNumbersEveryLevelInOrder) {
    CommonLocationsSettings* s = Settings({2}, {1, 2});
    s->ForceRefresh();
    EXPECT_EQ(s->_tutorialLocationInfos[0].LevelInfos[1].Number, 2);
    // Two tutorial levels, one in L0 and two in L1 make the last one number 5, stored in the level
    // itself.
    EXPECT_EQ(s->_locationInfos[1].LevelInfos[1].Number, 5);
}

TEST_F(LocationsFixture, LevelLifecycleFinishesOnceAndKeepsItsTutorialAnswer) {
    auto* level = engine::GameObject::Create("Level")->AddComponent<CommonLevel>();
    level->_levelType = "bonus";
    level->_tutorialType = "Default";
    std::vector<Quorvin::CommonLevelState> states;
    std::vector<Quorvin::CommonLevelState> seenInFinish;
    int finished = 0;
    level->OnLevelStateChanged.Subscribe([&](Quorvin::CommonLevelState s) { states.push_back(s); });
    // The handler expects a win, so it would fail if the later call with a loss got through.
    level->OnLevelFinished.Subscribe([&](const Quorvin::CommonLevelFinishInfo& info) {
        ++finished;
        EXPECT_TRUE(info.IsWin);
        seenInFinish.push_back(level->CurrentState());
    });
    level->Initialize();
    EXPECT_FALSE(level->IsBonusLevel);  // exact, case-sensitive
    EXPECT_TRUE(level->IsTutorial());
    level->_tutorialType = "None";
    EXPECT_TRUE(level->IsTutorial());  // computed once
    level->StartLevel();
    app.RunFrames(30);
    level->FinishLevel(true);
    // A level that has finished ignores a second finish: no event, and its progress stays at 1.
    level->FinishLevel(false);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(level->Progress(), 1.0f);
    // The finish event is raised before the state changes, so a handler still sees the level as
    // started.
    EXPECT_EQ(seenInFinish, (std::vector<Quorvin::CommonLevelState>{Quorvin::CommonLevelState::Started}));
    const float atFinish = level->PlayTime();
    app.RunFrames(30);
    EXPECT_GT(level->PlayTime(), atFinish);  // keeps counting after the finish
    engine::Time::SetTimeScale(0.0f);
    const float frozen = level->PlayTime();
    app.RunFrames(30);
    EXPECT_FLOAT_EQ(level->PlayTime(), frozen);
    // The time scale is shared by the whole process, so leaving it at 0 would stop play time in
    // later tests.
    engine::Time::SetTimeScale(1.0f);
    level->Dispose();
    using S = Quorvin::CommonLevelState;
    EXPECT_EQ(states, (std::vector<S>{S::Initialized, S::Started, S::Finished, S::Disposed}));
}

TEST_F(LocationsFixture, StatisticsDefaultsOnAFirstRun) {
    EXPECT_EQ(stats.CompletedLevelsCount(), 0);
    EXPECT_EQ(stats.StartedLevelsCount(), 0);
    EXPECT_EQ(stats.CurrentLocationIndex(), 0);
    EXPECT_EQ(stats.LastStartedLevelInfo(), Quorvin::LastCommonLevelSavedProgressInfo::Empty());
    EXPECT_EQ(stats.LastAdType(), Quorvin::AdType::None);
    EXPECT_EQ(stats.PlayerName(), "Player");
    EXPECT_FALSE(stats.LastLevelAnalyticsInfo().LevelName.has_value());
    stats.SetCompletedLevelsCount(4);
    stats.SetCompletedBonusLevelsCount(2);
    // The full count is the sum of the two counters, 4 + 2.
    EXPECT_EQ(stats.FullCompletedLevelsCount(), 6);
}

TEST_F(LocationsFixture, SaveLevelProgressReplacesACompletedResultOnlyByHigherProgress) {
    struct Case {
        CommonLevelSaveInfo stored, incoming, after;
    };
    // The first stored result is completed at 1, so 0.5 cannot replace it. The second was not
    // completed and gives way even to a lower progress. The third was completed at 0.5 and yields
    // to 0.9, losing its completed mark although the new attempt was not a win.
    const Case cases[] = {
        {{1, true, 20}, {0.5f, false, 10}, {1, true, 20}},
        {{0.8f, false, 9}, {0.3f, false, 5}, {0.3f, false, 5}},
        {{0.5f, true, 9}, {0.9f, false, 4}, {0.9f, false, 4}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "level" + std::to_string(n++);
        stats.SaveLevelProgress(name, c.stored);
        stats.SaveLevelProgress(name, c.incoming);
        EXPECT_EQ(stats.ProgressForLevel(name), c.after) << name;
        EXPECT_EQ(stats.LevelsProgress().at(name), c.after) << name;
    }
    EXPECT_EQ(stats.ProgressForLevel("unknown"), CommonLevelSaveInfo::Empty());
}

TEST_F(LocationsFixture, PlayerNameIsWrittenBeforeItsEvent) {
    std::string seen;
    // The handler reads the name back from the statistics, so raising the event before the write
    // would show it the old name.
    stats.OnPlayerNameChanged.Subscribe([&] { seen = stats.PlayerName(); });
    stats.SetPlayerName("Ann");
    EXPECT_EQ(seen, "Ann");
}

TEST(StatisticsCarryOver, OldPositionFillsAnEmptyResultMap) {
    struct Case {
        int location, level;
        std::vector<std::string> recorded;
    };
    const Case cases[] = {
        {2, 1, {"T0_0", "T0_1", "T0_2", "T1_0", "T1_1", "T1_2", "L0_0"}},
        {1, 3, {"T0_0", "T0_1", "T0_2", "T1_0", "T1_1", "T1_2"}},
    };
    // Each case builds its own folder and application, so that the second starts without the
    // results of the first.
    for (const Case& c : cases) {
        test::TempDataFolder data;
        Application app;
        Quorvin::RegisterGameTypes();
        // The old position goes straight into the save store before the managers exist, leaving
        // the result map empty.
        engine::SaveStore::Global().Save("current_location_index", c.location);
        engine::SaveStore::Global().Save("current_location_level_index", c.level);
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<Quorvin::GameManager>();
        manager->CreateInitializeEntity();
        manager->AddGameConfig(Settings({3, 3}, {2}));
        // Called for its effect: the manager fills in the results when it is first made. The
        // locations settings have to be added before this, since the names come from them.
        // Position 2, 1 gives both tutorials and L0_0, and position 1, 3 lies past the last level
        // of T1, so all of T1 counts.
        Quorvin::CommonLevelsManager::Instance();
        std::vector<std::string> names;
        for (const auto& [name, info] : StatisticsManager::Instance()->LevelsProgress()) {
            names.push_back(name);
            EXPECT_EQ(info, CommonLevelSaveInfo::CompletedDefault());
        }
        std::vector<std::string> expected = c.recorded;
        // The names come out of the map in key order, so the expected list is sorted to match.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << c.location << "," << c.level;
    }
}

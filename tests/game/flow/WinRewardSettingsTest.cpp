// The win reward rows: the last row whose play time has been reached, the first row for a fast
// win, the shipped table, and a table without rows refused when it loads.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/GameTypes.h"
#include "game/flow/WinRewardSettings.h"
#include "support/ProjectFolder.h"

using Quorvin::WinRewardInfo;
using Quorvin::WinRewardSettings;

namespace {

WinRewardInfo Row(int time, int coins) {
    WinRewardInfo row;
    row.PlayTime = time;
    row.RewardValue = coins;
    return row;
}

}  // namespace

TEST(WinRewardSettingsTest, PicksTheLastRowReachedElseTheFirst) {
    Quorvin::RegisterGameTypes();
    auto* settings = engine::ScriptableObject::CreateInstance<WinRewardSettings>();
    settings->_infos = {Row(10, 100), Row(30, 70), Row(60, 40)};
    // Five seconds is below each row's play time, so the first row pays as a fallback. The reached
    // test is inclusive: 29 s still pays 100 from the row at 10, while exactly 30 s moves on to
    // 70.
    const struct {
        int seconds;
        int coins;
    } cases[] = {{5, 100}, {10, 100}, {29, 100}, {30, 70}, {45, 70}, {60, 40}, {90, 40}};
    for (const auto& c : cases) EXPECT_EQ(settings->GetReward(c.seconds).RewardValue, c.coins) << c.seconds << " s";
    // At 90 s both rows are reached and the later one in the list pays 70, although 60 is the
    // higher play time. A table therefore has to be kept in ascending order of play time.
    settings->_infos = {Row(60, 40), Row(30, 70)};  // out of order: list order decides
    EXPECT_EQ(settings->GetReward(90).RewardValue, 70);
    engine::Object::DestroyImmediate(settings);
}

TEST(WinRewardSettingsTest, ShippedTableHasRowsFromTheStart) {
    Quorvin::RegisterGameTypes();
    engine::LogCapture log;
    auto* settings = engine::Resources::Load<WinRewardSettings>("Settings/WinRewardSettings");
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->_infos.empty());
    EXPECT_EQ(settings->_infos.front().PlayTime, 0) << "every play time has a row";
    EXPECT_NE(settings->_infos.front().Sprite, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "WinRewardSettings"));
}

TEST(WinRewardSettingsTest, EmptyTableIsRefusedAtLoadAndPaysNothing) {
    Quorvin::RegisterGameTypes();
    test::ProjectFolder project;
    // The guid and type are valid, so the rows are the one thing wrong with this asset. Loading
    // still returns an object, and the refusal shows as an error in the log.
    project.Write("Resources/Settings/EmptyWinReward.asset.json",
                  {{"$type", "WinRewardSettings"}, {"$guid", "0123456789abcdef0123456789abcdef"}, {"_infos", nlohmann::json::array()}});
    engine::LogCapture log;
    auto* settings = engine::Resources::Load<WinRewardSettings>("Settings/EmptyWinReward");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no rows"));
    // With no rows there is no first row to fall back to, so the reward has a value of 0.
    EXPECT_EQ(settings->GetReward(45).RewardValue, 0);
}

/*
 * Covers how much a currency reward grants, how a reward group picks and remembers one of its
 * rewards, and how ResourceUtils ranks rewards by weight. Group and ranking tests use a small
 * reward class whose answers are plain fields, so each case sets exactly what the code under test
 * sees. The remembering test runs two applications over one data folder to separate what is kept
 * in memory from what is stored.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/runtime/Application.h"
#include "engine/save/SaveStore.h"
#include "game/core/CoreTypes.h"
#include "game/core/rewards/CurrencyRewards.h"
#include "game/core/rewards/GroupRewardSO.h"
#include "game/core/rewards/ResourceUtils.h"
#include "support/TempDataFolder.h"

using engine::Application;
using engine::SaveStore;
using engine::ScriptableObject;
using namespace Quorvin::ResourcesFramework;

namespace {

// A reward with settable answers. Its type is the same for all instances, so id, returned by
// Text(), is what tells them apart.
class TestReward : public RewardSO {
public:
    bool collectable = true;
    float weight = 0;
    std::string id;
    int collected = 0;
    bool CanCollect() const override { return collectable; }
    float RewardWeight() const override { return weight; }
    std::string RewardType() const override { return "Test"; }
    std::string Text() const override { return id; }
    void Collect() override { ++collected; }
};

TestReward* Make(std::string id, bool collectable = true, float weight = 0) {
    auto* r = ScriptableObject::CreateInstance<TestReward>();
    r->id = std::move(id);
    r->collectable = collectable;
    r->weight = weight;
    return r;
}

}  // namespace

TEST(CurrencyReward, AmountsAreRoundedHalfToEvenAndSaturated) {
    Application app;
    struct Case {
        float amount, multiplier, additional, granted;
    };
    // The amount is multiplied, the addition is added, and the sum is rounded once: 0.5 x 3 = 1.5
    // gives 2, and 10 + 0.4 gives 10. Halves go to the even neighbour, so 2.5 gives 2 but 3.5
    // gives 4. Amounts outside the 32-bit integer range stop at its ends.
    const Case cases[] = {
        {50, 5, 0, 250},
        {2.5f, 1, 0, 2},
        {3.5f, 1, 0, 4},
        {0.5f, 3, 0, 2},
        {-2.5f, 1, 0, -2},
        {10, 1, 0.4f, 10},
        {1e10f, 1, 0, 2147483647.0f},
        {-1e10f, 1, 0, -2147483648.0f},
    };
    for (const Case& c : cases) {
        auto* r = ScriptableObject::CreateInstance<Demo::MainCurrencyRewardSO>();
        r->amountToAdd = c.amount;
        r->RewardMultiplier = c.multiplier;
        r->AdditionalAmount = c.additional;
        EXPECT_FLOAT_EQ(r->AmountToAdd(), c.granted) << c.amount << " x" << c.multiplier;
    }
}

TEST(CurrencyReward, SetAmountAndCollectGrantTheMainCurrency) {
    test::TempDataFolder data;
    Application app;
    auto* r = ScriptableObject::CreateInstance<Demo::MainCurrencyRewardSO>();
    r->amountToAdd = 50;
    // The base amount stays at 50 and the difference of 70 goes into AdditionalAmount, so the
    // total becomes 120.
    r->SetAmount(120);
    EXPECT_FLOAT_EQ(r->AdditionalAmount, 70);
    EXPECT_FLOAT_EQ(r->AmountToAdd(), 120);
    EXPECT_EQ(r->Text(), "120");
    EXPECT_EQ(r->RewardType(), "Main");
    r->Collect();
    EXPECT_FLOAT_EQ(Demo::MainMoneyHandler::Instance()->Balance(), 120);
}

TEST(GroupReward, RemembersItsChoiceForTheRunAndAcrossRuns) {
    test::TempDataFolder data;
    const std::string key = std::string(GroupRewardSO::RememberedPrefix) + "chest";
    {
        Application app;
        SaveStore::Global().Save(key, std::string("gone"));  // names a reward that can no longer be collected
        TestReward* gone = Make("gone", false);
        TestReward* b = Make("b");
        TestReward* c = Make("c");
        auto* group = ScriptableObject::CreateInstance<GroupRewardSO>();
        group->_shouldRememberReward = true;
        group->_groupId = "chest";
        group->_rewards = {gone, b, c};
        // The stored id names a reward that cannot be collected, so the group falls back to b, the
        // first collectable one in the list, and stores that instead.
        EXPECT_EQ(group->Reward(), b);
        EXPECT_EQ(SaveStore::Global().Load(key, std::string()), "b");
        // Changes the store behind the group's back. This run keeps b, and only the next run picks
        // up c.
        SaveStore::Global().Save(key, std::string("c"));
        EXPECT_EQ(group->Reward(), b);  // the run's choice, without reading the store
    }
    data.Reopen();
    Application app;
    TestReward* b = Make("b");
    TestReward* c = Make("c");
    auto* group = ScriptableObject::CreateInstance<GroupRewardSO>();
    group->_shouldRememberReward = true;
    group->_groupId = "chest";
    // b is first and collectable, so a fresh choice would give b. Getting c shows that the stored
    // id was used.
    group->_rewards = {b, c};
    EXPECT_EQ(group->Reward(), c);  // the stored id from the last run

    auto* empty = ScriptableObject::CreateInstance<GroupRewardSO>();
    empty->_shouldRememberReward = true;
    empty->_groupId = "none";
    // An empty group returns null but still writes its key.
    EXPECT_EQ(empty->Reward(), nullptr);
    EXPECT_TRUE(SaveStore::Global().KeyExists(std::string(GroupRewardSO::RememberedPrefix) + "none"));
}

TEST(GroupReward, WithoutMemoryPicksAtRandomEveryCall) {
    test::TempDataFolder data;
    Application app;
    auto* group = ScriptableObject::CreateInstance<GroupRewardSO>();
    group->_rewards = {Make("a"), Make("b"), Make("c")};
    std::set<RewardSO*> seen;
    // With even odds, sixty draws from three rewards giving the same one each time is practically
    // impossible, so the check below does not depend on luck.
    for (int i = 0; i < 60; ++i)
        seen.insert(group->Reward());
    EXPECT_GT(seen.size(), 1u);
    EXPECT_EQ(ScriptableObject::CreateInstance<GroupRewardSO>()->Reward(), nullptr);
}

TEST(ResourceUtils, RanksCollectableRewardsStably) {
    Application app;
    TestReward* w1 = Make("1", true, 1);
    TestReward* w5 = Make("5", true, 5);
    TestReward* w3 = Make("3", true, 3);
    TestReward* w9 = Make("9", false, 9);
    TestReward* w3b = Make("3b", true, 3);
    // w9 has the highest weight but cannot be collected, so it must not appear in any result. w3
    // and w3b tie, and keep their order from this list.
    const std::vector<TestReward*> all = {w1, w5, w3, w9, w3b};
    // Weight 5 comes first, then w3 ahead of its equal w3b.
    EXPECT_EQ(ResourceUtils::BestReward(all, 2), (std::vector<TestReward*>{w5, w3}));
    EXPECT_EQ(ResourceUtils::WorstReward(all, 3), (std::vector<TestReward*>{w1, w3, w3b}));
    // Asking for more than there is returns the four collectable rewards without padding.
    EXPECT_EQ(ResourceUtils::BestReward(all, 10).size(), 4u);
}

/*
 * Pins down the edge behaviour of the small value types: ranges, the object switcher, keyed sums,
 * pairs, change-notifying values and the growing list. Several of them keep state between calls,
 * such as the switcher's last state, the list's version and the first-set flag of a changeable
 * value, so the order of calls inside those tests matters. Random ranges are seeded so that their
 * checks repeat.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/utils/ChangeableValue.h"
#include "game/core/utils/CustomList.h"
#include "game/core/utils/GameObjectsSwitcher.h"
#include "game/core/utils/MinMax.h"
#include "game/core/utils/Pair.h"
#include "game/core/utils/ValuesList.h"

using namespace Quorvin;

TEST(MinMaxFloat, RatiosAreNotClampedAndTheEndsAreNeitherInsideNorOutside) {
    const MinMaxFloat r{0.0f, 10.0f};
    // Ratios run past the ends: 1.5 * 10 = 15, and -5 / 10 = -0.5. Callers that need a value
    // within the range must clamp it themselves.
    EXPECT_FLOAT_EQ(r.ValueByRatio(1.5f), 15.0f);
    EXPECT_FLOAT_EQ(r.RatioByValue(-5.0f), -0.5f);
    EXPECT_EQ(r.Clamp(-1.0f), 0.0f);
    EXPECT_EQ(r.Clamp(11.0f), 10.0f);
    EXPECT_EQ(r.Clamp(4.0f), 4.0f);
    // Both tests compare strictly, so an end value fails each of them. To accept the ends, use the
    // negation of IsOutside.
    for (float v : {0.0f, 10.0f}) {
        EXPECT_FALSE(r.IsInside(v)) << v;
        EXPECT_FALSE(r.IsOutside(v)) << v;
    }
    EXPECT_TRUE(r.IsInside(5.0f));
    EXPECT_TRUE(r.IsOutside(10.5f));
    engine::Random::InitState(1);
    for (int i = 0; i < 100; ++i) {
        const float v = r.RandomValue();
        EXPECT_TRUE(v >= 0.0f && v <= 10.0f);
    }
}

TEST(MinMaxInt, RandomCoversBothEndsAndRatiosRound) {
    const MinMaxInt r{1, 3};
    engine::Random::InitState(2);
    std::set<int> seen;
    // Max can be drawn as well as Min. 300 draws over three values, from a fixed seed, show all of
    // them.
    for (int i = 0; i < 300; ++i)
        seen.insert(r.RandomValue());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(r.IsInside(1));
    EXPECT_FALSE(r.IsOutside(1));
    EXPECT_TRUE(r.IsInside(2));
    EXPECT_EQ(MinMaxInt::One, (MinMaxInt{1, 1}));

    const MinMaxInt tens{0, 10};
    EXPECT_EQ(tens.ValueByRatio(0.25f, ValueRoundType::Round), 2);  // 2.5 to even
    EXPECT_EQ(tens.ValueByRatio(0.25f, ValueRoundType::RoundUp), 3);
    EXPECT_EQ(tens.ValueByRatio(0.35f, ValueRoundType::RoundDown), 3);
    // The ratio itself is rounded to a whole number, so only 0 or 1 comes back inside the range:
    // 0.4 gives 0, 0.6 gives 1, and 0.1 rounded up gives 1.
    EXPECT_EQ(tens.RatioByValue(4, ValueRoundType::Round), 0.0f);
    EXPECT_EQ(tens.RatioByValue(6, ValueRoundType::Round), 1.0f);
    EXPECT_EQ(tens.RatioByValue(1, ValueRoundType::RoundUp), 1.0f);
}

// An empty range (Min == Max) has no ratio to divide out: 0 for any value, never NaN or infinity.
TEST(MinMax, RatioOfAnEmptyRangeIsZero) {
    for (float v : {-3.0f, 2.0f, 2.5f, 7.0f}) {
        SCOPED_TRACE(v);
        EXPECT_EQ((MinMaxFloat{2.0f, 2.0f}.RatioByValue(v)), 0.0f);
        EXPECT_EQ((MinMaxFloat{0.0f, 0.0f}.RatioByValue(v)), 0.0f);
    }
    for (ValueRoundType round : {ValueRoundType::Round, ValueRoundType::RoundUp, ValueRoundType::RoundDown})
        for (int v : {-3, 1, 2, 7}) {
            SCOPED_TRACE(v);
            // The values include 1, equal to both ends, where a plain division would be 0 / 0, and
            // others where it would be a number over 0.
            EXPECT_EQ(MinMaxInt::One.RatioByValue(v, round), 0.0f);
        }
}

TEST(GameObjectsSwitcher, RemembersTheLastStateUnlessForced) {
    engine::Application app;
    GameObjectsSwitcher s;
    auto* on = engine::GameObject::Create("on");
    auto* off = engine::GameObject::Create("off");
    s.enabledGameObjects = {on};
    s.disabledGameObjects = {off};
    // True turns the first list on and the second one off; false does the reverse.
    s.SwitchActivity(true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    // The switcher does not see this. It still remembers true, so the next call changes nothing
    // and only the forced one repairs the object.
    on->SetActive(false);  // changed from elsewhere
    s.SwitchActivity(true);
    EXPECT_FALSE(on->ActiveSelf());
    s.SwitchActivity(true, true);
    EXPECT_TRUE(on->ActiveSelf());

    // Sets both lists to the same state. That matches neither true nor false, so the remembered
    // state is emptied and the next SwitchActivity applies whatever it is given.
    s.SwitchFullActivity(false);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    EXPECT_FALSE(s._isActive.has_value());
    s.SwitchActivity(true);  // applies again after a full switch
    EXPECT_TRUE(on->ActiveSelf());

    // The second list was filled with this object, and SwitchActivity(false) would turn it on. The
    // first list must still be handled.
    engine::Object::DestroyImmediate(off);
    s.SwitchActivity(false);  // a destroyed object is skipped
    EXPECT_FALSE(on->ActiveSelf());
}

TEST(ValuesList, MergesUnderOneKeyAndSumsAllKeys) {
    FloatValuesList f;
    f.AddValue("a", 2.0f);
    f.AddValue("a", 3.0f);
    EXPECT_EQ(f.GetValue("a"), 5.0f);
    // Values under one key add up by default (2 + 3 = 5); the third argument replaces the stored
    // value instead.
    f.AddValue("a", 3.0f, true);
    EXPECT_EQ(f.GetValue("a"), 3.0f);
    f.SetValue("b", 1.5f);
    EXPECT_EQ(f.Sum(), 4.5f);
    EXPECT_EQ(f.UniqueCount(), 2);
    // An unknown key reads as 0, the same as a key whose values sum to 0.
    EXPECT_EQ(f.GetValue("missing"), 0.0f);

    IntValuesList i;
    i.AddValue("a", 1);
    i.AddValue("b", 7);
    i.AddValue("c", 9);
    // Takes out the first key, so the checks below show that the later keys still find their own
    // values. Removing an unknown key does nothing.
    i.RemoveValue("a");
    i.RemoveValue("unknown");
    EXPECT_EQ(i.GetValue("b"), 7);
    EXPECT_EQ(i.GetValue("c"), 9);
    EXPECT_EQ(i.Sum(), 16);
    EXPECT_EQ(i.UniqueCount(), 3);  // not lowered by removals
    i.AddValue("b", 1);
    // b still adds up after the removal: 7 + 1 = 8, and 8 + 9 = 17.
    EXPECT_EQ(i.Sum(), 17);

    Vector3ValuesList v;
    v.AddValue("x", {1, 0, 0});
    v.AddValue("y", {0, 2, 0});
    EXPECT_EQ(v.Sum(), engine::Vector3(1, 2, 0));
}

TEST(Pair, TextIndexAndLength) {
    Pair<int, int> p(1, 2);
    EXPECT_EQ(p.ToString(), "(1, 2)");
    EXPECT_EQ(p.Length(), 2);
    // Indexes start at 0 and the element comes back as std::any, so the cast must name the exact
    // stored type or it throws.
    EXPECT_EQ(std::any_cast<int>(p[1]), 2);
    EXPECT_THROW(p[2], std::out_of_range);
    Pair<std::string, float> q("speed", 1.5f);
    EXPECT_EQ(q.ToString(), "(speed, 1.5)");
}

TEST(ChangeableValue, RaisesOnTheFirstSetAndOnChangesOnly) {
    ChangeableValue<int> v;
    int changes = 0;
    v.OnValueChangedEvent.Subscribe([&] { ++changes; });
    EXPECT_EQ(v.Value(), 0);
    v.SetValue(0);  // the first set raises even for the default
    v.SetValue(0);
    v.SetValue(4);
    // Of the three sets, the first raises because nothing was set before, the second repeats 0 and
    // stays silent, and the third changes the value to 4.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(v.Value(), 4);
}

TEST(CustomList, GrowsByDoublingUpToBigCapacityThenByFour) {
    // Starts with no storage, and 16 is the size from which growth stops doubling.
    CustomList<int> list(0, 16);
    std::vector<int> capacities;
    for (int i = 0; i < 26; ++i) {
        list.Add(i);
        // Notes a capacity only when it differs from the last one, which leaves one entry per
        // growth step.
        if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    // 4, 8 and 16 come from doubling. From 16 on each step adds 4, so 26 items end in 28 slots.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 16, 20, 24, 28}));
    EXPECT_EQ(list.Count(), 26);
    EXPECT_EQ(list[25], 25);
    // Items exposes the whole storage, unused slots included, so loops over it must stop at Count.
    EXPECT_EQ(static_cast<int>(list.Items().size()), list.Capacity());
}

TEST(CustomList, IndexChecksCapacityAndClear) {
    CustomList<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.BigCapacity, 10000);
    list.Add(1);
    list.Add(2);
    const int version = list.Version();
    list.Set(0, 5);
    EXPECT_EQ(list[0], 5);
    // Writing through Set raises the version, so a reader that keeps the old number can tell that
    // the contents changed.
    EXPECT_GT(list.Version(), version);
    // 2 equals the count, so it is refused as the first index past the used items; spare capacity
    // does not make it valid.
    for (int bad : {-1, 2, 100}) {
        try {
            (void)list[bad];
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Out of range in CustomList");
        }
    }
    // A capacity below the two items in use would lose data, so it is refused. After Clear the
    // count is 0, and the same call with 0 is accepted.
    EXPECT_THROW(list.SetCapacity(1), std::invalid_argument);
    list.SetCapacity(10);
    EXPECT_EQ(list.Capacity(), 10);
    EXPECT_EQ(list[1], 2);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Items()[0], 0);  // the used slots are cleared
    list.SetCapacity(0);
    EXPECT_EQ(list.Capacity(), 0);
    // A negative starting capacity counts as 0.
    EXPECT_EQ(CustomList<int>(-3).Capacity(), 0);
}

/*
 * Checks the rounding modes and the list helpers: index clamping, random picks, shuffling and
 * small reads. Table-driven cases print the failing input. Tests that draw random numbers seed the
 * shared generator first, so their results repeat, and the shuffle test also depends on how many
 * numbers are drawn and in which order. Empty lists are tried throughout, since the helpers answer
 * them with a value that callers must recognise.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/core/utils/ListUtills.h"
#include "game/core/utils/MathUtils.h"

using Quorvin::ListUtills;
using Quorvin::MathUtils;
using Quorvin::ValueRoundType;

TEST(MathUtils, RoundToInt) {
    // Round sends halves to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. RoundUp and
    // RoundDown go towards plus and minus infinity, not away from zero: -2.1 gives -2 and -3.
    const struct {
        float value;
        ValueRoundType type;
        int expected;
    } cases[] = {
        {2.5f, ValueRoundType::Round, 2},       {3.5f, ValueRoundType::Round, 4},
        {-2.5f, ValueRoundType::Round, -2},     {2.6f, ValueRoundType::Round, 3},
        {2.1f, ValueRoundType::RoundUp, 3},     {-2.1f, ValueRoundType::RoundUp, -2},
        {-2.1f, ValueRoundType::RoundDown, -3}, {2.9f, ValueRoundType::RoundDown, 2},
        {4.0f, ValueRoundType::RoundUp, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathUtils::RoundToInt(c.value, c.type), c.expected) << c.value << " kind " << int(c.type);
}

TEST(ListUtills, IndexClamps) {
    const std::vector<int> five{0, 1, 2, 3, 4}, empty;
    // For five items, clamp stops at the nearer end, circle jumps to the opposite end however far
    // the index is out (7 gives 0, -7 gives 4), and remainder drops the sign first (-7 gives 7 % 5
    // = 2). With an empty list the last index is -1, so no result there may be used to read an
    // element.
    const struct {
        const std::vector<int>* list;
        int index;
        int clamp, circle, remainder;
    } cases[] = {
        {&five, 2, 2, 2, 2}, {&five, -1, 0, 4, 1},  {&five, 7, 4, 0, 2},    {&five, -7, 0, 4, 2},
        {&five, 5, 4, 0, 0}, {&empty, 3, -1, 0, 3}, {&empty, -2, 0, -1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListUtills::ClampIndex(*c.list, c.index), c.clamp) << c.index;
        EXPECT_EQ(ListUtills::ClampIndexCircle(*c.list, c.index), c.circle) << c.index;
        EXPECT_EQ(ListUtills::ClampIndexByRemainder(*c.list, c.index), c.remainder) << c.index;
    }
    // The flag picks the style: true stops at the end (9 gives index 4), false wraps around (9
    // gives 0, -1 gives 4).
    EXPECT_EQ(ListUtills::GetElementSafeByIndex(five, 9, true), 4);
    EXPECT_EQ(ListUtills::GetElementSafeByIndex(five, 9, false), 0);
    EXPECT_EQ(ListUtills::GetElementSafeByIndex(five, -1, false), 4);
}

TEST(ListUtills, RandomPicksStayInsideAndHonourExclusions) {
    // A fixed seed makes the 200 rounds repeatable, so the check that each item was seen cannot
    // fail by chance.
    engine::Random::InitState(7);
    const std::vector<int> items{1, 2, 3};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int index = -1;
        // This overload also reports the chosen position through its second argument.
        int v = ListUtills::GetRandomElement(items, index);
        EXPECT_EQ(items[static_cast<std::size_t>(index)], v);
        seen.insert(v);
        // A literal cannot bind to that output reference, so here the second argument is a value
        // to exclude.
        EXPECT_NE(ListUtills::GetRandomElement(items, 2), 2);
        EXPECT_EQ(ListUtills::GetRandomElement(items, std::vector<int>{1, 3}), 2);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // With nothing left to pick, the result is the type's default, 0 or an empty string, which a
    // list could also hold as a real item.
    EXPECT_EQ(ListUtills::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(ListUtills::GetRandomElement(items, std::vector<int>{1, 2, 3}), 0);
    EXPECT_EQ(ListUtills::GetRandomElement(std::vector<std::string>{"a"}, std::string("a")), "");
    // 0 is not a valid index here, so callers must check for an empty list themselves.
    EXPECT_EQ(ListUtills::GetRandomIndex(std::vector<int>{}), 0);
}

TEST(ListUtills, ShuffleKeepsTheItemsAndDrawsNothingForOneItem) {
    engine::Random::InitState(3);
    std::vector<int> one{5};
    const engine::RandomState before = engine::Random::GetState();
    ListUtills::Shuffle(one);
    // Shuffling one item must not advance the generator, or later draws would shift. It also means
    // the next shuffle starts right from seed 3, which the replay below needs.
    EXPECT_EQ(engine::Random::GetState(), before);
    EXPECT_EQ(one, std::vector<int>{5});

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ListUtills::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Exactly count - 1 draws: a second generator replaying them gives the same order.
    engine::Random::InitState(3);
    std::vector<int> replay{1, 2, 3, 4, 5, 6, 7, 8};
    // Walks from the end: each draw picks one of the first a slots, the upper bound being
    // exclusive, and swaps it into slot a - 1. That makes 7 draws for 8 items.
    for (int a = 8; a >= 2; --a)
        std::swap(replay[engine::Random::Range(0, a)], replay[a - 1]);
    EXPECT_EQ(many, replay);
}

TEST(ListUtills, SmallReads) {
    const std::vector<int> items{4, 5, 6};
    EXPECT_EQ(ListUtills::GetFirstNElements(items, 2), (std::vector<int>{4, 5}));
    // Asking for more than there is returns the whole list.
    EXPECT_EQ(ListUtills::GetFirstNElements(items, 10), items);
    EXPECT_EQ(ListUtills::LastItem(items), 6);
    EXPECT_EQ(ListUtills::LastItemOrDefault(std::vector<int>{}, 9), 9);
    EXPECT_EQ(ListUtills::ToJoinedString(
                  items, [](int v) { return std::to_string(v * 2); }, ", "),
              "8, 10, 12");
    std::vector<int> target{1};
    ListUtills::Add(target, items);
    EXPECT_EQ(target, (std::vector<int>{1, 4, 5, 6}));
    const auto avg = ListUtills::Average({{0, 0, 0}, {2, 4, 6}});
    EXPECT_EQ(avg, engine::Vector3(1, 2, 3));
    // An empty list has no mean and gives NaN, which compares unequal even to itself, so test the
    // count first.
    EXPECT_TRUE(std::isnan(ListUtills::Average({}).x));
}

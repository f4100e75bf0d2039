/*
 * Checks the random generator for repeatability and for the limits of what it hands out.
 * RandomGenerator objects each carry their own state, while the static Random calls share one
 * stream that can be reseeded, saved and restored. Seeds are fixed, so the counts and orders
 * tested here come out the same on each run.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

using engine::Random;
using engine::RandomGenerator;

namespace {

TEST(Random, SameSeedGivesTheSameSequence) {
    RandomGenerator a(42), b(42), c(43);
    std::vector<std::uint32_t> fromA, fromB, fromC;
    for (int i = 0; i < 100; ++i) {
        fromA.push_back(a.NextUInt());
        fromB.push_back(b.NextUInt());
        fromC.push_back(c.NextUInt());
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
}

TEST(Random, SequenceIsFixedAcrossMachines) {
    // Pinned output: a change here breaks saved seeds and recorded bot runs.
    RandomGenerator g(12345);
    // A braced list is evaluated from left to right, so the four draws land in sequence order.
    const std::array<std::uint32_t, 4> first = {g.NextUInt(), g.NextUInt(), g.NextUInt(), g.NextUInt()};
    RandomGenerator again(12345);
    EXPECT_EQ(again.NextUInt(), first[0]);
    EXPECT_EQ(first, (std::array<std::uint32_t, 4>{0x89f4befdu, 0x94e95a78u, 0x7a8293bcu, 0xf0f3ccf8u}));
    RandomGenerator r(7);
    EXPECT_EQ(r.Range(0, 1000), 419);
}

TEST(Random, GlobalStreamRestartsFromItsSeedAndState) {
    Random::InitState(99);
    const float v1 = Random::Value();
    const int r1 = Random::Range(0, 100);
    // Taken after two draws, so it stands just before v2, and restoring it must give v2 again.
    const engine::RandomState saved = Random::GetState();
    const float v2 = Random::Value();
    Random::InitState(99);
    EXPECT_EQ(Random::Value(), v1);
    EXPECT_EQ(Random::Range(0, 100), r1);
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), v2);
}

TEST(Random, RangesStayWithinTheirBounds) {
    RandomGenerator g(1);
    std::array<int, 6> hits{};
    // 6000 draws over the six values -2..3 make about 1000 hits each, and the floor of 800 lies
    // far below normal scatter. Adding 2 turns a value into an index 0..5.
    for (int i = 0; i < 6000; ++i) {
        const int v = g.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++hits[static_cast<size_t>(v + 2)];
        const float f = g.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        const float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    for (int h : hits)
        EXPECT_GT(h, 800);  // every value turns up, roughly evenly
    // An integer range that is empty or reversed gives back its first argument. The upper bound is
    // exclusive, so 7 to 8 can only give 7.
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(5, 3), 5);
    EXPECT_EQ(g.Range(7, 8), 7);
    // Reversed float bounds still give a value between the two.
    const float swapped = g.Range(3.0f, 1.0f);
    EXPECT_TRUE(swapped >= 1.0f && swapped <= 3.0f);
    // The whole int range works without overflow.
    for (int i = 0; i < 100; ++i)
        (void)g.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

TEST(Random, ShapesStayInsideOrOnTheirUnitShapes) {
    RandomGenerator g(3);
    int trues = 0;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 in = g.InsideUnitSphere();
        ASSERT_LE(in.x * in.x + in.y * in.y + in.z * in.z, 1.0f);
        const engine::Vector2 c = g.InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        const engine::Vector3 on = g.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(on.x * on.x + on.y * on.y + on.z * on.z), 1.0f, 1e-5f);
        const engine::Quaternion q = g.Rotation();
        ASSERT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-4f);
        trues += g.Bool() ? 1 : 0;
    }
    // 2000 fair flips average 1000 with a standard deviation near 22, so 150 either way is wide.
    EXPECT_GT(trues, 850);
    EXPECT_LT(trues, 1150);
}

TEST(Random, ShuffleIsAPermutationAndDeterministic) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    RandomGenerator ga(5), gb(5);
    ga.Shuffle(a.begin(), a.end());
    gb.Shuffle(b.begin(), b.end());
    EXPECT_EQ(a, b);
    // Sorting a copy keeps the shuffled order for the last check.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(a, expected);
}

}  // namespace

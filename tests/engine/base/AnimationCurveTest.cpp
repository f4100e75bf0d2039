#include "engine/base/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve one({Keyframe(1.0f, 7.0f, 3.0f, 3.0f)});
    for (float t : {-10.0f, 1.0f, 50.0f})
        EXPECT_EQ(one.Evaluate(t), 7.0f);
}

TEST(AnimationCurve, HitsKeysAndClampsOutsideTheirRange) {
    const AnimationCurve c({Keyframe(0, 1, 0, 2), Keyframe(1, 3, -1, 4), Keyframe(3, -2, 0.5f, 0)});
    EXPECT_FLOAT_EQ(c.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 3);
    EXPECT_FLOAT_EQ(c.Evaluate(3), -2);
    EXPECT_FLOAT_EQ(c.Evaluate(-5), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(9), -2);
}

TEST(AnimationCurve, HermiteBetweenKeysFollowsTheTangents) {
    // Keys with tangents on one line reproduce that line exactly.
    const AnimationCurve line = AnimationCurve::Linear(2, 10, 6, 30);
    for (float t : {2.0f, 3.0f, 4.5f, 6.0f})
        EXPECT_NEAR(line.Evaluate(t), 10 + 5 * (t - 2), 1e-4f);

    // Flat tangents give the smooth-step shape: half way at the middle, slow near the ends.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);

    // Tangents are slopes per unit of time, scaled by the segment length.
    const AnimationCurve sloped({Keyframe(0, 0, 0, 1), Keyframe(2, 0, 1, 0)});
    // v = h10 * span * out0 + h11 * span * in1; at s = 0.5 the two cancel, at s = 0.25 they give
    // (0.140625 - 0.046875) * 2.
    EXPECT_NEAR(sloped.Evaluate(1), 0.0f, 1e-6f);
    EXPECT_NEAR(sloped.Evaluate(0.5f), 0.1875f, 1e-6f);

    const AnimationCurve stepped({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAsTheyAreAdded) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(Keyframe(2, 20)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(1, 10)), 1);
    EXPECT_EQ(c.AddKey(Keyframe(1, 99)), -1);  // time taken
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[2].value, 20);

    // The two-number form aims its tangent along the neighbours.
    AnimationCurve auto_;
    auto_.AddKey(0, 0);
    auto_.AddKey(4, 8);
    const int mid = auto_.AddKey(2, 3);
    EXPECT_FLOAT_EQ(auto_[mid].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(auto_[mid].outTangent, 2.0f);

    EXPECT_EQ(c.MoveKey(0, Keyframe(5, 50)), 2);
    EXPECT_EQ(c[0].time, 1);
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 0)), -1);  // clashes: curve unchanged
    EXPECT_EQ(c[0].time, 1);
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 2);

    c.SetKeys({Keyframe(3, 0), Keyframe(-1, 0), Keyframe(1, 0)});
    EXPECT_EQ(c[0].time, -1);
    EXPECT_EQ(c[2].time, 3);
}

TEST(AnimationCurve, KeysWithoutATimeAreDroppedWithAWarning) {
    engine::LogCapture log;
    const AnimationCurve c({Keyframe(std::nanf(""), 5), Keyframe(0, 1), Keyframe(1, 2)});
    EXPECT_EQ(c.length(), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NaN"));
    EXPECT_EQ(c.Evaluate(std::nanf("")), 1.0f);
}

}  // namespace

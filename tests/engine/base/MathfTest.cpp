/*
 * Checks the scalar helpers for comparing, rounding, blending, angles and damped motion, then the
 * vector form of the damping. Simple functions are tried on tables of values chosen at their
 * edges, such as halves, equal ends, wraps and NaN. The damping tests run many frames in a row,
 * feeding each result and the velocity back in, because overshoot shows only over time.
 */
#include "engine/base/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/VectorMath.h"

namespace Mathf = engine::Mathf;
using engine::Vector3;

namespace {

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithATinyFloorNearZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance is about a millionth of the larger value: near 1 a gap of 5e-7 passes and 2e-6
    // fails, while near a million 0.5 passes and 2 fails. Around zero that share vanishes, so only
    // the tiny floor is left and 1e-6 counts as different.
    const Case cases[] = {
        {1.0f, 1.0f, true},         {1.0f, 1.0f + 5e-7f, true}, {1.0f, 1.0f + 2e-6f, false},
        {1e6f, 1e6f + 0.5f, true},                         // the tolerance grows with the magnitude
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 1e-45f, true},  // below the absolute floor
        {0.0f, 1e-6f, false},       {-1.0f, 1.0f, false},       {0.1f + 0.2f, 0.3f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(Mathf, RoundingSendsHalvesToEven) {
    // 1.5 and 2.5 both go to 2. The last value is just under a half; adding 0.5 in float
    // arithmetic and taking the floor would wrongly give 1.
    const std::pair<float, int> cases[] = {
        {0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0},         {-1.5f, -2},
        {-2.5f, -2}, {2.49f, 2}, {2.51f, 3}, {-2.51f, -3}, {1e9f, 1000000000}, {0.49999997f, 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
        EXPECT_EQ(Mathf::Round(value), static_cast<float>(expected)) << value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
    // Out-of-range values saturate instead of overflowing.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    // NaN has no nearest end to saturate to, so it gives 0.
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(Mathf, InterpolationClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // The ends may run downwards: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 10), 1.0f);
    // Equal ends would divide by zero, so the result is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    // The short way from 350 to 10 is 20 degrees upwards through 360, so a step of 5 goes to 355,
    // not down to 345.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
}

TEST(Mathf, AnglesWrap) {
    const struct {
        float current, target, delta;
    } cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 181, -179}, {-720, 90, 90}, {45, 45, 0}};
    // The result lies above -180 and up to 180: a half turn stays 180, while 181 becomes -179.
    // Whole turns drop out, so from -720 to 90 is 90.
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // Unlike fmod, which keeps the sign of its input, Repeat wraps negative values up into the
    // range.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 2), 1);
    // The value climbs to 2 and comes back, repeating every 4: 3 is on the way down at 1, and 4.5
    // is 0.5 into the next climb.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.5f, 2), 0.5f);
    // The blend follows the short way but is not wrapped afterwards, so it gives 360 rather than
    // 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
}

TEST(Mathf, SmoothDampReachesAStepTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 240; ++frame) {
        // The velocity is state owned by the caller and updated on each call; resetting it between
        // frames would break the motion.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
        ASSERT_GE(value, previous) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // Roughly `smoothTime` to get most of the way there.
    float v2 = 0.0f, vel2 = 0.0f;
    // 18 frames are 0.3 s, exactly one smoothing time.
    for (int frame = 0; frame < 18; ++frame)
        v2 = Mathf::SmoothDamp(v2, 10.0f, vel2, 0.3f, 1.0f / 60.0f);
    EXPECT_GT(v2, 5.0f);
    EXPECT_LT(v2, 9.0f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
    EXPECT_LE(value, 5.0f + 1e-3f);  // one second at most 5 units per second
    EXPECT_GT(value, 4.0f);

    float v = 3.0f;
    // The loop above left a speed behind, so an unchanged value here shows that a zero time step
    // touches neither position nor velocity.
    const float before = velocity;
    EXPECT_EQ(Mathf::SmoothDamp(v, 10.0f, velocity, 0.3f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, before);
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(Mathf, SmoothDampVectorConvergesWithoutPassingTheTarget) {
    Vector3 pos(0.0f), velocity(0.0f);
    const Vector3 target(3.0f, -4.0f, 12.0f);
    float previousDistance = engine::vec3::Distance(pos, target);
    for (int frame = 0; frame < 300; ++frame) {
        pos = engine::vec3::SmoothDamp(pos, target, velocity, 0.25f, 1.0f / 60.0f);
        const float d = engine::vec3::Distance(pos, target);
        ASSERT_LE(d, previousDistance + 1e-5f) << "frame " << frame;
        // The product starts at 169, the squared length of the target, and turns negative once the
        // position passes the target along the line from the origin.
        ASSERT_GE(engine::vec3::Dot(target - pos, target), -1e-4f)
            << "went past the target at frame " << frame;
        previousDistance = d;
    }
    EXPECT_LT(previousDistance, 1e-3f);
    // With no time passing the position must come back exactly, however far away the new target
    // is.
    EXPECT_EQ(engine::vec3::SmoothDamp(pos, Vector3(100.0f), velocity, 0.25f, 0.0f), pos);
}

}  // namespace

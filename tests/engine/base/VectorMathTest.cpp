/*
 * Checks the vector helpers on small worked values, above all at their edges: zero or tiny
 * vectors, limits already met and interpolation factors past 1. A vector too short to have a
 * direction gives zero, not a NaN from dividing by its length.
 */
#include "engine/base/VectorMath.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
namespace vec2 = engine::vec2;
namespace vec3 = engine::vec3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorMath, NormalizedLeavesTinyVectorsAtZero) {
    ExpectNear(vec3::Normalized(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(vec3::Normalized(Vector3(0.0f)), Vector3(0.0f));
    // The length 1e-6 is below the cutoff, so the result is zero and not (1, 0, 0).
    EXPECT_EQ(vec3::Normalized(Vector3(1e-6f, 0, 0)), Vector3(0.0f));
    EXPECT_EQ(vec2::Normalized(Vector2(0.0f)), Vector2(0.0f));
    EXPECT_FLOAT_EQ(vec3::Magnitude(Vector3(2, 3, 6)), 7.0f);
    EXPECT_FLOAT_EQ(vec3::Distance(Vector3(1, 1, 1), Vector3(3, 4, 7)), 7.0f);
}

TEST(VectorMath, CrossFollowsTheAxes) {
    // Right x Up = Forward in this frame, as the quaternion helpers assume.
    EXPECT_EQ(vec3::Cross(vec3::Right(), vec3::Up()), vec3::Forward());
    EXPECT_EQ(vec3::Cross(vec3::Up(), vec3::Forward()), vec3::Right());
}

TEST(VectorMath, AnglesInDegrees) {
    EXPECT_NEAR(vec3::Angle(vec3::Forward(), vec3::Right()), 90.0f, 1e-4f);
    EXPECT_NEAR(vec3::Angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 180.0f, 1e-4f);
    EXPECT_EQ(vec3::Angle(Vector3(0.0f), vec3::Up()), 0.0f);
    // Seen about up, a turn to the right counts as positive and one to the left as negative.
    EXPECT_NEAR(vec3::SignedAngle(vec3::Forward(), vec3::Right(), vec3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(vec3::SignedAngle(vec3::Forward(), vec3::Left(), vec3::Up()), -90.0f, 1e-4f);
    // In 2D the turn from x towards y is the positive one.
    EXPECT_NEAR(vec2::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(vec2::SignedAngle(Vector2(1, 0), Vector2(1, -1)), -45.0f, 1e-4f);
}

TEST(VectorMath, ProjectionsAndClamps) {
    ExpectNear(vec3::ProjectOnPlane(Vector3(1, 2, 3), vec3::Up()), Vector3(1, 0, 3));
    ExpectNear(vec3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)),
               Vector3(1, 0, 3));  // any normal length
    ExpectNear(vec3::Project(Vector3(1, 2, 3), Vector3(0.0f)), Vector3(0.0f));
    // Length 50 is scaled by 5 / 50; a vector already under the limit is not stretched.
    ExpectNear(vec3::ClampMagnitude(Vector3(0, 30, 40), 5), Vector3(0, 3, 4));
    ExpectNear(vec3::ClampMagnitude(Vector3(0, 3, 0), 5), Vector3(0, 3, 0));
    ExpectNear(vec3::MoveTowards(Vector3(0.0f), Vector3(10, 0, 0), 4), Vector3(4, 0, 0));
    ExpectNear(vec3::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 4), Vector3(10, 0, 0));
    ExpectNear(vec3::Lerp(Vector3(0.0f), Vector3(10.0f), 1.5f), Vector3(10.0f));
    ExpectNear(vec3::LerpUnclamped(Vector3(0.0f), Vector3(10.0f), 1.5f), Vector3(15.0f));
    // The part along the normal flips: the dot product is -1, and (1, -1, 0) + 2 * (0, 1, 0) = (1,
    // 1, 0).
    ExpectNear(vec3::Reflect(Vector3(1, -1, 0), vec3::Up()), Vector3(1, 1, 0));
    // 3.000001f is a different float from 3, so this needs a tolerance, but one that still tells
    // 0.001 apart.
    EXPECT_TRUE(vec3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_FALSE(vec3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.001f)));
}

}  // namespace

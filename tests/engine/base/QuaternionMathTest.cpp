/*
 * Pins down the sign, order and range conventions of the quaternion helpers. Results are mostly
 * compared by what they do to a vector or by the angle left between two rotations, so the sign of
 * a quaternion's components does not matter. Angles are in degrees, and each test builds its own
 * values, so the tests can run in any order.
 */
#include "engine/base/QuaternionMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/VectorMath.h"

using engine::Quaternion;
using engine::Vector3;
namespace quat = engine::quat;
namespace vec3 = engine::vec3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q are the same rotation).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float degrees = 0.01f) {
    EXPECT_LT(quat::Angle(a, b), degrees) << "(" << a.w << "," << a.x << "," << a.y << "," << a.z << ") vs ("
                                          << b.w << "," << b.x << "," << b.y << "," << b.z << ")";
}

TEST(Quaternion, AxesFollowTheLeftHandedConvention) {
    // Positive yaw turns forward to the right, positive pitch looks down, positive roll turns right to up.
    ExpectNear(quat::Euler(0, 90, 0) * vec3::Forward(), vec3::Right());
    ExpectNear(quat::Euler(90, 0, 0) * vec3::Forward(), vec3::Down());
    ExpectNear(quat::Euler(0, 0, 90) * vec3::Right(), vec3::Up());
    ExpectNear(quat::AngleAxis(90, vec3::Up()) * vec3::Forward(), vec3::Right());
    ExpectNear(quat::Forward(quat::Euler(0, -90, 0)), vec3::Left());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // A product acts on a vector from right to left, so the roll of 10 comes first, then the pitch
    // of 20, then the yaw of 30. Euler takes the same numbers in x, y, z order.
    const Quaternion expected = quat::AngleAxis(30, vec3::Up()) * quat::AngleAxis(20, vec3::Right()) *
                                quat::AngleAxis(10, vec3::Forward());
    ExpectSameRotation(quat::Euler(20, 30, 10), expected);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Each pitch is at most 80 or at least 280, away from the poles at 90 and 270, so the input
    // itself must come back and not merely an equal rotation.
    const Vector3 cases[] = {
        {0, 0, 0},    {10, 20, 30},  {45, 0, 0},    {0, 270, 0}, {350, 10, 5},   {30, 200, 300},
        {80, 45, 10}, {280, 45, 10}, {1, 359, 359}, {0, 0, 180}, {60, 120, 240},
    };
    for (const Vector3& e : cases) {
        const Vector3 back = quat::EulerAngles(quat::Euler(e));
        ExpectNear(back, e, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Angles outside 0..360, or past the pole, come back as an equivalent rotation in range.
    const Vector3 odd[] = {{-30, -45, 370}, {100, 0, 0}, {90, 30, 10}, {-90, 40, 0}, {200, 100, 50}};
    // A pitch of 100 has a twin at (80, 180, 180), and at a pitch of 90 or -90 yaw and roll turn
    // about the same axis. The angles are not unique there, so the rotations are compared instead.
    for (const Vector3& e : odd) {
        const Quaternion q = quat::Euler(e);
        const Vector3 back = quat::EulerAngles(q);
        ExpectSameRotation(quat::Euler(back), q, 0.05f);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(back[i] >= 0.0f && back[i] < 360.0f) << back[i];
    }
    ExpectNear(quat::EulerAngles(quat::Euler(-30, -45, 370)), Vector3(330, 315, 10), 2e-3f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    // The lengths need not be 1. The last two run parallel to the up axis, where up says nothing
    // about the roll, yet the result must still be a unit quaternion facing the right way.
    const Vector3 directions[] = {{0, 0, 1},      {1, 0, 0}, {0, 0, -1}, {1, 2, 3},
                                  {-4, 0.5f, -2}, {0, 1, 0}, {0, -3, 0}};
    for (const Vector3& d : directions) {
        const Quaternion q = quat::LookRotation(d);
        ExpectNear(quat::Forward(q), vec3::Normalized(d));
        EXPECT_NEAR(std::sqrt(quat::Dot(q, q)), 1.0f, 1e-5f);
        // Up stays in the vertical plane through forward and as upright as it can be.
        if (std::fabs(vec3::Normalized(d).y) < 0.99f) {
            EXPECT_NEAR(quat::Right(q).y, 0.0f, 1e-5f);
            EXPECT_GT(quat::Up(q).y, 0.0f);
        }
    }
    ExpectSameRotation(quat::LookRotation(Vector3(0.0f)), quat::Identity());
    ExpectSameRotation(quat::LookRotation(vec3::Right()), quat::Euler(0, 90, 0));
    // A custom up rolls the rotation.
    ExpectNear(quat::Up(quat::LookRotation(vec3::Forward(), vec3::Right())), vec3::Right());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoTheOther) {
    // The second and third pairs are opposite, so many half turns would do, and the check looks at
    // the turned vector instead of the quaternion. In the last pair the lengths differ but not the
    // directions.
    const std::pair<Vector3, Vector3> cases[] = {
        {{1, 0, 0}, {0, 1, 0}},     {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}},
        {{1, 2, 3}, {-3, 1, 0.5f}}, {{0, 5, 0}, {0, 2, 0}},
    };
    for (const auto& [from, to] : cases)
        ExpectNear(quat::FromToRotation(from, to) * vec3::Normalized(from), vec3::Normalized(to));
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
    const Quaternion a = quat::Euler(0, 10, 0);
    const Quaternion b = quat::Euler(0, 350, 0);
    // 10 and 350 degrees lie 20 apart through 0, so the middle is 0; the long way round would give
    // 180.
    ExpectSameRotation(quat::Slerp(a, b, 0.5f), quat::Identity());
    ExpectSameRotation(quat::Slerp(a, -b, 0.5f), quat::Identity());
    ExpectSameRotation(quat::Lerp(a, b, 0.5f), quat::Identity());
    ExpectSameRotation(quat::Slerp(a, b, 2.0f), b);  // t is clamped
    ExpectSameRotation(quat::SlerpUnclamped(quat::Identity(), quat::Euler(0, 20, 0), 2.0f),
                       quat::Euler(0, 40, 0));
    // Slerp moves at constant angular speed.
    const Quaternion c = quat::Euler(0, 0, 0), d = quat::Euler(0, 120, 0);
    // A quarter of 120 is 30. Blending the components in a straight line and normalising would
    // give about 27.8 and fail.
    EXPECT_NEAR(quat::Angle(c, quat::Slerp(c, d, 0.25f)), 30.0f, 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion from = quat::Identity();
    const Quaternion to = quat::Euler(0, 90, 0);
    EXPECT_NEAR(quat::Angle(from, quat::RotateTowards(from, to, 30)), 30.0f, 1e-2f);
    ExpectSameRotation(quat::RotateTowards(from, to, 200), to);
    // acos of a dot product one rounding step below 1 would already give about 0.04 degrees, and
    // this tolerance leaves no room for that.
    EXPECT_NEAR(quat::Angle(quat::Euler(10, 20, 30), quat::Euler(10, 20, 30)), 0.0f, 1e-6f);
    EXPECT_NEAR(quat::Angle(from, to), 90.0f, 1e-3f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = quat::Euler(33, -71, 12);
    ExpectSameRotation(q * quat::Inverse(q), quat::Identity());
    const Vector3 p(1, 2, 3);
    ExpectNear(quat::Inverse(q) * (q * p), p);
    float angle;
    Vector3 axis;
    quat::ToAngleAxis(quat::AngleAxis(70, Vector3(0, 2, 0)), angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, vec3::Up());
}

TEST(Quaternion, TrsMapsLocalPointsToParentSpace) {
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3). The w of 1 lets the translation
    // count.
    const engine::Matrix4x4 m = engine::mat4::TRS(Vector3(1, 2, 3), quat::Euler(0, 90, 0), Vector3(2, 2, 2));
    const engine::Vector4 p = m * engine::Vector4(0, 0, 1, 1);  // local forward, scaled, turned right
    ExpectNear(Vector3(p), Vector3(3, 2, 3));
}

}  // namespace

/*
 * Builds, converts and blends rotations held as quaternions, and composes transform matrices. The
 * constructors that start from angles go through one half-angle helper, while those that start
 * from directions normalise their input first. The blending functions rely on q and -q being the
 * same rotation and flip one end to take the shorter arc. Results are mostly renormalised, and
 * degenerate input falls back to identity so that no division by zero spreads NaN.
 */
#include "engine/base/QuaternionMath.h"

#include <algorithm>
#include <cmath>

#include "engine/base/VectorMath.h"

namespace engine {

namespace {

// Same-rotation test used by the usual engines: |dot| this close to 1 counts as equal.
constexpr float kDotEqual = 1.0f - 1e-6f;

// The axis must have unit length, otherwise the result isn't a unit quaternion. The constructor
// takes w first.
Quaternion AxisRotation(float degrees, float ax, float ay, float az) {
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), ax * s, ay * s, az * s);
}

float WrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    // A tiny negative angle such as -1e-9 becomes just under 360 as a double but rounds to 360 as
    // a float, which would break the half-open range.
    if (f >= 360.0f) f = 0.0f;
    return f + 0.0f;  // turns -0 into 0
}

}  // namespace

namespace quat {

Quaternion Euler(float x, float y, float z) {
    // The rightmost factor acts on a vector first, which gives the order Z, X, Y.
    return AxisRotation(y, 0, 1, 0) * AxisRotation(x, 1, 0, 0) * AxisRotation(z, 0, 0, 1);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const Quaternion n = Normalize(rotation);
    const double w = n.w, x = n.x, y = n.y, z = n.z;
    // Rotation-matrix entries needed for R = Ry * Rx * Rz (row, column).
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m10 = 2.0 * (x * y + w * z);
    const double m11 = 1.0 - 2.0 * (x * x + z * z);
    const double m12 = 2.0 * (y * z - w * x);
    const double m20 = 2.0 * (x * z - w * y);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);

    // Rounding can push the entry slightly beyond 1, where asin returns NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ex, ey, ez;
    // Within about 0.08 degrees of straight up or down, cos(X) is too small for the atan2 pairs
    // below to be reliable.
    if (std::fabs(sinX) < 0.999999) {
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        ex = sinX > 0 ? 1.5707963267948966 : -1.5707963267948966;
        // At X = 90 these entries hold the sine and cosine of Y - Z, so Y 30 with Z 10 comes back
        // as Y 20 with Z 0.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    constexpr double toDeg = 57.29577951308232;
    return Vector3(WrapDegrees(ex * toDeg), WrapDegrees(ey * toDeg), WrapDegrees(ez * toDeg));
}

Quaternion AngleAxis(float angleDegrees, const Vector3& axis) {
    const Vector3 n = vec3::Normalized(axis);
    if (n == Vector3(0.0f)) return Identity();
    return AxisRotation(angleDegrees, n.x, n.y, n.z);
}

void ToAngleAxis(const Quaternion& q, float& angleDegrees, Vector3& axis) {
    Quaternion n = Normalize(q);
    // Choosing the sign with w >= 0 keeps the angle within 0..180.
    if (n.w < 0.0f) n = -n;
    const float w = std::clamp(n.w, -1.0f, 1.0f);
    angleDegrees = 2.0f * std::acos(w) * kRad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    // s is the sine of the half angle and also the length of (x, y, z). Near zero the axis is
    // undefined, so X stands in.
    axis = s > 1e-6f ? Vector3(n.x, n.y, n.z) / s : vec3::Right();
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = vec3::Normalized(forward);
    if (f == Vector3(0.0f)) return Identity();
    Vector3 right = vec3::Cross(up, f);
    // The cross product vanishes when up is zero or parallel to forward, leaving no direction for
    // right.
    if (vec3::SqrMagnitude(right) < 1e-12f) return FromToRotation(vec3::Forward(), f);
    right = vec3::Normalized(right);
    const Vector3 u = vec3::Cross(f, right);
    return Normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = vec3::Normalized(from);
    const Vector3 b = vec3::Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Identity();
    const float d = vec3::Dot(a, b);
    if (d >= kDotEqual) return Identity();
    if (d <= -kDotEqual) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = vec3::Cross(vec3::Right(), a);
        // The first cross product vanishes when `from` lies along X; Y can't be parallel to it
        // then.
        if (vec3::SqrMagnitude(axis) < 1e-6f) axis = vec3::Cross(vec3::Up(), a);
        axis = vec3::Normalized(axis);
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    const Vector3 c = vec3::Cross(a, b);
    // s is twice the cosine of the half angle. For a right angle d = 0 and s = 1.414, so w and the
    // axis part are both 0.707. The branch above keeps s away from zero.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize(Quaternion(s * 0.5f, c.x / s, c.y / s, c.z / s));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    if (cosine > 0.9995f) {
        // Nearly the same rotation: linear blend avoids dividing by a vanishing sine.
        return Normalize(a + (end - a) * t);
    }
    const float theta = std::acos(std::min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    // The weights are valid for t outside 0..1 too, which continues the turn; RotateTowards uses
    // this for negative deltas.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize(a * wa + end * wb);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const Quaternion end = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(a * (1.0f - t) + end * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees between them and a delta of 30, t is 1/3; the cap at 1 stops at `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as equal, and the cap keeps acos in its domain.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > kDotEqual ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm <= 0.0f) return Identity();
    // Dividing by the squared length gives a true inverse for non-unit quaternions too.
    return Quaternion(q.w, -q.x, -q.y, -q.z) / sqrNorm;
}

Quaternion Normalize(const Quaternion& q) {
    const float norm = std::sqrt(Dot(q, q));
    if (norm < 1e-12f) return Identity();
    return q / norm;
}

}  // namespace quat

namespace mat4 {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = glm::mat4_cast(quat::Normalize(rotation));
    // Scaling the columns, not the rows, applies scale before rotation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

}  // namespace mat4

}  // namespace engine

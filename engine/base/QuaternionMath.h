#pragma once
// Rotation helpers in the usual engine conventions: angles in degrees, Euler angles applied
// Z first, then X, then Y (q = Y * X * Z), forward is +Z, up is +Y.
#include "engine/base/MathTypes.h"

namespace engine {

namespace quat {
constexpr Quaternion Identity() {
    return QuaternionIdentity();
}

// Rotation by x degrees about X, y about Y and z about Z, applied in the order Z, X, Y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
// The Euler angles of q in degrees, each in [0, 360); Euler(EulerAngles(q)) gives q back.
Vector3 EulerAngles(const Quaternion& q);

// Rotation of angleDegrees about axis (normalised here; a zero axis gives identity).
Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
// Angle in degrees and unit axis of q.
void ToAngleAxis(const Quaternion& q, float& angleDegrees, Vector3& axis);

// Rotation whose forward (+Z) points along `forward` and whose up is as close to `up` as
// possible. A zero forward gives identity; an up parallel to forward is ignored.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::Up());
// Shortest rotation that turns direction `from` into direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Spherical interpolation along the shorter arc; t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shorter arc (cheaper, not constant speed); t clamped.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

float Dot(const Quaternion& a, const Quaternion& b);
// Angle in degrees between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
// Unit quaternion; a zero quaternion gives identity.
Quaternion Normalize(const Quaternion& q);

inline Vector3 Forward(const Quaternion& q) {
    return q * vec3::Forward();
}
inline Vector3 Up(const Quaternion& q) {
    return q * vec3::Up();
}
inline Vector3 Right(const Quaternion& q) {
    return q * vec3::Right();
}
}  // namespace quat

namespace mat4 {
// Translation * rotation * scale: maps local points to the parent space.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
}  // namespace mat4

}  // namespace engine

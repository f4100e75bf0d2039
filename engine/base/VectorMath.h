#pragma once
// Vector helpers in the usual engine style (degrees, clamped lerps, zero-safe normalisation).
// They sit next to the axis constants: vec3::Distance(a, b), vec3::Up(), vec2::Angle(a, b).
#include "engine/base/MathTypes.h"
#include "engine/base/Mathf.h"

namespace engine {

namespace vec2 {
inline float Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}
inline float SqrMagnitude(const Vector2& v) {
    return Dot(v, v);
}
inline float Magnitude(const Vector2& v) {
    return std::sqrt(SqrMagnitude(v));
}
inline float Distance(const Vector2& a, const Vector2& b) {
    return Magnitude(a - b);
}
// Unit vector in the direction of v; vectors shorter than 1e-5 give zero.
Vector2 Normalized(const Vector2& v);
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
inline Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
// Unsigned angle in degrees, 0..180.
float Angle(const Vector2& from, const Vector2& to);
// Angle in degrees, positive when `to` is counter-clockwise from `from`.
float SignedAngle(const Vector2& from, const Vector2& to);
// The vector rotated 90 degrees counter-clockwise.
inline Vector2 Perpendicular(const Vector2& v) {
    return Vector2(-v.y, v.x);
}
}  // namespace vec2

namespace vec3 {
inline float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline float SqrMagnitude(const Vector3& v) {
    return Dot(v, v);
}
inline float Magnitude(const Vector3& v) {
    return std::sqrt(SqrMagnitude(v));
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}
// Component-wise product.
inline Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}
// Unit vector in the direction of v; vectors shorter than 1e-5 give zero.
Vector3 Normalized(const Vector3& v);
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle from `from` to `to` in degrees, signed by the side of `axis` the turn goes round.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// v projected onto the line of `onNormal` (zero when onNormal is zero).
Vector3 Project(const Vector3& v, const Vector3& onNormal);
// v with its component along planeNormal removed.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
inline Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}
inline Vector3 Min(const Vector3& a, const Vector3& b) {
    return Vector3(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z));
}
inline Vector3 Max(const Vector3& a, const Vector3& b) {
    return Vector3(std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z));
}
// Vector form of Mathf::SmoothDamp; never overshoots the target.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime);
inline Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                          float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}
// True when a and b are closer than 1e-5: the tolerant vector equality game code relies on.
inline bool Approximately(const Vector3& a, const Vector3& b) {
    return SqrMagnitude(a - b) < 1e-10f;
}
}  // namespace vec3

}  // namespace engine

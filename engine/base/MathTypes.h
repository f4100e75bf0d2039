#pragma once
// The engine's vector, quaternion and matrix types: plain aliases on GLM so game code and GLM
// functions mix freely. World convention is left-handed: +X right, +Y up, +Z forward; the forward
// of a rotation q is q * Vector3(0, 0, 1). Angles in the engine API are degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1.401298e-45f;  // smallest positive (denormal) float

namespace vec2 {
constexpr Vector2 Zero() {
    return Vector2(0.0f, 0.0f);
}
constexpr Vector2 One() {
    return Vector2(1.0f, 1.0f);
}
constexpr Vector2 Up() {
    return Vector2(0.0f, 1.0f);
}
constexpr Vector2 Down() {
    return Vector2(0.0f, -1.0f);
}
constexpr Vector2 Right() {
    return Vector2(1.0f, 0.0f);
}
constexpr Vector2 Left() {
    return Vector2(-1.0f, 0.0f);
}
}  // namespace vec2

namespace vec3 {
constexpr Vector3 Zero() {
    return Vector3(0.0f, 0.0f, 0.0f);
}
constexpr Vector3 One() {
    return Vector3(1.0f, 1.0f, 1.0f);
}
constexpr Vector3 Up() {
    return Vector3(0.0f, 1.0f, 0.0f);
}
constexpr Vector3 Down() {
    return Vector3(0.0f, -1.0f, 0.0f);
}
constexpr Vector3 Forward() {
    return Vector3(0.0f, 0.0f, 1.0f);
}
constexpr Vector3 Back() {
    return Vector3(0.0f, 0.0f, -1.0f);
}
constexpr Vector3 Right() {
    return Vector3(1.0f, 0.0f, 0.0f);
}
constexpr Vector3 Left() {
    return Vector3(-1.0f, 0.0f, 0.0f);
}
}  // namespace vec3

// Quaternion(w, x, y, z) in GLM's constructor order.
constexpr Quaternion QuaternionIdentity() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace engine

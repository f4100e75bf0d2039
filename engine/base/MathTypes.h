#pragma once
// Vector, quaternion and matrix types of the engine: GLM underneath. World convention: +Y up,
// +Z forward, +X right (left-handed, as the usual game engines); Forward = rotation * (0, 0, 1).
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
}  // namespace engine

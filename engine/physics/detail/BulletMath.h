/*
 * Converts vectors, quaternions and poses by value between GLM and Bullet, with no change of axes
 * or scale.
 */
#pragma once
// Conversions between the engine's GLM maths and Bullet's types.
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/detail/PhysicsTypes.h"

namespace engine::physics::detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const glm::quat& q) {
    // btQuaternion takes w last while glm::quat's constructor takes it first, so the conversion
    // back has to reorder the components.
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBt(const Pose& p) {
    return btTransform(ToBt(p.rotation), ToBt(p.position));
}

inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline Pose ToPose(const btTransform& t) {
    return Pose{ToGlm(t.getOrigin()), ToGlm(t.getRotation())};
}

}  // namespace engine::physics::detail

#pragma once
// Bullet shapes from shape descriptions, and the geometry the colliders answer without Bullet:
// volume (for mass distribution), closest point and bounds.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/detail/PhysicsTypes.h"

namespace engine::physics::detail {

// Sizes below this are raised to it so no shape degenerates.
constexpr float kMinShapeExtent = 1e-3f;

// A new shape (dimensions sanitised). A box's collision margin (the rounding Bullet keeps inside
// its faces) is `boxMargin` metres, at most 0.9 of its smallest half extent; a negative
// `boxMargin` keeps it small for small boxes (a fifth of that half extent, at most 0.04) so their
// corners stay sharp.
std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc, float boxMargin = -1.0f);

float ShapeVolume(const ShapeDesc& desc);

// The point of the shape (placed at `pose`) nearest to `point`; the point itself when inside.
glm::vec3 ClosestPointOnShape(const ShapeDesc& desc, const Pose& pose, const glm::vec3& point);

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};
Aabb ShapeBounds(const ShapeDesc& desc, const Pose& pose);

}  // namespace engine::physics::detail

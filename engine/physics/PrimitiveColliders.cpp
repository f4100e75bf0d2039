/*
 * Turns the colliders' local dimensions and the transform's scale into shape descriptions for the
 * physics world, and loads and saves those dimensions. Setters store the value and call
 * ShapeChanged; MakeShape then works from the stored fields. Negative dimensions and mirrored
 * scales are made positive only there, so the getters return exactly what was set, apart from the
 * capsule's clamped axis.
 */
#include "engine/physics/PrimitiveColliders.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <cmath>

namespace engine {

using physics::detail::ShapeDesc;
using physics::detail::ShapeType;

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

ShapeDesc BoxCollider::MakeShape(const Vector3& scale) const {
    ShapeDesc d;
    d.type = ShapeType::Box;
    d.size = glm::abs(size_ * scale);
    return d;
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ShapeDesc SphereCollider::MakeShape(const Vector3& scale) const {
    ShapeDesc d;
    d.type = ShapeType::Sphere;
    glm::vec3 s = glm::abs(scale);
    // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives
    // 1.5.
    d.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
    return d;
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // The axis indexes the scale vector in MakeShape, so it must stay within 0..2; 5 becomes 2.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ShapeDesc CapsuleCollider::MakeShape(const Vector3& scale) const {
    ShapeDesc d;
    d.type = ShapeType::Capsule;
    glm::vec3 s = glm::abs(scale);
    int a = direction_;
    // The radius follows the larger of the two cross axes, the height its own axis.
    d.radius = std::abs(radius_) * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    // The height cannot be less than the two caps. Radius 0.5 and height 2 along y at scale (3, 1,
    // 1) give a radius of 1.5 and a height of 3 instead of 2, which is a plain sphere.
    d.height = std::max(std::abs(height_) * s[a], 2.0f * d.radius);
    d.direction = a;
    return d;
}

}  // namespace engine

namespace engine {

void BoxCollider::Serialize(Archive& ar) {
    Collider::Serialize(ar);
    // The fallback values in these Serialize methods equal the member initialisers in the header;
    // change them together.
    ar.Field("_size", size_, Vector3(1.0f));
}

void SphereCollider::Serialize(Archive& ar) {
    Collider::Serialize(ar);
    ar.Field("_radius", radius_, 0.5f);
}

void CapsuleCollider::Serialize(Archive& ar) {
    Collider::Serialize(ar);
    ar.Field("_radius", radius_, 0.5f);
    ar.Field("_height", height_, 2.0f);
    ar.Field("_direction", direction_, 1);
    // Loading writes the field directly and bypasses SetDirection, so the clamp is repeated.
    if (ar.IsReading()) direction_ = std::clamp(direction_, 0, 2);
}

}  // namespace engine

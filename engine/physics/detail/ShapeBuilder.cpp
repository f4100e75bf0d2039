/*
 * Turns shape descriptions into Bullet shapes and answers volume, closest point and bounds with
 * plain geometry. The small helpers clean up the raw dimensions, and the public functions read
 * sizes only through them, so Bullet and the geometric answers agree on the same shape. A capsule
 * is treated as a segment along one axis with a radius around it. No state is kept between calls.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine::physics::detail {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDefaultMargin = 0.04f;

// The minimum applies to the full size, so a side of 0 becomes 0.001 and its half 0.0005. A
// negative size counts as its absolute value.
glm::vec3 BoxHalf(const ShapeDesc& d) {
    return glm::max(glm::abs(d.size), glm::vec3(kMinShapeExtent)) * 0.5f;
}
float Radius(const ShapeDesc& d) {
    return std::max(std::abs(d.radius), kMinShapeExtent);
}
// An out-of-range direction is clamped to a valid index: 5 becomes 2, the Z axis.
int Axis(const ShapeDesc& d) {
    return std::clamp(d.direction, 0, 2);
}
// Length of the straight middle part of a capsule.
float CylinderLength(const ShapeDesc& d) {
    // The height includes both round ends. Height 2 with radius 0.5 leaves 1; height 0.5 with the
    // same radius leaves 0, which makes the capsule a sphere.
    return std::max(std::abs(d.height) - 2.0f * Radius(d), 0.0f);
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc, float boxMargin) {
    std::unique_ptr<btCollisionShape> shape;
    switch (desc.type) {
        case ShapeType::Box: {
            glm::vec3 h = BoxHalf(desc);
            float smallest = std::min({h.x, h.y, h.z});
            // With a negative boxMargin, a smallest half extent of 0.5 gives 0.04 and one of 0.05
            // gives 0.01. A requested 0.04 on a half extent of 0.01 is cut to 0.009.
            float margin = boxMargin < 0 ? std::min(kDefaultMargin, 0.2f * smallest)
                                         : std::min(boxMargin, 0.9f * smallest);
            // Bullet's box margin lies inside the half extents, so the box keeps its full size.
            auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
            box->setMargin(margin);
            shape = std::move(box);
            break;
        }
        case ShapeType::Sphere:
            shape = std::make_unique<btSphereShape>(Radius(desc));
            break;
        case ShapeType::Capsule: {
            float r = Radius(desc);
            // Bullet's capsules take the length of the middle part, not the total height.
            float len = CylinderLength(desc);
            switch (Axis(desc)) {
                case 0:
                    shape = std::make_unique<btCapsuleShapeX>(r, len);
                    break;
                case 2:
                    shape = std::make_unique<btCapsuleShapeZ>(r, len);
                    break;
                // Axis 1: Bullet's plain capsule runs along Y.
                default:
                    shape = std::make_unique<btCapsuleShape>(r, len);
                    break;
            }
            break;
        }
    }
    return shape;
}

float ShapeVolume(const ShapeDesc& desc) {
    switch (desc.type) {
        case ShapeType::Box: {
            glm::vec3 h = BoxHalf(desc);
            // The factor 8 turns three half extents into full sides.
            return 8.0f * h.x * h.y * h.z;
        }
        case ShapeType::Sphere: {
            float r = Radius(desc);
            return 4.0f / 3.0f * kPi * r * r * r;
        }
        case ShapeType::Capsule: {
            float r = Radius(desc);
            // A cylinder plus two half spheres: radius 1 and height 4 give 2 pi + 4/3 pi, about
            // 10.47.
            return kPi * r * r * CylinderLength(desc) + 4.0f / 3.0f * kPi * r * r * r;
        }
    }
    return 1.0f;
}

glm::vec3 ClosestPointOnShape(const ShapeDesc& desc, const Pose& pose, const glm::vec3& point) {
    glm::quat inv = glm::inverse(pose.rotation);
    // Working in the shape's own frame lets the box and capsule cases treat the axes separately.
    glm::vec3 local = inv * (point - pose.position);
    glm::vec3 result = local;
    switch (desc.type) {
        case ShapeType::Box: {
            glm::vec3 h = BoxHalf(desc);
            result = glm::clamp(local, -h, h);
            break;
        }
        case ShapeType::Sphere: {
            float r = Radius(desc);
            float len = glm::length(local);
            // The radius is above zero, so the division only happens with a nonzero length. With
            // radius 1, (0, 3, 0) is pulled to (0, 1, 0).
            if (len > r) result = local * (r / len);
            break;
        }
        case ShapeType::Capsule: {
            float r = Radius(desc);
            int axis = Axis(desc);
            float half = CylinderLength(desc) * 0.5f;
            glm::vec3 onSegment(0.0f);
            // Finds the nearest point of the middle segment; from there the capsule is handled
            // like a sphere around that point.
            onSegment[axis] = std::clamp(local[axis], -half, half);
            glm::vec3 offset = local - onSegment;
            float len = glm::length(offset);
            if (len > r) result = onSegment + offset * (r / len);
            break;
        }
    }
    return pose.position + pose.rotation * result;
}

Aabb ShapeBounds(const ShapeDesc& desc, const Pose& pose) {
    glm::vec3 half(0.0f);
    glm::mat3 basis = glm::mat3_cast(pose.rotation);
    glm::mat3 absBasis;
    for (int c = 0; c < 3; ++c)
        absBasis[c] = glm::abs(basis[c]);
    switch (desc.type) {
        case ShapeType::Box:
            // Absolute values add up each side's reach along a world axis. Half extents (1, 1, 1)
            // turned 45 degrees about Z give about (1.41, 1.41, 1).
            half = absBasis * BoxHalf(desc);
            break;
        case ShapeType::Sphere:
            half = glm::vec3(Radius(desc));
            break;
        case ShapeType::Capsule: {
            glm::vec3 seg(0.0f);
            seg[Axis(desc)] = CylinderLength(desc) * 0.5f;
            // Only the segment turns; the radius reaches equally far on every axis. A Y segment of
            // half length 1 and radius 0.5, laid along X, gives (1.5, 0.5, 0.5).
            half = absBasis * seg + glm::vec3(Radius(desc));
            break;
        }
    }
    return Aabb{pose.position - half, pose.position + half};
}

}  // namespace engine::physics::detail

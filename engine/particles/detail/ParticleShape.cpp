/*
 * Picks a random start position and unit direction for one particle from the shape settings. Each
 * shape is sampled around its own origin with +Z as forward, then shared code applies the shape's
 * scale, rotation and offset and blends in random direction. Radius does the distance sampling for
 * the round shapes.
 */
#include "engine/particles/detail/ParticleShape.h"

#include <algorithm>
#include <cmath>

#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"

namespace engine::detail {
namespace {
constexpr float kTwoPi = 6.28318530718f;

// Radius between the inner edge (1 - thickness) and the outside, uniform over the volume of
// `dims` dimensions.
float Radius(float radius, float thickness, int dims, float u) {
    // Thickness 0 gives inner 1, so samples lie on the surface only; thickness 1 gives inner 0 and
    // fills the whole shape.
    const float inner = 1.0f - std::clamp(thickness, 0.0f, 1.0f);
    const float innerPow = std::pow(inner, static_cast<float>(dims));
    // The root offsets the greater area or volume further out; a plain linear pick would crowd the
    // centre. With radius 2, thickness 1, dims 2 and u 0.25 the result is 2 * sqrt(0.25) = 1.
    return radius * std::pow(innerPow + (1.0f - innerPow) * u, 1.0f / static_cast<float>(dims));
}
}  // namespace

ShapeSample SampleShape(const ShapeModule& shape, RandomGenerator& rng) {
    ShapeSample s;
    // A disabled shape returns the default sample, without the shape's position or rotation.
    if (!shape.enabled) return s;
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            Vector3 dir = rng.OnUnitSphere();
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::abs(dir.z);
            s.direction = dir;
            s.position = dir * Radius(shape.radius, shape.radiusThickness, 3, rng.Value());
            break;
        }
        case ParticleSystemShapeType::Circle: {
            const float a = kTwoPi * rng.Value();
            const Vector3 dir(std::cos(a), std::sin(a), 0.0f);
            s.direction = dir;
            s.position = dir * Radius(shape.radius, shape.radiusThickness, 2, rng.Value());
            break;
        }
        case ParticleSystemShapeType::Cone: {
            const float a = kTwoPi * rng.Value();
            const float r = Radius(shape.radius, shape.radiusThickness, 2, rng.Value());
            // Directions spread from straight ahead at the centre to the cone angle at the rim.
            const float spread = shape.radius > 1e-6f ? r / shape.radius : std::sqrt(rng.Value());
            // With angle 30, radius 2 and r 1, spread is 0.5 and the particle leaves at 15
            // degrees.
            const float theta = std::clamp(shape.angle, 0.0f, 90.0f) * spread * kDeg2Rad;
            s.position = Vector3(std::cos(a) * r, std::sin(a) * r, 0.0f);
            s.direction =
                Vector3(std::cos(a) * std::sin(theta), std::sin(a) * std::sin(theta), std::cos(theta));
            break;
        }
        case ParticleSystemShapeType::Box:
            // A unit cube centred on the origin; shape.scale below gives it its size.
            s.position = Vector3(rng.Value() - 0.5f, rng.Value() - 0.5f, rng.Value() - 0.5f);
            s.direction = Vector3(0.0f, 0.0f, 1.0f);
            break;
    }
    const Quaternion turn = quat::Euler(shape.rotation);
    s.position = shape.position + turn * (s.position * shape.scale);
    s.direction = turn * s.direction;
    if (shape.randomDirectionAmount > 0.0f) {
        const float k = std::clamp(shape.randomDirectionAmount, 0.0f, 1.0f);
        s.direction = s.direction + (rng.OnUnitSphere() - s.direction) * k;
    }
    s.direction = vec3::Normalized(s.direction);
    // The blend can cancel out, as when k is 0.5 and the random direction is exactly opposite; the
    // shape's forward then stands in.
    if (vec3::SqrMagnitude(s.direction) < 1e-12f) s.direction = turn * Vector3(0.0f, 0.0f, 1.0f);
    return s;
}

}  // namespace engine::detail

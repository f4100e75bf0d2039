#pragma once
// Vector and transform helpers: one-component replacements, tolerant comparison (optionally per
// axis), component-wise inverse and axis masks, text hashes of rounded-up components, and a
// random direction inside a cone.
#include <string>

#include "engine/base/MathTypes.h"
#include "game/core/utils/VectorAxis.h"

namespace engine {
class Transform;
}

namespace Quorvin {

struct VectorUtills {
    static engine::Vector3 SetX(engine::Vector3 v, float value) { return {value, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float value) { return {v.x, value, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float value) { return {v.x, v.y, value}; }
    static engine::Vector2 SetX(engine::Vector2 v, float value) { return {value, v.y}; }
    static engine::Vector2 SetY(engine::Vector2 v, float value) { return {v.x, value}; }
    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

    // Replace one local Euler angle (degrees) of the transform.
    static void SetXRotation(engine::Transform* transform, float value);
    static void SetYRotation(engine::Transform* transform, float value);
    static void SetZRotation(engine::Transform* transform, float value);
    // Replace one component of the transform's local position.
    static void SetXPosition(engine::Transform* transform, float value);
    static void SetYPosition(engine::Transform* transform, float value);
    static void SetZPosition(engine::Transform* transform, float value);

    // Every component differs by less than `accuracy`.
    static bool IsEquals(const engine::Vector3& a, const engine::Vector3& b, float accuracy);
    // Only the components `axis` selects are compared.
    static bool IsEquals(const engine::Vector3& a, const engine::Vector3& b, VectorAxis axis, float accuracy);

    static engine::Vector3 Invert(const engine::Vector3& v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z}; }
    // The components `axis` selects, the others 0.
    static engine::Vector3 CorrectAxis(VectorAxis axis, const engine::Vector3& v);

    // "{0}_{1}" / "{0}_{1}_{2}" of the components rounded up.
    static std::string Hash(const engine::Vector2& v);
    static std::string Hash(const engine::Vector3& v);
    static int ToHashValue(float value);
    static float GetCapacity(const engine::Vector3& v) { return v.x * v.y * v.z; }

    // mainDirection * range plus a random offset perpendicular to it, inside the disc of radius
    // tan(angle / 2) * range (angle in degrees).
    static engine::Vector3 RandomConeVector(const engine::Vector3& mainDirection, float range, float angle);
};

struct QuaternionUtils {
    // Raw component replacements; the result is not normalised.
    static engine::Quaternion SetX(engine::Quaternion q, float value) {
        q.x = value;
        return q;
    }
    static engine::Quaternion SetY(engine::Quaternion q, float value) {
        q.y = value;
        return q;
    }
    static engine::Quaternion SetZ(engine::Quaternion q, float value) {
        q.z = value;
        return q;
    }
    static engine::Quaternion SetW(engine::Quaternion q, float value) {
        q.w = value;
        return q;
    }
};

}  // namespace Quorvin

#pragma once
// A half-line in world space: what a screen point becomes when it is cast into the scene.
#include "engine/base/MathTypes.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Ray() = default;
    // A zero direction keeps the default forward rather than becoming NaN.
    Ray(const Vector3& o, const Vector3& d) : origin(o) {
        const float len = glm::length(d);
        if (len > 1e-12f) direction = d / len;
    }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

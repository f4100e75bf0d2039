/*
 * Culling is conservative: the constructor makes six inward-facing planes, and SphereVisible
 * rejects a sphere only when it lies wholly behind one of them, so a few spheres near the corners
 * pass although they are outside. WorldSphere produces the centre and radius in world space that
 * such a test takes.
 */
#pragma once
// View-frustum test for bounding spheres, planes taken from a view-projection matrix.
#include <glm/glm.hpp>

#include <array>

namespace engine::render::detail {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection) {
        // glm stores columns, so after transposing m[i] is row i. The clip condition -w <= x then
        // becomes row 3 + row 0 >= 0, and x <= w becomes row 3 - row 0 >= 0.
        const glm::mat4 m = glm::transpose(viewProjection);
        planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (auto& p : planes_) {
            // Dividing the whole vec4 by the normal's length makes the plane equation a true
            // distance, comparable with a radius.
            const float len = glm::length(glm::vec3(p));
            if (len > 0.0f) p /= len;
        }
    }
    bool SphereVisible(const glm::vec3& center, float radius) const {
        for (const auto& p : planes_) {
            if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> planes_;
};

// Bounding sphere of a mesh's local box under a model matrix.
inline void WorldSphere(const glm::mat4& model, const glm::vec3& localCenter, const glm::vec3& localExtents,
                        glm::vec3& center, float& radius) {
    center = glm::vec3(model * glm::vec4(localCenter, 1.0f));
    const float sx = glm::length(glm::vec3(model[0]));
    const float sy = glm::length(glm::vec3(model[1]));
    const float sz = glm::length(glm::vec3(model[2]));
    // Scales each half-extent by its axis: extents (1, 2, 2) under scale 2 give (2, 4, 4) and a
    // radius of 6.
    radius = glm::length(localExtents * glm::vec3(sx, sy, sz));
}

}  // namespace engine::render::detail

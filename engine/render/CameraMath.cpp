/*
 * Turns a lens, a pose and a screen size into matrices and converts points between world, viewport
 * and screen. The constructor derives everything once, and later calls only read it. Screen
 * conversions go through viewport space, where the perspective or orthographic work is done. Both
 * directions carry the distance in front of the camera in z, which is what lets a projected point
 * be turned back into a world point.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kMinExtent = 1e-6f;
}

CameraProjection::CameraProjection(const CameraLens& lens, const Vector3& position,
                                   const Quaternion& rotation, Vector2 screenSize)
    : lens_(lens), position_(position), rotation_(glm::normalize(rotation)), screen_(screenSize) {
    // The order matters: the aspect comes from the pixel rectangle and the projection needs the
    // aspect. The left half of a 1920x1080 screen gives 960 / 1080, about 0.89.
    pixelRect_ = MakePixelRect(lens_.rect, screen_);
    aspect_ = pixelRect_.height > kMinExtent ? pixelRect_.width / pixelRect_.height : 1.0f;
    // Catches a zero width, and NaN as well, because the comparison is negated.
    if (!(aspect_ > kMinExtent)) aspect_ = 1.0f;
    projection_ = MakeProjection(lens_, aspect_);
    // Camera space of the scene is left-handed (+Z forward); GL eye space looks down -Z, so the
    // camera's z axis is flipped on the way in.
    const Matrix4x4 rigid = glm::translate(Matrix4x4(1.0f), position_) * glm::mat4_cast(rotation_);
    // The flip is the rightmost factor, so it applies to eye coordinates first: eye point (0, 0,
    // -5) becomes (0, 0, 5), five units ahead of the camera, before rotation and translation.
    cameraToWorld_ = rigid * glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    view_ = glm::inverse(cameraToWorld_);
}

Vector3 CameraProjection::Forward() const {
    return rotation_ * Vector3(0.0f, 0.0f, 1.0f);
}

// Bad lens values are clamped so the matrix stays finite: near is kept above zero and far beyond
// near, so near 0.3 with far 0.1 uses a far plane of 0.3001.
Matrix4x4 CameraProjection::MakeProjection(const CameraLens& lens, float aspect) {
    const float nearPlane = std::max(lens.nearClipPlane, 1e-5f);
    const float farPlane = std::max(lens.farClipPlane, nearPlane + 1e-4f);
    if (lens.orthographic) {
        const float h = std::max(std::abs(lens.orthographicSize), kMinExtent);
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    const float fov = std::clamp(lens.fieldOfView, 1e-3f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
}

Rect CameraProjection::MakePixelRect(const Rect& rect, Vector2 screenSize) {
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * screenSize.x, y0 * screenSize.y, std::max(0.0f, x1 - x0) * screenSize.x,
            std::max(0.0f, y1 - y0) * screenSize.y};
}

// An empty rectangle divides by 1 instead of 0, which keeps the result finite.
Vector3 CameraProjection::ScreenToViewportPoint(const Vector3& s) const {
    const float w = pixelRect_.width > kMinExtent ? pixelRect_.width : 1.0f;
    const float h = pixelRect_.height > kMinExtent ? pixelRect_.height : 1.0f;
    return {(s.x - pixelRect_.x) / w, (s.y - pixelRect_.y) / h, s.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(const Vector3& v) const {
    return {pixelRect_.x + v.x * pixelRect_.width, pixelRect_.y + v.y * pixelRect_.height, v.z};
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 eye = view_ * Vector4(world, 1.0f);
    const float depth = -eye.z;
    // Orthographic clip w is 1; perspective divides by the depth, so points behind the camera come
    // out mirrored the way a pinhole projects them. A point on the eye plane maps to the centre.
    const Vector4 clip = projection_ * eye;
    const Vector2 ndc = std::abs(clip.w) > 1e-12f ? Vector2(clip) / clip.w : Vector2(0.0f);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Undoes the projection directly from the lens, without inverting the matrix. With a 90 degree
// field of view, aspect 1 and depth 10, viewport (1, 0.5) becomes eye point (10, 0, -10). In
// perspective, depth 0 maps every viewport point to the camera position.
Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& v) const {
    const float nx = v.x * 2.0f - 1.0f;
    const float ny = v.y * 2.0f - 1.0f;
    const float depth = v.z;
    Vector3 eye;
    if (lens_.orthographic) {
        const float h = std::abs(lens_.orthographicSize);
        eye = {nx * h * aspect_, ny * h, -depth};
    } else {
        // Must use the same limits as MakeProjection, or points would not survive a round trip.
        const float t = std::tan(glm::radians(std::clamp(lens_.fieldOfView, 1e-3f, 179.0f)) * 0.5f);
        eye = {nx * depth * t * aspect_, ny * depth * t, -depth};
    }
    return Vector3(cameraToWorld_ * Vector4(eye, 1.0f));
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ViewportPointToRay(Vector2 viewport) const {
    // The lower limit also keeps the perspective origin off the eye, where the direction below
    // would be zero.
    const float nearPlane = std::max(lens_.nearClipPlane, 1e-5f);
    const Vector3 origin = ViewportToWorldPoint({viewport, nearPlane});
    if (lens_.orthographic) return Ray(origin, Forward());
    return Ray(origin, origin - position_);
}

Ray CameraProjection::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(Vector2(ScreenToViewportPoint({screen, 0.0f})));
}

}  // namespace engine

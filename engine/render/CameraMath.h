#pragma once
// Camera maths without any scene objects: projection matrices and the conversions between world
// space, viewport space (0..1 from the bottom-left of the camera's rectangle) and screen space
// (pixels from the bottom-left of the screen). The camera component and tests both use it.
#include "engine/render/Ray.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Normalised viewport rectangle: shares of the screen, measured from the bottom-left corner.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    bool operator==(const ViewportRect&) const = default;
};

// The optical settings of a camera.
struct CameraLens {
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the view height, world units (orthographic)
    float nearClipPlane = 0.3f;     // world units, > 0
    float farClipPlane = 1000.0f;   // world units, > near
    ViewportRect rect;              // part of the screen the camera draws into
};

// A camera frozen at one pose for one screen size. The camera looks along its local +Z with +Y up
// and +X to the right; its scale is ignored.
class CameraProjection {
public:
    CameraProjection(const CameraLens& lens, const glm::vec3& position, const glm::quat& rotation,
                     glm::vec2 screenSize);

    const CameraLens& Lens() const { return lens_; }
    glm::vec2 ScreenSize() const { return screen_; }
    // The viewport in pixels: x, y (bottom-left), width, height.
    glm::vec4 PixelRect() const { return pixelRect_; }
    float Aspect() const { return aspect_; }
    glm::vec3 Position() const { return position_; }
    glm::vec3 Forward() const;

    // OpenGL conventions: eye space looks down -Z, clip depth -1..1.
    const glm::mat4& ProjectionMatrix() const { return projection_; }
    const glm::mat4& WorldToCameraMatrix() const { return view_; }
    glm::mat4 ViewProjectionMatrix() const { return projection_ * view_; }

    // Screen points are pixels from the bottom-left; the z of a returned or given point is the
    // distance in front of the camera along its forward axis, in world units.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    // A ray from the near plane through the point (perspective: from the camera's eye; orthographic:
    // along the forward axis).
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;

    static glm::mat4 MakeProjection(const CameraLens& lens, float aspect);
    // The rect clamped to the screen, in pixels.
    static glm::vec4 MakePixelRect(const ViewportRect& rect, glm::vec2 screenSize);

private:
    CameraLens lens_;
    glm::vec3 position_;
    glm::quat rotation_;
    glm::vec2 screen_;
    glm::vec4 pixelRect_;
    float aspect_ = 1.0f;
    glm::mat4 projection_{1.0f};
    glm::mat4 view_{1.0f};
    glm::mat4 cameraToWorld_{1.0f};
};

}  // namespace engine

#pragma once
// Camera maths without any scene objects: projection matrices and the conversions between world
// space, viewport space (0..1 from the bottom-left of the camera's rectangle) and screen space
// (pixels from the bottom-left of the screen). The camera component and tests both use it.
#include "engine/base/Rect.h"
#include "engine/render/Ray.h"

#include "engine/base/MathTypes.h"

namespace engine {

// The optical settings of a camera.
struct CameraLens {
    bool orthographic = false;
    float fieldOfView = 60.0f;          // vertical, degrees (perspective)
    float orthographicSize = 5.0f;      // half the view height, world units (orthographic)
    float nearClipPlane = 0.3f;         // world units, > 0
    float farClipPlane = 1000.0f;       // world units, > near
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // part of the screen drawn into, 0..1 from the bottom-left
};

// A camera frozen at one pose for one screen size. The camera looks along its local +Z with +Y up
// and +X to the right; its scale is ignored.
class CameraProjection {
public:
    CameraProjection(const CameraLens& lens, const Vector3& position, const Quaternion& rotation,
                     Vector2 screenSize);

    const CameraLens& Lens() const { return lens_; }
    Vector2 ScreenSize() const { return screen_; }
    // The viewport in pixels from the bottom-left.
    Rect PixelRect() const { return pixelRect_; }
    float Aspect() const { return aspect_; }
    Vector3 Position() const { return position_; }
    Vector3 Forward() const;

    // OpenGL conventions: eye space looks down -Z, clip depth -1..1.
    const Matrix4x4& ProjectionMatrix() const { return projection_; }
    const Matrix4x4& WorldToCameraMatrix() const { return view_; }
    Matrix4x4 ViewProjectionMatrix() const { return projection_ * view_; }

    // Screen points are pixels from the bottom-left; the z of a returned or given point is the
    // distance in front of the camera along its forward axis, in world units.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // A ray from the near plane through the point (perspective: from the camera's eye; orthographic:
    // along the forward axis).
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    static Matrix4x4 MakeProjection(const CameraLens& lens, float aspect);
    // The rect clamped to the screen, in pixels.
    static Rect MakePixelRect(const Rect& rect, Vector2 screenSize);

private:
    CameraLens lens_;
    Vector3 position_;
    Quaternion rotation_;
    Vector2 screen_;
    Rect pixelRect_;
    float aspect_ = 1.0f;
    Matrix4x4 projection_{1.0f};
    Matrix4x4 view_{1.0f};
    Matrix4x4 cameraToWorld_{1.0f};
};

}  // namespace engine

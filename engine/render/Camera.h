#pragma once
// The camera component: a lens (perspective or orthographic), what it clears to, the part of
// the screen it fills and its draw order; plus the conversions between screen, viewport and
// world points at its current pose. A camera with a target texture draws into it (before the
// cameras that draw to the screen) and its conversions use the texture's size.
#include "engine/object/Component.h"
#include "engine/render/CameraMath.h"
#include "engine/render/RenderFrame.h"

#include <memory>
#include <vector>

namespace engine {
class Archive;
}

namespace engine {

class RenderTexture;

class Camera : public Behaviour {
public:
    void Serialize(engine::Archive& ar);
    ~Camera() override;

    // The first enabled camera on an object tagged or named "MainCamera", else the first
    // enabled camera; null when there is none.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    bool Orthographic() const { return lens_.orthographic; }
    void SetOrthographic(bool on) { lens_.orthographic = on; }
    float FieldOfView() const { return lens_.fieldOfView; }
    void SetFieldOfView(float degrees) { lens_.fieldOfView = degrees; }
    float OrthographicSize() const { return lens_.orthographicSize; }
    void SetOrthographicSize(float halfHeight) { lens_.orthographicSize = halfHeight; }
    float NearClipPlane() const { return lens_.nearClipPlane; }
    void SetNearClipPlane(float d) { lens_.nearClipPlane = d; }
    float FarClipPlane() const { return lens_.farClipPlane; }
    void SetFarClipPlane(float d) { lens_.farClipPlane = d; }
    // Normalised viewport (0..1 of the screen from the bottom-left).
    engine::Rect Rect() const { return lens_.rect; }
    void SetRect(const engine::Rect& r) { lens_.rect = r; }
    // The viewport in pixels.
    engine::Rect PixelRect() const;
    float Aspect() const;
    const CameraLens& Lens() const { return lens_; }
    void SetLens(const CameraLens& lens) { lens_ = lens; }

    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    // Cameras draw in increasing depth; equal depths in the order they were enabled.
    float Depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // Layers drawn (bit per layer).
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // Draws into this texture instead of the screen; null (the default) draws to the screen.
    // The camera shares ownership: the texture lives at least as long as the camera holds it.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
    // Pixels of what the camera draws into: the target texture, else the screen.
    Vector2 TargetSize() const;

    // Conversions at the camera's current pose and the size of its target (TargetSize). Screen
    // points are pixels from the bottom-left; z is the distance in front of the camera.
    CameraProjection Projection() const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const;

    // The view the renderer draws for this camera.
    RenderView MakeRenderView() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraLens lens_;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    float depth_ = 0.0f;
    int cullingMask_ = ~0;
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine

/*
 * Implements the camera component on top of CameraProjection. Enabled cameras sit in a shared
 * registry, which Main and AllCameras read. Each conversion builds a fresh projection from the
 * lens, the transform and the target size, so changes to any of them take effect on the next call.
 * MakeRenderView packs the same data with the clear and culling settings for the renderer.
 */
#include "engine/render/Camera.h"

#include "engine/data/Archive.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/ComponentRegistry.h"

namespace engine {

using Registry = render::detail::ComponentRegistry<Camera>;

// Unregisters here too, so the registry keeps no pointer to a camera destroyed while still
// enabled.
Camera::~Camera() {
    Registry::Remove(this);
}

void Camera::OnEnable() {
    Registry::Add(this);
}
void Camera::OnDisable() {
    Registry::Remove(this);
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Registry::List();
}

// Takes the first match in registry order; tag and name count equally, so an earlier camera
// matched by name beats a later one matched by tag. Cameras without an object can only be returned
// as the fallback.
Camera* Camera::Main() {
    const auto& all = Registry::List();
    for (Camera* c : all) {
        const GameObject* g = c->GetGameObject();
        if (g && (g->CompareTag("MainCamera") || g->Name() == "MainCamera")) return c;
    }
    return all.empty() ? nullptr : all.front();
}

// Passing null releases this camera's share of the texture and returns it to drawing to the
// screen.
void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    targetTexture_ = std::move(texture);
}

Vector2 Camera::TargetSize() const {
    if (targetTexture_)
        return Vector2(static_cast<float>(targetTexture_->Width()),
                       static_cast<float>(targetTexture_->Height()));
    return Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

// Nothing is cached, so code converting many points at one pose can keep the returned object
// instead of calling the wrappers repeatedly. Without a transform the camera sits at the origin,
// unrotated.
CameraProjection Camera::Projection() const {
    const Transform* t = GetTransform();
    const Vector3 pos = t ? t->Position() : Vector3(0.0f);
    const Quaternion rot = t ? t->Rotation() : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return CameraProjection(lens_, pos, rot, TargetSize());
}

// Needs only the rect and the target size, so it skips building the matrices.
engine::Rect Camera::PixelRect() const {
    return CameraProjection::MakePixelRect(lens_.rect, TargetSize());
}

float Camera::Aspect() const {
    return Projection().Aspect();
}

// The z of the given point is dropped; the ray starts on the near plane whatever its value.
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return Projection().ScreenPointToRay(Vector2(screen));
}
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    return Projection().ViewportPointToRay(Vector2(viewport));
}
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return Projection().WorldToScreenPoint(world);
}
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return Projection().WorldToViewportPoint(world);
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return Projection().ScreenToWorldPoint(screen);
}
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return Projection().ViewportToWorldPoint(viewport);
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return Projection().ScreenToViewportPoint(screen);
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return Projection().ViewportToScreenPoint(viewport);
}
Matrix4x4 Camera::ProjectionMatrix() const {
    return Projection().ProjectionMatrix();
}
Matrix4x4 Camera::WorldToCameraMatrix() const {
    return Projection().WorldToCameraMatrix();
}

RenderView Camera::MakeRenderView() const {
    // One projection supplies the matrices, position and rectangle, so they all describe the same
    // pose and target size.
    const CameraProjection p = Projection();
    RenderView v;
    v.view = p.WorldToCameraMatrix();
    v.projection = p.ProjectionMatrix();
    v.position = p.Position();
    v.pixelRect = p.PixelRect();
    v.clearFlags = clearFlags_;
    v.backgroundColor = background_;
    v.cullingMask = cullingMask_;
    // The view holds a plain pointer and no share of the texture, so this camera or another owner
    // must keep it alive while the view is in use.
    v.target = targetTexture_.get();
    v.camera = this;
    return v;
}

}  // namespace engine

namespace engine {

void Camera::Serialize(Archive& ar) {
    // Lens defaults come from a default-constructed CameraLens and follow changes to it. The
    // literal defaults below repeat the member initialisers in the header, so the two must be
    // changed together.
    static const CameraLens d;
    ar.Field("_orthographic", lens_.orthographic, d.orthographic);
    ar.Field("_fieldOfView", lens_.fieldOfView, d.fieldOfView);
    ar.Field("_orthographicSize", lens_.orthographicSize, d.orthographicSize);
    ar.Field("_nearClipPlane", lens_.nearClipPlane, d.nearClipPlane);
    ar.Field("_farClipPlane", lens_.farClipPlane, d.farClipPlane);
    ar.Field("_rect", lens_.rect, d.rect);
    ar.Field("_clearFlags", clearFlags_, CameraClearFlags::Skybox);
    ar.Field("_backgroundColor", background_, Color(0.19f, 0.30f, 0.47f, 1.0f));
    ar.Field("_depth", depth_, 0.0f);
    ar.Field("_cullingMask", cullingMask_, ~0);
    ar.Field("_targetTexture", targetTexture_);
}

}  // namespace engine

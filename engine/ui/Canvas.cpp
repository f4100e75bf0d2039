/*
 * Keeps a list of enabled canvases and fits each root canvas either to the screen, to a camera's
 * view or, in world space, only refreshes its text resolution. Enabling, reparenting, loading and
 * changes of mode or scale all lead to UpdateRootRect, which takes the scale from a CanvasScaler
 * first and then picks the placement. Questions about mode, camera and order are answered by
 * climbing to the root canvas, found anew on each call by walking the parents. Draw order is
 * likewise sorted afresh from the list on request.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/VectorMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine::ui {
namespace {
// Holds plain pointers without owning them: OnEnable adds a canvas and OnDisable takes it out.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}

Canvas* EnabledCanvasOn(const GameObject* g) {
    // A canvas swaps its object's plain transform for a rectangle when it wakes, so an object
    // without one carries no live canvas. Checked first: the parent walks of world-space canvases
    // climb through fighters' bodies, whose components would otherwise be cast one by one.
    if (!AsRectTransform(g->GetTransform())) return nullptr;
    // The object's combined kind bits rule out most work before its components are listed; the
    // same bit on an entry is what justifies the static_cast below.
    if (!(detail::UIKinds(g) & detail::kKindCanvas)) return nullptr;
    std::vector<detail::UIComponentEntry> scratch;
    for (const auto& e : detail::UIComponents(g, scratch))
        if (e.kinds & detail::kKindCanvas)
            if (auto* canvas = static_cast<Canvas*>(e.component); canvas->Enabled()) return canvas;
    return nullptr;
}

// Lower ranks come first in the draw order, so overlays end up on top.
int ModeRank(RenderMode mode) {
    switch (mode) {
        case RenderMode::WorldSpace:
            return 0;
        case RenderMode::ScreenSpaceCamera:
            return 1;
        case RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 2;
}
}  // namespace

void Canvas::Awake() {
    // A canvas needs a rectangle; swap a plain transform for one.
    if (!GetRectTransform()) GetGameObject()->ReplaceTransform(std::make_unique<RectTransform>());
}

void Canvas::OnEnable() {
    // The canvas is listed and sized before the elements below are notified, so their handlers
    // already find it in place.
    Registry().push_back(this);
    if (IsRootCanvas()) UpdateRootRect();
    UIBehaviour::ForEach(GetGameObject(), true, [](UIBehaviour* b) { b->OnCanvasHierarchyChanged(); });
}

void Canvas::OnDisable() {
    auto& r = Registry();
    // Removed before the notification, so handlers no longer see this canvas in the list.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    UIBehaviour::ForEach(GetGameObject(), true, [](UIBehaviour* b) { b->OnCanvasHierarchyChanged(); });
}

void Canvas::OnTransformParentChanged() {
    if (IsRootCanvas()) UpdateRootRect();
}

// This is the live list, not a copy: enabling or disabling a canvas while iterating over it
// invalidates the iteration.
const std::vector<Canvas*>& Canvas::AllCanvases() {
    return Registry();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    if (IsActive() && IsRootCanvas()) UpdateRootRect();
}

int Canvas::SortingOrder() const {
    if (overrideSorting_ || IsRootCanvas()) return sortingOrder_;
    // ParentCanvas cannot be null here, because a canvas without one is a root and has returned
    // above.
    return ParentCanvas()->SortingOrder();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused along with zero and negative values; the
    // rectangle size is divided by this factor.
    if (!(factor > 0.0f)) {
        Log::Warningf("Canvas '{}': scale factor {} is not positive; keeping {}", Name(), factor,
                      scaleFactor_);
        return;
    }
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    if (IsActive() && IsRootCanvas()) UpdateRootRect();
}

Canvas* Canvas::ParentCanvas() const {
    const GameObject* g = GetGameObject();
    for (const GameObject* p = g ? g->Parent() : nullptr; p; p = p->Parent())
        if (Canvas* canvas = EnabledCanvasOn(p)) return canvas;
    return nullptr;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    // Disabled canvases are skipped by ParentCanvas, and a canvas with none above it is its own
    // root, so the result is never null.
    while (Canvas* p = c->ParentCanvas())
        c = p;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // Stops at the first canvas that overrides sorting, or at the root if none does.
    while (!c->overrideSorting_) {
        Canvas* p = c->ParentCanvas();
        if (!p) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

RenderMode Canvas::ModeAsRoot() const {
    if (renderMode_ == RenderMode::ScreenSpaceCamera && !WorldCamera()) return RenderMode::ScreenSpaceOverlay;
    return renderMode_;
}

RenderMode Canvas::EffectiveRenderMode() const { return RootCanvas()->ModeAsRoot(); }

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    // The stored mode is enough here: a camera canvas without a camera yields null either way.
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : root->WorldCamera();
}

float Canvas::TextPixelsPerUnit() const {
    const Canvas* root = RootCanvas();
    return root->renderMode_ == RenderMode::WorldSpace ? root->worldTextPixelsPerUnit_ : root->scaleFactor_;
}

void Canvas::UpdateWorldTextScale() {
    const Camera* camera = WorldCamera() ? WorldCamera() : Camera::Main();
    RectTransform* rt = GetRectTransform();
    if (!camera || !rt) return;
    const Vector3 centre = rt->TransformPoint(Vector3(rt->GetRect().center(), 0.0f));
    // The depth along the view, without building the camera's projection for one number.
    const Transform* eye = camera->GetTransform();
    // Negative when the canvas lies behind the camera, which makes a perspective view height
    // negative too.
    const float distance = vec3::Dot(centre - eye->Position(), eye->Forward());
    const CameraLens& lens = camera->Lens();
    const float viewHeight = lens.orthographic
                                 ? 2.0f * lens.orthographicSize
                                 : 2.0f * distance * std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    if (!(viewHeight > 0.0f)) return;  // behind the camera: keep what it had
    const float unitsPerCanvasUnit = std::abs(rt->LossyScale().y);
    const float pixels = camera->PixelRect().height / viewHeight * unitsPerCanvasUnit;
    if (!(pixels > 0.0f) || !std::isfinite(pixels)) return;
    // Half powers of two: text is laid out again only when its size on screen really changes.
    const float steps = std::clamp(std::round(std::log2(pixels) * 2.0f), -4.0f, 4.0f);
    // For 3 pixels per unit, log2 is 1.58, doubled and rounded to 3, giving 2^1.5 or about 2.83;
    // 2.7 pixels lands on the same step, so small camera moves leave the text size alone. The
    // clamp to -4..4 bounds the result to 1/4..4.
    worldTextPixelsPerUnit_ = std::exp2(steps * 0.5f);
}

void Canvas::PlaceInCameraWorld(RectTransform* rt, const Camera& camera) {
    const Rect px = camera.PixelRect();
    if (px.width <= 0.0f || px.height <= 0.0f) return;
    const CameraLens& lens = camera.Lens();
    const float viewHeight = lens.orthographic
                                 ? 2.0f * lens.orthographicSize
                                 : 2.0f * planeDistance_ * std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    // One canvas unit covers `scaleFactor_` pixels of the camera's view at the plane.
    const float scale = viewHeight / px.height * scaleFactor_;
    const Vector3 centre = camera.ScreenToWorldPoint(Vector3(px.center(), planeDistance_));
    const Quaternion rotation = camera.GetTransform()->Rotation();
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetPivot(Vector2(0.5f));
    // A 1920 by 1080 view at scale factor 2 gives 960 by 540 units. Each unit is then viewHeight /
    // 1080 * 2 world units tall, so 540 of them fill the view exactly.
    const Vector2 size = Vector2(px.width, px.height) / scaleFactor_;
    // Each of these values is written only when it differs, so a still camera leaves the transform
    // untouched.
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
    if (rt->LocalScale() != Vector3(scale)) rt->SetLocalScale(Vector3(scale));
    if (rt->Rotation() != rotation) rt->SetRotation(rotation);
    // Rounding error in the computed centre grows with distance, so the tolerance does too: at a
    // plane distance of 100 it is 0.001 units per axis.
    if (glm::any(glm::greaterThan(glm::abs(rt->Position() - centre),
                                  Vector3(1e-5f * std::max(1.0f, planeDistance_)))))
        rt->SetPosition(centre);
}

Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->Parent())
        if (Canvas* canvas = EnabledCanvasOn(g)) return canvas;
    return nullptr;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    // Keys worked out once per canvas: the rank walks the parents.
    struct Keyed {
        int rank;
        int order;
        Canvas* canvas;
    };
    std::vector<Keyed> keyed;
    for (Canvas* c : Registry())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) keyed.push_back({ModeRank(c->ModeAsRoot()), c->sortingOrder_, c});
    // Equal rank and order keep the sequence of the registry, so of two tied canvases the one
    // enabled later is drawn later.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.order < b.order;
    });
    std::vector<Canvas*> roots;
    roots.reserve(keyed.size());
    for (const Keyed& k : keyed) roots.push_back(k.canvas);
    return roots;
}

int Canvas::RenderOrder() const {
    const Canvas* root = RootCanvas();
    // Builds and sorts the whole list on each call; -1 means the root is not active and enabled.
    auto roots = RootCanvasesInDrawOrder();
    auto it = std::find(roots.begin(), roots.end(), root);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Canvas::UpdateRootRect() {
    // A world-space canvas keeps the rectangle and placement it was given in the scene.
    if (renderMode_ == RenderMode::WorldSpace) {
        UpdateWorldTextScale();
        return;
    }
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        float f = scaler->ComputeScaleFactor();
        // Settled before either placement below, since both divide by it; a result that is not
        // positive leaves the previous factor in force.
        if (f > 0.0f) scaleFactor_ = f;
        referencePixelsPerUnit_ = scaler->ReferencePixelsPerUnit();
    }
    if (renderMode_ == RenderMode::ScreenSpaceCamera)
        if (const Camera* camera = WorldCamera()) {
            PlaceInCameraWorld(rt, *camera);
            return;
        }
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetPivot(Vector2(0.5f));
    // On a 1920 by 1080 screen with factor 1.5 the rectangle is 1280 by 720 units, centred at
    // pixel (960, 540) and scaled back up by 1.5 to cover the screen.
    rt->SetSizeDelta(Vector2(w, h) / scaleFactor_);
    rt->SetAnchoredPosition(Vector2(w, h) * 0.5f);
    // Depth, scale and rotation may be left over from an earlier placement in front of a camera;
    // they are reset so that world coordinates are screen pixels again.
    if (rt->LocalPosition().z != 0.0f) rt->SetAnchoredPosition3D(Vector3(w * 0.5f, h * 0.5f, 0.0f));
    if (rt->LocalScale() != Vector3(scaleFactor_, scaleFactor_, 1.0f))
        rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, 1.0f));
    if (rt->LocalRotation() != Quaternion(1.0f, 0.0f, 0.0f, 0.0f))
        rt->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void Canvas::ForceUpdateCanvases() {
    // Roots are sized first because layout works from their rectangles. The loop runs over a
    // separate list, so a change to the registry meanwhile does not disturb it.
    for (Canvas* c : RootCanvasesInDrawOrder())
        c->UpdateRootRect();
    LayoutRebuilder::PerformUpdate();
}

}  // namespace engine::ui

namespace engine::ui {

void Canvas::Serialize(Archive& ar) {
    ar.Field("_renderMode", renderMode_, RenderMode::ScreenSpaceOverlay);
    ar.Field("_sortingOrder", sortingOrder_, 0);
    ar.Field("_overrideSorting", overrideSorting_, false);
    ar.Field("_worldCamera", worldCamera_);
    ar.Field("_planeDistance", planeDistance_, 100.0f);
    ar.Field("_scaleFactor", scaleFactor_, 1.0f);
    ar.Field("_referencePixelsPerUnit", referencePixelsPerUnit_, 100.0f);
    // Loading bypasses SetScaleFactor, so the same rule, NaN included, is enforced here before
    // OnAfterLoad can divide by the value.
    if (ar.IsReading() && !(scaleFactor_ > 0.0f)) {
        ar.Reader()->Warn("\"_scaleFactor\" must be positive; 1 is used");
        scaleFactor_ = 1.0f;
    }
}

void Canvas::OnAfterLoad() {
    if (IsActive() && IsRootCanvas()) UpdateRootRect();
}

}  // namespace engine::ui

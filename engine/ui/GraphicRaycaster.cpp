/*
 * Finds the graphics of one canvas that lie under a pointer. Raycast builds a ray in screen pixels
 * or through the canvas's camera, walks the graphics in draw order and intersects the ray with
 * each rectangle's plane, appending hits to the shared result list. It then sorts just its own
 * part of that list, front first. The priority methods supply values for ordering this canvas
 * against others.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasWalker.h"

namespace engine::ui {
namespace {
// Screen-space canvases put world x/y on screen pixels; pointers come along +z.
constexpr float kScreenRayStart = -100000.0f;
}  // namespace

// A disabled canvas counts as none, which makes Raycast return without hits and the priorities
// fall to INT_MIN.
Canvas* GraphicRaycaster::OwnCanvas() const {
    auto* c = GetComponent<Canvas>();
    return (c && c->Enabled()) ? c : nullptr;
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* c = OwnCanvas();
    return c ? c->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* c = OwnCanvas();
    if (!c) return INT_MIN;
    switch (c->EffectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return c->SortingOrder();
        // Drawn over the 3D scene but under every overlay canvas.
        case RenderMode::ScreenSpaceCamera:
            // Half of INT_MIN leaves room on both sides: sorting order 5 gives -1073741819, above
            // the INT_MIN of world canvases and far below ordinary overlay orders.
            return INT_MIN / 2 + c->SortingOrder();
        case RenderMode::WorldSpace:
            return INT_MIN;
    }
    return INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* c = OwnCanvas();
    if (!c || c->RootCanvas()->GetRenderMode() == RenderMode::WorldSpace) return INT_MIN;
    return c->RenderOrder();
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = OwnCanvas();
    if (!canvas || !IsActive()) return;
    const bool world = !canvas->IsScreenSpace();
    // Camera canvases stand in their camera's world and are hit through it like world canvases;
    // their masks clip in pixels like overlay canvases.
    const bool pixels = canvas->InScreenPixels();
    Camera* camera = pixels ? nullptr : canvas->EventCamera();
    // Without a camera there is no way to turn the pointer position into a world ray.
    if (!pixels && !camera) return;

    Ray ray;
    if (!pixels) {
        ray = camera->ScreenPointToRay(Vector3(data.position, 0.0f));
        // Normalising a zero direction would divide by zero. The unit length also makes t below a
        // distance in world units.
        if (glm::dot(ray.direction, ray.direction) <= 0.0f) return;
        ray.direction = glm::normalize(ray.direction);
    } else {
        ray.origin = Vector3(data.position, kScreenRayStart);
        ray.direction = Vector3(0.0f, 0.0f, 1.0f);
    }
    const float distanceBase = canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceCamera
                                   ? canvas->RootCanvas()->PlaneDistance()
                                   : 0.0f;

    // The canvas may be nested, so the walk starts with the clipping and raycast blocking imposed
    // by its ancestors. If no layer comes from above, this canvas is the layer.
    detail::WalkState initial = detail::StateAbove(canvas->GetGameObject());
    if (!initial.layer) initial.layer = canvas;
    int depth = 0;
    // Hits from earlier raycasters are already in the list; from here on only entries at or after
    // this index are touched.
    const std::size_t first = results.size();
    // A nested canvas with its own raycaster reports its graphics itself; walking into it would
    // list them twice.
    auto skip = [](Canvas* nested) { return nested->GetComponent<GraphicRaycaster>() != nullptr; };
    detail::WalkGraphics(
        canvas->GetGameObject(), initial, skip, [&](Graphic* g, const detail::WalkState& state, bool) {
            // Counted before any test, so depth follows the draw order even past graphics that are
            // not targets. If the second of three is not a target, the others still get 0 and 2.
            const int myDepth = depth++;
            if (!g->RaycastTarget() || !state.blocksRaycasts) return;
            RectTransform* rt = g->GetRectTransform();
            if (!rt) return;
            // The clip rectangle is compared with the pointer's pixel position, so world canvases
            // do not take this test.
            if (!world && state.clipped && g->Maskable() && !state.clip.Contains(data.position)) return;
            if (pixels) {
                // Cheap rejection first: outside the bounds.
                const Rect bounds = detail::WorldRectOf(rt);
                if (data.position.x < bounds.xMin() || data.position.x > bounds.xMax() ||
                    data.position.y < bounds.yMin() || data.position.y > bounds.yMax())
                    return;
            }
            const Vector3 normal = rt->Forward();
            const float facing = glm::dot(ray.direction, normal);
            // The ray runs almost parallel to the rectangle's plane, and the division below would
            // blow up.
            if (std::abs(facing) < 1e-6f) return;
            // Forward points away from the viewer on a graphic seen from the front, so a negative
            // value means it is seen from behind.
            if (ignoreReversedGraphics_ && facing < 0.0f) return;
            // Ray and plane intersection. A pixel ray starts at z = -100000; for an unrotated
            // rectangle at z = 0, facing is 1, t is 100000 and the hit lies at z = 0. A negative t
            // means the plane is behind the start.
            const float t = glm::dot(rt->Position() - ray.origin, normal) / facing;
            if (t < 0.0f) return;
            const Vector3 hit = ray.origin + ray.direction * t;
            const Vector3 local = rt->InverseTransformPoint(hit);
            // Tested in local space, so rotated and scaled rectangles are hit by their true shape
            // and not by their bounds.
            if (!rt->GetRect().Contains(Vector2(local))) return;
            if (pixels && state.clipped && g->Maskable() && !state.clip.Contains(Vector2(hit))) return;
            if (!g->IsRaycastLocationValid(Vector2(local))) return;
            RaycastResult r;
            r.gameObject = g->GetGameObject();
            r.module = this;
            // Only world canvases report the measured distance. Hits on a camera canvas share its
            // plane distance and overlay hits get 0, so tilting a graphic does not change its rank
            // by distance.
            r.distance = world ? t : distanceBase;
            r.depth = myDepth;
            r.sortingOrder = state.layer ? state.layer->SortingOrder() : canvas->SortingOrder();
            r.isGraphic = true;
            r.worldPosition = hit;
            r.worldNormal = -normal;
            r.screenPosition = data.position;
            results.push_back(r);
        });
    // Top-most first within this canvas.
    std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         // A nested canvas's sorting order outranks depth; within one order, the
                         // graphic drawn later comes first.
                         if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                         return a.depth > b.depth;
                     });
    // The index restarts at 0 for this raycaster's front hit, whatever the list held before.
    for (std::size_t i = first; i < results.size(); ++i)
        results[i].index = static_cast<int>(i - first);
}

}  // namespace engine::ui

namespace engine::ui {

void GraphicRaycaster::Serialize(Archive& ar) {
    ar.Field("_ignoreReversedGraphics", ignoreReversedGraphics_, true);
}

}  // namespace engine::ui

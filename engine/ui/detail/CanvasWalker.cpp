/*
 * Walks a GameObject tree depth first and hands the enabled graphics to a visitor, with the group
 * alpha, clip rectangle and layer they inherit. The WalkState is passed by value, so what one
 * object changes reaches its descendants but not its siblings. StateAbove works out the same state
 * for a single object by going down its chain of ancestors, using the same group and mask helpers
 * as the walk.
 */
#include "engine/ui/detail/CanvasWalker.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine::ui::detail {
namespace {

// Groups multiply downwards: 0.5 under 0.5 gives 0.25, and one group that does not block raycasts
// turns blocking off below it. A group that ignores its parents starts afresh from its own values,
// so the same inner group gives 0.5.
void ApplyGroups(const std::vector<UIComponentEntry>& entries, WalkState& state) {
    for (const UIComponentEntry& e : entries) {
        if (!(e.kinds & kKindCanvasGroup)) continue;
        auto* group = static_cast<CanvasGroup*>(e.component);
        if (!group->Enabled()) continue;
        if (group->IgnoreParentGroups()) {
            state.alpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
        } else {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
}

bool HasMask(const std::vector<UIComponentEntry>& entries) {
    for (const UIComponentEntry& e : entries)
        if ((e.kinds & (kKindMask | kKindRectMask)) && static_cast<Behaviour*>(e.component)->Enabled())
            return true;
    return false;
}

// A camera canvas's masks clip in the pixels its camera draws.
const Camera* ClipCamera(const WalkState& state) {
    // Without a layer there is no camera to ask, and the clip stays in world x/y.
    if (!state.layer) return nullptr;
    const Canvas* root = state.layer->RootCanvas();
    return root->EffectiveRenderMode() == RenderMode::ScreenSpaceCamera ? root->WorldCamera() : nullptr;
}

// Narrows the clip by this object's rectangle. Both kinds of mask clip by the bounds of the
// rectangle, not by its graphic's shape.
void ApplyMask(const GameObject* g, const std::vector<UIComponentEntry>& entries, WalkState& state) {
    if (!HasMask(entries)) return;
    auto* rt = AsRectTransform(g->GetTransform());
    if (!rt) return;
    const Camera* camera = ClipCamera(state);
    Rect r = camera ? ScreenRectOf(rt, camera) : WorldRectOf(rt);
    // The first mask sets the clip and later ones can only shrink it: x 0 to 100 with x 50 to 200
    // leaves 50 to 100. Masks that do not overlap leave a rectangle of zero size with clipped
    // still true, which means that nothing shows, not that there is no clip.
    state.clip = state.clipped ? Intersect(state.clip, r) : r;
    state.clipped = true;
}

bool HidingMask(const std::vector<UIComponentEntry>& entries) {
    for (const UIComponentEntry& e : entries)
        if (e.kinds & kKindMask) {
            auto* m = static_cast<Mask*>(e.component);
            if (m->Enabled() && !m->ShowMaskGraphic()) return true;
        }
    return false;
}

Canvas* FirstCanvas(const std::vector<UIComponentEntry>& entries) {
    for (const UIComponentEntry& e : entries)
        if (e.kinds & kKindCanvas) return static_cast<Canvas*>(e.component);
    return nullptr;
}

void Walk(GameObject* g, bool isStart, WalkState state, const CanvasFilter& skip,
          const GraphicVisitor& visit) {
    if (!g->ActiveInHierarchy()) return;
    std::vector<UIComponentEntry> scratch;
    // Visitors only read the tree, so the cached list stays as it is during the visit.
    const std::vector<UIComponentEntry>& entries = UIComponents(g, scratch);
    // The start object's own canvas is not tested here: the caller has chosen it and sets the
    // layer in the initial state.
    if (!isStart) {
        if (Canvas* canvas = FirstCanvas(entries)) {
            if (!canvas->Enabled()) return;  // a disabled nested canvas hides its subtree
            if (skip && skip(canvas)) return;
            // A nested canvas that does not override sorting stays in the layer above it.
            if (canvas->OverrideSorting()) state.layer = canvas;
        }
    }
    // Groups come before the graphics because a group also fades the graphics on its own object.
    ApplyGroups(entries, state);
    const bool hidden = HidingMask(entries);
    for (const UIComponentEntry& e : entries) {
        if (!(e.kinds & kKindGraphic)) continue;
        auto* graphic = static_cast<Graphic*>(e.component);
        if (graphic->Enabled()) visit(graphic, state, !hidden);
    }
    // The mask is applied after the object's own graphics were visited, so it clips the children
    // but not the object that carries it.
    ApplyMask(g, entries, state);
    // The guard ends the loop if the object goes away during the walk; the child count is read
    // again at each step.
    Ref<GameObject> guard(g);
    for (std::size_t i = 0; guard && i < g->Children().size(); ++i)
        Walk(g->Children()[i].get(), false, state, skip, visit);
}

}  // namespace

void WalkGraphics(GameObject* start, const WalkState& initial, const CanvasFilter& skip,
                  const GraphicVisitor& visit) {
    if (start) Walk(start, true, initial, skip, visit);
}

// Collects the parents from the bottom up, then applies them from the root down, since a group
// that ignores its parents must override what came before it.
WalkState StateAbove(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* p = object ? object->Parent() : nullptr; p; p = p->Parent())
        chain.push_back(p);
    WalkState state;
    std::vector<UIComponentEntry> scratch;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject* g = *it;
        const std::vector<UIComponentEntry>& entries = UIComponents(g, scratch);
        if (Canvas* canvas = FirstCanvas(entries); canvas && canvas->Enabled()) {
            // The topmost enabled canvas becomes the layer, and further down only those that
            // override sorting replace it.
            if (!state.layer || canvas->OverrideSorting()) state.layer = canvas;
        }
        ApplyGroups(entries, state);
        ApplyMask(g, entries, state);
    }
    // Of the object itself only the canvas counts; its own groups and masks are left to the
    // caller.
    if (object)
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled())
            if (!state.layer || canvas->OverrideSorting()) state.layer = canvas;
    return state;
}

// The camera must not be null. Each corner is projected before the bounds are taken, because a
// rotated rectangle can have its extremes at any of the four corners.
Rect ScreenRectOf(const RectTransform* rect, const Camera* camera) {
    Vector3 c[4];
    rect->GetWorldCorners(c);
    for (Vector3& p : c)
        p = camera->WorldToScreenPoint(p);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect WorldRectOf(const RectTransform* rect) {
    Vector3 c[4];
    rect->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace engine::ui::detail

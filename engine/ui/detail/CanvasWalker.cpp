#include "engine/ui/detail/CanvasWalker.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {
namespace {

void ApplyGroups(const GameObject* g, WalkState& state) {
    for (const auto& c : g->Components()) {
        auto* group = dynamic_cast<CanvasGroup*>(c.get());
        if (!group || !group->Enabled()) continue;
        if (group->IgnoreParentGroups()) {
            state.alpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
        } else {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
}

bool HasMask(const GameObject* g) {
    for (const auto& c : g->Components()) {
        if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->Enabled()) return true;
        if (auto* m = dynamic_cast<RectMask2D*>(c.get()); m && m->Enabled()) return true;
    }
    return false;
}

void ApplyMask(const GameObject* g, WalkState& state) {
    if (!HasMask(g)) return;
    auto* rt = dynamic_cast<RectTransform*>(g->GetTransform());
    if (!rt) return;
    Rect r = WorldRectOf(rt);
    state.clip = state.clipped ? Intersect(state.clip, r) : r;
    state.clipped = true;
}

Mask* HidingMask(const GameObject* g) {
    for (const auto& c : g->Components())
        if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->Enabled() && !m->ShowMaskGraphic()) return m;
    return nullptr;
}

void Walk(GameObject* g, bool isStart, WalkState state, const CanvasFilter& skip, const GraphicVisitor& visit) {
    if (!g->ActiveInHierarchy()) return;
    if (!isStart) {
        if (auto* canvas = g->GetComponent<Canvas>()) {
            if (!canvas->Enabled()) return;  // a disabled nested canvas hides its subtree
            if (skip && skip(canvas)) return;
            if (canvas->OverrideSorting()) state.layer = canvas;
        }
    }
    ApplyGroups(g, state);
    const bool hidden = HidingMask(g) != nullptr;
    for (std::size_t i = 0; i < g->Components().size(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(g->Components()[i].get());
        if (!graphic || !graphic->Enabled()) continue;
        visit(graphic, state, !hidden);
    }
    ApplyMask(g, state);
    Ref<GameObject> guard(g);
    for (std::size_t i = 0; guard && i < g->Children().size(); ++i)
        Walk(g->Children()[i].get(), false, state, skip, visit);
}

}  // namespace

void WalkGraphics(GameObject* start, const WalkState& initial, const CanvasFilter& skip, const GraphicVisitor& visit) {
    if (start) Walk(start, true, initial, skip, visit);
}

WalkState StateAbove(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* p = object ? object->Parent() : nullptr; p; p = p->Parent()) chain.push_back(p);
    WalkState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject* g = *it;
        if (auto* canvas = g->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            if (!state.layer || canvas->OverrideSorting()) state.layer = canvas;
        }
        ApplyGroups(g, state);
        ApplyMask(g, state);
    }
    if (object)
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled())
            if (!state.layer || canvas->OverrideSorting()) state.layer = canvas;
    return state;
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

/*
 * Queues the roots of changed layouts and lays them out together in PerformUpdate. A request
 * climbs from the marked rectangle through enclosing active layout groups, so several changes
 * under one root cost one rebuild. Each rebuild measures from the children up and applies sizes
 * from the root down, first for widths and then for heights. Registered canvas elements run before
 * and after the roots. All of it shares one static state without locking, so calls belong on one
 * thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine::ui {
namespace {

struct ElementEntry {
    ICanvasElement* element;
    // The element pointer says nothing about lifetime; this must be tested for expiry before
    // element is called.
    LifeWeak owner;
};

struct RebuildState {
    std::vector<Ref<RectTransform>> pending;
    // Requests made during a pass, held back until it ends.
    std::vector<Ref<RectTransform>> nextFrame;
    std::vector<ElementEntry> elements;
    bool rebuilding = false;
};

RebuildState& State() {
    static RebuildState s;
    return s;
}

void ActiveElements(GameObject* g, std::vector<ILayoutElement*>& out) {
    out.clear();
    if (!g || !g->ActiveInHierarchy()) return;
    std::vector<detail::UIComponentEntry> scratch;
    for (const auto& e : detail::UIComponents(g, scratch))
        if ((e.kinds & detail::kKindLayoutElement) && e.component->IsActiveAndEnabled())
            out.push_back(e.element);
}

// Controllers with whether each is a self controller (those run first).
void ActiveControllers(GameObject* g, std::vector<std::pair<ILayoutController*, bool>>& out) {
    out.clear();
    if (!g || !g->ActiveInHierarchy()) return;
    std::vector<detail::UIComponentEntry> scratch;
    for (const auto& e : detail::UIComponents(g, scratch))
        if ((e.kinds & detail::kKindLayoutController) && e.component->IsActiveAndEnabled())
            out.emplace_back(e.controller, (e.kinds & detail::kKindLayoutSelfController) != 0);
}

bool HasActive(GameObject* g, bool groupsOnly) {
    if (!g || !g->ActiveInHierarchy()) return false;
    // A group is wanted when climbing to a parent; for the marked rectangle itself any controller
    // will do.
    const unsigned want = groupsOnly ? detail::kKindLayoutGroup : detail::kKindLayoutController;
    if (!(detail::UIKinds(g) & want)) return false;
    std::vector<detail::UIComponentEntry> scratch;
    for (const auto& e : detail::UIComponents(g, scratch))
        if ((e.kinds & want) && e.component->IsActiveAndEnabled()) return true;
    return false;
}

int Depth(Transform* t) {
    int d = 0;
    for (Transform* p = t->Parent(); p; p = p->Parent())
        ++d;
    return d;
}

// Bottom-up: children before their parent, since a parent's size comes from its children.
template <typename Fn>
void Calculate(RectTransform* rect, Fn&& fn) {
    if (!rect) return;
    GameObject* g = rect->GetGameObject();
    std::vector<ILayoutElement*> elements;
    ActiveElements(g, elements);
    const bool hasGroup = (detail::UIKinds(g) & detail::kKindLayoutGroup) != 0;
    // A plain object with neither ends the walk, so elements below it do not feed sizes to the
    // groups above.
    if (elements.empty() && !hasGroup) return;
    for (int i = 0; i < rect->ChildCount(); ++i)
        Calculate(AsRectTransform(rect->GetChild(i)), fn);
    for (ILayoutElement* e : elements)
        fn(e);
}

// Top-down: a node's own size first (self controllers), then what it does to its children.
// A node without controllers ends the walk: controllers further down are roots of their own.
template <typename Fn>
void Control(RectTransform* rect, Fn&& fn) {
    if (!rect) return;
    // A controller call may destroy this rectangle, so the guard is checked before its children
    // are touched.
    Ref<RectTransform> guard(rect);
    std::vector<std::pair<ILayoutController*, bool>> controllers;
    ActiveControllers(rect->GetGameObject(), controllers);
    if (controllers.empty()) return;
    for (auto& [c, self] : controllers)
        if (self) fn(c);
    for (auto& [c, self] : controllers)
        if (!self) fn(c);
    if (!guard) return;
    for (int i = 0; i < rect->ChildCount(); ++i)
        Control(AsRectTransform(rect->GetChild(i)), fn);
}

void Rebuild(RectTransform* root) {
    if (!root || !root->GetGameObject()->ActiveInHierarchy()) return;
    // The order matters: heights may depend on final widths, as with wrapped text, so widths are
    // measured and applied before any height is measured.
    Calculate(root, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController* c) { c->SetLayoutVertical(); });
}

void AddUnique(std::vector<Ref<RectTransform>>& list, RectTransform* rect) {
    for (auto& r : list)
        if (r.Get() == rect) return;
    list.emplace_back(rect);
}

// Finds the outermost group in an unbroken chain of parents. For a label in a row inside a column
// inside a plain panel, with both groups active, it returns the column.
RectTransform* LayoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    while (true) {
        RectTransform* parent = root->ParentRect();
        if (!parent || !HasActive(parent->GetGameObject(), true)) break;
        root = parent;
    }
    // No enclosing group and no active controller of its own means there is nothing to lay out.
    if (root == rect && !HasActive(rect->GetGameObject(), false)) return nullptr;
    return root;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    RebuildState& s = State();
    // Requests during a pass are dropped, since the resizing done by the pass itself would
    // otherwise queue the same roots again and again.
    if (!rect || s.rebuilding) return;
    if (RectTransform* root = LayoutRoot(rect)) AddUnique(s.pending, root);
}

void LayoutRebuilder::MarkLayoutForRebuildNextFrame(RectTransform* rect) {
    if (!rect) return;
    if (!State().rebuilding) return MarkLayoutForRebuild(rect);
    // The rectangle itself is kept, not its root; the root is looked up after the pass, when the
    // hierarchy may have changed.
    AddUnique(State().nextFrame, rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    RebuildState& s = State();
    // The old value is restored instead of false, so a forced rebuild inside PerformUpdate does
    // not end the outer pass early. Pending roots stay queued.
    const bool was = s.rebuilding;
    s.rebuilding = true;
    Rebuild(root);
    s.rebuilding = was;
}

void LayoutRebuilder::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element, const Trackable* owner) {
    RebuildState& s = State();
    // An expired entry with the same address may belong to a dead object whose memory was reused,
    // so it does not count as a duplicate.
    for (auto& e : s.elements)
        if (e.element == element && !e.owner.expired()) return;
    s.elements.push_back({element, owner->Lifetime()});
}

void LayoutRebuilder::UnRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    auto& list = State().elements;
    list.erase(std::remove_if(list.begin(), list.end(), [element](auto& e) { return e.element == element; }),
               list.end());
}

void LayoutRebuilder::PerformUpdate() {
    RebuildState& s = State();
    if (s.rebuilding) return;
    s.rebuilding = true;
    std::vector<ElementEntry> elements;
    // Taken out of the shared list, so an element that registers during this update waits for the
    // next one and the loops below stay valid.
    elements.swap(s.elements);
    auto runElements = [&](CanvasUpdate step) {
        for (auto& e : elements)
            if (!e.owner.expired()) e.element->Rebuild(step);
    };
    runElements(CanvasUpdate::Prelayout);

    std::vector<Ref<RectTransform>> roots;
    roots.swap(s.pending);
    std::vector<std::pair<int, RectTransform*>> order;
    for (auto& r : roots)
        if (RectTransform* rt = r.Get()) order.emplace_back(Depth(rt), rt);
    // Shallow roots go first, so an outer layout has set its sizes before a nested root uses them.
    // Depths 3, 1, 3 run as 1, 3, 3, with equal depths kept in request order.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Ref<RectTransform>> guarded;
    // The sorted list holds raw pointers, and rebuilding one root may destroy a later one, so each
    // is wrapped again and checked just before use.
    for (auto& o : order)
        guarded.emplace_back(o.second);
    for (auto& r : guarded)
        if (RectTransform* rt = r.Get()) Rebuild(rt);

    runElements(CanvasUpdate::PostLayout);
    for (auto& e : elements)
        if (!e.owner.expired()) e.element->LayoutComplete();
    // Must be cleared before the held-back requests are replayed, because MarkLayoutForRebuild
    // ignores calls while it is set. They land in pending and run in the next update.
    s.rebuilding = false;
    for (auto& r : s.nextFrame)
        if (RectTransform* rt = r.Get()) MarkLayoutForRebuild(rt);
    s.nextFrame.clear();
}

bool LayoutRebuilder::IsRebuildingLayout() {
    return State().rebuilding;
}

std::size_t LayoutRebuilder::PendingCount() {
    // Counts queued roots only, not held-back requests or canvas elements.
    return State().pending.size();
}

}  // namespace engine::ui

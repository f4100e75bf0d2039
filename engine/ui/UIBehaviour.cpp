/*
 * Delivers notifications to UI components in two passes: Collect gathers the active ones from an
 * object or its whole subtree, then ForEach calls the handler on them.
 */
#include "engine/ui/UIBehaviour.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine::ui {
namespace {
void Collect(GameObject* g, bool recursive, std::vector<Ref<UIBehaviour>>& out) {
    // An inactive object ends the walk, since nothing below it can be active in the hierarchy
    // either.
    if (!g->ActiveInHierarchy()) return;
    if (detail::UIKinds(g) & detail::kKindBehaviour) {
        std::vector<detail::UIComponentEntry> scratch;
        for (const auto& e : detail::UIComponents(g, scratch))
            if ((e.kinds & detail::kKindBehaviour) && e.behaviour->IsActiveAndEnabled())
                out.emplace_back(e.behaviour);
    }
    if (!recursive) return;
    for (const auto& child : g->Children())
        Collect(child.get(), true, out);
}
}  // namespace

RectTransform* UIBehaviour::GetRectTransform() const {
    return AsRectTransform(GetTransform());
}

void UIBehaviour::ForEach(GameObject* object, bool recursive, const std::function<void(UIBehaviour*)>& fn) {
    if (!object) return;
    std::vector<Ref<UIBehaviour>> list;
    Collect(object, recursive, list);
    for (auto& r : list)
        if (UIBehaviour* b = r.Get(); b && b->IsActiveAndEnabled()) fn(b);
}

}  // namespace engine::ui

#include "engine/ui/UIBehaviour.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
void Collect(GameObject* g, bool recursive, std::vector<Ref<UIBehaviour>>& out) {
    if (!g->ActiveInHierarchy()) return;
    for (const auto& c : g->Components())
        if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->IsActiveAndEnabled()) out.emplace_back(b);
    if (!recursive) return;
    for (const auto& child : g->Children()) Collect(child.get(), true, out);
}
}  // namespace

RectTransform* UIBehaviour::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void UIBehaviour::ForEach(GameObject* object, bool recursive, const std::function<void(UIBehaviour*)>& fn) {
    if (!object) return;
    std::vector<Ref<UIBehaviour>> list;
    Collect(object, recursive, list);
    for (auto& r : list)
        if (UIBehaviour* b = r.Get(); b && b->IsActiveAndEnabled()) fn(b);
}

}  // namespace engine::ui

/*
 * Keeps the list of registered raycasters and defines how their hits are ordered. BaseRaycaster
 * components enter and leave the list as they are enabled and disabled; RaycastComparer then ranks
 * two hits, falling back on TreeOrder for graphics found by different raycasters.
 */
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine::ui {
namespace {
std::vector<IRaycaster*>& List() {
    // Created on first use, so a raycaster can register at any point of start-up.
    static std::vector<IRaycaster*> list;
    return list;
}

// +1 when a is later than b in draw order (drawn above it), -1 when earlier, 0 when the two
// are not in one tree. A descendant draws after its ancestor; siblings by index.
int TreeOrder(const GameObject* a, const GameObject* b) {
    if (a == b) return 0;
    std::vector<const GameObject*> pa, pb;
    for (const GameObject* g = a; g; g = g->Parent())
        pa.push_back(g);
    for (const GameObject* g = b; g; g = g->Parent())
        pb.push_back(g);
    if (pa.back() != pb.back()) return 0;
    std::size_t i = pa.size(), j = pb.size();
    // Both chains run from object to root, so this walks down from the shared root to where they
    // part. For Canvas/Panel/Button against Canvas/Popup it stops at Panel and Popup, whose
    // sibling indices then decide.
    while (i > 0 && j > 0 && pa[i - 1] == pb[j - 1]) {
        --i;
        --j;
    }
    if (i == 0) return -1;  // a is an ancestor of b
    if (j == 0) return 1;
    const int ia = pa[i - 1]->GetTransform()->GetSiblingIndex();
    const int ib = pb[j - 1]->GetTransform()->GetSiblingIndex();
    return ia > ib ? 1 : -1;
}
}  // namespace

void RaycasterManager::Add(IRaycaster* raycaster) {
    auto& l = List();
    if (std::find(l.begin(), l.end(), raycaster) == l.end()) l.push_back(raycaster);
}

void RaycasterManager::Remove(IRaycaster* raycaster) {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), raycaster), l.end());
}

const std::vector<IRaycaster*>& RaycasterManager::All() {
    return List();
}

bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    // Priorities count only between different raycasters. One that keeps the INT_MIN default ranks
    // below any that sets a higher value; two that keep it tie and fall through to the sorting
    // layer.
    if (a.module != b.module && a.module && b.module) {
        const int pa = a.module->SortOrderPriority(), pb = b.module->SortOrderPriority();
        if (pa != pb) return pa > pb;
        const int ra = a.module->RenderOrderPriority(), rb = b.module->RenderOrderPriority();
        if (ra != rb) return ra > rb;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.isGraphic && b.isGraphic) {
        if (a.module != b.module) {
            const int order = TreeOrder(a.gameObject.Get(), b.gameObject.Get());
            if (order != 0) return order > 0;
        }
        if (a.depth != b.depth) return a.depth > b.depth;
    }
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace engine::ui

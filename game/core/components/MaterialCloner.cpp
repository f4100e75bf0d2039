/*
 * Both components do their work once, in Awake: one swaps a renderer's shared materials for
 * copies, the other applies sorting settings and shifts its object.
 */
#include "game/core/components/MaterialCloner.h"

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Quorvin {

void MaterialCloner::Awake() {
    // Data made without the field names the renderer of the same object.
    if (!meshRenderer) meshRenderer = GetComponent<engine::Renderer>();
    engine::Renderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    std::vector<std::shared_ptr<engine::Material>> copies;
    // Empty slots stay as null entries, so every material keeps its index.
    for (const auto& material : renderer->SharedMaterials())
        copies.push_back(material ? std::make_shared<engine::Material>(*material) : nullptr);
    renderer->SetSharedMaterials(std::move(copies));
}

void SortingOrder::Awake() {
    for (engine::Renderer* renderer : {mesh.Get(), spriteRenderer.Get()}) {
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingRenderName);
        renderer->SetSortingOrder(sortingRender);
    }
    if (shouldChangeTransform) {
        engine::Transform* t = GetTransform();
        // The lift is added to the current local height: order 5 raises it by 0.005, and a
        // negative order lowers it.
        t->SetLocalPosition(t->LocalPosition() +
                            engine::Vector3(0.0f, 1.0f, 0.0f) * (sortingRender * 0.001f));
    }
}

}  // namespace Quorvin

/*
 * Turns the object's mesh and materials into one DrawItem per sub-mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace engine {

engine::Bounds MeshRenderer::LocalBounds() const {
    // Being const, this looks the filter up without storing it; CollectDraws does store it.
    const MeshFilter* filter = filter_ ? filter_.Get() : GetComponent<MeshFilter>();
    return filter && filter->SharedMesh() ? filter->SharedMesh()->Bounds() : engine::Bounds();
}

void MeshRenderer::CollectDraws(RenderScene& scene) {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    const MeshFilter* filter = filter_.Get();
    const engine::Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
    if (!mesh || materials_.empty()) return;
    const Matrix4x4& model = GetTransform()->LocalToWorldMatrix();
    const int layer = GetGameObject()->Layer();
    // With three sub-meshes and two materials, only sub-meshes 0 and 1 are drawn.
    const int n = std::min(mesh->SubMeshCount(), static_cast<int>(materials_.size()));
    for (int i = 0; i < n; ++i) {
        if (!materials_[static_cast<size_t>(i)]) continue;
        DrawItem d;
        // The item borrows mesh and material as raw pointers, so both must outlive the scene's use
        // of them.
        d.mesh = mesh;
        d.material = materials_[static_cast<size_t>(i)].get();
        d.model = model;
        d.subMesh = i;
        d.layer = layer;
        d.order = MakeDrawOrder();
        d.source = GetGameObject();
        scene.items.push_back(d);
    }
}

}  // namespace engine

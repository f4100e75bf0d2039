#pragma once
// Draws a skinned mesh deformed by a list of bone transforms (bone i pairs with the mesh's bind
// pose i). A bone list that does not fit the mesh is reported once and drawn safely: missing
// bones follow the renderer's own transform, out-of-range indices clamp to the palette.
#include "engine/base/Lifetime.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Archive;
}

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    void Serialize(engine::Archive& ar);
    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) { mesh_ = std::move(mesh); }

    std::vector<Transform*> Bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    Transform* RootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* t) { rootBone_ = t; }

    // The last skin palette built (one matrix per bone, world space).
    const std::vector<Matrix4x4>& Palette() const { return palette_; }
    // Rebuilds the palette from the bones' current poses.
    void UpdatePalette();

    void CollectDraws(RenderScene& scene) override;
    // The mesh's bounds unless set (a posed skin may reach outside its bind pose).
    engine::Bounds LocalBounds() const override;
    void SetLocalBounds(const engine::Bounds& b) {
        localBounds_ = b;
        hasLocalBounds_ = true;
    }

private:
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
    std::vector<Matrix4x4> palette_;
    std::string lastProblem_;
    engine::Bounds localBounds_;
    bool hasLocalBounds_ = false;
};

}  // namespace engine

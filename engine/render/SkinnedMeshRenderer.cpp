/*
 * Turns a mesh, its materials and a list of bone handles into draw items for the frame's scene.
 * CollectDraws first refreshes the palette through UpdatePalette, then adds one item per sub-mesh
 * that has a material; these items point into palette_ instead of copying it. Bones are held as
 * handles and looked up anew at each rebuild.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/data/Archive.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Skinning.h"

#include <algorithm>

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::Bones() const {
    std::vector<Transform*> out;
    out.reserve(bones_.size());
    // Each slot gives one entry, so index i still pairs with bind pose i.
    for (const auto& b : bones_)
        out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
}

engine::Bounds SkinnedMeshRenderer::LocalBounds() const {
    if (hasLocalBounds_) return localBounds_;
    return mesh_ ? mesh_->Bounds() : engine::Bounds();
}

void SkinnedMeshRenderer::UpdatePalette() {
    std::vector<const Matrix4x4*> boneMatrices;
    boneMatrices.reserve(bones_.size());
    // An empty handle becomes nullptr instead of being skipped, which would shift the later bones
    // onto the wrong bind poses.
    for (const auto& b : bones_)
        boneMatrices.push_back(b ? &b->LocalToWorldMatrix() : nullptr);
    const Matrix4x4& own = GetTransform()->LocalToWorldMatrix();
    const int maxBone = mesh_ ? mesh_->MaxBoneIndex() : -1;
    SkinPaletteResult r =
        BuildSkinPalette(boneMatrices, mesh_ ? mesh_->Bindposes() : std::vector<Matrix4x4>{}, maxBone, own);
    palette_ = std::move(r.palette);
    // Warns only when the text changes: a lasting problem is logged once, and one that clears and
    // later returns is logged again.
    if (r.problem != lastProblem_) {
        if (!r.problem.empty()) Log::Warningf("SkinnedMeshRenderer '{}': {}", Name(), r.problem);
        lastProblem_ = std::move(r.problem);
    }
}

void SkinnedMeshRenderer::CollectDraws(RenderScene& scene) {
    if (!mesh_ || materials_.empty()) return;
    // With no bones listed, a skinned mesh is drawn rigidly with the renderer's own matrix.
    const bool skinned = mesh_->IsSkinned() && !bones_.empty();
    if (skinned) UpdatePalette();
    const int layer = GetGameObject()->Layer();
    // With three sub-meshes and two materials, n is 2 and the third sub-mesh is not drawn.
    const int n = std::min(mesh_->SubMeshCount(), static_cast<int>(materials_.size()));
    for (int i = 0; i < n; ++i) {
        if (!materials_[static_cast<size_t>(i)]) continue;
        DrawItem d;
        d.mesh = mesh_.get();
        d.material = materials_[static_cast<size_t>(i)].get();
        d.model = GetTransform()->LocalToWorldMatrix();
        d.subMesh = i;
        d.layer = layer;
        d.order = MakeDrawOrder();
        d.source = GetGameObject();
        if (skinned) {
            // Borrowed pointer: rebuilding the palette before the scene is drawn can leave it
            // dangling.
            d.bones = palette_.data();
            d.boneCount = static_cast<int>(palette_.size());
        }
        scene.items.push_back(d);
    }
}

}  // namespace engine

namespace engine {

void SkinnedMeshRenderer::Serialize(Archive& ar) {
    Renderer::Serialize(ar);
    ar.Field("_mesh", mesh_, std::shared_ptr<engine::Mesh>());
    ar.Field("_bones", bones_);
    ar.Field("_rootBone", rootBone_);
    // The bounds only when set: otherwise they follow the mesh.
    if (ar.IsReading()) {
        // When the field is absent, the flag and the stored bounds stay as they were.
        if (ar.In().contains("_localBounds")) {
            ar.Field("_localBounds", localBounds_);
            hasLocalBounds_ = true;
        }
    } else if (hasLocalBounds_) {
        ar.Field("_localBounds", localBounds_);
    }
}

}  // namespace engine

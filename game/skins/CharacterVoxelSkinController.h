#pragma once
// The skin applier of voxel characters (the fighters and the menu character built from them).
// A voxel part is drawn by a mesh baked from its cubes and keeps the same cubes as data for its
// voxel view, so a skin is put on through the cube data: a renderer element's material colour
// recolours the part's cubes (keeping the pattern's light and dark, and leaving the darkest cells
// such as eyes as they are), and an element's mesh re-voxelises the part as that shape at half
// the cell size, fitted to the part's box. The baked mesh is then rebuilt from the new cubes, so
// the intact part and its voxel view always agree. Each skin starts from the part's own cubes,
// which are remembered on first use.
//
// It is a mesh-renderer applier, so a combo applier drives it as one; plain mesh-renderer slots
// it may also list behave as there.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/InstancedCubes.h"
#include "game/skins/CharacterSkinControllers.h"

namespace Quorvin::Skins {

struct VoxelSkinContainerInfo {
    Skins::SkinType SkinType = Skins::SkinType::None;
    engine::Ref<engine::InstancedCubes> Cubes;  // the part's cube data
    engine::Ref<engine::MeshFilter> Filter;     // the baked mesh of the intact part
    engine::Ref<engine::MeshRenderer> Renderer;
    float CellSize = 0.1f;  // edge of one cell of the part's grid

    void Serialize(engine::Archive& ar) {
        ar.Field("SkinType", SkinType, Skins::SkinType::None);
        ar.Field("Cubes", Cubes);
        ar.Field("Filter", Filter);
        ar.Field("Renderer", Renderer);
        ar.Field("CellSize", CellSize, 0.1f);
    }

    // The part's own cubes, taken before the first skin.
    std::vector<engine::InstancedCubes::Cube> _original;
    bool _hasOriginal = false;
};

namespace VoxelSkinUtils {
// The cubes recoloured with `color`: each keeps its brightness relative to the part's, the
// darkest keep their own colour.
std::vector<engine::InstancedCubes::Cube> Recolour(const std::vector<engine::InstancedCubes::Cube>& cubes,
                                                   const engine::Color& color);
// The part's box (around its cubes) filled with cubes of edge cell / 2 wherever `shape`, stretched
// over the box, is solid; coloured `color`.
std::vector<engine::InstancedCubes::Cube> Revoxelise(const std::vector<engine::InstancedCubes::Cube>& cubes,
                                                     float cell, const engine::Mesh& shape, const engine::Color& color);
// Whether a point lies inside a closed mesh (crossings of a ray).
bool Inside(const engine::Mesh& mesh, const engine::Vector3& point);
}  // namespace VoxelSkinUtils

class CharacterVoxelSkinController : public CharacterMeshRendererSkinController {
public:
    using CharacterSkinControllerBase::SetSkin;
    void SetSkin(SkinInfo* skin, bool shouldDisableOther) override;
    std::vector<VoxelSkinContainerInfo>& VoxelContainers() { return _voxelContainers; }

    void Serialize(engine::Archive& ar) {
        CharacterMeshRendererSkinController::Serialize(ar);
        ar.Field("_voxelContainers", _voxelContainers);
    }

private:
    void Apply(VoxelSkinContainerInfo& container, const RendererSkinElement& element);
    std::vector<VoxelSkinContainerInfo> _voxelContainers;
};

}  // namespace Quorvin::Skins

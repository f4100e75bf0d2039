/*
 * Builds a voxel shape by asking a paint function about each cell, then turns it into one baked
 * mesh or a batch of instanced cubes, both placed by CellCentre.
 */
#include "VoxelShape.h"

#include "engine/render/InstancedCubes.h"
#include "engine/render/Mesh.h"
#include "engine/render/VoxelMesh.h"

namespace content {

using engine::Color;
using engine::Vector3;

VoxelShape VoxelShape::Box(glm::ivec3 size, float cellSize,
                           const std::function<Color(glm::ivec3, glm::ivec3)>& paint) {
    VoxelShape s;
    s.size = size;
    s.cellSize = cellSize;
    for (int y = 0; y < size.y; ++y)
        for (int z = 0; z < size.z; ++z)
            for (int x = 0; x < size.x; ++x) {
                const Color c = paint({x, y, z}, size);
                // Zero alpha means an empty cell, which lets a paint function carve round or
                // hollow forms.
                if (c.a <= 0.0f) continue;
                s.cubes.push_back({{x, y, z}, c});
            }
    return s;
}

// Centres the grid on the origin: with 5 cells of 0.1 m, cell 0 lands at -0.2 and cell 4 at 0.2.
Vector3 VoxelShape::CellCentre(glm::ivec3 cell) const {
    return (Vector3(cell) + Vector3(0.5f) - Vector3(size) * 0.5f) * cellSize;
}

bool VoxelShape::Has(glm::ivec3 cell) const {
    for (const VoxelCube& c : cubes)
        if (c.cell == cell) return true;
    return false;
}

std::shared_ptr<engine::Mesh> VoxelShape::BakeMesh(const std::string& name) const {
    std::vector<engine::InstancedCubes::Cube> placed(cubes.size());
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        placed[i].position = CellCentre(cubes[i].cell);
        placed[i].color = cubes[i].color;
    }
    return engine::BakeCubeMesh(placed, cellSize, name);
}

// Replaces what the batch held. Cubes get 0.96 of a cell, leaving thin gaps, while BakeMesh passes
// the full cell size.
void VoxelShape::FillCubes(engine::InstancedCubes& batch) const {
    batch.Clear();
    batch.Reserve(cubes.size());
    for (const VoxelCube& c : cubes)
        batch.Add(CellCentre(c.cell), c.color, Vector3(cellSize * 0.96f));
}

}  // namespace content

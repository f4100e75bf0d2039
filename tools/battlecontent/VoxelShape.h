#pragma once
// A figure part made of coloured cubes on a grid: the cube list is kept as data (the part's voxel
// view), and the same cubes baked into one mesh with vertex colours draw the intact part in one
// call. The grid is centred on the part's origin.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"

namespace engine {
class InstancedCubes;
class Mesh;
}  // namespace engine

namespace content {

struct VoxelCube {
    glm::ivec3 cell{0};
    engine::Color color = engine::Color::white;
};

struct VoxelShape {
    glm::ivec3 size{1};   // cells along x, y, z
    float cellSize = 0.1f;  // metres
    std::vector<VoxelCube> cubes;

    // Every cell of the box, coloured by `paint` (cell, size); a clear colour leaves the cell out.
    static VoxelShape Box(glm::ivec3 size, float cellSize,
                          const std::function<engine::Color(glm::ivec3, glm::ivec3)>& paint);

    engine::Vector3 Extents() const { return engine::Vector3(size) * cellSize; }
    // Local centre of a cell, the whole grid centred on the origin.
    engine::Vector3 CellCentre(glm::ivec3 cell) const;
    bool Has(glm::ivec3 cell) const;

    // The outer faces of the cubes as one mesh (flat normals, vertex colours); faces between two
    // cubes of the shape are left out.
    std::shared_ptr<engine::Mesh> BakeMesh(const std::string& name) const;
    // The cubes as boxes of an instanced batch, slightly shrunk so neighbours read apart.
    void FillCubes(engine::InstancedCubes& cubes) const;
};

}  // namespace content

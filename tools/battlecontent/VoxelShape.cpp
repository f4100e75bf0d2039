#include "VoxelShape.h"

#include <array>
#include <unordered_set>

#include "engine/render/InstancedCubes.h"
#include "engine/render/Mesh.h"

namespace content {

using engine::Color;
using engine::Vector3;

namespace {

long long Key(glm::ivec3 c) {
    return (static_cast<long long>(c.x + 512) << 20) | (static_cast<long long>(c.y + 512) << 10) |
           static_cast<long long>(c.z + 512);
}

}  // namespace

VoxelShape VoxelShape::Box(glm::ivec3 size, float cellSize,
                           const std::function<Color(glm::ivec3, glm::ivec3)>& paint) {
    VoxelShape s;
    s.size = size;
    s.cellSize = cellSize;
    for (int y = 0; y < size.y; ++y)
        for (int z = 0; z < size.z; ++z)
            for (int x = 0; x < size.x; ++x) {
                const Color c = paint({x, y, z}, size);
                if (c.a <= 0.0f) continue;
                s.cubes.push_back({{x, y, z}, c});
            }
    return s;
}

Vector3 VoxelShape::CellCentre(glm::ivec3 cell) const {
    return (Vector3(cell) + Vector3(0.5f) - Vector3(size) * 0.5f) * cellSize;
}

bool VoxelShape::Has(glm::ivec3 cell) const {
    for (const VoxelCube& c : cubes)
        if (c.cell == cell) return true;
    return false;
}

std::shared_ptr<engine::Mesh> VoxelShape::BakeMesh(const std::string& name) const {
    std::unordered_set<long long> filled;
    for (const VoxelCube& c : cubes)
        filled.insert(Key(c.cell));
    // Each face: outward normal and two in-plane axes.
    const std::array<std::array<glm::ivec3, 3>, 6> faces{{
        {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
    }};
    std::vector<Vector3> pos, nrm;
    std::vector<Color> col;
    std::vector<uint32_t> idx;
    const float h = cellSize * 0.5f;
    for (const VoxelCube& cube : cubes) {
        const Vector3 centre = CellCentre(cube.cell);
        for (const auto& f : faces) {
            if (filled.count(Key(cube.cell + f[0]))) continue;
            const Vector3 n(f[0]), u(f[1]), v(f[2]);
            // A touch of shading per face direction keeps cube edges readable under flat light.
            const float shade = f[0].y > 0 ? 1.0f : (f[0].y < 0 ? 0.8f : 0.92f);
            const Color c(cube.color.r * shade, cube.color.g * shade, cube.color.b * shade, cube.color.a);
            const Vector3 fc = centre + n * h;
            const uint32_t base = static_cast<uint32_t>(pos.size());
            const Vector3 corners[4] = {fc - u * h - v * h, fc + u * h - v * h, fc + u * h + v * h,
                                        fc - u * h + v * h};
            for (const Vector3& p : corners) {
                pos.push_back(p);
                nrm.push_back(n);
                col.push_back(c);
            }
            // Triangles wound so the cross product points out of the front, as meshes expect.
            const bool flip = glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), n) < 0.0f;
            if (!flip)
                idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                idx.insert(idx.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(pos));
    mesh->SetNormals(std::move(nrm));
    mesh->SetColors(std::move(col));
    mesh->SetTriangles(std::move(idx));
    mesh->RecalculateBounds();
    return mesh;
}

void VoxelShape::FillCubes(engine::InstancedCubes& batch) const {
    batch.Clear();
    batch.Reserve(cubes.size());
    for (const VoxelCube& c : cubes)
        batch.Add(CellCentre(c.cell), c.color, Vector3(cellSize * 0.96f));
}

}  // namespace content

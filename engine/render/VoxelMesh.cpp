#include "engine/render/VoxelMesh.h"

#include <array>
#include <cmath>
#include <unordered_set>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Grid key of a cube centre: centres lie on whole or half cells, so twice the position in cells
// is whole either way and neighbours differ by 2.
struct Key {
    int x, y, z;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return (static_cast<std::size_t>(k.x + 4096) * 73856093u) ^ (static_cast<std::size_t>(k.y + 4096) * 19349663u) ^
               (static_cast<std::size_t>(k.z + 4096) * 83492791u);
    }
};
Key KeyOf(const Vector3& p, float cell) {
    return {static_cast<int>(std::lround(p.x * 2.0f / cell)), static_cast<int>(std::lround(p.y * 2.0f / cell)),
            static_cast<int>(std::lround(p.z * 2.0f / cell))};
}

}  // namespace

std::shared_ptr<Mesh> BakeCubeMesh(const std::vector<InstancedCubes::Cube>& cubes, float cell,
                                   const std::string& name) {
    std::unordered_set<Key, KeyHash> filled;
    for (const InstancedCubes::Cube& c : cubes)
        if (c.visible) filled.insert(KeyOf(c.position, cell));
    // Each face: outward normal and two in-plane axes.
    static const std::array<std::array<glm::ivec3, 3>, 6> faces{{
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
    const float h = cell * 0.5f;
    for (const InstancedCubes::Cube& cube : cubes) {
        if (!cube.visible) continue;
        const Key k = KeyOf(cube.position, cell);
        for (const auto& f : faces) {
            if (filled.count({k.x + 2 * f[0].x, k.y + 2 * f[0].y, k.z + 2 * f[0].z})) continue;
            const Vector3 n(f[0]), u(f[1]), v(f[2]);
            // A touch of shading per face direction keeps cube edges readable under flat light.
            const float shade = f[0].y > 0 ? 1.0f : (f[0].y < 0 ? 0.8f : 0.92f);
            const Color c(cube.color.r * shade, cube.color.g * shade, cube.color.b * shade, cube.color.a);
            const Vector3 fc = cube.position + n * h;
            const auto base = static_cast<uint32_t>(pos.size());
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
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(pos));
    mesh->SetNormals(std::move(nrm));
    mesh->SetColors(std::move(col));
    mesh->SetTriangles(std::move(idx));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine

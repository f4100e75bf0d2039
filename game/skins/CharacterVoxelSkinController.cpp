/*
 * Turns a skin element into new cubes for a voxel part and bakes the part's mesh from them.
 * SetSkin() passes slots that have an element to Apply(), which copies the part's cubes once and
 * derives later looks from that copy: Revoxelise() for an element whose mesh has triangles,
 * Recolour() for one with just a material, otherwise the copy itself. One resulting list feeds
 * both the cube data and the baked mesh.
 */
#include "game/skins/CharacterVoxelSkinController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/VoxelMesh.h"

namespace Quorvin::Skins {

using engine::Color;
using engine::InstancedCubes;
using engine::Vector3;

namespace VoxelSkinUtils {

namespace {

float Luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Below this a cell is a detail (eyes, mouth, dark trim) that keeps its colour.
constexpr float kDarkCell = 0.15f;

}  // namespace

// Averages the brightness of the cells that are not dark, then scales `color` by a cell's ratio to
// that mean. Cells of 0.4 and 0.6 have a mean of 0.5 and get factors 0.8 and 1.2.
std::vector<InstancedCubes::Cube> Recolour(const std::vector<InstancedCubes::Cube>& cubes, const Color& color) {
    float sum = 0.0f;
    int count = 0;
    for (const InstancedCubes::Cube& c : cubes)
        if (const float l = Luminance(c.color); l >= kDarkCell) {
            sum += l;
            ++count;
        }
    const float mean = count > 0 ? sum / static_cast<float>(count) : 1.0f;
    std::vector<InstancedCubes::Cube> out = cubes;
    for (InstancedCubes::Cube& c : out) {
        const float l = Luminance(c.color);
        if (l < kDarkCell) continue;
        // A cell at twice the mean gets 1.25, one at half of it 0.7. A bright `color` can still
        // pass 1 (0.9 * 1.25 = 1.125), hence the cap per channel.
        const float k = std::clamp(l / mean, 0.7f, 1.25f);
        c.color = Color(std::min(color.r * k, 1.0f), std::min(color.g * k, 1.0f), std::min(color.b * k, 1.0f),
                        c.color.a);
    }
    return out;
}

// An odd number of hits along one ray means inside: from the middle of a box it leaves through one
// face, from outside it misses or goes in and out. Holes in the mesh break this rule.
bool Inside(const engine::Mesh& mesh, const Vector3& point) {
    // A ray a little off the axes, so it meets no edge of the primitive shapes squarely.
    const Vector3 dir = glm::normalize(Vector3(1.0f, 0.0123f, 0.0371f));
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<uint32_t>& t = mesh.Triangles();
    int crossings = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) continue;
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // Moller-Trumbore.
        const Vector3 e1 = b - a, e2 = c - a;
        const Vector3 p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        // A ray parallel to the triangle, or a triangle without area, gives a determinant near 0
        // that cannot be divided by.
        if (std::fabs(det) < 1e-9f) continue;
        const float inv = 1.0f / det;
        const Vector3 s = point - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const Vector3 q = glm::cross(s, e1);
        const float w = glm::dot(dir, q) * inv;
        if (w < 0.0f || u + w > 1.0f) continue;
        // Hits behind the point are left out, as counting them would spoil the parity.
        if (glm::dot(e2, q) * inv > 0.0f) ++crossings;
    }
    return crossings % 2 == 1;
}

std::vector<InstancedCubes::Cube> Revoxelise(const std::vector<InstancedCubes::Cube>& cubes, float cell,
                                             const engine::Mesh& shape, const Color& color) {
    std::vector<InstancedCubes::Cube> out;
    if (cubes.empty() || cell <= 0.0f) return out;
    Vector3 lo = cubes.front().position, hi = lo;
    for (const InstancedCubes::Cube& c : cubes) {
        lo = glm::min(lo, c.position);
        hi = glm::max(hi, c.position);
    }
    // Positions are cube centres, so half a cell is added to reach the outer faces.
    lo -= Vector3(cell * 0.5f);
    hi += Vector3(cell * 0.5f);
    const float fine = cell * 0.5f;
    // Rounding absorbs float error. Two cubes side by side along x with cell 0.1 give a box of 0.2
    // x 0.1 x 0.1 and a grid of 4 x 2 x 2.
    const glm::ivec3 n = glm::max(glm::ivec3(glm::round((hi - lo) / fine)), glm::ivec3(1));
    // The shape's own extent, from its vertices (a mesh's stored bounds may be stale).
    const std::vector<Vector3>& vertices = shape.Vertices();
    if (vertices.empty()) return out;
    Vector3 shapeLo = vertices.front(), shapeHi = shapeLo;
    for (const Vector3& v : vertices) {
        shapeLo = glm::min(shapeLo, v);
        shapeHi = glm::max(shapeHi, v);
    }
    const Vector3 size = shapeHi - shapeLo;
    for (int y = 0; y < n.y; ++y)
        for (int z = 0; z < n.z; ++z)
            for (int x = 0; x < n.x; ++x) {
                const Vector3 centre = lo + (Vector3(x, y, z) + Vector3(0.5f)) * fine;
                // The cell's centre as a fraction of the box: 0.125, 0.375, 0.625 and 0.875 for
                // n.x = 4. Axes scale separately, so the shape's proportions are not kept.
                const Vector3 t = (Vector3(x, y, z) + Vector3(0.5f)) / Vector3(n);
                if (!Inside(shape, shapeLo + t * size)) continue;
                InstancedCubes::Cube cube;
                cube.position = centre;
                cube.size = Vector3(fine * 0.96f);
                cube.color = color;
                out.push_back(cube);
            }
    return out;
}

}  // namespace VoxelSkinUtils

void CharacterVoxelSkinController::SetSkin(SkinInfo* skin, bool shouldDisableOther) {
    CharacterMeshRendererSkinController::SetSkin(skin, shouldDisableOther);
    ForEachRendererSlot(skin, _voxelContainers, [&](VoxelSkinContainerInfo& container,
                                                    const RendererSkinElement* element) {
        ShowSlot(container.Renderer.Get(), element, shouldDisableOther);
        if (element) Apply(container, *element);
    });
}

void CharacterVoxelSkinController::Apply(VoxelSkinContainerInfo& container, const RendererSkinElement& element) {
    InstancedCubes* cubes = container.Cubes.Get();
    if (!cubes) return;
    // Must happen before the first write, or a second skin would start from cubes already changed
    // by the first. The flag also marks a part that had no cubes as remembered.
    if (!container._hasOriginal) {
        container._original.clear();
        for (int i = 0; i < cubes->Count(); ++i) container._original.push_back(cubes->Get(i));
        container._hasOriginal = true;
    }
    // The material's colour is the skin's colour for the part; none keeps the part's own colours.
    const engine::Material* material = element.Materials.empty() ? nullptr : element.Materials.front().get();
    std::vector<InstancedCubes::Cube> next;
    float cell = container.CellSize;
    if (element.Mesh && !element.Mesh->Triangles().empty()) {
        Color colour = material ? material->Color() : Color::white;
        // Without a material the whole shape takes the colour of the part's first cube.
        if (!material && !container._original.empty()) colour = container._original.front().color;
        next = VoxelSkinUtils::Revoxelise(container._original, container.CellSize, *element.Mesh, colour);
        // Revoxelise() halves the edge, and the bake below has to get the edge that matches its
        // cubes.
        cell = container.CellSize * 0.5f;
    } else if (material) {
        next = VoxelSkinUtils::Recolour(container._original, material->Color());
    } else {
        next = container._original;
    }
    cubes->Clear();
    cubes->Reserve(next.size());
    for (const InstancedCubes::Cube& cube : next) cubes->Add(cube);
    if (engine::MeshFilter* filter = container.Filter.Get())
        filter->SetSharedMesh(engine::BakeCubeMesh(next, cell, GetGameObject()->Name() + "Skin"));
}

}  // namespace Quorvin::Skins

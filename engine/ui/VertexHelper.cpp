/*
 * Appends vertices and indices to the mesh and keeps its sections in step with the indices. Each
 * triangle is counted in the last section, so the sections stay back-to-back runs of the index
 * list.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv) {
    mesh_.vertices.push_back(UIVertex{position, uv, color});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    // Triangles added before SetTexture get a section with a null texture.
    if (mesh_.sections.empty()) mesh_.sections.push_back(MeshSection{nullptr, 0, 0});
    mesh_.indices.push_back(static_cast<std::uint32_t>(a));
    mesh_.indices.push_back(static_cast<std::uint32_t>(b));
    mesh_.indices.push_back(static_cast<std::uint32_t>(c));
    mesh_.sections.back().indexCount += 3;
}

void VertexHelper::AddQuad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color32 color) {
    // Read before the corners go in, so the indices point at this quad: with 4 vertices present,
    // the triangles are 4,5,6 and 6,7,4.
    const int start = CurrentVertCount();
    for (int i = 0; i < 4; ++i)
        AddVert(Vector3(pos[i], 0.0f), color, uv[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRect(const Rect& r, Vector2 uv0, Vector2 uv1, Color32 color) {
    const Vector2 pos[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vector2 uv[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
    AddQuad(pos, uv, color);
}

void VertexHelper::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (!mesh_.sections.empty() && mesh_.sections.back().texture == texture) return;
    // A section without triangles is retagged instead of leaving an empty run behind.
    if (!mesh_.sections.empty() && mesh_.sections.back().indexCount == 0) {
        mesh_.sections.back().texture = std::move(texture);
        return;
    }
    // The new run starts where the indices end now: after one quad, firstIndex is 6.
    mesh_.sections.push_back(
        MeshSection{std::move(texture), static_cast<std::uint32_t>(mesh_.indices.size()), 0});
}

}  // namespace engine::ui

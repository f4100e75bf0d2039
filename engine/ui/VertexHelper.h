#pragma once
// Meshes of UI graphics: vertices in the element's local space (relative to its pivot), indexed
// triangles, and sections that say which texture each run of indices samples. Graphics fill a
// VertexHelper in OnPopulateMesh; the canvas then places the mesh in its draw list.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/UITypes.h"

namespace engine::ui {

struct UIVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color{255, 255, 255, 255};
};

struct MeshSection {
    std::shared_ptr<Texture2D> texture;  // null: the graphic's main texture
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshSection> sections;
    void Clear() {
        vertices.clear();
        indices.clear();
        sections.clear();
    }
};

class VertexHelper {
public:
    explicit VertexHelper(UIMesh& mesh) : mesh_(mesh) { mesh_.Clear(); }

    int CurrentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv);
    void AddTriangle(int a, int b, int c);
    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color32 color);
    // An axis-aligned quad with the texture coordinates (v up) of its bottom-left and top-right.
    void AddRect(const Rect& r, Vector2 uvBottomLeft, Vector2 uvTopRight, Color32 color);
    // Triangles added from now on sample `texture` (null: the graphic's main texture).
    void SetTexture(std::shared_ptr<Texture2D> texture);

    const UIMesh& Mesh() const { return mesh_; }

private:
    void CloseSection();
    UIMesh& mesh_;
};

}  // namespace engine::ui

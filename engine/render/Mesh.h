#pragma once
// Triangle meshes: vertex streams on the CPU side (positions, normals, UVs, colours, bone weights),
// one or more index ranges (sub-meshes, one per material), bind poses for skinning, and bounds.
// The renderer uploads a mesh to the GPU the first time it draws it and again after it changes.
#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"
#include "engine/base/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace render::detail {
struct GpuResource;
}

// Up to four bones influence one vertex; weights are expected to add up to 1.
struct BoneWeight {
    glm::ivec4 boneIndex{0};
    Vector4 weight{0.0f};
};

struct SubMeshDescriptor {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    static constexpr std::string_view AssetTypeName = "Mesh";

    Mesh();
    explicit Mesh(std::string name);
    ~Mesh();
    // A copy owns its own data and GPU buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& UV() const { return uv_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<uint32_t>& Triangles() const { return indices_; }
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
    const std::vector<Matrix4x4>& Bindposes() const { return bindposes_; }
    const std::vector<SubMeshDescriptor>& SubMeshes() const { return subMeshes_; }
    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    // Optional streams must be empty or hold one entry per vertex; a stream of another length is
    // ignored when drawing (with a log line).
    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> c);
    void SetBoneWeights(std::vector<BoneWeight> w);
    void SetBindposes(std::vector<Matrix4x4> b);
    // Replaces all indices by one sub-mesh. Returns false (and keeps the old indices) when the
    // count is not a multiple of 3 or an index is outside the vertices.
    bool SetTriangles(std::vector<uint32_t> indices);
    // Appends a sub-mesh; same checks as SetTriangles.
    bool AddSubMesh(const std::vector<uint32_t>& indices);
    void Clear();

    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    // Local axis-aligned bounds of the vertices (empty at the origin for an empty mesh).
    const engine::Bounds& Bounds() const { return bounds_; }

    // Highest bone index used with a non-zero weight, -1 when the mesh is not skinned.
    int MaxBoneIndex() const;
    bool IsSkinned() const { return !boneWeights_.empty(); }

    // Changes on every edit; lets the renderer notice it must upload again.
    uint64_t Version() const { return version_; }

    // Renderer-owned GPU copy; game code has no use for it.
    std::shared_ptr<render::detail::GpuResource>& GpuSlot() const { return gpu_; }

private:
    bool CheckIndices(const std::vector<uint32_t>& indices) const;
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
    std::vector<SubMeshDescriptor> subMeshes_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    engine::Bounds bounds_;
    uint64_t version_ = 1;
    mutable std::shared_ptr<render::detail::GpuResource> gpu_;
};

}  // namespace engine

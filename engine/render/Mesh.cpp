/*
 * Holds a mesh's vertex streams, its triangle indices split into sub-mesh ranges, and its bounds.
 * Edits to this data end in Touch, which raises the version the renderer compares to decide on a
 * new upload. Indices are checked against the vertices present at that moment, so vertices have to
 * be set before triangles.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Mesh::Mesh() = default;
Mesh::Mesh(std::string name) : name_(std::move(name)) {}
Mesh::~Mesh() = default;

// gpu_ and version_ are left out on purpose: the copy starts with an empty GPU slot and version 1,
// so it never shares buffers with the source.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_),
      vertices_(o.vertices_),
      normals_(o.normals_),
      uv_(o.uv_),
      colors_(o.colors_),
      indices_(o.indices_),
      subMeshes_(o.subMeshes_),
      boneWeights_(o.boneWeights_),
      bindposes_(o.bindposes_),
      bounds_(o.bounds_) {}

Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name_ = o.name_;
    vertices_ = o.vertices_;
    normals_ = o.normals_;
    uv_ = o.uv_;
    colors_ = o.colors_;
    indices_ = o.indices_;
    subMeshes_ = o.subMeshes_;
    boneWeights_ = o.boneWeights_;
    bindposes_ = o.bindposes_;
    bounds_ = o.bounds_;
    // The version is raised, not copied, because the source's number could equal the current one
    // and hide the change. A mesh at version 5 assigned from one at 3 becomes 6.
    Touch();
    return *this;
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Touch();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Touch();
}
void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Touch();
}
void Mesh::SetBoneWeights(std::vector<BoneWeight> w) {
    boneWeights_ = std::move(w);
    Touch();
}
void Mesh::SetBindposes(std::vector<Matrix4x4> b) {
    bindposes_ = std::move(b);
    Touch();
}

bool Mesh::CheckIndices(const std::vector<uint32_t>& indices) const {
    if (indices.size() % 3 != 0) {
        Log::Errorf("Mesh '{}': {} indices is not a whole number of triangles", name_, indices.size());
        return false;
    }
    for (uint32_t i : indices) {
        if (i >= vertices_.size()) {
            Log::Errorf("Mesh '{}': index {} is outside the {} vertices", name_, i, vertices_.size());
            return false;
        }
    }
    return true;
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices) {
    if (!CheckIndices(indices)) return false;
    // The count must be read before the indices are moved away on the next line.
    subMeshes_.assign(1, SubMeshDescriptor{0, static_cast<uint32_t>(indices.size())});
    indices_ = std::move(indices);
    Touch();
    return true;
}

bool Mesh::AddSubMesh(const std::vector<uint32_t>& indices) {
    if (!CheckIndices(indices)) return false;
    // The range starts at the current end of indices_, so it is recorded before the insert: with
    // 36 indices stored, adding 6 gives start 36, count 6. Index values still refer to the whole
    // vertex list.
    subMeshes_.push_back({static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(indices.size())});
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    Touch();
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    subMeshes_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    bounds_ = {};
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0.0f));
    // Written as t + 2 < size because size - 2 would wrap around for an empty list.
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        // Winding rule of every mesh: cross(b - a, c - a) points out of the front face (which
        // appears clockwise on screen, the scene being left-handed).
        const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces pull the shared normal harder. Legs of 2 and 1 at a right angle add a
        // vector of length 2.
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) {
        const float len = glm::length(v);
        // A vertex used by no triangle, or whose faces cancel out, gets straight up instead of a
        // division by almost zero.
        v = len > 1e-12f ? v / len : Vector3(0.0f, 1.0f, 0.0f);
    }
    normals_ = std::move(n);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

int Mesh::MaxBoneIndex() const {
    int best = -1;
    for (const auto& w : boneWeights_) {
        for (int k = 0; k < 4; ++k) {
            // Slots with zero weight may hold leftover indices, so they are skipped: bones (3, 9,
            // 0, 0) with weights (1, 0, 0, 0) give 3.
            if (w.weight[k] != 0.0f) best = std::max(best, w.boneIndex[k]);
        }
    }
    return best;
}

}  // namespace engine

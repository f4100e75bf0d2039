/*
 * Keeps a list of boxes in local space and turns the visible ones into two parallel arrays, world
 * matrices and colours, that go to the scene as one instanced batch. Edits to boxes only set
 * dirty_; Rebuild refills the arrays on the next read or draw, and also when the transform's
 * version has moved. Code that changes cubes_ by another route must set dirty_ itself, as loading
 * does.
 */
#include "engine/render/InstancedCubes.h"

#include "engine/data/Archive.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// The cube mesh is shared, but each component makes its own material, so recolouring one leaves
// the others alone.
InstancedCubes::InstancedCubes() : mesh_(MeshPrimitives::Shared(PrimitiveType::Cube)) {
    SetSharedMaterial(std::make_shared<engine::Material>(ShaderKind::Lit, "Cubes"));
}

int InstancedCubes::Add(const Vector3& localPosition, const Color& color, const Vector3& size) {
    Cube c;
    c.position = localPosition;
    c.color = color;
    c.size = size;
    return Add(c);
}

// The returned index is the box's place in cubes_, hidden boxes included: the fourth box added
// gets 3.
int InstancedCubes::Add(const Cube& cube) {
    cubes_.push_back(cube);
    dirty_ = true;
    return static_cast<int>(cubes_.size()) - 1;
}

void InstancedCubes::Clear() {
    cubes_.clear();
    dirty_ = true;
}

int InstancedCubes::VisibleCount() const {
    return static_cast<int>(
        std::count_if(cubes_.begin(), cubes_.end(), [](const Cube& c) { return c.visible; }));
}

bool InstancedCubes::Check(int index) const {
    if (index >= 0 && index < Count()) return true;
    Log::Errorf("InstancedCubes '{}': box {} is outside the {} boxes", Name(), index, Count());
    return false;
}

InstancedCubes::Cube InstancedCubes::Get(int index) const {
    // The result is a copy, so a change to it takes effect only when passed back through Set.
    return Check(index) ? cubes_[static_cast<size_t>(index)] : Cube{};
}

void InstancedCubes::Set(int index, const Cube& cube) {
    if (!Check(index)) return;
    cubes_[static_cast<size_t>(index)] = cube;
    dirty_ = true;
}

void InstancedCubes::SetColor(int index, const Color& color) {
    if (!Check(index)) return;
    cubes_[static_cast<size_t>(index)].color = color;
    dirty_ = true;
}

// A hidden box keeps its index and data; drawing and bounds skip it.
void InstancedCubes::SetVisible(int index, bool visible) {
    if (!Check(index)) return;
    cubes_[static_cast<size_t>(index)].visible = visible;
    dirty_ = true;
}

bool InstancedCubes::IsVisible(int index) const {
    return Check(index) && cubes_[static_cast<size_t>(index)].visible;
}

void InstancedCubes::SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) {
    // The matrices don't depend on the mesh, so dirty_ stays as it is.
    mesh_ = mesh ? std::move(mesh) : MeshPrimitives::Shared(PrimitiveType::Cube);
}

void InstancedCubes::Rebuild() {
    const Transform* t = GetTransform();
    const std::uint64_t version = t ? t->WorldVersion() : 0;
    if (!dirty_ && version == builtForTransform_) return;
    const Matrix4x4 world = t ? t->LocalToWorldMatrix() : Matrix4x4(1.0f);
    matrices_.clear();
    colors_.clear();
    for (const Cube& c : cubes_) {
        if (!c.visible) continue;
        // A vertex is scaled first, then turned, then moved, then taken to world space. With size
        // 2, no turn and position 5 on x, a vertex at x = 0.5 goes to 1, then to 6.
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), c.position) * glm::mat4_cast(c.rotation);
        local = glm::scale(local, c.size);
        matrices_.push_back(world * local);
        // Pushed together with the matrix so both arrays share a slot. Slots are not box indices:
        // with box 1 of three hidden, box 2 lands in slot 1.
        colors_.push_back(c.color);
    }
    builtForTransform_ = version;
    dirty_ = false;
}

const std::vector<Matrix4x4>& InstancedCubes::WorldMatrices() {
    Rebuild();
    return matrices_;
}

const std::vector<Color>& InstancedCubes::Colors() {
    Rebuild();
    return colors_;
}

// Size (2, 2, 1) has a diagonal of 3, so that box reaches 1.5 from its centre on each axis,
// however it is turned.
engine::Bounds InstancedCubes::LocalBounds() const {
    engine::Bounds b;
    bool first = true;
    for (const Cube& c : cubes_) {
        if (!c.visible) continue;
        // A turned box stays inside the sphere around it.
        const Vector3 reach(glm::length(c.size) * 0.5f);
        // The first visible box replaces the default bounds; encapsulating it instead would pull
        // those defaults into the result.
        if (first) {
            b.SetMinMax(c.position - reach, c.position + reach);
            first = false;
        } else {
            b.Encapsulate(c.position - reach);
            b.Encapsulate(c.position + reach);
        }
    }
    return b;
}

void InstancedCubes::CollectDraws(RenderScene& scene) {
    if (!mesh_ || !SharedMaterial()) return;
    Rebuild();
    if (matrices_.empty()) return;
    InstanceBatch b;
    // The batch holds raw pointers into this component's data, so the boxes must not be rebuilt
    // while the batch is in use.
    b.mesh = mesh_.get();
    b.material = SharedMaterial().get();
    b.matrices = matrices_.data();
    b.colors = colors_.data();
    b.count = matrices_.size();
    b.layer = GetGameObject()->Layer();
    b.order = MakeDrawOrder();
    b.source = GetGameObject();
    scene.batches.push_back(b);
}

}  // namespace engine

namespace engine {

void InstancedCubes::Cube::Serialize(Archive& ar) {
    ar.Field("_position", position, Vector3(0.0f));
    ar.Field("_size", size, Vector3(1.0f));
    ar.Field("_rotation", rotation, Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    ar.Field("_color", color, Color::white);
    ar.Field("_visible", visible, true);
}

void InstancedCubes::Serialize(Archive& ar) {
    Renderer::Serialize(ar);
    ar.Field("_mesh", mesh_, MeshPrimitives::Shared(PrimitiveType::Cube));
    ar.Field("_cubes", cubes_);
}

void InstancedCubes::OnAfterLoad() {
    // Reading fills cubes_ directly, past the setters that would mark it dirty.
    dirty_ = true;
    // The boxes need a material; data without one (or naming one that did not load) gets the
    // plain lit material a new component starts with.
    if (materials_.empty() || !materials_[0])
        SetSharedMaterial(std::make_shared<engine::Material>(ShaderKind::Lit, "Cubes"));
    if (!mesh_) mesh_ = MeshPrimitives::Shared(PrimitiveType::Cube);
}

}  // namespace engine

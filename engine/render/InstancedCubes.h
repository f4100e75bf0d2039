#pragma once
// Many small coloured boxes drawn as one instanced batch: a voxel body, a burst of debris. Boxes
// are placed in the object's local space; hiding one is a flag, not a new object.
#include "engine/base/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Archive;
}

namespace engine {

class InstancedCubes : public Renderer {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad();
    struct Cube {
        void Serialize(engine::Archive& ar);
        Vector3 position{0.0f};  // local centre
        Vector3 size{1.0f};      // local edge lengths
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Color color = Color::white;
        bool visible = true;
    };

    InstancedCubes();

    int Add(const Vector3& localPosition, const Color& color, const Vector3& size = Vector3(1.0f));
    int Add(const Cube& cube);
    void Reserve(size_t count) { cubes_.reserve(count); }
    void Clear();
    int Count() const { return static_cast<int>(cubes_.size()); }
    int VisibleCount() const;
    // Out-of-range indices log and do nothing (Get gives a default cube).
    Cube Get(int index) const;
    void Set(int index, const Cube& cube);
    void SetColor(int index, const Color& color);
    void SetVisible(int index, bool visible);
    bool IsVisible(int index) const;

    // The box mesh (the shared unit cube unless replaced).
    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh);

    // World matrices and colours of the visible boxes, rebuilt when boxes or the transform change.
    const std::vector<Matrix4x4>& WorldMatrices();
    const std::vector<Color>& Colors();

    void CollectDraws(RenderScene& scene) override;
    engine::Bounds LocalBounds() const override;

private:
    bool Check(int index) const;
    void Rebuild();

    std::vector<Cube> cubes_;
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<Matrix4x4> matrices_;
    std::vector<Color> colors_;
    std::uint64_t builtForTransform_ = ~0ull;
    bool dirty_ = true;
};

}  // namespace engine

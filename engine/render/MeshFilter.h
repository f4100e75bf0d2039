#pragma once
// Holds the mesh a MeshRenderer on the same object draws. SharedMesh() is the mesh as assigned
// (possibly shared with other filters); Mesh() gives this filter its own copy on first use, so
// edits through it touch no other object.
#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {
class Archive;
}

namespace engine {

class MeshFilter : public Component {
public:
    void Serialize(engine::Archive& ar);
    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownCopy_ = false;
    }
    // This filter's own copy (made from the shared mesh the first time; an empty mesh if none).
    const std::shared_ptr<engine::Mesh>& Mesh();
    void SetMesh(std::shared_ptr<engine::Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownCopy_ = true;
    }

private:
    std::shared_ptr<engine::Mesh> mesh_;
    bool ownCopy_ = false;
};

}  // namespace engine

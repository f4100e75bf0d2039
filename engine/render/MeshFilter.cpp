#include "engine/render/MeshFilter.h"

#include "engine/data/Archive.h"

namespace engine {

const std::shared_ptr<engine::Mesh>& MeshFilter::Mesh() {
    if (!ownCopy_) {
        mesh_ = mesh_ ? std::make_shared<engine::Mesh>(*mesh_) : std::make_shared<engine::Mesh>();
        if (!mesh_->Name().empty()) mesh_->SetName(mesh_->Name() + " Instance");
        ownCopy_ = true;
    }
    return mesh_;
}

}  // namespace engine

namespace engine {

void MeshFilter::Serialize(Archive& ar) {
    ar.Field("_mesh", mesh_, std::shared_ptr<engine::Mesh>());
    if (ar.IsReading()) ownCopy_ = false;  // a copy shares the mesh until it asks for its own
}

}  // namespace engine

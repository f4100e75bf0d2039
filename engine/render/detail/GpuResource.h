#pragma once
// Base of GPU copies hung on meshes and textures. `owner` is the token of the GL renderer that
// made it: once that renderer (and its context) is gone, the destructor must not call GL.
#include <cstdint>
#include <memory>

namespace engine::render::detail {

struct GpuResource {
    virtual ~GpuResource() = default;
    std::weak_ptr<void> owner;
    uint64_t version = 0;

    bool OwnedBy(const std::shared_ptr<void>& token) const {
        return !owner.owner_before(token) && !token.owner_before(owner) && !owner.expired();
    }
};

}  // namespace engine::render::detail

#pragma once
// Draws the MeshFilter's mesh of the same object with the renderer's materials (material i
// draws sub-mesh i). Renderers sharing mesh and material kind are batched by the renderer.
#include "engine/base/Lifetime.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {
class Archive;
}

namespace engine {

class MeshRenderer : public Renderer {
public:
    void Serialize(engine::Archive& ar) { Renderer::Serialize(ar); }
    void CollectDraws(RenderScene& scene) override;
    engine::Bounds LocalBounds() const override;

private:
    Ref<MeshFilter> filter_;
};

}  // namespace engine

#pragma once
// Draws the live particles of the ParticleSystem on the same object: one instanced batch per
// frame of small cubes, or of quads turned to face each view that draws them (billboards), sized and
// coloured by the system (start colour, colour and size over lifetime, render tint). The
// material is a shared unlit, alpha-blended one unless another is set; the renderer's sorting
// order places the batch among transparent geometry and canvases.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
class Archive;
}

namespace engine {

class Mesh;
class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    void Serialize(engine::Archive& ar) { Renderer::Serialize(ar); }
    ParticleSystemRenderer();

    void CollectDraws(RenderScene& scene) override;
    engine::Bounds LocalBounds() const override;

    // The matrices and colours of the last CollectDraws (for tests and tools).
    const std::vector<Matrix4x4>& Matrices() const { return matrices_; }
    const std::vector<Color>& Colors() const { return colors_; }

private:
    const ParticleSystem* System() const;

    std::vector<Matrix4x4> matrices_;
    std::vector<Color> colors_;
};

}  // namespace engine

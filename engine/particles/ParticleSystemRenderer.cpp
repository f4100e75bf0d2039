/*
 * Turns the live particles of the ParticleSystem on the same object into one instanced batch.
 * CollectDraws rebuilds a matrix and a colour per particle, in matching order, and appends a batch
 * that points into those two member vectors. LocalBounds walks the same particles separately, so
 * it does not depend on CollectDraws having run.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"

namespace engine {
namespace {
const std::shared_ptr<Material>& DefaultMaterial() {
    // Blended like any particle material, so sorting orders place particles among canvases.
    static const std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>(ShaderKind::Unlit, "Particles");
        mat->SetBlend(BlendMode::Transparent);
        return mat;
    }();
    // One material instance serves every renderer that keeps the default, so changing it changes
    // them all.
    return m;
}
}  // namespace

ParticleSystemRenderer::ParticleSystemRenderer() {
    SetSharedMaterial(DefaultMaterial());
}

const ParticleSystem* ParticleSystemRenderer::System() const {
    return GetComponent<ParticleSystem>();
}

void ParticleSystemRenderer::CollectDraws(RenderScene& scene) {
    // Cleared before the early return, so Matrices() and Colors() are empty when nothing is drawn
    // rather than left over from an earlier frame.
    matrices_.clear();
    colors_.clear();
    const ParticleSystem* ps = System();
    if (!ps || !ps->render.enabled || ps->particleCount() == 0 || !SharedMaterial()) return;
    const bool cubes = ps->render.renderMode == ParticleRenderMode::Cube;
    const Matrix4x4 toWorld = ps->SimulationToWorld();
    // Billboards are quads facing -Z turned about the view axis; the renderer turns them to face
    // each view that draws them.
    const Color tint = ps->render.tint;
    for (const Particle& p : ps->LiveParticles()) {
        // Only the position goes through toWorld; the object's rotation and scale do not reach the
        // spin or size set below.
        const Vector3 at = Vector3(toWorld * Vector4(p.position, 1.0f));
        const float size = ps->GetCurrentSize(p);
        const Quaternion spin = quat::Euler(0.0f, 0.0f, cubes ? p.rotation : -p.rotation);
        // Applied right to left: scale, then spin about the particle's own centre, then move.
        // Another order would swing or scale the offset too.
        matrices_.push_back(
            glm::scale(glm::translate(Matrix4x4(1.0f), at) * glm::mat4_cast(spin), Vector3(size)));
        colors_.push_back(ps->GetCurrentColor(p) * tint);
    }
    InstanceBatch b;
    b.mesh = MeshPrimitives::Shared(cubes ? PrimitiveType::Cube : PrimitiveType::Quad).get();
    b.material = SharedMaterial().get();
    // The batch borrows this storage, so the vectors must stay untouched until the scene has been
    // drawn; the next CollectDraws overwrites them.
    b.matrices = matrices_.data();
    b.colors = colors_.data();
    b.count = matrices_.size();
    b.layer = GetGameObject()->Layer();
    b.order = MakeDrawOrder();
    b.source = GetGameObject();
    b.faceView = !cubes;
    scene.batches.push_back(b);
}

engine::Bounds ParticleSystemRenderer::LocalBounds() const {
    engine::Bounds b;
    const ParticleSystem* ps = System();
    if (!ps || ps->particleCount() == 0) return b;
    // Particle positions into this object's space (world-space systems included).
    const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix() * ps->SimulationToWorld();
    bool first = true;
    for (const Particle& p : ps->LiveParticles()) {
        const Vector3 c = Vector3(toLocal * Vector4(p.position, 1.0f));
        const Vector3 reach(ps->GetCurrentSize(p));  // covers a turned cube or quad
        // The first particle sets the box instead of growing it, so the default box's own extent
        // is not mixed in.
        if (first) {
            b.SetMinMax(c - reach, c + reach);
            first = false;
        } else {
            b.Encapsulate(c - reach);
            b.Encapsulate(c + reach);
        }
    }
    return b;
}

}  // namespace engine

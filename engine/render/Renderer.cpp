/*
 * Keeps the list of enabled renderers and each renderer's materials. Enabling and disabling add to
 * and remove from a shared registry, which RenderSystem walks each frame to collect draws.
 * materials_ and own_ run in parallel, one flag per material: assigning a shared material clears
 * its flag, and the first access through Material() or Materials() replaces it with a copy and
 * sets the flag.
 */
#include "engine/render/Renderer.h"

#include "engine/data/Archive.h"

#include "engine/object/Transform.h"
#include "engine/render/detail/ComponentRegistry.h"

namespace engine {

using Registry = render::detail::ComponentRegistry<Renderer>;

Renderer::~Renderer() {
    Registry::Remove(this);
}
void Renderer::OnEnable() {
    Registry::Add(this);
}
void Renderer::OnDisable() {
    Registry::Remove(this);
}
const std::vector<Renderer*>& Renderer::AllRenderers() {
    return Registry::List();
}

DrawOrder Renderer::MakeDrawOrder() const {
    DrawOrder o;
    o.sortingOrder = sortingOrder_;
    return o;
}

engine::Bounds Renderer::Bounds() const {
    const engine::Bounds local = LocalBounds();
    const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
    // The world box of the eight corners: centre moves, extents take the absolute matrix.
    const Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 e(0.0f);
    // Each matrix column is a local axis in world space. Turned 90 degrees about z, extents (1, 2,
    // 3) become (2, 1, 3); without the absolute value, negative entries would shrink the box or
    // turn it inside out.
    for (int i = 0; i < 3; ++i)
        e += glm::abs(Vector3(m[i])) * local.extents[i];
    engine::Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

const std::shared_ptr<engine::Material>& Renderer::SharedMaterial() const {
    // A static empty pointer gives the returned reference something lasting to refer to when there
    // are no materials.
    static const std::shared_ptr<engine::Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        own_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

namespace {
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& m) {
    // An empty slot gets a default-constructed material, so the caller has something to change.
    auto copy = m ? std::make_shared<engine::Material>(*m) : std::make_shared<engine::Material>();
    copy->SetName((m ? m->Name() : std::string("Default")) + " (Instance)");
    return copy;
}
}  // namespace

const std::shared_ptr<engine::Material>& Renderer::Material() {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        own_.push_back(false);
    }
    if (!own_[0]) {
        materials_[0] = CopyOf(materials_[0]);
        own_[0] = true;
    }
    return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<engine::Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow the call above, which makes sure entry 0 exists and clears its flag.
    own_[0] = true;  // assigned as this renderer's own; Material() will not copy it again
}

const std::vector<std::shared_ptr<engine::Material>>& Renderer::Materials() {
    // Unlike Material(), this adds no entry to an empty list.
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!own_[i]) {
            materials_[i] = CopyOf(materials_[i]);
            own_[i] = true;
        }
    }
    return materials_;
}

}  // namespace engine

namespace engine {

void Renderer::Serialize(Archive& ar) {
    ar.Field("_materials", materials_, std::vector<std::shared_ptr<engine::Material>>());
    // The list read may differ in length and holds shared materials, so the flags are rebuilt to
    // match; stale ones could be indexed past their end or let a shared material be changed in
    // place.
    if (ar.IsReading()) own_.assign(materials_.size(), false);
    ar.Field("_sortingLayerName", sortingLayerName_, std::string());
    ar.Field("_sortingOrder", sortingOrder_, 0);
    ar.Field("_lightmapIndex", lightmapIndex_, -1);
    ar.Field("_lightmapScaleOffset", lightmapScaleOffset_, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
}

}  // namespace engine

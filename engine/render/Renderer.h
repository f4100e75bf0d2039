#pragma once
// Base of the components that draw: materials (one per sub-mesh), the enabled flag (from
// Behaviour) and the per-renderer material copies. SharedMaterial() is the material as assigned,
// shared with every renderer using it; Material() gives this renderer its own copy on first use,
// so changing its colour changes nothing else.
#include "engine/base/Rect.h"
#include "engine/object/Component.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Archive;
}

namespace engine {

class Renderer : public Behaviour {
public:
    // The materials; derived renderers call it from their own Serialize.
    void Serialize(engine::Archive& ar);
    ~Renderer() override;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& AllRenderers();

    const std::shared_ptr<engine::Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);
    const std::vector<std::shared_ptr<engine::Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

    // This renderer's own copy of the first material (made on first use).
    const std::shared_ptr<engine::Material>& Material();
    void SetMaterial(std::shared_ptr<engine::Material> material);
    // Own copies of every material.
    const std::vector<std::shared_ptr<engine::Material>>& Materials();

    // Order among transparent geometry and canvases: higher draws later (over lower). Opaque
    // geometry ignores it; nested under a canvas it orders the renderers drawn in that canvas.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Appends what this renderer draws this frame.
    virtual void CollectDraws(RenderScene& scene) = 0;

    // What is drawn, in the object's local space, and as a world-space box around it.
    virtual engine::Bounds LocalBounds() const = 0;
    engine::Bounds Bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // Sorting layer (kept as data; drawing orders by the sorting order above).
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // The baked lightmap this renderer samples (-1: none) and its scale (xy) and offset (zw).
    int LightmapIndex() const { return lightmapIndex_; }
    void SetLightmapIndex(int index) { lightmapIndex_ = index; }
    Vector4 LightmapScaleOffset() const { return lightmapScaleOffset_; }
    void SetLightmapScaleOffset(const Vector4& value) { lightmapScaleOffset_ = value; }

protected:
    std::vector<std::shared_ptr<engine::Material>> materials_;
    std::vector<bool> own_;  // own_[i]: materials_[i] is this renderer's copy
    std::string sortingLayerName_;
    int sortingOrder_ = 0;
    int lightmapIndex_ = -1;
    Vector4 lightmapScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};

    // The draw order and source of what this renderer appends.
    DrawOrder MakeDrawOrder() const;
};

}  // namespace engine

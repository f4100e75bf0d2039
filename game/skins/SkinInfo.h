#pragma once
// Skin payloads: what a skin asset puts on a character. Appliers take any payload and act on the
// kinds they handle (see CharacterSkinControllers.h). Renderer elements swap meshes and materials
// per body slot; object elements place a template at a slot's skin points.
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/skins/SkinTypes.h"

namespace Quorvin::Skins {

class SkinInfo {
public:
    virtual ~SkinInfo() = default;
    virtual void Serialize(engine::Archive& /*ar*/) {}
};

struct ObjectSkinElement {
    SkinType Type = SkinType::None;
    // Placed at every skin point of the slot; none empties the slot.
    engine::Ref<engine::GameObject> SkinPrefab;

    void Serialize(engine::Archive& ar) {
        ar.Field("Type", Type, SkinType::None);
        ar.Field("SkinPrefab", SkinPrefab);
    }
};

class ObjectSkinInfo : public SkinInfo {
public:
    std::vector<ObjectSkinElement> SkinElements;
    void Serialize(engine::Archive& ar) override { ar.Field("SkinElements", SkinElements); }
};

struct RendererSkinElement {
    SkinType Type = SkinType::None;
    std::shared_ptr<engine::Mesh> Mesh;  // none keeps the present mesh
    std::vector<std::shared_ptr<engine::Material>> Materials;  // empty keeps the present ones
    // Its bones are matched by name on the target skeleton; may be none.
    engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
    bool Visibility = true;

    void Serialize(engine::Archive& ar) {
        ar.Field("Type", Type, SkinType::None);
        ar.Field("Mesh", Mesh, nullptr);
        ar.Field("Materials", Materials);
        ar.Field("SkinnedMeshRenderer", SkinnedMeshRenderer);
        ar.Field("Visibility", Visibility, true);
    }
};

class RendererSkinInfo : public SkinInfo {
public:
    std::vector<RendererSkinElement> SkinElements;
    void Serialize(engine::Archive& ar) override { ar.Field("SkinElements", SkinElements); }
    // The first element of the slot, or none.
    const RendererSkinElement* SkinByType(SkinType type) const {
        for (const RendererSkinElement& e : SkinElements)
            if (e.Type == type) return &e;
        return nullptr;
    }
};

class SetsRendererSkinInfo : public RendererSkinInfo {
public:
    // The set's own objects, applied after its renderer elements.
    Skins::ObjectSkinInfo ObjectSkinInfo;
    // The set's own limbs, used to complete a preview of a single part.
    RendererSkinInfo HandsRenderers;
    RendererSkinInfo LegsRenderers;

    void Serialize(engine::Archive& ar) override {
        RendererSkinInfo::Serialize(ar);
        ar.Field("ObjectSkinInfo", ObjectSkinInfo);
        ar.Field("HandsRenderers", HandsRenderers);
        ar.Field("LegsRenderers", LegsRenderers);
    }
};

class FactoryItemSkinInfo : public RendererSkinInfo {
public:
    // The conveyor element template of the part.
    engine::Ref<engine::GameObject> PanelItemPrefab;
    ObjectSkinInfo ObjectSkins;

    void Serialize(engine::Archive& ar) override {
        RendererSkinInfo::Serialize(ar);
        ar.Field("PanelItemPrefab", PanelItemPrefab);
        ar.Field("ObjectSkins", ObjectSkins);
    }
};

}  // namespace Quorvin::Skins

#pragma once
// Skin appliers: components on a character model that put skin payloads on it. Each applier owns
// slot containers bound to one SkinType. The mesh-renderer applier swaps meshes and materials of
// plain renderers, the skinned applier does the same on skinned renderers and rebinds their bones
// by name, the objects applier places templates at skin points, and the combo applier routes each
// payload kind to the right one. An applier may carry a strategy that it forwards its calls to.
// Payloads belong to skin assets, which live for the run; appliers only point at them.
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SpringBone.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/battle/ICharacterSkins.h"
#include "game/skins/SkinInfo.h"

namespace Quorvin::Skins {

class CharacterSkinControllerBase;

class CharacterSkinControllerImplementationBase : public engine::MonoBehaviour {
public:
    engine::Ref<CharacterSkinControllerBase> SkinController;

    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void SetSkin(SkinInfo* /*skin*/, bool /*shouldDisableOther*/) {}
    virtual void ClearSkin() {}
    void Serialize(engine::Archive& /*ar*/) {}
};

// A set of extra objects as a data asset (enemy records carry one).
class ObjectSkinInfoAsset : public engine::ScriptableObject {
public:
    ObjectSkinInfo _objectSkinInfo;
    void Serialize(engine::Archive& ar) override { ar.Field("_objectSkinInfo", _objectSkinInfo); }
};

// Fighters reach their appliers through ICharacterSkins, with skin assets as plain data assets.
class CharacterSkinControllerBase : public engine::MonoBehaviour, public ICharacterSkins {
public:
    void Initialize() override;
    void Dispose() override;
    // Forwards to the strategy; appliers then do their own work. Unhandled kinds are ignored.
    virtual void SetSkin(SkinInfo* skin, bool shouldDisableOther);
    virtual void ClearSkin();
    // A skin asset's payload, or an objects asset; other assets are ignored.
    void SetSkin(engine::ScriptableObject* skin, bool hideOthers) override;

    CharacterSkinControllerImplementationBase* Implementation() const { return _implementation.Get(); }
    void SetImplementation(CharacterSkinControllerImplementationBase* value) { _implementation = value; }

    void Serialize(engine::Archive& ar) { ar.Field("_implementation", _implementation); }

protected:
    // Calls `apply(slot, element)` for every slot with the renderer payload's element of the
    // slot's type (null when the payload names none); a payload of another kind changes nothing.
    template <class Slot, class Apply>
    static void ForEachRendererSlot(SkinInfo* skin, std::vector<Slot>& slots, Apply&& apply) {
        auto* renderers = dynamic_cast<RendererSkinInfo*>(skin);
        if (!renderers) return;
        for (Slot& slot : slots) apply(slot, renderers->SkinByType(slot.SkinType));
    }

    engine::Ref<CharacterSkinControllerImplementationBase> _implementation;
    bool _hasImplementation = false;
};

struct MeshRendererSkinContainerInfo {
    Skins::SkinType SkinType = Skins::SkinType::None;
    engine::Ref<engine::MeshRenderer> Renderer;
    engine::Ref<engine::MeshFilter> Filter;

    void Serialize(engine::Archive& ar) {
        ar.Field("SkinType", SkinType, Skins::SkinType::None);
        ar.Field("Renderer", Renderer);
        ar.Field("Filter", Filter);
    }
};

struct SkinContainerInfo {
    Skins::SkinType SkinType = Skins::SkinType::None;
    engine::Ref<engine::SkinnedMeshRenderer> Renderer;

    void Serialize(engine::Archive& ar) {
        ar.Field("SkinType", SkinType, Skins::SkinType::None);
        ar.Field("Renderer", Renderer);
    }
};

class CharacterSkinController;

class CharacterMeshRendererSkinController : public CharacterSkinControllerBase {
public:
    using CharacterSkinControllerBase::SetSkin;
    void SetSkin(SkinInfo* skin, bool shouldDisableOther) override;
    std::vector<MeshRendererSkinContainerInfo>& SkinContainers() { return _skinContainers; }
    SkinInfo* CurrentSkinInfo() const { return _currentSkinInfo; }
    // Tool operation: copies slot contents when both lists have the same non-zero length.
    void CopyTo(CharacterMeshRendererSkinController& target) const;
    void CopyTo(CharacterSkinController& target) const;

    void Serialize(engine::Archive& ar) {
        CharacterSkinControllerBase::Serialize(ar);
        ar.Field("_skinContainers", _skinContainers);
    }

protected:
    // A slot's renderer shows when the payload names it visibly; a slot the payload leaves out is
    // hidden only when other slots are to be hidden.
    static void ShowSlot(engine::MeshRenderer* renderer, const RendererSkinElement* element, bool shouldDisableOther);

private:
    std::vector<MeshRendererSkinContainerInfo> _skinContainers;
    SkinInfo* _currentSkinInfo = nullptr;
};

namespace SkinnedMeshRendererUtils {
// The target's bones become, in the origin's bone order, the map's transform for every origin bone
// name the map holds (others are dropped); then the origin's local bounds are copied.
void ReplaceBones(engine::SkinnedMeshRenderer& target, const engine::SkinnedMeshRenderer& origin,
                  const std::map<std::string, engine::Ref<engine::Transform>>& bones);
void ReplaceBounds(engine::SkinnedMeshRenderer& target, const engine::SkinnedMeshRenderer& origin);
// Every active transform under `root` (itself included) by name, skipping `ignored`; for a repeated
// name the first met (depth first, in child order) is kept.
std::map<std::string, engine::Ref<engine::Transform>> CollectBones(
    engine::Transform* root, const std::vector<engine::Ref<engine::Transform>>& ignored);
}  // namespace SkinnedMeshRendererUtils

class CharacterSkinController : public CharacterSkinControllerBase {
public:
    void Initialize() override;
    using CharacterSkinControllerBase::SetSkin;
    void SetSkin(SkinInfo* skin, bool shouldDisableOther) override;
    // SetSkin with the current payload, hiding other slots.
    void RefreshSkin() { SetSkin(_currentSkinInfo, true); }
    const std::map<std::string, engine::Ref<engine::Transform>>& AllBones();
    std::vector<SkinContainerInfo>& SkinContainers() { return _skinContainers; }

    void Serialize(engine::Archive& ar) {
        CharacterSkinControllerBase::Serialize(ar);
        ar.Field("_shouldCalculateBonesOnInitialize", _shouldCalculateBonesOnInitialize, false);
        ar.Field("_skeletonRoot", _skeletonRoot);
        ar.Field("_ignoredBones", _ignoredBones);
        ar.Field("_skinContainers", _skinContainers);
    }

    bool _shouldCalculateBonesOnInitialize = false;
    engine::Ref<engine::Transform> _skeletonRoot;
    std::vector<engine::Ref<engine::Transform>> _ignoredBones;

private:
    std::vector<SkinContainerInfo> _skinContainers;
    SkinInfo* _currentSkinInfo = nullptr;
    std::map<std::string, engine::Ref<engine::Transform>> _allBones;
    bool _bonesBuilt = false;
};

struct ObjectSkinContainerInfo {
    Skins::SkinType SkinType = Skins::SkinType::None;
    std::vector<engine::Ref<engine::Transform>> SkinPoint;
    std::vector<engine::Ref<engine::GameObject>> _createdObjects;

    const std::vector<engine::Ref<engine::GameObject>>& CreatedObjects() const { return _createdObjects; }
    void Serialize(engine::Archive& ar) {
        ar.Field("SkinType", SkinType, Skins::SkinType::None);
        ar.Field("SkinPoint", SkinPoint);
    }
};

class CharacterObjectsSkinController : public CharacterSkinControllerBase {
public:
    engine::Event<ObjectSkinContainerInfo&> OnSkinContainerChanged;

    using CharacterSkinControllerBase::SetSkin;
    void SetSkin(SkinInfo* skin, bool shouldDisableOther) override;
    // Destroys every placed object.
    void ClearAll();
    std::vector<ObjectSkinContainerInfo>& SkinContainers() { return _skinContainers; }

    void Serialize(engine::Archive& ar) {
        CharacterSkinControllerBase::Serialize(ar);
        ar.Field("_skinContainers", _skinContainers);
    }

private:
    static void DestroyCreated(ObjectSkinContainerInfo& container);
    std::vector<ObjectSkinContainerInfo> _skinContainers;
};

// A visual part of a character: its renderers and its secondary-motion bones.
class CharacterVisualPart : public engine::MonoBehaviour {
public:
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    void SetUpdateMode(engine::AnimatorUpdateMode mode);

    void Serialize(engine::Archive& ar) {
        ar.Field("_renderers", _renderers);
        ar.Field("_bones", _bones);
    }

    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
    std::vector<engine::Ref<engine::SpringBone>> _bones;
};

class CharactersComboSkinController : public CharacterSkinControllerBase {
public:
    void Initialize() override;
    void Dispose() override;
    using CharacterSkinControllerBase::SetSkin;
    void SetSkin(SkinInfo* skin, bool shouldDisableOther) override;
    void ClearSkin() override;

    CharacterObjectsSkinController* ObjectsSkinController() const { return _objectsSkinController.Get(); }
    CharacterMeshRendererSkinController* MeshRendererSkinController() const {
        return _meshRendererSkinController.Get();
    }
    const std::vector<engine::Ref<CharacterVisualPart>>& CharacterVisualParts() const { return _characterVisualParts; }

    void Serialize(engine::Archive& ar) {
        CharacterSkinControllerBase::Serialize(ar);
        ar.Field("_bonesUpdateMode", _bonesUpdateMode, engine::AnimatorUpdateMode::Normal);
        ar.Field("_objectsSkinController", _objectsSkinController);
        ar.Field("_meshRendererSkinController", _meshRendererSkinController);
    }

    engine::AnimatorUpdateMode _bonesUpdateMode = engine::AnimatorUpdateMode::Normal;
    engine::Ref<CharacterObjectsSkinController> _objectsSkinController;
    engine::Ref<CharacterMeshRendererSkinController> _meshRendererSkinController;

private:
    std::vector<engine::Ref<CharacterVisualPart>> _characterVisualParts;
};

}  // namespace Quorvin::Skins

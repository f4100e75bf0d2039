/*
 * Puts skin payloads on a character's renderers and skin points. SetSkin on an asset unwraps its
 * payload and calls the virtual SetSkin, where an applier first forwards to its strategy, then
 * checks the payload's kind and does its own work. The renderer appliers walk their slots through
 * ForEachRendererSlot, and the objects applier replaces the copies it made before. The combo
 * applier routes payloads to its inner appliers and then gathers the visual parts. The skinned
 * applier rebinds bones through a name map that it builds once and keeps.
 */
#include "game/skins/CharacterSkinControllers.h"

#include <algorithm>
#include <functional>

#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/skins/ISkinReward.h"

namespace Quorvin::Skins {

// ---- base ----------------------------------------------------------------------------------

void CharacterSkinControllerBase::Initialize() {
    CharacterSkinControllerImplementationBase* implementation = _implementation.Get();
    _hasImplementation = implementation != nullptr;
    if (!_hasImplementation) return;
    // Set before the strategy's Initialize, so that the strategy can already reach its controller
    // there.
    implementation->SkinController = this;
    implementation->Initialize();
}

void CharacterSkinControllerBase::Dispose() {
    if (CharacterSkinControllerImplementationBase* implementation = _implementation.Get()) implementation->Dispose();
}

void CharacterSkinControllerBase::SetSkin(SkinInfo* skin, bool shouldDisableOther) {
    if (CharacterSkinControllerImplementationBase* implementation = _implementation.Get())
        implementation->SetSkin(skin, shouldDisableOther);
}

void CharacterSkinControllerBase::SetSkin(engine::ScriptableObject* skin, bool hideOthers) {
    // The asset class and ISkinReward need not be related: dynamic_cast asks the object itself. A
    // null asset fails both casts and changes nothing.
    if (auto* reward = dynamic_cast<ISkinReward*>(skin))
        SetSkin(reward->SkinInfo(), hideOthers);
    else if (auto* objects = dynamic_cast<ObjectSkinInfoAsset*>(skin))
        SetSkin(&objects->_objectSkinInfo, hideOthers);
}

void CharacterSkinControllerBase::ClearSkin() {
    if (CharacterSkinControllerImplementationBase* implementation = _implementation.Get()) implementation->ClearSkin();
}

// ---- mesh renderers ------------------------------------------------------------------------

void CharacterMeshRendererSkinController::SetSkin(SkinInfo* skin, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skin, shouldDisableOther);
    // Recorded for a null payload or one of another kind too, although ForEachRendererSlot then
    // touches no slot.
    _currentSkinInfo = skin;
    ForEachRendererSlot(skin, _skinContainers, [&](MeshRendererSkinContainerInfo& container,
                                                   const RendererSkinElement* element) {
        engine::MeshRenderer* renderer = container.Renderer.Get();
        ShowSlot(renderer, element, shouldDisableOther);
        // Leaves only this slot's call; the walk goes on. A slot the payload leaves out keeps its
        // mesh and materials, even when it was just hidden.
        if (!element) return;
        if (element->Mesh)
            if (engine::MeshFilter* filter = container.Filter.Get()) filter->SetSharedMesh(element->Mesh);
        // An empty list means no change, so an element can swap the mesh alone, or the materials
        // alone.
        if (!element->Materials.empty() && renderer) renderer->SetSharedMaterials(element->Materials);
    });
}

void CharacterMeshRendererSkinController::ShowSlot(engine::MeshRenderer* renderer, const RendererSkinElement* element,
                                                   bool shouldDisableOther) {
    // An element with Visibility off disables its renderer even when shouldDisableOther is false;
    // that flag matters only for slots without an element.
    if (renderer && (element || shouldDisableOther)) renderer->SetEnabled(element && element->Visibility);
}

namespace {

// Fills each target slot from the source slot at its index when their types agree, else from the
// source slots of its type; nothing when the lists differ in length or are empty.
template <class Slot, class Copy>
void CopySlots(const std::vector<MeshRendererSkinContainerInfo>& from, std::vector<Slot>& to, const Copy& copy) {
    // The index pairing below relies on equal lengths.
    if (to.empty() || to.size() != from.size()) return;
    for (std::size_t i = 0; i < to.size(); ++i) {
        if (from[i].SkinType == to[i].SkinType) {
            copy(from[i], to[i]);
            continue;
        }
        // With source types A, B, C and target types A, C, B, slot 0 copies straight across and
        // slots 1 and 2 search. When several source slots share the type, each is copied in turn
        // and the last one prevails; with no match the target slot stays as it is.
        for (const MeshRendererSkinContainerInfo& source : from)
            if (source.SkinType == to[i].SkinType) copy(source, to[i]);
    }
}

}  // namespace

void CharacterMeshRendererSkinController::CopyTo(CharacterMeshRendererSkinController& target) const {
    auto copy = [](const MeshRendererSkinContainerInfo& from, MeshRendererSkinContainerInfo& into) {
        if (from.Filter && into.Filter) into.Filter->SetSharedMesh(from.Filter->SharedMesh());
        if (from.Renderer && into.Renderer) {
            into.Renderer->SetSharedMaterials(from.Renderer->SharedMaterials());
            // The enabled state goes along, so a slot hidden on the source is hidden on the target
            // as well.
            into.Renderer->SetEnabled(from.Renderer->Enabled());
        }
    };
    CopySlots(_skinContainers, target._skinContainers, copy);
}

void CharacterMeshRendererSkinController::CopyTo(CharacterSkinController& target) const {
    auto copy = [](const MeshRendererSkinContainerInfo& from, SkinContainerInfo& into) {
        engine::SkinnedMeshRenderer* skinned = into.Renderer.Get();
        if (!skinned) return;
        // A skinned renderer holds its mesh itself, so the contents of the filter and of the plain
        // renderer both land on this one component. Its bones are not touched.
        if (from.Filter) skinned->SetSharedMesh(from.Filter->SharedMesh());
        if (from.Renderer) {
            skinned->SetSharedMaterials(from.Renderer->SharedMaterials());
            skinned->SetEnabled(from.Renderer->Enabled());
        }
    };
    CopySlots(_skinContainers, target.SkinContainers(), copy);
}

// ---- skinned meshes ------------------------------------------------------------------------

namespace SkinnedMeshRendererUtils {

void ReplaceBones(engine::SkinnedMeshRenderer& target, const engine::SkinnedMeshRenderer& origin,
                  const std::map<std::string, engine::Ref<engine::Transform>>& bones) {
    std::vector<engine::Transform*> matched;
    for (engine::Transform* bone : origin.Bones()) {
        if (!bone) continue;
        auto it = bones.find(bone->GetGameObject()->Name());
        // The map may outlive a transform, so the reference is tested as well as the name.
        if (it != bones.end() && it->second) matched.push_back(it->second.Get());
    }
    target.SetBones(matched);
    ReplaceBounds(target, origin);
}

void ReplaceBounds(engine::SkinnedMeshRenderer& target, const engine::SkinnedMeshRenderer& origin) {
    target.SetLocalBounds(origin.LocalBounds());
}

std::map<std::string, engine::Ref<engine::Transform>> CollectBones(
    engine::Transform* root, const std::vector<engine::Ref<engine::Transform>>& ignored) {
    std::map<std::string, engine::Ref<engine::Transform>> out;
    // A std::function, because the walk has to call itself by name.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        // An inactive transform ends the walk for its whole branch, whereas an ignored one is only
        // left out itself and its children are still visited. An inactive root gives an empty map.
        if (!t || !t->GetGameObject()->ActiveInHierarchy()) return;
        const bool skip = std::any_of(ignored.begin(), ignored.end(),
                                      [t](const engine::Ref<engine::Transform>& i) { return i.Get() == t; });
        if (!skip) out.emplace(t->GetGameObject()->Name(), t);  // the first of a repeated name stays
        for (int i = 0; i < t->ChildCount(); ++i) walk(t->GetChild(i));
    };
    walk(root);
    return out;
}

}  // namespace SkinnedMeshRendererUtils

void CharacterSkinController::Initialize() {
    CharacterSkinControllerBase::Initialize();
    if (_shouldCalculateBonesOnInitialize) {
        // Dropping the flag forces a new walk, so a repeated Initialize picks up a changed
        // skeleton. Without the option, the map is built when a skin first needs it.
        _bonesBuilt = false;
        (void)AllBones();
    }
}

const std::map<std::string, engine::Ref<engine::Transform>>& CharacterSkinController::AllBones() {
    // The flag, not the map's size, marks it as built, so an empty result is kept too. Bones added
    // or activated later stay unknown until the map is rebuilt.
    if (!_bonesBuilt) {
        _allBones = SkinnedMeshRendererUtils::CollectBones(_skeletonRoot.Get(), _ignoredBones);
        _bonesBuilt = true;
    }
    return _allBones;
}

void CharacterSkinController::SetSkin(SkinInfo* skin, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skin, shouldDisableOther);
    // RefreshSkin applies this payload again.
    _currentSkinInfo = skin;
    ForEachRendererSlot(skin, _skinContainers, [&](SkinContainerInfo& container, const RendererSkinElement* element) {
        engine::SkinnedMeshRenderer* renderer = container.Renderer.Get();
        if (!renderer) return;
        // Visibility is a mesh-renderer notion; skinned slots only follow presence.
        if (shouldDisableOther) renderer->GetGameObject()->SetActive(element != nullptr);
        if (!element) return;
        if (element->Mesh) renderer->SetSharedMesh(element->Mesh);
        if (!element->Materials.empty()) renderer->SetSharedMaterials(element->Materials);
        // Bones are rebound only when the element names a skinned renderer to take them from;
        // otherwise the slot keeps its present bones and bounds.
        if (engine::SkinnedMeshRenderer* origin = element->SkinnedMeshRenderer.Get())
            SkinnedMeshRendererUtils::ReplaceBones(*renderer, *origin, AllBones());
    });
}

// ---- objects -------------------------------------------------------------------------------

void CharacterObjectsSkinController::DestroyCreated(ObjectSkinContainerInfo& container) {
    // Objects already destroyed elsewhere read as null and are passed over; the list is emptied
    // either way.
    for (const auto& created : container._createdObjects)
        if (engine::GameObject* object = created.Get()) engine::Object::Destroy(object);
    container._createdObjects.clear();
}

void CharacterObjectsSkinController::SetSkin(SkinInfo* skin, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skin, shouldDisableOther);
    auto* objects = dynamic_cast<ObjectSkinInfo*>(skin);
    // A null payload or one of another kind leaves the placed objects standing.
    if (!objects) return;
    for (ObjectSkinContainerInfo& container : _skinContainers) {
        const ObjectSkinElement* element = nullptr;
        // The first element of the slot's type wins; later ones of the same type are not looked
        // at.
        for (const ObjectSkinElement& e : objects->SkinElements)
            if (e.Type == container.SkinType) {
                element = &e;
                break;
            }
        if (!element) continue;  // a slot the payload does not name keeps its objects
        DestroyCreated(container);
        // An element without a prefab just empties its slot. Otherwise each living skin point gets
        // one copy: three points with one of them gone give two copies.
        if (engine::GameObject* prefab = element->SkinPrefab.Get()) {
            for (const auto& point : container.SkinPoint) {
                engine::Transform* parent = point.Get();
                if (!parent) continue;
                if (engine::GameObject* copy = engine::Instantiate(prefab, parent))
                    container._createdObjects.emplace_back(copy);
            }
        }
        // Raised once the new copies are listed, so listeners see the finished slot; a slot that
        // was only emptied is reported as well.
        OnSkinContainerChanged.Raise(container);
    }
}

void CharacterObjectsSkinController::ClearAll() {
    for (ObjectSkinContainerInfo& container : _skinContainers) {
        DestroyCreated(container);
        // Raised for each slot, including one that held nothing.
        OnSkinContainerChanged.Raise(container);
    }
}

// ---- visual parts and the combo applier ----------------------------------------------------

void CharacterVisualPart::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const auto& renderer : _renderers)
        if (renderer) renderer->SetSharedMaterial(material);
}

void CharacterVisualPart::SetUpdateMode(engine::AnimatorUpdateMode mode) {
    // Only UnscaledTime sets the flag; any other mode turns it off again.
    for (const auto& bone : _bones)
        if (bone) bone->useUnscaledTime = mode == engine::AnimatorUpdateMode::UnscaledTime;
}

void CharactersComboSkinController::Initialize() {
    CharacterSkinControllerBase::Initialize();
    // The inner appliers are started and disposed through this one, and either may be unset.
    if (auto* objects = _objectsSkinController.Get()) objects->Initialize();
    if (auto* renderers = _meshRendererSkinController.Get()) renderers->Initialize();
}

void CharactersComboSkinController::Dispose() {
    CharacterSkinControllerBase::Dispose();
    if (auto* objects = _objectsSkinController.Get()) objects->Dispose();
    if (auto* renderers = _meshRendererSkinController.Get()) renderers->Dispose();
}

void CharactersComboSkinController::SetSkin(SkinInfo* skin, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skin, shouldDisableOther);
    // A set applies its renderer elements, then its objects; a factory part its renderer elements,
    // then its own objects.
    SkinInfo* current = skin;
    // A set takes two rounds: the first applies its renderer elements and sets next to its
    // objects, the second places those and leaves next null. Other payloads end after one round,
    // and a payload of neither kind reaches no inner applier.
    while (current) {
        SkinInfo* next = nullptr;
        if (dynamic_cast<ObjectSkinInfo*>(current)) {
            if (auto* objects = _objectsSkinController.Get()) objects->SetSkin(current, shouldDisableOther);
        } else if (dynamic_cast<RendererSkinInfo*>(current)) {
            if (auto* renderers = _meshRendererSkinController.Get()) renderers->SetSkin(current, shouldDisableOther);
            if (auto* part = dynamic_cast<FactoryItemSkinInfo*>(current)) {
                // The part's objects go straight to the objects applier, without another round.
                if (auto* objects = _objectsSkinController.Get()) objects->SetSkin(&part->ObjectSkins, shouldDisableOther);
            } else if (auto* set = dynamic_cast<SetsRendererSkinInfo*>(current)) {
                next = &set->ObjectSkinInfo;
            }
        }
        current = next;
    }
    // Gathered after the payload is applied, so that parts on newly placed copies under this
    // object are listed and get the update mode too.
    _characterVisualParts.clear();
    for (CharacterVisualPart* part : GetGameObject()->GetComponentsInChildren<CharacterVisualPart>()) {
        _characterVisualParts.emplace_back(part);
        part->SetUpdateMode(_bonesUpdateMode);
    }
}

void CharactersComboSkinController::ClearSkin() {
    CharacterSkinControllerBase::ClearSkin();
    // ClearAll, because the objects applier inherits ClearSkin, which only forwards to a strategy.
    // The mesh renderers keep their last skin.
    if (auto* objects = _objectsSkinController.Get()) objects->ClearAll();
}

}  // namespace Quorvin::Skins

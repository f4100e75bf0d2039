/*
 * Makes the concrete skin classes known to two engine registries, one for data assets and one for
 * components. The two blocks are independent of each other, and each goes through a local alias
 * for its registry.
 */
#include "game/skins/SkinsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/skins/CharacterSkinControllers.h"
#include "game/skins/CharacterVoxelSkinController.h"
#include "game/skins/PlayerCharacterVisual.h"
#include "game/skins/ProgressSkins.h"
#include "game/skins/SkinCategories.h"

namespace Quorvin {

// Registration is by explicit list, so a new reward class or applier has to be added here by hand.
void RegisterSkinsTypes() {
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    // The asset block takes the category config, the concrete reward classes and the settings
    // assets. Templates such as SkinRewardSO are not listed themselves, only classes that can be
    // created as they stand.
    Assets::Register<ResourcesFramework::SkinsResourcesConfig>();
    Assets::Register<Skins::CloakSkinReward>();
    Assets::Register<Skins::GlovesSkinReward>();
    Assets::Register<Skins::HairsSkinReward>();
    Assets::Register<Skins::SetsSkinReward>();
    Assets::Register<Skins::ExampleSkinReward>();
    Assets::Register<Skins::HandsReward>();
    Assets::Register<Skins::LegsReward>();
    Assets::Register<Skins::ProgressSkinSettings>();
    Assets::Register<Skins::ObjectSkinInfoAsset>();

    using Components = engine::ComponentRegistry;
    // The component block covers the controllers that work on characters, followed by the screens
    // and elements for progress skins.
    Components::Register<Skins::CharacterMeshRendererSkinController>();
    Components::Register<Skins::CharacterSkinController>();
    Components::Register<Skins::CharacterObjectsSkinController>();
    Components::Register<Skins::CharacterVoxelSkinController>();
    Components::Register<Skins::CharactersComboSkinController>();
    Components::Register<Skins::CharacterVisualPart>();
    Components::Register<Skins::PlayerSkinControllerImplementation>();
    Components::Register<Skins::PlayerCharacterVisualAnimatorController>();
    Components::Register<Skins::PlayerCharacterVisual>();
    Components::Register<Skins::ProgressSkinUiController>();
    Components::Register<Skins::LocalProgressSkinUiController>();
    Components::Register<Skins::AnimatedSkinProgressControlElement>();
    Components::Register<Skins::CommonProgressSkinScreen>();
    Components::Register<Skins::ProgressSkinScreen>();
}

}  // namespace Quorvin

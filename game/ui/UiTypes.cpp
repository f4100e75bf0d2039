/*
 * Fills two registries at start-up: settings assets go into the one for ScriptableObject types,
 * everything else into the component registry. RegisterUiTypes is the entry point and ends by
 * calling the helper for the currency types, which is visible in this unit only. A new widget,
 * screen or button kind needs its own line here, and its header among the includes, before a
 * template can carry it.
 */
#include "game/ui/UiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/MusicSoundButton.h"
#include "engine/assets/ScriptableObject.h"
#include "game/ui/CommonUniversalScreen.h"
#include "game/ui/CurrencyAnimationController.h"
#include "game/ui/CurrencyParticles.h"
#include "game/ui/CurrencyRewardUIElement.h"
#include "game/ui/SfxSoundButton.h"
#include "game/ui/TapticButton.h"
#include "game/ui/sample/SampleScreens.h"
#include "game/ui/widgets/AnimatedSettingsComponent.h"
#include "game/ui/widgets/ProgressUiElements.h"
#include "game/ui/widgets/SwitchableByInputUiElement.h"
#include "game/ui/widgets/SwitchableUiElements.h"
#include "game/ui/widgets/SwitchableUiImage.h"
#include "game/ui/widgets/TextUniversal.h"

namespace Quorvin {

namespace {
// The top bar, its counters and the currency fly animations.
void RegisterCurrencyUiTypes() {
    using engine::ComponentRegistry;
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    // Settings are data assets rather than components, so they use the ScriptableObject registry.
    // The particle settings are registered under their own type, which the dynamic_cast in the
    // particle controller's Play depends on.
    Assets::Register<CurrencyAnimationSettingsBase>();
    Assets::Register<CurrencyCustomFlyAnimationSettings>();
    Assets::Register<CurrencyParticleAnimationSettings>();
    ComponentRegistry::Register<CurrencyUiObject>();
    ComponentRegistry::Register<CurrencyCustomFlyAnimationController>();
    ComponentRegistry::Register<CurrencyRewardUIElement>();
    ComponentRegistry::Register<CurrencyParticleAnimationController>();
    // A particle coin template needs both this root and ParticleHoming; Play completes at once
    // when the spawned copy lacks either.
    ComponentRegistry::Register<CurrencyParticle>();
    ComponentRegistry::Register<ParticleHoming>();
    ComponentRegistry::Register<KeysRow>();
    ComponentRegistry::Register<KeyIconElement>();
    ComponentRegistry::Register<CommonUniversalScreen>();
    ComponentRegistry::Register<UniversalScreen>();
}
}  // namespace

void RegisterUiTypes() {
    using engine::ComponentRegistry;
    // Templates name the concrete sound buttons; their shared base SoundButton is not registered
    // here.
    ComponentRegistry::Register<SfxSoundButton>();
    ComponentRegistry::Register<MusicSoundButton>();
    ComponentRegistry::Register<TapticButton>();
    ComponentRegistry::Register<TextUniversal>();
    ComponentRegistry::Register<SwitchableUiAnimator>();
    ComponentRegistry::Register<SwitchableUiButtonElement>();
    ComponentRegistry::Register<SwitchableUiCanvasGroupElement>();
    ComponentRegistry::Register<SwitchableUiGoElement>();
    ComponentRegistry::Register<SwitchableUiGroupElement>();
    ComponentRegistry::Register<SwitchableUiImageElement>();
    ComponentRegistry::Register<SwitchableUiTextElement>();
    ComponentRegistry::Register<SwitchableUiImage>();
    ComponentRegistry::Register<SwitchableUiButton>();
    ComponentRegistry::Register<SwitchableByInputUiElement>();
    ComponentRegistry::Register<ImageProgressUiElement>();
    ComponentRegistry::Register<TextProgressUiElement>();
    ComponentRegistry::Register<AnimatedSettingsComponent>();
    ComponentRegistry::Register<SampleMenuScreen>();
    ComponentRegistry::Register<SampleLevelScreen>();
    ComponentRegistry::Register<SampleTopBar>();
    ComponentRegistry::Register<SampleSettingsPopup>();
    ComponentRegistry::Register<SampleNavigationButton>();
    // The flow asks the screens manager for the menu, level and popup types registered above.
    ComponentRegistry::Register<SampleScreensFlow>();
    RegisterCurrencyUiTypes();
}

}  // namespace Quorvin

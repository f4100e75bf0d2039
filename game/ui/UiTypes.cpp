#include "game/ui/UiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/ui/CommonUniversalScreen.h"
#include "game/ui/CurrencyAnimationController.h"
#include "game/ui/SfxSoundButton.h"
#include "game/ui/sample/SampleScreens.h"

namespace Quorvin {

namespace {
// The top bar, its counters and the currency fly animations.
void RegisterCurrencyUiTypes() {
    using engine::ComponentRegistry;
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    Assets::Register<CurrencyAnimationSettingsBase>();
    Assets::Register<CurrencyCustomFlyAnimationSettings>();
    ComponentRegistry::Register<CurrencyUiObject>();
    ComponentRegistry::Register<CurrencyCustomFlyAnimationController>();
    ComponentRegistry::Register<KeysRow>();
    ComponentRegistry::Register<KeyIconElement>();
    ComponentRegistry::Register<CommonUniversalScreen>();
    ComponentRegistry::Register<UniversalScreen>();
}
}  // namespace

void RegisterUiTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SfxSoundButton>();
    ComponentRegistry::Register<SampleMenuScreen>();
    ComponentRegistry::Register<SampleLevelScreen>();
    ComponentRegistry::Register<SampleTopBar>();
    ComponentRegistry::Register<SampleSettingsPopup>();
    ComponentRegistry::Register<SampleNavigationButton>();
    ComponentRegistry::Register<SampleScreensFlow>();
    RegisterCurrencyUiTypes();
}

}  // namespace Quorvin

#include "game/ui/UiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/SfxSoundButton.h"
#include "game/ui/sample/SampleScreens.h"

namespace Quorvin {

void RegisterUiTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SfxSoundButton>();
    ComponentRegistry::Register<SampleMenuScreen>();
    ComponentRegistry::Register<SampleLevelScreen>();
    ComponentRegistry::Register<SampleTopBar>();
    ComponentRegistry::Register<SampleSettingsPopup>();
    ComponentRegistry::Register<SampleNavigationButton>();
    ComponentRegistry::Register<SampleScreensFlow>();
}

}  // namespace Quorvin

/*
 * Registers the scene service classes with the engine, in groups by base type: assets, toast
 * implementations and components. The function has no conditions and keeps no state, so a single
 * call registers the whole set. Each class is passed as a template argument, so its full
 * definition has to be included above. To add a class, include its header and put a line in the
 * group that matches its base.
 */
#include "game/core/states/SceneServicesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/core/camera/CameraController.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/locator/CurvesStorage.h"
#include "game/core/locator/DeviceSpecificSettingsStorage.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/locator/TextsSettings.h"
#include "game/core/states/GameStateManager.h"
#include "game/core/time/RigidbodyTimeScaleHandler.h"
#include "game/core/time/TimeScaleHandler.h"
#include "game/core/ui/CommonTransitionPopup.h"
#include "game/core/ui/GameStateUi.h"
#include "game/core/ui/Toasts.h"

namespace Quorvin {

void RegisterSceneServicesTypes() {
    using Assets = engine::TypeRegistry<engine::ScriptableObject>;
    Assets::Register<TextsSettings>();
    Assets::Register<DeviceSpecificSettingsStorage>();
    Assets::Register<CurvesStorage>();
    Assets::Register<TextualToastInfo>();
    Assets::Register<ToastConfig>();
    // Goes through the registry of its own base, ToastManagerImplementationBase, and not through
    // the Assets alias, which covers ScriptableObject types only.
    engine::TypeRegistry<ToastManagerImplementationBase>::Register<TextualToastImplementation>();

    engine::ComponentRegistry::Register<GameContainer>();
    engine::ComponentRegistry::Register<LocalGameContainer>();
    engine::ComponentRegistry::Register<GameStateManager>();
    engine::ComponentRegistry::Register<CameraController>();
    engine::ComponentRegistry::Register<LookAtCameraObject>();
    engine::ComponentRegistry::Register<CommonCamera::Example::CameraTestController>();
    engine::ComponentRegistry::Register<TimeScaleHandler>();
    // Derives from TimeScaleHandler but is registered as a class of its own; the line above covers
    // the base alone.
    engine::ComponentRegistry::Register<RigidbodyTimeScaleHandler>();
    engine::ComponentRegistry::Register<CommonInputReader>();
    engine::ComponentRegistry::Register<CommonTransitionPopup>();
    engine::ComponentRegistry::Register<TransitionPopup>();
    engine::ComponentRegistry::Register<ToastPopup>();
    engine::ComponentRegistry::Register<ToastUiElement>();
    engine::ComponentRegistry::Register<ChangeGameStateButton>();
    engine::ComponentRegistry::Register<GameStateSwitchableController>();
    engine::ComponentRegistry::Register<GameStateSwitchableUiElement>();
}

}  // namespace Quorvin

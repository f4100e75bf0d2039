/*
 * Enters the user-interface classes in the engine's registries from one function that keeps no
 * state of its own. Components go to ComponentRegistry, while settings classes go to a
 * TypeRegistry picked by their base class: UiTweenSettings for the tween kinds, ScriptableObject
 * for the settings asset. A new class of this group needs its own line here, in the registry that
 * matches its base.
 */
#include "game/core/screens/ScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/core/components/ButtonBase.h"
#include "game/core/components/ButtonClickListener.h"
#include "game/core/components/ButtonListener.h"
#include "game/core/components/ImageScaler.h"
#include "game/core/screens/AnimatedScreenControlElement.h"
#include "game/core/screens/FpsCounterScreen.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/screens/TweenScaleScreenControlElement.h"
#include "game/core/screens/UiBlocker.h"
#include "game/core/screens/tweens/DelayedShowUiElement.h"
#include "game/core/screens/tweens/DynamicScaleComponent.h"
#include "game/core/screens/tweens/DynamicUiElement.h"
#include "game/core/screens/tweens/DynamicUiElementsSequence.h"
#include "game/core/screens/tweens/FadeUiTweenSettings.h"
#include "game/core/screens/tweens/LocalMoveUiTweenSettings.h"
#include "game/core/screens/tweens/PingPongUiElement.h"
#include "game/core/screens/tweens/ScaleUiTweenSettings.h"

namespace Quorvin {

void RegisterScreenTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ScreensManager>();
    ComponentRegistry::Register<ScreenBase>();
    ComponentRegistry::Register<PopupBase>();
    ComponentRegistry::Register<UiBlocker>();
    ComponentRegistry::Register<FpsCounterScreen>();
    ComponentRegistry::Register<ScreenControlElementBase>();
    ComponentRegistry::Register<AnimatedScreenControlElement>();
    ComponentRegistry::Register<TweenScaleScreenControlElement>();

    ComponentRegistry::Register<ButtonBase>();
    ComponentRegistry::Register<ButtonListener>();
    ComponentRegistry::Register<ButtonClickListener>();
    ComponentRegistry::Register<ImageScaler>();
    ComponentRegistry::Register<ScreenSizeImageScaler>();

    ComponentRegistry::Register<DynamicUiElement>();
    ComponentRegistry::Register<DynamicUiElementsSequence>();
    ComponentRegistry::Register<DynamicScaleComponent>();
    ComponentRegistry::Register<DelayedShowUiElement>();
    ComponentRegistry::Register<PingPongUiElement>();

    using TweenSettings = engine::TypeRegistry<UiTweenSettings>;
    // The registry is keyed by the base class, so these kinds are entered as variants of
    // UiTweenSettings and not as components. A new kind of tween settings belongs in this group.
    TweenSettings::Register<FadeUiTweenSettings>();
    TweenSettings::Register<LocalMoveUiTweenSettings>();
    TweenSettings::Register<ScaleUiTweenSettings>();
    // VectorDynamicsSettings is entered under ScriptableObject, so a lookup among the
    // UiTweenSettings kinds does not see it.
    engine::TypeRegistry<engine::ScriptableObject>::Register<VectorDynamicsSettings>();
}

}  // namespace Quorvin

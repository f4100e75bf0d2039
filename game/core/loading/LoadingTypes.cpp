/*
 * Registers the five component types of the loading stage with the engine's registry. A component
 * type added to this stage needs its own line here; LoadingSpriteData has none because it is a
 * plain struct held by the entry point.
 */
#include "game/core/loading/LoadingTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/loading/CommonGameLoadingScreen.h"
#include "game/core/loading/CommonGameSplashScreen.h"
#include "game/core/loading/ImageFillProgressElement.h"
#include "game/core/loading/LoadingGameEntryPoint.h"
#include "game/core/loading/TextProgressElement.h"

namespace GameLoading {

void RegisterLoadingTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LoadingGameEntryPoint>();
    ComponentRegistry::Register<CommonGameSplashScreen>();
    ComponentRegistry::Register<CommonGameLoadingScreen>();
    ComponentRegistry::Register<ImageFillProgressElement>();
    ComponentRegistry::Register<TextProgressElement>();
}

}  // namespace GameLoading

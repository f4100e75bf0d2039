/*
 * Enters the rate prompt's settings asset and its components in the engine registry for each kind.
 */
#include "game/services/RateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "game/services/RateExampleControllerUi.h"
#include "game/services/RateManagerConfig.h"
#include "game/services/RatePopup.h"
#include "game/services/RateStarUiElement.h"

namespace Quorvin {

void RegisterRateTypes() {
    engine::TypeRegistry<engine::ScriptableObject>::Register<RateManagerConfig>();
    engine::ComponentRegistry::Register<RatePopup>();
    engine::ComponentRegistry::Register<RateStarUiElement>();
    // Declared in RateStarUiElement.h beside the star, so it has no include of its own here.
    engine::ComponentRegistry::Register<iOSReviewRequest>();
    engine::ComponentRegistry::Register<Rate::Example::RateExampleControllerUi>();
}

}  // namespace Quorvin

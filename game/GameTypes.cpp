#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/levels/LevelsTypes.h"
#include "game/ui/UiTypes.h"

namespace Quorvin {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterLevelsTypes();
    RegisterFlowTypes();
}

}  // namespace Quorvin

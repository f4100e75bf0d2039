#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/flow/WinRewardSettings.h"
#include "game/levels/LevelsTypes.h"
#include "game/services/RateTypes.h"
#include "game/ui/UiTypes.h"

namespace Quorvin {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterLevelsTypes();
    RegisterRateTypes();
    RegisterWinRewardTypes();
}

}  // namespace Quorvin

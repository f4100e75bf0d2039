/*
 * Runs the subsystems' own registration functions one after another, core first and flow last, and
 * holds no state itself; a new group of types is added with one more call here.
 */
#include "game/GameTypes.h"

#include "game/battle/BattleTypes.h"
#include "game/core/CoreTypes.h"
#include "game/flow/WinRewardSettings.h"
#include "game/flow/FlowTypes.h"
#include "game/levels/LevelsTypes.h"
#include "game/services/RateTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/skins/SkinsTypes.h"
#include "game/ui/UiTypes.h"

namespace Quorvin {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterLevelsTypes();
    RegisterSkinsTypes();
    RegisterBattleTypes();
    RegisterServicesTypes();
    RegisterRateTypes();
    RegisterWinRewardTypes();
    RegisterFlowTypes();
}

}  // namespace Quorvin

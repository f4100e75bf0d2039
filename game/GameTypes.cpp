#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/levels/LevelsTypes.h"

namespace Quorvin {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterLevelsTypes();
}

}  // namespace Quorvin

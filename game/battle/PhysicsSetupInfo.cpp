/*
 * Applies a stored physics set-up during start-up: Load hands a copy of the record to
 * PhysicsUtils::Apply, and only then starts and awaits the base step's Load.
 */
#include "game/battle/PhysicsSetupInfo.h"

#include "game/core/utils/PhysicsUtils.h"

namespace Quorvin {

void PhysicsSetupInitializeEntity::Serialize(engine::Archive& ar) {
    GameInitializeEntityBase::Serialize(ar);
    ar.Field("_physicsSetupInfo", _physicsSetupInfo);
}

engine::Task<> PhysicsSetupInitializeEntity::Load() {
    PhysicsSetupInfo applied = _physicsSetupInfo;  // the asset keeps its -1 entries
    PhysicsUtils::Apply(applied);
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace Quorvin

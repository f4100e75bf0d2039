/*
 * Maps the weapon asset's four fields to their names in the archive; the two clip fields carry
 * defaults.
 */
#include "game/battle/WeaponSettings.h"

#include "game/battle/CharacterWeaponController.h"

namespace Quorvin {

void WeaponSettings::Serialize(engine::Archive& ar) {
    ar.Field("WeaponPrefab", WeaponPrefab);
    ar.Field("WeaponModelPrefab", WeaponModelPrefab);
    ar.Field("Animation", Animation, std::string());
    ar.Field("IsLoopAnimation", IsLoopAnimation, false);
}

}  // namespace Quorvin

/*
 * Caches the Ragdoll mask in a function-local static, which C++ initialises once.
 */
#include "game/battle/LayersNames.h"

#include "game/core/utils/LayerUtills.h"

namespace Quorvin {

int LayersNames::CharacterLayerMask() {
    static const int mask = LayerUtills::GetLayerMask(Ragdoll);
    return mask;
}

}  // namespace Quorvin

/*
 * Passes set-up and teardown on to a fighter's health bar and keeps an initialized flag that is
 * set even when there is no bar.
 */
#include "game/battle/CharacterInfoController.h"

#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterInfoHealth.h"

namespace Quorvin {

void CharacterInfoController::Initialize() {
    _isInitialized = true;
    if (CharacterInfoHealth* bar = _characterInfoHealth.Get()) {
        // Has to precede the bar's Initialize, which reads Target to find the health component.
        bar->Target = _character.Get();
        bar->Initialize();
    }
}

void CharacterInfoController::Dispose() {
    _isInitialized = false;
    if (CharacterInfoHealth* bar = _characterInfoHealth.Get()) bar->Dispose();
}

void CharacterInfoController::Serialize(engine::Archive& ar) {
    ar.Field("_character", _character);
    ar.Field("_characterInfoHealth", _characterInfoHealth);
}

}  // namespace Quorvin

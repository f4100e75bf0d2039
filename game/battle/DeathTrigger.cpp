/*
 * Turns a character's entry into one ordinary TryDamage hit worth its current health, with no body
 * part and so no push.
 */
#include "game/battle/DeathTrigger.h"

#include "game/battle/CharacterBase.h"
#include "game/battle/DamageInfo.h"
#include "game/battle/HealthComponent.h"

namespace Quorvin {

void DeathTrigger::AnyCharacterTrigger(CharacterBase* character) {
    HealthComponent* health = character ? character->GetHealthComponent() : nullptr;
    if (!health) return;
    DamageInfo info;
    info.Damage = health->CurrentHealth();
    health->TryDamage(info);
}

}  // namespace Quorvin

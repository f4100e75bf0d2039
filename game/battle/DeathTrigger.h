#pragma once
// A level trigger that kills whoever falls into it.
#include "game/battle/TriggerBase.h"

namespace Quorvin {

class DeathTrigger : public TriggerBase {
public:
    void AnyCharacterTrigger(CharacterBase* character) override;
};

}  // namespace Quorvin

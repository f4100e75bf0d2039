#pragma once
// A level trigger on the layer "Trigger": told when a fighter's part enters it (any fighter, then
// by side). Empty in the base; death triggers and weapon pick-ups override it.
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class CharacterBase;

class TriggerBase : public engine::MonoBehaviour {
public:
    virtual void AnyCharacterTrigger(CharacterBase* /*character*/) {}
    virtual void PlayerCharacterTrigger(CharacterBase* /*character*/) {}
    virtual void EnemyCharacterTrigger(CharacterBase* /*character*/) {}
};

}  // namespace Quorvin

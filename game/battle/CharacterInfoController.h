#pragma once
// The owner of a fighter's health bar: set up with the fighter (the bar gets its fighter and
// fills from its start health), disposed with it.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class CharacterBase;
class CharacterInfoHealth;

class CharacterInfoController : public engine::MonoBehaviour {
public:
    virtual void Initialize();
    virtual void Dispose();
    bool IsInitialized() const { return _isInitialized; }
    CharacterInfoHealth* InfoHealth() const { return _characterInfoHealth.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;
    engine::Ref<CharacterInfoHealth> _characterInfoHealth;

private:
    bool _isInitialized = false;
};

}  // namespace Quorvin

#pragma once
// The owner of a fighter's health bar and nameplate: set up with the fighter, disposed with it.
// The bars and their trailing fill are drawn by the presentation; the battle only calls these.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class CharacterBase;

class CharacterInfoController : public engine::MonoBehaviour {
public:
    virtual void Initialize() { _isInitialized = true; }
    virtual void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    void Serialize(engine::Archive& ar);

    engine::Ref<CharacterBase> _character;

private:
    bool _isInitialized = false;
};

}  // namespace Quorvin

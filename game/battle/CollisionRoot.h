#pragma once
// The breakable voxel body of a fighter, weapon or prop, as far as the battle needs it now: a
// root that lists its parts, gives the fighter's parts their team and owner at set-up, turns the
// body physical when the match starts and reports a part that lost its connection. The voxel
// cubes, cracks and removal passes fill these classes in place. Initialize on an initialized
// root does nothing; Dispose is safe twice.
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Rigidbody.h"

namespace Quorvin {

class CharacterBase;
class CharacterPartEntity;
class CollisionRoot;

// One breakable piece of a voxel body.
class CollisionPart : public engine::MonoBehaviour {
public:
    engine::Event<CollisionPart*> OnConnectionLost;

    // Breaks the piece off and reports it (once).
    void BreakPart();
    bool IsMainPart() const { return _isMainPart; }
    bool IsConnectionLost() const { return _isConnectionLost; }
    CollisionRoot* Root() const { return _root.Get(); }
    CharacterPartEntity* PartEntity() const { return _partEntity.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<CollisionRoot> _root;
    engine::Ref<CharacterPartEntity> _partEntity;
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _isMainPart = false;

private:
    bool _isConnectionLost = false;
};

class CollisionRoot : public engine::MonoBehaviour {
public:
    engine::Event<CollisionPart*> OnPartOnConnectionLost;

    void Initialize();
    void Dispose();
    // Makes the listed bodies physical (no longer kinematic).
    void StartMatch();
    void SetCharacter(CharacterBase* character);

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<engine::Ref<CollisionPart>>& Parts() const { return _parts; }

    void Serialize(engine::Archive& ar);

    std::vector<engine::Ref<CollisionPart>> _parts;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;

private:
    void PartOnConnectionLost(CollisionPart* part);

    engine::Ref<CharacterBase> _character;
    bool _isInitialized = false;
};

}  // namespace Quorvin

#include "game/battle/CollisionRoot.h"

#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"

namespace Quorvin {

// --- part -----------------------------------------------------------------------------------

void CollisionPart::BreakPart() {
    if (_isConnectionLost) return;
    _isConnectionLost = true;  // marked first: a part reached again from a handler breaks once
    OnConnectionLost.Raise(this);
}

void CollisionPart::Serialize(engine::Archive& ar) {
    ar.Field("_root", _root);
    ar.Field("_partEntity", _partEntity);
    ar.Field("_rigidbody", _rigidbody);
    ar.Field("_isMainPart", _isMainPart, false);
}

// --- root -----------------------------------------------------------------------------------

void CollisionRoot::Initialize() {
    if (_isInitialized) return;  // a second set-up keeps one subscription per part
    _isInitialized = true;
    for (const auto& ref : _parts) {
        CollisionPart* part = ref.Get();
        if (!part) continue;
        part->OnConnectionLost.Subscribe(this, &CollisionRoot::PartOnConnectionLost);
        if (CharacterPartEntity* entity = part->PartEntity()) {
            CharacterBase* character = _character.Get();
            entity->Character = character;
            entity->Team = character ? character->GetCharacterTeam() : CharacterTeam::None;
        }
    }
}

void CollisionRoot::Dispose() {
    if (!_isInitialized) return;
    _isInitialized = false;
    for (const auto& ref : _parts)
        if (CollisionPart* part = ref.Get()) part->OnConnectionLost.Unsubscribe(this, &CollisionRoot::PartOnConnectionLost);
}

void CollisionRoot::StartMatch() {
    for (const auto& ref : _rigidbodies)
        if (engine::Rigidbody* body = ref.Get()) body->SetIsKinematic(false);
}

void CollisionRoot::SetCharacter(CharacterBase* character) { _character = character; }

void CollisionRoot::PartOnConnectionLost(CollisionPart* part) { OnPartOnConnectionLost.Raise(part); }

void CollisionRoot::Serialize(engine::Archive& ar) {
    ar.Field("_parts", _parts);
    ar.Field("_rigidbodies", _rigidbodies);
}

}  // namespace Quorvin

/*
 * Turns physics contacts into cube damage and into parts breaking off. A contact passes the part's
 * layer mask, may break the part, and otherwise goes to its voxel view, whose marked cubes
 * CheckDestruction removes later. Breaking spreads through OnConnectionLost: neighbouring parts
 * count lost connections and may break in turn, while the root counts what is left and has the
 * owner killed when a main part goes. The root's Initialize hands owner and team to the parts and
 * makes a fighter's bodies kinematic, and StartMatch releases them.
 */
#include "game/battle/CollisionRoot.h"

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/VoxelPart.h"
#include "game/core/services/DelayManager.h"
#include "game/levels/CommonLevel.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

namespace {

// Vectors no longer than 0.00001 give zero, which avoids dividing by a length near zero. For
// example (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length <= 1e-5f ? engine::Vector3(0.0f) : v / length;
}

// A body with an owner uses the owner's level; one without falls back to the manager's current
// level. The result can be null, so callers must check it.
CommonLevel* CurrentLevelOf(CharacterBase* character) {
    if (character) return character->CurrentLevel();
    if (!CommonLevelsManager::HasInstance()) return nullptr;
    return CommonLevelsManager::Instance()->CurrentLevel();
}

}  // namespace

// --- views ----------------------------------------------------------------------------------

void CollisionPartEntityBase::SwitchActivity(bool isActive) { GetGameObject()->SetActive(isActive); }

void OriginPart::Initialize() {
    if (engine::Collider* collider = Collider.Get()) collider->SetEnabled(true);
}

void OriginPart::SwitchActivity(bool isActive) {
    if (engine::Renderer* renderer = Renderer.Get()) renderer->SetEnabled(isActive);
}

void OriginPart::RefreshInEditor() {
    if (!Renderer) Renderer = GetGameObject()->GetComponent<engine::Renderer>();
}

void OriginPart::Serialize(engine::Archive& ar) {
    ar.Field("Collider", Collider);
    ar.Field("Renderer", Renderer);
}

// --- part -----------------------------------------------------------------------------------

void CollisionPart::Initialize() {
    _collisionMask = _defaultLayerMask;
    OriginPart* origin = Origin.Get();
    VoxelPart* voxel = Voxel.Get();
    // The voxel view gets the collider's bounds and the owner before its own Initialize runs.
    if (voxel) {
        if (engine::Collider* collider = origin ? origin->GetCollider() : nullptr)
            voxel->SetBounds(collider->GetBounds());
        voxel->Character = Character;
        voxel->Initialize();
    }
    if (origin) origin->Initialize();
    SwitchVoxelActivity(false);
    _wasDamaged = false;
    // Guards against double subscription when Initialize runs again without a Dispose between; a
    // handler added twice would count one lost neighbour twice.
    if (!_isSubscribed) {
        _isSubscribed = true;
        if (voxel) voxel->OnBreak.Subscribe(this, &CollisionPart::BreakPart);
        for (const auto& ref : _connectedParts)
            if (CollisionPart* other = ref.Get())
                other->OnConnectionLost.Subscribe(this, &CollisionPart::ConnectedPartOnConnectionLost);
    }
    // Points from the first connected part to this one and is kept unnormalised, so BreakPart
    // pushes harder the farther apart they are. With this part at (0, 2, 0) and the neighbour at
    // (0, 1.5, 0) it is (0, 0.5, 0). It is measured at set-up, and later movement does not change
    // it.
    if (!_connectedParts.empty())
        if (CollisionPart* first = _connectedParts.front().Get())
            _connectedDirection = GetTransform()->Position() - first->GetTransform()->Position();
}

void CollisionPart::Dispose() {
    if (VoxelPart* voxel = Voxel.Get()) voxel->Dispose();
    if (OriginPart* origin = Origin.Get()) origin->Dispose();
    Unsubscribe();
}

void CollisionPart::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (VoxelPart* voxel = Voxel.Get()) voxel->OnBreak.Unsubscribe(this, &CollisionPart::BreakPart);
    for (const auto& ref : _connectedParts)
        if (CollisionPart* other = ref.Get())
            other->OnConnectionLost.Unsubscribe(this, &CollisionPart::ConnectedPartOnConnectionLost);
}

void CollisionPart::OnCollisionEnter(const engine::Collision& collision) {
    if (!_canDamage || !collision.gameObject) return;
    // The mask is the default one while the part is attached and the broken one after BreakPart,
    // so a loose part can react to other layers.
    if (!engine::LayerMask(_collisionMask).Contains(collision.gameObject->Layer())) return;
    // Only the direction is kept, for the push of a part without connected parts; the full impulse
    // goes on into the damage.
    _lastImpulse = NormalizedOrZero(collision.impulse);
    VoxelCollideInfo info;
    info.Impulse = collision.impulse;
    // A collision without contact points is treated as touching at the part's own position.
    info.Point = collision.contacts.empty() ? GetTransform()->Position() : collision.contacts.front().point;
    HandleDamage(info);
}

void CollisionPart::OnJointBreak(float /*breakForce*/) { BreakPart(); }

void CollisionPart::HandleDamage(const VoxelCollideInfo& info) {
    VoxelPart* voxel = Voxel.Get();
    // The impulse must exceed the limit: at the default 2000, an impulse of (0, 1200, 1600) has
    // length exactly 2000 and does not break the part. The voxel view must also agree through
    // CanBreakByRatio.
    if (glm::length(info.Impulse) > _forceForBreak && !IsBroken && voxel && voxel->CanBreakByRatio()) {
        // BreakPart runs foreign handlers that may destroy this part, so no member may be touched
        // afterwards until this token has been checked.
        const engine::LifeWeak alive = Lifetime();
        BreakPart();
        if (alive.expired()) return;
    }
    if (!_canDamage || !voxel) return;
    // TakeDamage stands first in the condition, so it runs for later contacts too; only the first
    // one that returns true switches the view. The flag also admits the part to the root's
    // CheckDestruction.
    if (voxel->TakeDamage(info) && !_wasDamaged) {
        _wasDamaged = true;
        SwitchVoxelActivity(true);
    }
}

void CollisionPart::SwitchVoxelActivity(bool isVoxel) {
    if (OriginPart* origin = Origin.Get()) origin->SwitchActivity(!isVoxel);
    if (VoxelPart* voxel = Voxel.Get()) voxel->SwitchActivity(isVoxel);
}

void CollisionPart::BreakPart() {
    // With _canBrake off the part stays attached whatever the cause, a broken joint included,
    // since every route to breaking ends here.
    if (!_canBrake || IsBroken || _isBreaking) return;
    _isBreaking = true;  // marked first: a part reached again from a handler breaks once
    const engine::LifeWeak alive = Lifetime();
    // Raised while this part still has its parent and joints. Neighbours that lose their last
    // connection through it break inside this call, before the steps below run for this part.
    OnConnectionLost.Raise(this);
    // A handler may have killed the owner (main part) or ended the level; this object lives on
    // unless it was destroyed outright.
    if (alive.expired()) return;

    _collisionMask = _brokenLayerMask;
    engine::Transform* transform = GetTransform();
    // The world pose is taken before the parent changes, so the delayed step can put the part back
    // exactly here.
    const engine::Vector3 position = transform->Position();
    const engine::Quaternion rotation = transform->Rotation();
    CommonLevel* level = CurrentLevelOf(Character.Get());
    // Without a level the part ends up with no parent at all.
    transform->SetParent(level ? level->SpawnObjectsRoot() : nullptr, true);

    // The stored impulse has length 1 or 0, so at the default force of 2 that push has length 2 or
    // 0. A connected direction of (0, 0.5, 0) gives (0, 1, 0).
    const engine::Vector3 push =
        _afterDisconnectForce * (_connectedParts.empty() ? _lastImpulse : _connectedDirection);
    // The callback holds a reference instead of a plain pointer, because the part may be destroyed
    // before the next frame; it then finds null and does nothing.
    engine::Ref<CollisionPart> self(this);
    DelayManager::Instance()->ExecuteInOneFrame(
        [self, position, rotation, push] {
            CollisionPart* part = self.Get();
            if (!part) return;
            part->GetTransform()->SetPositionAndRotation(position, rotation);
            if (engine::Rigidbody* body = part->Rigidbody.Get()) {
                // Speed left over from the fight is cleared first, so the push alone sets how the
                // part flies off.
                body->SetVelocity(engine::Vector3(0.0f));
                body->AddForce(push, engine::ForceMode::Impulse);
            }
        },
        this);

    if (OriginPart* origin = Origin.Get()) origin->BreakPart();
    if (VoxelPart* voxel = Voxel.Get()) voxel->BreakPart();
    engine::Rigidbody* body = Rigidbody.Get();
    // A kinematic body ignores forces, so it must be released before the delayed push arrives.
    if (body) body->SetIsKinematic(false);

    for (const auto& ref : Joints)
        if (engine::Joint* joint = ref.Get()) engine::Object::Destroy(joint);
    IsBroken = true;
    // Comes last, as it drops the subscriptions to the voxel view and the neighbours; the part no
    // longer follows their losses.
    Dispose();
}

void CollisionPart::ConnectedPartOnConnectionLost(CollisionPart* /*part*/) {
    // Each connected part reports once, when it breaks. With two connected parts the first loss
    // gives 1 and changes nothing; the second gives 2, equal to the list size, and this part
    // breaks as well.
    ++_disconnectedPartsCount;
    if (_disconnectedPartsCount == static_cast<int>(_connectedParts.size())) BreakPart();
}

void CollisionPart::RefreshInEditor() {
    if (OriginPart* origin = Origin.Get()) origin->RefreshInEditor();
    if (VoxelPart* voxel = Voxel.Get()) voxel->RefreshInEditor();
}

void CollisionPart::Serialize(engine::Archive& ar) {
    ar.Field("Rigidbody", Rigidbody);
    // The keys for the two views differ from the member names, so renaming a member must leave the
    // key alone or stored data no longer matches.
    ar.Field("OriginPart", Origin);
    ar.Field("VoxelPart", Voxel);
    ar.Field("Joints", Joints);
    ar.Field("_defaultLayerMask", _defaultLayerMask, 0);
    ar.Field("_brokenLayerMask", _brokenLayerMask, 0);
    ar.Field("_canDamage", _canDamage, true);
    ar.Field("_canBrake", _canBrake, true);
    ar.Field("_connectedParts", _connectedParts);
    ar.Field("_afterDisconnectForce", _afterDisconnectForce, 2.0f);
    ar.Field("_forceForBreak", _forceForBreak, 2000.0f);
}

// --- root -----------------------------------------------------------------------------------

void CollisionRoot::Initialize() {
    if (_isInitialized) return;  // a second set-up keeps one subscription per part and the counts
    _isInitialized = true;
    // Counts list entries; PartOnConnectionLost takes one off for each part that breaks.
    _leftPartsCount = static_cast<int>(_parts.size());
    CharacterBase* character = _character.Get();
    const CharacterTeam team = character ? character->GetCharacterTeam() : CharacterTeam::None;
    for (const auto& ref : _parts) {
        CollisionPart* part = ref.Get();
        if (!part) continue;
        // Team and owner are set before the part's Initialize, which passes the owner on to the
        // voxel view.
        part->Team = team;
        part->Character = character;
        part->Initialize();
        part->OnConnectionLost.Subscribe(this, &CollisionRoot::PartOnConnectionLost);
    }
    // Main parts only gain a second handler here. One that is also in _parts lowers the count and
    // kills the owner.
    for (const auto& ref : _mainParts)
        if (CollisionPart* part = ref.Get())
            part->OnConnectionLost.Subscribe(this, &CollisionRoot::MainPartOnConnectionLost);
    for (const auto& ref : _rigs) {
        if (CharacterPartEntity* rig = ref.Get()) {
            rig->Team = team;
            rig->Character = character;
        }
    }
    // Only a fighter's body waits for its match; a weapon's body has no owner here and stays
    // as its weapon holds it.
    if (character) SwitchRagdoll(false);
}

void CollisionRoot::Dispose() {
    if (!_isInitialized) return;
    _isInitialized = false;
    for (const auto& ref : _parts) {
        if (CollisionPart* part = ref.Get()) {
            part->Dispose();
            part->OnConnectionLost.Unsubscribe(this, &CollisionRoot::PartOnConnectionLost);
        }
    }
    for (const auto& ref : _mainParts)
        if (CollisionPart* part = ref.Get())
            part->OnConnectionLost.Unsubscribe(this, &CollisionRoot::MainPartOnConnectionLost);
}

// Only stores the owner. Parts and rigs receive it in Initialize, so it has to be set before that
// call to reach them.
void CollisionRoot::SetCharacter(CharacterBase* character) { _character = character; }

void CollisionRoot::StartMatch() { SwitchRagdoll(true); }

void CollisionRoot::SwitchRagdoll(bool isActive) {
    for (const auto& ref : _rigs)
        if (CharacterPartEntity* rig = ref.Get())
            if (engine::Rigidbody* body = rig->Rigidbody()) body->SetIsKinematic(!isActive);
    for (const auto& ref : _parts)
        if (CollisionPart* part = ref.Get())
            if (engine::Rigidbody* body = part->GetRigidbody()) body->SetIsKinematic(!isActive);
}

void CollisionRoot::CheckDestruction() {
    for (const auto& ref : _parts) {
        CollisionPart* part = ref.Get();
        // Parts still showing their intact view are skipped, which keeps this per-frame pass
        // short.
        if (!part || !part->WasDamaged()) continue;
        if (VoxelPart* voxel = part->GetVoxelPart()) voxel->TryDestroyMarkedBlocks();
    }
}

void CollisionRoot::RefreshInEditor() {
    // Only an empty list is filled, so rigs assigned by hand are kept.
    if (_rigs.empty())
        for (CharacterPartEntity* rig : GetGameObject()->GetComponentsInChildren<CharacterPartEntity>(true))
            _rigs.emplace_back(rig);
    for (const auto& ref : _parts)
        if (CollisionPart* part = ref.Get()) part->RefreshInEditor();
}

bool CollisionRoot::Calculate_COM() {
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& ref : _rigs) {
        if (CharacterPartEntity* rig = ref.Get()) {
            // A moving body's pose is at hand in the physics world; its transform would have to
            // work its world matrix out again after every write-back.
            engine::Rigidbody* body = rig->Rigidbody();
            // Each rig weighs the same, whatever its mass: rigs at (0, 1, 0) and (0, 3, 0) give
            // (0, 2, 0).
            sum += body && !body->IsKinematic() ? body->Position() : rig->GetTransform()->Position();
            ++count;
        }
    }
    // Leaves before the division by zero; the previous centre and the centre point stay as they
    // were.
    if (count == 0) return false;
    _com = sum / static_cast<float>(count);
    if (engine::Transform* point = _comPoint.Get()) point->SetPosition(_com);
    return true;
}

bool CollisionRoot::IsFighterBody() const {
    CharacterBase* character = _character.Get();
    // A weapon's body may have an owner too, but is not that owner's own root. Without this test
    // its removal pass would run twice a frame, here and from the weapon's Update.
    return character && character->GetCollisionRoot() == this;
}

void CollisionRoot::Update() {
    Calculate_COM();
    if (IsFighterBody()) CheckDestruction();
}

void CollisionRoot::PartOnConnectionLost(CollisionPart* part) {
    --_leftPartsCount;
    // A handler may destroy this root, so the token is checked before the count is read again.
    const engine::LifeWeak alive = Lifetime();
    OnPartOnConnectionLost.Raise(part);
    if (alive.expired()) return;
    if (_leftPartsCount <= 0) OnFullBroken.Raise();
}

void CollisionRoot::MainPartOnConnectionLost(CollisionPart* /*part*/) {
    CharacterBase* character = _character.Get();
    // Goes through the owner's health component, so a body without an owner, such as a loose
    // weapon, loses a main part without further effect.
    if (HealthComponent* health = character ? character->GetHealthComponent() : nullptr) health->ForceKill();
}

void CollisionRoot::Serialize(engine::Archive& ar) {
    ar.Field("_character", _character);
    ar.Field("_parts", _parts);
    ar.Field("_rigs", _rigs);
    ar.Field("_mainParts", _mainParts);
    ar.Field("_comPoint", _comPoint);
}

}  // namespace Quorvin

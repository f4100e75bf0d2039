/*
 * Sets up a fighter's components, links their events to the fighter, and takes both down again on
 * death or disposal. Initialize readies the components first, then subscribes, matches the info
 * display to the interface and finally hands over the default weapon. A kill reported by the
 * health component switches the fighter to its dead side, disposes it and only then tells outside
 * listeners. Each component is optional, so the steps test for it first. Level and random stream
 * come from the owner level when there is one, with shared fallbacks otherwise.
 */
#include "game/battle/CharacterBase.h"

#include "engine/object/Transform.h"
#include "game/battle/CharacterAnimatorController.h"
#include "game/battle/CharacterAttackController.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/CharacterInfoController.h"
#include "game/battle/CharacterMovementController.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/CollisionRoot.h"
#include "game/battle/FaceController.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/ICharacterSkins.h"
#include "game/battle/WeaponSettings.h"
#include "game/battle/CharacterCoutryUi.h"
#include "game/battle/Level.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/EffectsUtils.h"
#include "game/core/screens/ScreensManager.h"
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

namespace {

// Gives null when no screens manager exists, so Initialize and Dispose work in a fight without
// one.
ScreensManager* ExistingScreensManager() {
    return ScreensManager::HasInstance() ? ScreensManager::Instance() : nullptr;
}

}  // namespace

void CharacterBase::Initialize() {
    // Taken before any component runs, because their set-up may destroy this fighter; the check
    // below must come before the next use of a member.
    const engine::LifeWeak alive = Lifetime();
    if (AutoDamageController* autoDamage = _autoDamageController.Get()) autoDamage->SetActive(true);
    if (CharacterAnimatorController* animator = _animatorController.Get()) animator->Initialize();
    if (CharacterAttackController* attacks = _attackController.Get()) attacks->Initialize();
    if (CharacterCollisionController* collisions = _collisionController.Get()) collisions->Initialize();
    if (HealthComponent* health = _healthComponent.Get()) health->Initialize();
    if (alive.expired()) return;
    if (CharacterImplementation* side = _characterImplementation.Get()) side->Initialize();
    if (CharacterInfoController* info = _infoController.Get()) info->Initialize();
    if (FaceController* face = _faceController.Get()) face->Initialize();
    if (CharacterMovementController* movement = _movementController.Get()) movement->Initialize();
    if (CollisionRoot* body = _collisionRoot.Get()) {
        // The body is told its fighter first, so its own Initialize can already rely on it.
        body->SetCharacter(this);
        body->Initialize();
    }
    if (ICharacterSkins* skins = CharactersComboSkinController()) skins->Initialize();
    if (CharacterWeaponController* weapons = _characterWeaponController.Get()) weapons->Initialize();

    // Guards against double handlers when Initialize runs again without a Dispose between. The
    // component set-up above has no such guard and runs on each call.
    if (!_isSubscribed) {
        _isSubscribed = true;
        if (CollisionRoot* body = _collisionRoot.Get())
            body->OnPartOnConnectionLost.Subscribe(this, &CharacterBase::CollisionRootOnPartOnConnectionLost);
        if (HealthComponent* health = _healthComponent.Get())
            health->OnKilled.Subscribe(this, &CharacterBase::HealthOnKilled);
        if (CommonLevel* level = CurrentLevel()) {
            level->OnLevelFinished.Subscribe(this, &CharacterBase::LevelOnLevelFinished);
            // Remembers the level actually subscribed to, since CurrentLevel() may name another
            // one by the time Dispose unsubscribes.
            _subscribedLevel = level;
        }
        if (ScreensManager* screens = ExistingScreensManager())
            screens->OnUiActivityChanged.Subscribe(this, &CharacterBase::ScreensOnUiActivityChanged);
    }
    // Without a screens manager (a fight run on its own) the interface counts as shown.
    ScreensManager* screens = ExistingScreensManager();
    // The event reports later changes only, so the present state is applied here by hand.
    ChangeInfoActivity(screens ? screens->IsUiActive() : true);
    _isInitialized = true;
    // The weapon comes last, when the components are ready, the handlers are attached and
    // IsInitialized is true.
    if (WeaponSettings* weapon = _defaultWeapon.Get())
        if (CharacterWeaponController* weapons = _characterWeaponController.Get()) weapons->SetWeapon(weapon);
}

// The component part runs on every call, while the event part below runs once per subscription.
// The components' own Dispose therefore has to bear repeated calls, as after a death followed by
// the level's finish.
void CharacterBase::Dispose() {
    _isInitialized = false;
    if (AutoDamageController* autoDamage = _autoDamageController.Get()) autoDamage->SetActive(false);
    if (CharacterAttackController* attacks = _attackController.Get()) attacks->Dispose();
    if (CharacterCollisionController* collisions = _collisionController.Get()) collisions->Dispose();
    if (CharacterImplementation* side = _characterImplementation.Get()) side->Dispose();
    if (CharacterMovementController* movement = _movementController.Get()) movement->Dispose();
    if (CharacterInfoController* info = _infoController.Get()) info->Dispose();
    if (CharacterWeaponController* weapons = _characterWeaponController.Get()) weapons->Dispose();
    if (FaceController* face = _faceController.Get()) face->Dispose();
    if (CollisionRoot* body = _collisionRoot.Get()) body->Dispose();
    if (ICharacterSkins* skins = CharactersComboSkinController()) skins->Dispose();

    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (CollisionRoot* body = _collisionRoot.Get())
        body->OnPartOnConnectionLost.Unsubscribe(this, &CharacterBase::CollisionRootOnPartOnConnectionLost);
    if (CommonLevel* level = _subscribedLevel.Get())
        level->OnLevelFinished.Unsubscribe(this, &CharacterBase::LevelOnLevelFinished);
    // Cleared so that a later Initialize can attach to a different level.
    _subscribedLevel.Reset();
    if (HealthComponent* health = _healthComponent.Get())
        health->OnKilled.Unsubscribe(this, &CharacterBase::HealthOnKilled);
    if (ScreensManager* screens = ExistingScreensManager())
        screens->OnUiActivityChanged.Unsubscribe(this, &CharacterBase::ScreensOnUiActivityChanged);
}

void CharacterBase::StartMatch() {
    if (CharacterImplementation* side = _characterImplementation.Get()) side->StartMatch();
    // The animator goes off before the body starts, so it no longer drives the pose when physics
    // takes over.
    if (CharacterAnimatorController* animator = _animatorController.Get()) animator->SwitchAnimator(false);
    if (CollisionRoot* body = _collisionRoot.Get()) body->StartMatch();
}

// Returns false when the fighter has no weapon controller, and otherwise passes on that
// controller's answer.
bool CharacterBase::SetWeapon(WeaponSettings* settings) {
    CharacterWeaponController* weapons = _characterWeaponController.Get();
    return weapons && weapons->SetWeapon(settings);
}

void CharacterBase::ChangeInfoActivity(bool isActive) {
    if (engine::GameObject* root = _infoRoot.Get()) root->SetActive(isActive);
}

// Gives null for an empty list, and may also give null when the chosen reference is no longer set,
// so callers must test the result. Each pick from a filled list uses one draw of the fight's
// random stream.
engine::Transform* CharacterBase::RandomTarget() {
    if (_targets.empty()) return nullptr;
    return _targets[static_cast<std::size_t>(Random().Range(0, static_cast<int>(_targets.size())))].Get();
}

// The vector is not normalized, so its length is the distance between the two centre points: from
// (1, 0, 2) to (4, 0, 6) it is (3, 0, 4), length 5. A missing opponent or centre point gives the
// zero vector, which callers must not normalize blindly.
engine::Vector3 CharacterBase::DirectionToTarget() const {
    CharacterBase* opponent = _targetEnemyTeamCharacter.Get();
    engine::Transform* theirs = opponent ? opponent->CenterPoint() : nullptr;
    engine::Transform* own = CenterPoint();
    if (!theirs || !own) return engine::Vector3(0.0f);
    return theirs->Position() - own->Position();
}

engine::Vector3 CharacterBase::CurrentForward() const { return GetTransform()->Forward(); }

ICharacterSkins* CharacterBase::CharactersComboSkinController() const {
    // The reference holds a plain component, so the cast gives null both when it is empty and when
    // the component does not implement the interface.
    return dynamic_cast<ICharacterSkins*>(_charactersComboSkinController.Get());
}

Level* CharacterBase::OwnerLevel() const { return _ownerLevel.Get(); }

void CharacterBase::SetOwnerLevel(Level* level) { _ownerLevel = level; }

CommonLevel* CharacterBase::CurrentLevel() const {
    // The owner level wins over the manager's current level, which keeps a fighter tied to the
    // fight that spawned it.
    if (Level* level = _ownerLevel.Get()) return level;
    if (!CommonLevelsManager::HasInstance()) return nullptr;
    return CommonLevelsManager::Instance()->CurrentLevel();
}

engine::RandomGenerator& CharacterBase::Random() const {
    if (Level* level = _ownerLevel.Get()) return level->Random();
    return engine::Random::Global();
}

// Dispose removes this handler from the health component, so a second kill report does not raise
// OnKilled again until the fighter is initialized anew. Listeners of OnKilled find the fighter
// already disposed, with IsInitialized false.
void CharacterBase::HealthOnKilled() {
    const engine::LifeWeak alive = Lifetime();
    _aliveSwitcher.SwitchActivity(false);
    Dispose();
    // The switch or the disposal may have destroyed the fighter, and raising the event would then
    // touch a dead object.
    if (alive.expired()) return;
    OnKilled.Raise(this);
}

void CharacterBase::CollisionRootOnPartOnConnectionLost(CollisionPart* part) {
    EffectSpawner* drip = _drippingBloodEffect.Get();
    if (!drip || !part) return;
    SpawnedEffectPtr effect = EffectsUtils::Spawn(drip);
    engine::GameObject* object = effect ? effect->EffectObject() : nullptr;
    if (!object) return;
    // Parented to the lost part so the drip travels with it, then moved onto the part's position.
    object->GetTransform()->SetParent(part->GetTransform(), true);
    object->GetTransform()->SetPosition(part->GetTransform()->Position());
}

// Stops only the weapons at the level's end; the other components keep running until Dispose,
// which calls the weapon controller's Dispose once more.
void CharacterBase::LevelOnLevelFinished(const CommonLevelFinishInfo& /*info*/) {
    if (CharacterWeaponController* weapons = _characterWeaponController.Get()) weapons->Dispose();
}

void CharacterBase::ScreensOnUiActivityChanged(bool isActive) { ChangeInfoActivity(isActive); }

// The strings are the keys of the stored data, odd spellings such as "_coutryUi" included, so
// renaming one would lose the match with existing templates. The opponent, the owner level and the
// subscription state belong to a running fight and are left out.
void CharacterBase::Serialize(engine::Archive& ar) {
    ar.Field("_characterTeam", _characterTeam, CharacterTeam::None);
    ar.Field("_moveTargetInfo", _moveTargetInfo);
    ar.Field("_aliveSwitcher", _aliveSwitcher);
    ar.Field("_hitEffect", _hitEffect);
    ar.Field("_bloodEffect", _bloodEffect);
    ar.Field("_drippingBloodEffect", _drippingBloodEffect);
    ar.Field("_infoRoot", _infoRoot);
    ar.Field("_defaultWeapon", _defaultWeapon);
    ar.Field("_targets", _targets);
    ar.Field("_characterImplementation", _characterImplementation);
    ar.Field("_autoDamageController", _autoDamageController);
    ar.Field("_animatorController", _animatorController);
    ar.Field("_attackController", _attackController);
    ar.Field("_collisionController", _collisionController);
    ar.Field("_healthComponent", _healthComponent);
    ar.Field("_infoController", _infoController);
    ar.Field("_characterWeaponController", _characterWeaponController);
    ar.Field("_faceController", _faceController);
    ar.Field("_coutryUi", _coutryUi);
    ar.Field("_charactersComboSkinController", _charactersComboSkinController);
    ar.Field("_movementController", _movementController);
    ar.Field("_transformTarget", _transformTarget);
    ar.Field("_collisionRoot", _collisionRoot);
}

}  // namespace Quorvin

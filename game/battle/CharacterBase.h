#pragma once
// A fighter: the root component of a fighter template. It references one component of each kind
// that makes up a fighter and drives their lifecycle: Initialize (in a fixed order, armed with
// the default weapon when set), StartMatch (side part, animator off, body physical), death
// (alive switcher to its dead side, Dispose, OnKilled) and Dispose (safe to call twice: a dead
// fighter is disposed by its death and again by the level's finish). It also carries the
// fighter's side, its movement target, the body points an enemy aims at and its opponent.
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/base/Random.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "game/battle/BattleEnums.h"
#include "game/battle/MoveTargetInfo.h"
#include "game/core/utils/GameObjectsSwitcher.h"

namespace Quorvin {

class AutoDamageController;
class CharacterAnimatorController;
class CharacterAttackController;
class CharacterCollisionController;
class CharacterCoutryUi;
class CharacterImplementation;
class CharacterInfoController;
class CharacterMovementController;
class CharacterWeaponController;
class CollisionPart;
class CollisionRoot;
class CommonLevel;
class EffectSpawner;
class FaceController;
class HealthComponent;
class ICharacterSkins;
class Level;
class WeaponSettings;
class WorldObjectConnectorTransformTarget;
struct CommonLevelFinishInfo;

class CharacterBase : public engine::MonoBehaviour {
public:
    engine::Event<bool> OnRifleWeaponChanged;
    engine::Event<CharacterBase*> OnKilled;
    engine::Event<> OnFireEvent;

    void Initialize();
    void Dispose();
    void StartMatch();
    void Attack() { OnFireEvent.Raise(); }
    void SwitchRifle(bool isRifle) { OnRifleWeaponChanged.Raise(isRifle); }
    bool SetWeapon(WeaponSettings* settings);
    void ChangeInfoActivity(bool isActive);

    engine::Transform* RandomTarget();
    engine::Vector3 DirectionToTarget() const;
    engine::Transform* CenterPoint() const { return _moveTargetInfo.Target.Get(); }
    engine::Vector3 CurrentForward() const;

    CharacterImplementation* GetCharacterImplementation() const { return _characterImplementation.Get(); }
    CharacterTeam GetCharacterTeam() const { return _characterTeam; }
    CharacterAnimatorController* AnimatorController() const { return _animatorController.Get(); }
    CharacterAttackController* AttackController() const { return _attackController.Get(); }
    CharacterCollisionController* CollisionController() const { return _collisionController.Get(); }
    CharacterWeaponController* GetCharacterWeaponController() const { return _characterWeaponController.Get(); }
    CharacterMovementController* MovementController() const { return _movementController.Get(); }
    HealthComponent* GetHealthComponent() const { return _healthComponent.Get(); }
    FaceController* GetFaceController() const { return _faceController.Get(); }
    AutoDamageController* GetAutoDamageController() const { return _autoDamageController.Get(); }
    CharacterInfoController* InfoController() const { return _infoController.Get(); }
    const MoveTargetInfo& GetMoveTargetInfo() const { return _moveTargetInfo; }
    EffectSpawner* HitEffect() const { return _hitEffect.Get(); }
    EffectSpawner* BloodEffect() const { return _bloodEffect.Get(); }
    EffectSpawner* DrippingBloodEffect() const { return _drippingBloodEffect.Get(); }
    CharacterCoutryUi* CoutryUi() const { return _coutryUi.Get(); }
    // The skin applier, when the referenced component implements the skins contract.
    ICharacterSkins* CharactersComboSkinController() const;
    WorldObjectConnectorTransformTarget* TransformTarget() const { return _transformTarget.Get(); }
    CollisionRoot* GetCollisionRoot() const { return _collisionRoot.Get(); }
    WeaponSettings* DefaultWeapon() const { return _defaultWeapon.Get(); }
    bool IsInitialized() const { return _isInitialized; }

    CharacterBase* TargetEnemyTeamCharacter() const { return _targetEnemyTeamCharacter.Get(); }
    void SetTargetEnemyTeamCharacter(CharacterBase* character) { _targetEnemyTeamCharacter = character; }

    // The battle level that spawned this fighter (set by the level before Initialize); none for a
    // fighter made outside a level, which then follows the levels manager's current level.
    Level* OwnerLevel() const;
    void SetOwnerLevel(Level* level);
    CommonLevel* CurrentLevel() const;
    // The random stream of this fighter's fight: its level's, else the shared engine stream.
    engine::RandomGenerator& Random() const;

    void Serialize(engine::Archive& ar);

    CharacterTeam _characterTeam = CharacterTeam::None;
    MoveTargetInfo _moveTargetInfo;
    GameObjectsSwitcher _aliveSwitcher;
    engine::Ref<EffectSpawner> _hitEffect;
    engine::Ref<EffectSpawner> _bloodEffect;
    engine::Ref<EffectSpawner> _drippingBloodEffect;
    engine::Ref<engine::GameObject> _infoRoot;
    engine::Ref<WeaponSettings> _defaultWeapon;
    std::vector<engine::Ref<engine::Transform>> _targets;
    engine::Ref<CharacterImplementation> _characterImplementation;
    engine::Ref<AutoDamageController> _autoDamageController;
    engine::Ref<CharacterAnimatorController> _animatorController;
    engine::Ref<CharacterAttackController> _attackController;
    engine::Ref<CharacterCollisionController> _collisionController;
    engine::Ref<HealthComponent> _healthComponent;
    engine::Ref<CharacterInfoController> _infoController;
    engine::Ref<CharacterWeaponController> _characterWeaponController;
    engine::Ref<FaceController> _faceController;
    engine::Ref<CharacterCoutryUi> _coutryUi;
    engine::Ref<engine::Component> _charactersComboSkinController;  // implements ICharacterSkins
    engine::Ref<CharacterMovementController> _movementController;
    engine::Ref<WorldObjectConnectorTransformTarget> _transformTarget;  // the world-marker target component
    engine::Ref<CollisionRoot> _collisionRoot;

private:
    void HealthOnKilled();
    void CollisionRootOnPartOnConnectionLost(CollisionPart* part);
    void LevelOnLevelFinished(const CommonLevelFinishInfo& info);
    void ScreensOnUiActivityChanged(bool isActive);

    engine::Ref<CharacterBase> _targetEnemyTeamCharacter;
    engine::Ref<Level> _ownerLevel;
    engine::Ref<CommonLevel> _subscribedLevel;
    bool _isInitialized = false;
    bool _isSubscribed = false;
};

}  // namespace Quorvin

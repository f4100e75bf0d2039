#pragma once
// Melee weapons: a touched body part of the other fighter takes the weapon's damage record, aimed
// along the owner's forearm velocity and as strong as its speed; then the weapon rests for
// _damageDelay seconds of game time before it can hurt again.
#include "engine/physics/Collision.h"
#include "game/battle/CharacterWeaponController.h"
#include "game/battle/DamageInfo.h"

namespace Quorvin {

class AudioSystemUnit;

class KnifeWeapon : public WeaponBase {
public:
    void Initialize() override;
    void Dispose() override;
    bool IsActive() const;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Hurts the fighter owning `collider` at `point`; false when nothing was hurt.
    bool Damage(engine::Collider* collider, const engine::Vector3& point);

    void Serialize(engine::Archive& ar);

    DamageInfo _damageInfo;
    float _damageDelay = 0.5f;  // game seconds
    engine::Ref<AudioSystemUnit> _hitSound;

private:
    bool _isActive = false;
    double _activeAgainAt = 0.0;
};

class TubeWeapon : public KnifeWeapon {};

}  // namespace Quorvin

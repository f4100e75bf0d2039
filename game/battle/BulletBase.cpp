/*
 * Moves a bullet each frame, finds what it meets by a ray or a trigger contact, and passes the hit
 * on to a character's health or a breakable prop. Initialize has to be called before a bullet
 * moves or reacts; it sets _isActive and starts the timer that ends the bullet. The ray path, the
 * timer and a fanned-out shell all end in DestroyBullet, which takes effect once. Damage and
 * breaking can run outside code, so the bullet's lifetime is checked after them before its members
 * are used again.
 */
#include "game/battle/BulletBase.h"

#include <glm/geometric.hpp>

#include "engine/assets/Instantiate.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "game/battle/BreakableObject.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCollisionController.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/Level.h"
#include "game/battle/WeaponFeedback.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/EffectsUtils.h"

namespace Quorvin {

namespace {

// The layer is checked before the component lookup, so a breakable on another layer is not found.
BreakableObjects::BreakableObject* BreakableOf(engine::Collider* collider) {
    if (!collider || !WeaponFeedback::IsBreakableLayer(collider->GetGameObject())) return nullptr;
    return collider->GetGameObject()->GetComponent<BreakableObjects::BreakableObject>();
}

}  // namespace

CommonLevel* BulletBase::CurrentLevel() const {
    if (CommonLevel* level = Level.Get()) return level;
    // Used when the shooter set no level or the level it set is gone.
    return WeaponFeedback::LevelOf(nullptr);
}

void BulletBase::Initialize() {
    _isActive = true;
    DestroyTimer();
}

void BulletBase::DestroyTimer() {
    // Bound to the bullet: a bullet destroyed earlier leaves nothing pending.
    _destroyCoroutine = DelayManager::Instance()->ExecuteInTime(_destroyDelay, [this] { DestroyBullet(); }, this);
}

void BulletBase::Dispose() { _isActive = false; }

void BulletBase::Update() {
    if (!_isActive) return;
    // The ray is cast from the position before the move, and a hit ends the frame here, so the
    // bullet does not step into what it met. With the defaults at 60 frames per second a step is
    // 20 / 60 = 0.33, inside the ray's 0.5.
    if (Raycast()) return;
    engine::Transform* t = GetTransform();
    t->SetPosition(t->Position() + t->Forward() * (_speed * engine::Time::DeltaTime()));
}

CharacterPartEntity* BulletBase::EnemyPartOf(engine::Collider* collider) const {
    if (!collider || !WeaponFeedback::IsCharacterLayer(collider->GetGameObject())) return nullptr;
    auto* part = collider->GetGameObject()->GetComponent<CharacterPartEntity>();
    // Parts of the bullet's own team and parts already broken count as no target. The ray still
    // ends the bullet on them; only the damage is skipped.
    if (!part || part->Team == Team || part->IsBroken) return nullptr;
    return part;
}

// Whatever the ray meets on _hitLayers ends the bullet, a plain wall included; damage and breaking
// are extras for the colliders that support them.
bool BulletBase::Raycast() {
    engine::Transform* t = GetTransform();
    if (!engine::Physics::Raycast(t->Position(), t->Forward(), _hit, _raycastDistance, _hitLayers,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    const engine::LifeWeak alive = Lifetime();
    if (CharacterPartEntity* part = EnemyPartOf(_hit.collider)) Damage(part, _hit.point);
    // Returns true although the bullet is gone, because Update must not touch the transform
    // afterwards.
    if (alive.expired()) return true;
    if (auto* prop = BreakableOf(_hit.collider)) prop->TriggerBreak();
    if (alive.expired()) return true;
    // The sound comes before the end, while the level reference and _hitSound are surely there to
    // read.
    Hit();
    DestroyBullet();
    return true;
}

void BulletBase::OnTriggerEnter(engine::Collider* other) {
    // The ray gets _hitLayers as an argument, but trigger contacts arrive unfiltered by it, so the
    // mask is applied here. _isActive keeps out contacts before Initialize and after Dispose.
    if (!_isActive || !other || !engine::LayerMask(_hitLayers).Contains(other->GetGameObject()->Layer())) return;
    const engine::LifeWeak alive = Lifetime();
    if (CharacterPartEntity* part = EnemyPartOf(other)) {
        Damage(part, other->ClosestPoint(GetTransform()->Position()));
        if (!alive.expired()) Hit();
    } else if (auto* prop = BreakableOf(other)) {
        prop->TriggerBreak();
        if (!alive.expired()) Hit();
    }
}

void BulletBase::Damage(CharacterPartEntity* part, const engine::Vector3& point) {
    CharacterBase* victim = part ? part->Character.Get() : nullptr;
    HealthComponent* health = victim ? victim->GetHealthComponent() : nullptr;
    if (!health) return;
    // Works on a copy so that the configured _damageInfo stays unchanged for the bullet's next
    // contact.
    DamageInfo info = _damageInfo;
    info.ForceDirection = GetTransform()->Forward();
    info.HitPoint = point;
    info.DamagedRigidbody = part->Rigidbody();
    // A fixed value: _speed does not enter into the damage data.
    info.HitVelocityMagnitude = 1.0f;
    health->TryDamage(info);
}

void BulletBase::Hit() { WeaponFeedback::PlaySound(CurrentLevel(), _hitSound.Get()); }

void BulletBase::DestroyBullet() {
    // The flag is set before anything else runs, so a second call from the timer or a hit spawns
    // no second effect.
    if (_isDestroyed) return;
    _isDestroyed = true;
    // Spawned for every way of ending, running out of time included, while the hit sound belongs
    // to real hits only.
    if (EffectSpawner* effect = _hitEffect.Get()) EffectsUtils::Spawn(effect);
    if (_destroyCoroutine.IsRunning()) DelayManager::Instance()->StopExecuter(_destroyCoroutine);
    // Clears _isActive so that Update and trigger contacts do nothing more on this bullet.
    Dispose();
    engine::Object::Destroy(GetGameObject());
}

void BulletBase::Serialize(engine::Archive& ar) {
    ar.Field("_damageInfo", _damageInfo);
    ar.Field("_speed", _speed, 20.0f);
    ar.Field("_raycastDistance", _raycastDistance, 0.5f);
    ar.Field("_destroyDelay", _destroyDelay, 10.0f);
    ar.Field("_hitLayers", _hitLayers, static_cast<int>(engine::LayerMask::kEverything));
    ar.Field("_hitEffect", _hitEffect);
    ar.Field("_hitSound", _hitSound);
}

// --- shell ----------------------------------------------------------------------------------

void BuckShot::Initialize() {
    // The base call comes first and starts the shell's own timer; DestroyBullet at the end stops
    // it again.
    BulletBase::Initialize();
    BulletBase* prefab = _buckEntityPrefab.Get();
    engine::RandomGenerator& random = Level::RandomOf(CurrentLevel());
    engine::Transform* shell = GetTransform();
    const engine::Vector3 forward = shell->Forward();
    // While fewer than the count were made: 2.5 pellets make three.
    for (int made = 0; prefab && static_cast<float>(made) < _buckEntityCount; ++made) {
        // Drawn for the first pellet too, though it flies straight, so each pellet uses one draw.
        const engine::Vector2 o = random.InsideUnitCircle();
        const engine::Vector2 offset = made == 0 ? engine::Vector2(0.0f) : _spreadRadius * o;
        BulletBase* pellet = engine::Instantiate(prefab, shell);
        if (!pellet) break;
        // Team and level are handed over before Initialize, so the pellet spares its own side from
        // the start. Damage, speed and layers are the pellet prefab's own, not the shell's.
        pellet->Team = Team;
        pellet->Level = Level;
        engine::Transform* t = pellet->GetTransform();
        // The pellet is created under the shell and moved out to the shell's parent, so it is no
        // longer a child when the shell is destroyed below.
        t->SetParent(shell->Parent(), true);
        t->SetPosition(shell->Position());
        // With forward (0, 0, 1) and an offset of (0.1, 0) the direction is about (0.0995, 0,
        // 0.995), some 5.7 degrees off the axis; that is the widest spread at the default radius.
        const engine::Vector3 direction = glm::normalize(forward + engine::Vector3(offset.x, offset.y, 0.0f));
        t->SetRotation(engine::quat::LookRotation(direction));
        pellet->Initialize();
    }
    // The shell ends even when no prefab is set and no pellet was made.
    DestroyBullet();
}

void BuckShot::Serialize(engine::Archive& ar) {
    BulletBase::Serialize(ar);
    ar.Field("_buckEntityCount", _buckEntityCount, 5.0f);
    ar.Field("_spreadRadius", _spreadRadius, 0.1f);
    ar.Field("_buckEntityPrefab", _buckEntityPrefab);
}

}  // namespace Quorvin

#pragma once
// One hit, as every damage source hands it to HealthComponent::TryDamage.
#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/physics/Rigidbody.h"

namespace Quorvin {

struct DamageInfo {
    float Force = 0.0f;             // push strength
    float Damage = 0.0f;            // health to remove, before the receiver's multiplier
    float ForceMultiplier = 0.0f;   // factor on Force
    engine::Vector3 ForceDirection{0.0f};  // unit length or zero
    engine::Vector3 HitPoint{0.0f};        // world point; effects are placed there
    float HitVelocityMagnitude = 0.0f;     // speed of the hitting object (m/s)
    engine::Ref<engine::Rigidbody> DamagedRigidbody;  // the body part that receives the push

    // The strength the level's slow motion compares with its threshold.
    float StrongHitValue() const { return Force * ForceMultiplier * HitVelocityMagnitude; }

    void Serialize(engine::Archive& ar) {
        ar.Field("Force", Force, 0.0f);
        ar.Field("Damage", Damage, 0.0f);
        ar.Field("ForceMultiplier", ForceMultiplier, 0.0f);
        ar.Field("ForceDirection", ForceDirection, engine::Vector3(0.0f));
        ar.Field("HitPoint", HitPoint, engine::Vector3(0.0f));
        ar.Field("HitVelocityMagnitude", HitVelocityMagnitude, 0.0f);
        ar.Field("DamagedRigidbody", DamagedRigidbody);
    }
};

}  // namespace Quorvin

#pragma once
// A fighter's movement target: the point distances and movement directions are measured from
// and toward (its body centre). Only Target is read by the battle.
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/Transform.h"

namespace Quorvin {

struct MoveTargetInfo {
    engine::Event<> OnReachedTarget;  // never raised
    engine::Ref<engine::Transform> Target;
    float MinDistanceToTarget = 0.0f;
    float MaxDistanceToTarget = 0.0f;
    float MaxSpeed = 1.0f;
    bool IsOnlyLook = false;  // not written to templates

    void Serialize(engine::Archive& ar) {
        ar.Field("Target", Target);
        ar.Field("MinDistanceToTarget", MinDistanceToTarget, 0.0f);
        ar.Field("MaxDistanceToTarget", MaxDistanceToTarget, 0.0f);
        ar.Field("MaxSpeed", MaxSpeed, 1.0f);
    }
};

}  // namespace Quorvin

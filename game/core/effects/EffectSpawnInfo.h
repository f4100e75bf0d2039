#pragma once
// How one effect is played: its source particle system (a template, which has no parent, or a
// system placed in the scene), whether the copy follows where it was placed, and how long it
// lives before it goes back to its pool (game seconds, or real seconds when unscaled).
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/particles/ParticleSystem.h"

namespace Quorvin {

struct EffectSpawnInfo {
    engine::Ref<engine::ParticleSystem> SourceEffect;
    // Off: the copy is moved under the default spawn root, so it stays where it started.
    bool UseSourceTransform = true;
    bool ShouldAutoDestroy = true;
    float LifeTime = 5.0f;  // seconds, > 0 whenever ShouldAutoDestroy is set
    bool IsUnscaled = false;

    void Serialize(engine::Archive& ar) {
        ar.Field("SourceEffect", SourceEffect);
        ar.Field("UseSourceTransform", UseSourceTransform, true);
        ar.Field("ShouldAutoDestroy", ShouldAutoDestroy, true);
        ar.Field("LifeTime", LifeTime, 5.0f);
        ar.Field("IsUnscaled", IsUnscaled, false);
    }
};

}  // namespace Quorvin

#pragma once
// Replays a listed set of particle systems (an effect made of several systems).
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/particles/ParticleSystem.h"

namespace Quorvin {

class Effect : public engine::MonoBehaviour {
public:
    // Lists every particle system of the object and its children.
    void ReloadParticleSystems();
    // Stops each listed system and plays it again with its children.
    void Replay();

    void Serialize(engine::Archive& ar) { ar.Field("particleSystems", particleSystems); }

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};

// A particle system switched on and off by whoever made the last one (the most recent instance).
class CompleteParticles : public engine::MonoBehaviour {
public:
    static CompleteParticles* Instance();

    // Plays (with children) or stops the system; nothing without one.
    void SetActiveParticles(bool isEnable);

    void Awake() override;
    void Serialize(engine::Archive& ar) { ar.Field("particle", particle); }

    engine::Ref<engine::ParticleSystem> particle;
};

}  // namespace Quorvin

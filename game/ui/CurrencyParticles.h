#pragma once
// The particle variant of the currency fly animation: a pooled particle effect emits coins at the
// spawn point and ParticleHoming steers its live particles toward the counter every frame. The
// first particle to go (it reached the counter and died, or its lifetime ran out) credits the
// reward; every further one bounces the counter with a sound and a tap; when none is left, or the
// pooled copy is given back early, the animation completes and releases its input block.
#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/haptics/ImpactFeedback.h"
#include "game/ui/CurrencyAnimationController.h"

namespace Quorvin {

// Steers the live particles of `_system` toward `_target` in the late pass of every frame.
class ParticleHoming : public engine::MonoBehaviour {
public:
    engine::Event<> OnCollide;
    engine::Event<> OnParticlesEmpty;     // the alive count reached 0
    engine::Event<> OnParticlesDecrease;  // the alive count fell

    engine::Ref<engine::Transform> _target;  // own transform when unset at start
    float _speed = 150.0f;                   // homing strength in hundredths
    float _maxSpeed = 1200.0f;
    float _homingDelay = 10.0f;  // smoothing of the turn toward the target
    float _minVelocity = 0.0f;   // lower bound of the pull
    engine::Ref<engine::ParticleSystem> _system;

    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Transform* target) { _target = target; }
    int AliveParticles() const { return _aliveParticles; }
    // Raises OnParticlesDecrease when lower than before, then OnParticlesEmpty when 0.
    void SetAliveParticles(int count);

    void Start() override;
    void OnEnable() override;
    // A copy given back to its pool holds no particles any more: it reports empty even when it
    // never held one, so an animation waiting on it always ends.
    void OnDisable() override;
    void LateUpdate() override;

    void Serialize(engine::Archive& ar);

private:
    std::vector<engine::Particle> _particles;
    int _aliveParticles = 0;
};

// The root of a particle coin effect template.
class CurrencyParticle : public engine::MonoBehaviour {
public:
    engine::Ref<ParticleHoming> _particleHoming;
    engine::Ref<engine::ParticleSystem> _mainParticle;

    ParticleHoming* GetParticleHoming() const { return _particleHoming.Get(); }
    engine::ParticleSystem* MainParticle() const { return _mainParticle.Get(); }

    void Serialize(engine::Archive& ar) {
        ar.Field("_particleHoming", _particleHoming);
        ar.Field("_mainParticle", _mainParticle);
    }
};

class CurrencyParticleAnimationSettings : public CurrencyAnimationSettingsBase {
public:
    engine::Ref<CurrencyParticle> Particle;
    engine::Ref<AudioSystemUnit> CollideSound;
    TapticPlugin::ImpactFeedback CollideImpactFeedback = TapticPlugin::ImpactFeedback::Light;

    void Serialize(engine::Archive& ar) override;
};

class CurrencyParticleAnimationController : public CurrencyAnimationControllerBase {
public:
    engine::Ref<EffectSpawner> _particleSpawner;

    void Play(const CurrencyAnimationSpawnInfo& info, CurrencyAnimationSettingsBase* settings,
              Callback onComplete, Callback onFirstArrival) override;

    void Serialize(engine::Archive& ar) {
        CurrencyAnimationControllerBase::Serialize(ar);
        ar.Field("_particleSpawner", _particleSpawner);
    }
};

}  // namespace Quorvin

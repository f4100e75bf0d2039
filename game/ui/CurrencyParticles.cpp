/*
 * Flies pooled coin particles to a currency counter and turns their live count into the events
 * that drive the reward. Play spawns a copy of the settings' effect, subscribes to its homing
 * component and hands it the target. From then on LateUpdate reads the particles, reports their
 * count through SetAliveParticles and bends their velocities toward the target. A falling count
 * triggers the credit and the bounces; an empty count, or disabling the copy, ends the run. The
 * listeners share one state object, so credit and completion each happen once per run.
 */
#include "game/ui/CurrencyParticles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "game/core/effects/EffectsUtils.h"

namespace Quorvin {

namespace {

// A vector too short to have a direction gives zero instead of a division by almost nothing.
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? engine::Vector3(0.0f) : v / length;
}

// Turns `from` toward `to` by `t` of the angle between them and blends their lengths.
engine::Vector3 Slerp(const engine::Vector3& from, const engine::Vector3& to, float t) {
    const float a = glm::length(from), b = glm::length(to);
    // A vector of almost no length has no direction to turn from, so the blend is linear.
    if (a < 1e-6f || b < 1e-6f) return from + (to - from) * t;
    const engine::Vector3 u = from / a, w = to / b;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(glm::dot(u, w), -1.0f, 1.0f));
    const float length = a + (b - a) * t;
    // For near-parallel vectors sin(angle) is close to 0 and would spoil the divisions below.
    if (angle < 1e-4f) return u * length;
    const float s = std::sin(angle);
    // From (1,0,0) to (0,3,0) at t = 0.5 the angle is 90 degrees and both weights are 0.707; with
    // length 2 the result is about (1.41, 1.41, 0).
    const engine::Vector3 dir = u * (std::sin((1.0f - t) * angle) / s) + w * (std::sin(t * angle) / s);
    return NormalizedOrZero(dir) * length;
}

}  // namespace

// --- homing -----------------------------------------------------------------------------------------

void ParticleHoming::SetAliveParticles(int count) {
    if (count == _aliveParticles) return;
    const bool decreased = count < _aliveParticles;
    // Stored before the events, so a listener reading AliveParticles sees the new count. A drop
    // from 5 to 2 in one frame raises one decrease, not three.
    _aliveParticles = count;
    if (decreased) OnParticlesDecrease.Raise();
    if (count == 0) OnParticlesEmpty.Raise();
}

void ParticleHoming::Start() {
    if (!_target) _target = GetTransform();
}

void ParticleHoming::OnEnable() {
    // Takes the count over without raising events, so a number left from earlier use does not look
    // like a decrease.
    if (engine::ParticleSystem* system = _system.Get()) _aliveParticles = system->particleCount();
}

void ParticleHoming::OnDisable() {
    // SetAliveParticles(0) would return early on a count that is already 0, so the event is raised
    // directly here.
    if (_aliveParticles == 0)
        OnParticlesEmpty.Raise();
    else
        SetAliveParticles(0);
}

void ParticleHoming::LateUpdate() {
    engine::ParticleSystem* system = _system.Get();
    engine::Transform* target = _target.Get();
    if (!system) return;
    if (_particles.size() < static_cast<std::size_t>(system->main.maxParticles))
        _particles.resize(static_cast<std::size_t>(system->main.maxParticles));
    const int alive = system->GetParticles(_particles.data(), static_cast<int>(_particles.size()));
    // Reported before the target check, so the count events come even when there is nothing to
    // steer toward.
    SetAliveParticles(alive);
    if (!target || alive == 0) return;

    const bool world = system->main.simulationSpace == engine::ParticleSystemSimulationSpace::World;
    // Particle positions are in the simulation space, so the goal is converted to match them.
    const engine::Vector3 goal =
        world ? target->Position() : system->GetTransform()->InverseTransformPoint(target->Position());
    const engine::Vector3 delta0 = target->Position() - GetTransform()->Position();
    const float r0 = glm::dot(delta0, delta0) + 0.001f;
    // The frame time of the system's own clock: coins fly in real time while the game is paused.
    const float dt = system->main.useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // With a delay of 10, a frame of 1/60 s gives about 0.17; frames longer than about 0.1 s reach
    // the full turn at 1.
    const float factor = std::clamp(dt / (_homingDelay + 0.0001f) * 100.0f, 0.0f, 1.0f);
    for (int i = 0; i < alive; ++i) {
        engine::Particle& p = _particles[static_cast<std::size_t>(i)];
        const engine::Vector3 toTarget = goal - p.position;
        const engine::Vector3 u = NormalizedOrZero(p.velocity);
        const engine::Vector3 w = NormalizedOrZero(toTarget);
        const float d = glm::dot(toTarget, toTarget);
        // With _minVelocity 0 the pull is near 0 at the emitter's distance and grows as the coin
        // nears the goal, more so when it already heads there. With squared distances of 100 at
        // the emitter and 25 now, and _speed 150, a coin flying straight at the goal gets about 75
        // * 2.001 * 1.5 = 225, one flying directly away about 0.11.
        const float pull = std::max(_minVelocity, std::abs(r0 - d) * (glm::dot(u, w) + 1.001f)) * _speed * 0.01f;
        engine::Vector3 velocity = Slerp(p.velocity, p.velocity + toTarget * pull, factor);
        const float speed = glm::length(velocity);
        if (speed > _maxSpeed) velocity *= _maxSpeed / speed;
        p.velocity = velocity;
    }
    system->SetParticles(_particles.data(), alive);
}

void ParticleHoming::Serialize(engine::Archive& ar) {
    ar.Field("_target", _target);
    ar.Field("_speed", _speed, 150.0f);
    ar.Field("_maxSpeed", _maxSpeed, 1200.0f);
    ar.Field("_homingDelay", _homingDelay, 10.0f);
    ar.Field("_minVelocity", _minVelocity, 0.0f);
    ar.Field("_system", _system);
}

void CurrencyParticleAnimationSettings::Serialize(engine::Archive& ar) {
    CurrencyAnimationSettingsBase::Serialize(ar);
    ar.Field("Particle", Particle);
    ar.Field("CollideSound", CollideSound);
    ar.Field("CollideImpactFeedback", CollideImpactFeedback, TapticPlugin::ImpactFeedback::Light);
}

// --- the controller ---------------------------------------------------------------------------------

void CurrencyParticleAnimationController::Play(const CurrencyAnimationSpawnInfo& info,
                                               CurrencyAnimationSettingsBase* settingsBase, Callback onComplete,
                                               Callback onFirstArrival) {
    CurrencyAnimationControllerBase::Play(info, settingsBase, onComplete, onFirstArrival);
    auto* settings = dynamic_cast<CurrencyParticleAnimationSettings*>(settingsBase);
    CurrencyParticle* particle = settings ? settings->Particle.Get() : nullptr;
    EffectSpawner* spawner = _particleSpawner.Get();
    if (!particle || !particle->MainParticle() || !spawner) {
        engine::Log::Error("CurrencyParticleAnimationController on " + GetGameObject()->Name() +
                           ": needs CurrencyParticleAnimationSettings with a particle and a spawner");
        CompleteAtOnce(info, onComplete, onFirstArrival);
        return;
    }
    // Only the source effect is replaced; the rest of the spawner's record stays, and the change
    // remains on the spawner after this run.
    EffectSpawnInfo record = spawner->Info();
    record.SourceEffect = particle->MainParticle();
    spawner->SetInfo(record);
    SpawnedEffectPtr spawned = EffectsUtils::Spawn(spawner);
    engine::GameObject* copy = spawned ? spawned->EffectObject() : nullptr;
    auto* coins = copy ? copy->GetComponent<CurrencyParticle>() : nullptr;
    ParticleHoming* homing = coins ? coins->GetParticleHoming() : nullptr;
    if (!homing) {
        CompleteAtOnce(info, onComplete, onFirstArrival);
        return;
    }
    engine::Transform* t = copy->GetTransform();
    PlaceAtSpawn(t, info);
    t->SetLocalScale(particle->GetTransform()->LocalScale());

    // One shared state per animation: the first decrease credits, the empty count completes once.
    struct Run {
        engine::EventToken first = 0, decrease = 0, empty = 0;
        bool arrived = false, done = false;
    };
    auto run = std::make_shared<Run>();
    engine::Ref<ParticleHoming> homingRef(homing);
    engine::Ref<CurrencyParticleAnimationSettings> settingsRef(settings);
    const bool blocked = info.ShouldBlockUi;
    run->first = homing->OnParticlesDecrease.Subscribe(this, [run, homingRef, onFirstArrival] {
        if (ParticleHoming* h = homingRef.Get()) h->OnParticlesDecrease.Unsubscribe(run->first);
        run->arrived = true;
        if (onFirstArrival) onFirstArrival();
    });
    run->decrease = homing->OnParticlesDecrease.Subscribe(this, [this, settingsRef] {
        CurrencyParticleAnimationSettings* s = settingsRef.Get();
        BounceTargetPoint(s, nullptr);
        if (s) PlayCollideFeedback(s->CollideSound.Get(), s->CollideImpactFeedback);
    });
    run->empty = homing->OnParticlesEmpty.Subscribe(this, [run, homingRef, blocked, onComplete, onFirstArrival] {
        // Disabling the copy raises the empty event again after a normal finish; this flag and the
        // unsubscribing below keep completion to one.
        if (run->done) return;
        run->done = true;
        if (ParticleHoming* h = homingRef.Get()) {
            h->OnParticlesDecrease.Unsubscribe(run->first);
            h->OnParticlesDecrease.Unsubscribe(run->decrease);
            h->OnParticlesEmpty.Unsubscribe(run->empty);
        }
        // A copy given back before any coin went still credits: the reward is never lost.
        if (!run->arrived && onFirstArrival) onFirstArrival();
        CompleteAnimation(blocked, onComplete);
    });
    homing->SetTarget(targetCurrencyPoint.Get());
}

}  // namespace Quorvin

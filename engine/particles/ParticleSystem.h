#pragma once
// Particle system: emits particles from a shape over time and in bursts, moves them under
// gravity, bounces them off collision planes or the world (through a collider hook) and lets
// game code read and write the live particles. It simulates once per frame in the animation
// step (before the late update), so particles emitted by a burst in a frame can be rewritten in
// that frame's late pass. Drawing is the renderer's: it reads LiveParticles() and the settings.
//
// States: stopped -> Play -> playing (emitting) -> Stop(StopEmitting) -> playing without
// emitting until the live particles are gone -> stopped (stop action, OnParticleSystemStopped).
// A non-looping system stops emitting by itself after its duration. The "withChildren" forms
// also act on the particle systems of the object's children.
#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/object/Component.h"
#include "engine/particles/ParticleModules.h"

namespace engine {
class Archive;
}

namespace engine {

class ParticleSystem : public Component {
public:
    void Serialize(engine::Archive& ar);
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    CollisionModule collision;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    ParticleRenderSettings render;
    // With useAutoRandomSeed off, every play starts from randomSeed: the same particles each time.
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Fast-forwards `seconds` now in steps of 1/60 s and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Emits `count` particles now (also when stopped).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    // Copies up to `size` live particles from `offset` into `out`; returns how many.
    int GetParticles(Particle* out, int size, int offset = 0) const;
    // Copies every live particle, growing `out` when it is too small; returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    // The live particles become the first `size` of `in` (at most maxParticles); those with no
    // lifetime left die at the next step.
    void SetParticles(const Particle* in, int size);
    void SetParticles(const std::vector<Particle>& in, int size = -1);

    // For drawing.
    const std::vector<Particle>& LiveParticles() const { return particles_; }
    // Simulation space to world: identity for world-space systems.
    Matrix4x4 SimulationToWorld() const;
    Color GetCurrentColor(const Particle& p) const;
    float GetCurrentSize(const Particle& p) const;

    // Raised whenever the system stops (all particles gone after emission ended).
    Event<ParticleSystem*> OnParticleSystemStopped;
    // Raised after the step for each hit when collision.sendCollisionMessages is set.
    Event<ParticleSystem*, const ParticleCollisionEvent&> OnParticleCollision;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One frame, called by the particle system manager.
    void Tick(float scaledDeltaTime, float unscaledDeltaTime);

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Begin();
    void Step(float dt);
    void EmitOver(double from, double to);
    void EmitOne();
    void UpdateParticles(float dt, std::vector<ParticleCollisionEvent>& hits);
    bool Collide(Particle& p, const Vector3& from, Vector3& to, ParticleCollisionEvent& hit) const;
    void CheckStopped();
    float CycleFraction() const;

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool beginPending_ = false;
    bool quiet_ = false;  // stopping from OnDisable: no stop action
    double time_ = 0.0;
    double delayLeft_ = 0.0;
    double emitCarry_ = 0.0;
    std::vector<int> burstFired_;
    RandomGenerator rng_;
};

}  // namespace engine

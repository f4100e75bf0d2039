/*
 * Plays, emits, moves and collides the particles of one system. Play only arms it: the first Tick,
 * Simulate or Emit runs Begin, which seeds the random generator and resets the clock. Step then
 * moves the living particles, emits new ones for the elapsed part of the cycle and reports
 * collisions. CheckStopped ends the run once emission is over and no particle is left. Emission
 * draws its random numbers in a fixed order, so a fixed seed with the same settings and steps
 * repeats the effect.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/particles/detail/ParticleShape.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
constexpr double kMinDuration = 0.05;  // a shorter cycle would loop without end in one step
constexpr double kSimulateStep = 1.0 / 60.0;

// A function-local static is built at first use, so a collider can be installed even during static
// initialisation.
ParticleWorldCollider& GlobalCollider() {
    static ParticleWorldCollider collider;
    return collider;
}

// A stable 0..1 per particle, for values that pick between two constants.
float SeedFraction(std::uint32_t seed, int salt) {
    // The salt separates picks made from one seed: gravity uses 1 and size uses 3, so a heavy
    // particle is not automatically a large one. Only 24 bits are kept at the end, as many as a
    // float holds exactly.
    std::uint32_t h = seed ^ (0x9E3779B9u * static_cast<std::uint32_t>(salt + 1));
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

// Pass w = 1 for points, which take the translation, and w = 0 for velocities and directions,
// which must not.
Vector3 Apply(const Matrix4x4& m, const Vector3& v, float w) {
    return Vector3(m * Vector4(v, w));
}
}  // namespace

// Replaces the collider for every system that has none of its own; an empty function switches
// world collisions off for them.
void SetParticleWorldCollider(ParticleWorldCollider collider) {
    GlobalCollider() = std::move(collider);
}
const ParticleWorldCollider& GetParticleWorldCollider() {
    return GlobalCollider();
}

// ---- control -----------------------------------------------------------------------------------

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    std::vector<ParticleSystem*> out{this};
    if (!withChildren) return out;
    // The search starts at the children, so this system is not listed a second time.
    for (const auto& child : GetGameObject()->Children())
        for (ParticleSystem* ps : child->GetComponentsInChildren<ParticleSystem>(true))
            out.push_back(ps);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        ps->PlaySelf();
}

void ParticleSystem::Pause(bool withChildren) {
    // A stopped system is not paused, so a later Play starts it from the beginning instead of
    // resuming it.
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren))
        ps->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->particles_.clear();
        // Clearing the last particles of a system that no longer emits ends its run, with the
        // event and the stop action.
        ps->CheckStopped();
    }
}

// Advances the systems at once and leaves those still running paused. The seconds are the system's
// own time: simulationSpeed is applied in Tick, not here.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            // A restart is not an end of the effect. Without the flag it would raise the stopped
            // event and could disable or destroy the object.
            ps->quiet_ = true;
            ps->StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
            ps->quiet_ = false;
        }
        if (ps->state_ != State::Playing) ps->PlaySelf();
        ps->state_ = State::Playing;
        // Begin has to come before the first Step, which would otherwise run on the old clock,
        // burst counts and random sequence.
        if (ps->beginPending_) ps->Begin();
        // Cut into steps of at most 1/60 s, so 0.25 s runs as fifteen. The 1e-9 limit drops the
        // rounding rest, and the loop also ends when the system stops on the way.
        for (double left = std::max(0.0f, seconds); left > 1e-9 && ps->state_ == State::Playing;) {
            const double dt = std::min(kSimulateStep, left);
            ps->Step(static_cast<float>(dt));
            left -= dt;
        }
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
    }
}

void ParticleSystem::PlaySelf() {
    // Resuming keeps the clock, the particles and a Begin that is still pending.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    // Calling Play again while the system emits changes nothing, so the cycle does not restart.
    if (state_ == State::Playing && emitting_) return;
    // From stopped, or restarting the emission of a system whose particles still fly.
    state_ = State::Playing;
    emitting_ = true;
    beginPending_ = true;  // seeded at the first step, so settings made right after Play count
}

// With StopEmitting, a playing system stays in Playing until its last particle has died;
// CheckStopped in a later Step then ends it.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (state_ == State::Stopped) return;
    emitting_ = false;
    beginPending_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    CheckStopped();
}

void ParticleSystem::Begin() {
    beginPending_ = false;
    time_ = 0.0;
    emitCarry_ = 0.0;
    burstFired_.assign(emission.bursts.size(), 0);
    // An automatic seed makes each run differ; a fixed one makes runs repeat, including the start
    // delay, which is the first number drawn.
    const std::uint32_t seed = useAutoRandomSeed ? Random::Global().NextUInt() : randomSeed;
    rng_.InitState(static_cast<std::int32_t>(seed));
    delayLeft_ = std::max(0.0f, main.startDelay.Evaluate(0.0f, rng_.Value()));
}

void ParticleSystem::Emit(int count) {
    // Begin reseeds the generator, so it must run before these particles draw from it. Left to the
    // next Tick, they would use the previous run's sequence.
    if (beginPending_) Begin();
    if (state_ == State::Stopped) {
        state_ = State::Playing;  // simulate them; the system stops again when they are gone
        emitting_ = false;
    }
    // A count of 0 or less emits nothing, and EmitOne still applies the maxParticles limit. In a
    // paused system the new particles wait until it resumes.
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::CheckStopped() {
    // Leaving when already stopped keeps the event from being raised twice for one run.
    if (state_ == State::Stopped || emitting_ || !particles_.empty()) return;
    // Set before the event, so a handler sees a stopped system and its call to Play begins a new
    // run.
    state_ = State::Stopped;
    if (quiet_) return;
    OnParticleSystemStopped.Raise(this);
    switch (main.stopAction) {
        case ParticleSystemStopAction::Disable:
            GetGameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(GetGameObject());
            break;
        // Callback needs no step of its own, because the event above is raised whatever the
        // action.
        default:
            break;
    }
}

// ---- particles ---------------------------------------------------------------------------------

int ParticleSystem::GetParticles(Particle* out, int size, int offset) const {
    if (!out || size <= 0 || offset < 0 || offset >= particleCount()) return 0;
    // With 10 particles, an offset of 8 and room for 5, two are copied.
    const int n = std::min(size, particleCount() - offset);
    std::copy_n(particles_.begin() + offset, n, out);
    return n;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // The vector grows but never shrinks, so entries past the returned count are leftovers and the
    // caller must go by that count.
    if (out.size() < particles_.size()) out.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), out.begin());
    return particleCount();
}

void ParticleSystem::SetParticles(const Particle* in, int size) {
    // Anything beyond maxParticles is cut off, and a negative size counts as 0.
    const int n = std::clamp(size, 0, std::max(0, main.maxParticles));
    if (!in) {
        particles_.clear();
        return;
    }
    particles_.assign(in, in + n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int size) {
    // A negative size means the whole vector; a larger one is cut to what the vector holds.
    const int n = size < 0 ? static_cast<int>(in.size()) : std::min(size, static_cast<int>(in.size()));
    SetParticles(in.data(), n);
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    // World-space particles already hold world positions, so nothing is left to convert.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return Matrix4x4(1.0f);
    return GetTransform()->LocalToWorldMatrix();
}

Color ParticleSystem::GetCurrentColor(const Particle& p) const {
    Color c(p.startColor);
    if (colorOverLifetime.enabled)
        c = c * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, p.normalizedAge());
    return c;
}

float ParticleSystem::GetCurrentSize(const Particle& p) const {
    float s = p.startSize;
    // The pick comes from the particle's seed, not from a new random number, so a size between two
    // curves does not flicker from frame to frame.
    if (sizeOverLifetime.enabled)
        s *= sizeOverLifetime.size.Evaluate(p.normalizedAge(), SeedFraction(p.randomSeed, 3));
    return s;
}

// Time 2 in a cycle of 5 gives 0.4. The lower limit on the duration also prevents a division by
// zero.
float ParticleSystem::CycleFraction() const {
    const double d = std::max<double>(main.duration, kMinDuration);
    return static_cast<float>(std::clamp(time_ / d, 0.0, 1.0));
}

// ---- simulation --------------------------------------------------------------------------------

void ParticleSystem::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    if (state_ != State::Playing) return;
    if (beginPending_) Begin();
    const float dt = (main.useUnscaledTime ? unscaledDeltaTime : scaledDeltaTime) * main.simulationSpeed;
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(dt > 0.0f)) return;
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    // Hits are gathered first and reported at the end, because a handler may change the particle
    // list that UpdateParticles is looping over.
    std::vector<ParticleCollisionEvent> hits;
    // Particles alive before this step move; those emitted now start still, with their whole
    // lifetime ahead.
    UpdateParticles(dt, hits);
    if (emitting_) {
        double left = dt;
        // The delay uses up the step first: 0.3 s of delay in a 0.5 s step leaves 0.2 s for
        // emission.
        if (delayLeft_ > 0.0) {
            const double used = std::min(left, delayLeft_);
            delayLeft_ -= used;
            left -= used;
        }
        if (delayLeft_ <= 0.0) {
            const double d = std::max<double>(main.duration, kMinDuration);
            double from = time_;
            double to = time_ + left;
            // One pass per cycle touched. With duration 1, time 0.9 and a step of 0.3, the first
            // pass covers 0.9 to 1.0 and the second 0 to 0.2.
            for (int guard = 0; emitting_; ++guard) {
                EmitOver(from, std::min(to, d));
                if (to < d) {
                    time_ = to;
                    break;
                }
                // The guard bounds one step to 17 passes; reaching it ends the emission, even of a
                // looping system.
                if (!main.loop || guard >= 16) {
                    time_ = d;
                    emitting_ = false;
                    break;
                }
                to -= d;  // the next cycle starts where this one ended
                from = 0.0;
                // Fresh counts let each burst fire again in the new cycle.
                burstFired_.assign(emission.bursts.size(), 0);
            }
        }
    }
    // A handler may destroy this system. The Ref then tests false, and the method returns without
    // touching a member again.
    Ref<ParticleSystem> self(this);
    for (const auto& hit : hits) {
        OnParticleCollision.Raise(this, hit);
        if (!self) return;
    }
    // Comes last, so particles emitted in this step keep the system running.
    CheckStopped();
}

void ParticleSystem::EmitOver(double from, double to) {
    // Only the emission is skipped; Step still moves the clock, so the cycle runs on and can end.
    if (!emission.enabled) return;
    const double d = std::max<double>(main.duration, kMinDuration);
    // Bursts may be added or removed during play. Resizing keeps the counts already made and
    // starts new entries at 0.
    if (burstFired_.size() != emission.bursts.size()) burstFired_.resize(emission.bursts.size(), 0);
    for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleSystemBurst& b = emission.bursts[i];
        // Endless repeats are bounded by the end of the cycle, tested below.
        const int cycles = b.cycleCount <= 0 ? INT_MAX : b.cycleCount;
        // At least 1 ms: with an interval of 0, an endless burst would stay at the same time and
        // never reach that end.
        const double interval = std::max(1e-3f, b.repeatInterval);
        while (burstFired_[i] < cycles) {
            // Time 1 and interval 0.5 give shots at 1.0, 1.5 and 2.0.
            const double at = b.time + burstFired_[i] * interval;
            // Compared with the end of the span only. The count prevents a second firing, and a
            // burst added after its time has passed is caught up.
            if (at > to || at > d) break;
            // Counted before the probability is tried, so a failed try uses up that repeat instead
            // of being thrown again.
            ++burstFired_[i];
            if (b.probability < 1.0f && rng_.Value() >= b.probability) continue;
            const int lo = std::min(b.minCount, b.maxCount);
            const int hi = std::max(b.minCount, b.maxCount);
            // The + 1 makes hi itself reachable, as the upper end of Range is taken as excluded.
            // The bounds were sorted above, so swapped settings also work.
            const int count = rng_.Range(lo, hi + 1);
            for (int k = 0; k < count; ++k)
                EmitOne();
        }
    }
    const float rate =
        std::max(0.0f, emission.rateOverTime.Evaluate(static_cast<float>(from / d), rng_.Value()));
    // Fractions are carried over. At 10 per second and 0.04 s steps the sum goes 0.4, 0.8, 1.2;
    // the third step emits one and keeps 0.2. Rounding each step alone would never emit.
    emitCarry_ += rate * std::max(0.0, to - from);
    const int n = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= n;
    for (int k = 0; k < n; ++k)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped before any random number is drawn; living ones are
    // not replaced.
    if (particleCount() >= main.maxParticles) return;
    // Within a Step, time_ moves on only after the emission pass, so particles of that pass read
    // their curves at the step's start.
    const float t = CycleFraction();
    Particle p;
    // A number is drawn even for a constant setting, so changing that setting's mode does not
    // shift the draws after it. Reordering these lines would change what a fixed seed produces.
    p.startLifetime = p.remainingLifetime = std::max(1e-4f, main.startLifetime.Evaluate(t, rng_.Value()));
    const float speed = main.startSpeed.Evaluate(t, rng_.Value());
    p.startSize = main.startSize.Evaluate(t, rng_.Value());
    p.rotation = main.startRotation.Evaluate(t, rng_.Value());
    p.startColor = Color32(main.startColor.Evaluate(rng_.Value()));
    // Kept for values evaluated later in life, see SeedFraction.
    p.randomSeed = rng_.NextUInt();
    const detail::ShapeSample s = detail::SampleShape(shape, rng_);
    // World-space particles are converted once at birth and then no longer follow the transform.
    // Its scale spreads the positions but not the speed, since TransformDirection only rotates.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform* tr = GetTransform();
        p.position = tr->TransformPoint(s.position);
        p.velocity = tr->TransformDirection(s.direction) * speed;
    } else {
        p.position = s.position;
        p.velocity = s.direction * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::UpdateParticles(float dt, std::vector<ParticleCollisionEvent>& hits) {
    if (particles_.empty()) return;
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toLocal = local ? GetTransform()->WorldToLocalMatrix() : Matrix4x4(1.0f);
    // World gravity is brought into the simulation space, so particles fall downwards in a tilted
    // system too. Under a scale of 2 this is 4.905 local units, which is again 9.81 in the world.
    const Vector3 down = Apply(toLocal, Vector3(0.0f, -kGravity, 0.0f), 0.0f);
    const float cycle = CycleFraction();
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // The dead are skipped here and erased after the loop, because erasing inside it would
        // invalidate the iteration.
        if (p.remainingLifetime <= 0.0f) continue;
        // Velocity changes before position: from rest, with modifier 1 and dt 0.1, the speed
        // becomes 0.981 and the particle falls 0.0981 in this same step.
        p.velocity += down * (main.gravityModifier.Evaluate(cycle, SeedFraction(p.randomSeed, 1)) * dt);
        const Vector3 from = p.position;
        Vector3 to = from + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        if (collision.enabled) {
            ParticleCollisionEvent hit;
            // Collide must stay on the left of the &&: it also corrects the position and velocity,
            // which has to happen when no messages are wanted.
            if (Collide(p, from, to, hit) && collision.sendCollisionMessages) hits.push_back(hit);
        }
        p.position = to;
    }
    // Also removes particles whose lifetime was used up by a collision.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

// Tests in world space and converts the result back. On a hit it changes `to` and the particle's
// velocity and lifetime; without one it leaves them as they were.
bool ParticleSystem::Collide(Particle& p, const Vector3& from, Vector3& to,
                             ParticleCollisionEvent& hit) const {
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = local ? GetTransform()->LocalToWorldMatrix() : Matrix4x4(1.0f);
    const Vector3 worldFrom = Apply(toWorld, from, 1.0f);
    Vector3 worldTo = Apply(toWorld, to, 1.0f);
    const Vector3 worldVelocity = Apply(toWorld, p.velocity, 0.0f);
    const float radius = 0.5f * GetCurrentSize(p) * collision.radiusScale;

    bool any = false;
    Vector3 normal(0.0f, 1.0f, 0.0f);
    GameObject* other = nullptr;
    if (collision.type == ParticleSystemCollisionType::Planes) {
        for (const ParticleCollisionPlane& plane : collision.planes) {
            Vector3 q = plane.point, n = plane.normal;
            if (Transform* t = plane.transform.Get()) {
                q = t->Position();
                n = t->Up();
                other = t->GetGameObject();
            } else if (plane.transform.Expired()) {
                // A plane whose transform was set but has since been destroyed is skipped instead
                // of falling back to its point and normal.
                continue;
            }
            n = vec3::Normalized(n);
            // Distance of the sphere's near side from the plane: a centre 0.3 above it with radius
            // 0.5 gives -0.2, so the particle is lifted by 0.2.
            const float depth = vec3::Dot(worldTo - q, n) - radius;
            // Everything behind the plane counts as a hit, so a fast particle cannot pass through.
            // The velocity test lets one that is already leaving go.
            if (depth < 0.0f && vec3::Dot(worldVelocity, n) < 0.0f) {
                worldTo -= n * depth;  // back onto the surface
                normal = n;
                any = true;
                break;
            }
            // Cleared so that a missed plane's object is not reported for a later plane given by
            // point and normal.
            other = nullptr;
        }
    } else {
        const ParticleWorldCollider& collider =
            collision.worldCollider ? collision.worldCollider : GlobalCollider();
        ParticleCollisionQuery query{worldFrom, worldTo, radius, collision.collidesWith, collision.maxCollisionShapes};
        if (collision.quality == ParticleSystemCollisionQuality::Low && radius > 0.0f) {
            const Vector3 move = worldTo - worldFrom;
            const float length = vec3::Magnitude(move);
            // A move of 1 with radius 0.25 casts a ray of 1.25. A particle that does not move has
            // no direction to stretch along.
            if (length > 0.0f) query.to = worldTo + move * (radius / length);
            query.radius = 0.0f;
        }
        ParticleCollisionHit h;
        // With neither an own nor a global collider, nothing is ever hit.
        if (collider && collider(query, h)) {
            normal = vec3::Normalized(h.normal);
            // The hit point lies on the surface, so the centre is set one radius away from it.
            worldTo = h.point + normal * radius;
            other = h.collider;
            any = true;
        }
    }
    if (!any) return false;

    const Vector3 along = normal * vec3::Dot(worldVelocity, normal);
    // Velocity (3, -4, 0) on a floor with bounce 0.5 and dampen 0.1: the part along the normal is
    // (0, -4, 0), the bounce gives (3, 2, 0), and damping leaves (2.7, 1.8, 0).
    const Vector3 bounced = (worldVelocity - along - along * collision.bounce) * (1.0f - collision.dampen);
    p.remainingLifetime -= p.startLifetime * collision.lifetimeLoss;
    // The comparison is strict, so the default of 0 kills nothing.
    if (vec3::Magnitude(bounced) < collision.minKillSpeed) p.remainingLifetime = 0.0f;
    const Matrix4x4 back = local ? GetTransform()->WorldToLocalMatrix() : Matrix4x4(1.0f);
    to = Apply(back, worldTo, 1.0f);
    p.velocity = Apply(back, bounced, 0.0f);
    // Back from the centre to the point of contact; still in world space, as are the normal and
    // velocity of the event.
    hit.intersection = worldTo - normal * radius;
    hit.normal = normal;
    hit.velocity = worldVelocity;
    hit.collider = other;
    return true;
}

// ---- lifecycle ---------------------------------------------------------------------------------

void ParticleSystem::OnEnable() {
    ParticleSystemManager::Install().Add(this);
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Find may return null, and then there is no list to leave.
    if (auto* m = ParticleSystemManager::Find()) m->Remove(this);
    // Being disabled is not a natural end, so neither the event nor the stop action may follow;
    // with Destroy set, merely disabling the object would otherwise destroy it.
    quiet_ = true;
    StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
    quiet_ = false;
}

void ParticleSystem::OnDestroy() {
    if (auto* m = ParticleSystemManager::Find()) m->Remove(this);
}

}  // namespace engine

namespace engine {

// Each module is a nested record; a field is compared with a default-made module.
void MainModule::Serialize(Archive& ar) {
    // Takes the defaults from the header's initialisers, so changing one there also changes the
    // value compared here.
    static const MainModule d;
    ar.Field("_duration", duration, d.duration);
    ar.Field("_loop", loop, d.loop);
    ar.Field("_startDelay", startDelay);
    ar.Field("_startLifetime", startLifetime);
    ar.Field("_startSpeed", startSpeed);
    ar.Field("_startSize", startSize);
    ar.Field("_startRotation", startRotation);
    ar.Field("_startColor", startColor);
    ar.Field("_gravityModifier", gravityModifier);
    ar.Field("_simulationSpace", simulationSpace, d.simulationSpace);
    ar.Field("_simulationSpeed", simulationSpeed, d.simulationSpeed);
    ar.Field("_useUnscaledTime", useUnscaledTime, d.useUnscaledTime);
    ar.Field("_playOnAwake", playOnAwake, d.playOnAwake);
    ar.Field("_maxParticles", maxParticles, d.maxParticles);
    ar.Field("_stopAction", stopAction, d.stopAction);
}

void ParticleSystemBurst::Serialize(Archive& ar) {
    static const ParticleSystemBurst d;
    ar.Field("_time", time, d.time);
    ar.Field("_minCount", minCount, d.minCount);
    ar.Field("_maxCount", maxCount, d.maxCount);
    ar.Field("_cycleCount", cycleCount, d.cycleCount);
    ar.Field("_repeatInterval", repeatInterval, d.repeatInterval);
    ar.Field("_probability", probability, d.probability);
}

void EmissionModule::Serialize(Archive& ar) {
    ar.Field("_enabled", enabled, true);
    ar.Field("_rateOverTime", rateOverTime);
    ar.Field("_bursts", bursts);
}

void ShapeModule::Serialize(Archive& ar) {
    static const ShapeModule d;
    ar.Field("_enabled", enabled, d.enabled);
    ar.Field("_shapeType", shapeType, d.shapeType);
    ar.Field("_radius", radius, d.radius);
    ar.Field("_radiusThickness", radiusThickness, d.radiusThickness);
    ar.Field("_angle", angle, d.angle);
    ar.Field("_position", position, d.position);
    ar.Field("_rotation", rotation, d.rotation);
    ar.Field("_scale", scale, d.scale);
    ar.Field("_randomDirectionAmount", randomDirectionAmount, d.randomDirectionAmount);
}

void ParticleCollisionPlane::Serialize(Archive& ar) {
    ar.Field("_transform", transform);
    ar.Field("_point", point, Vector3(0.0f));
    ar.Field("_normal", normal, Vector3(0.0f, 1.0f, 0.0f));
}

// The worldCollider is a function and is not stored, so it has to be installed again after
// loading.
void CollisionModule::Serialize(Archive& ar) {
    static const CollisionModule d;
    ar.Field("_enabled", enabled, d.enabled);
    ar.Field("_type", type, d.type);
    ar.Field("_quality", quality, d.quality);
    ar.Field("_planes", planes);
    ar.Field("_dampen", dampen, d.dampen);
    ar.Field("_bounce", bounce, d.bounce);
    ar.Field("_lifetimeLoss", lifetimeLoss, d.lifetimeLoss);
    ar.Field("_minKillSpeed", minKillSpeed, d.minKillSpeed);
    ar.Field("_radiusScale", radiusScale, d.radiusScale);
    ar.Field("_maxCollisionShapes", maxCollisionShapes, d.maxCollisionShapes);
    ar.Field("_collidesWith", collidesWith, d.collidesWith);
    ar.Field("_sendCollisionMessages", sendCollisionMessages, d.sendCollisionMessages);
}

// These defaults are spelled out and must be kept equal to the header's initialisers.
void ColorOverLifetimeModule::Serialize(Archive& ar) {
    ar.Field("_enabled", enabled, false);
    ar.Field("_start", start, Color::white);
    ar.Field("_end", end, Color::white);
}

void SizeOverLifetimeModule::Serialize(Archive& ar) {
    ar.Field("_enabled", enabled, false);
    ar.Field("_size", size);
}

void ParticleRenderSettings::Serialize(Archive& ar) {
    ar.Field("_enabled", enabled, true);
    ar.Field("_renderMode", renderMode, ParticleRenderMode::Billboard);
    ar.Field("_tint", tint, Color::white);
    ar.Field("_sortingOrder", sortingOrder, 0);
}

// Stores settings only. Particles, clock and play state are left out, so a loaded system does not
// continue a run.
void ParticleSystem::Serialize(Archive& ar) {
    ar.Field("_main", main);
    ar.Field("_emission", emission);
    ar.Field("_shape", shape);
    ar.Field("_collision", collision);
    ar.Field("_colorOverLifetime", colorOverLifetime);
    ar.Field("_sizeOverLifetime", sizeOverLifetime);
    ar.Field("_render", render);
    ar.Field("_randomSeed", randomSeed, std::uint32_t{0});
    ar.Field("_useAutoRandomSeed", useAutoRandomSeed, true);
}

}  // namespace engine

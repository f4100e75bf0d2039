/*
 * Runs particle systems under an Application that steps 1/16 s per frame and checks counts,
 * lifetimes, motion, collisions and stopping. The particle tests build the Application before any
 * system, take a system that is already playing from a shared helper, and change its modules
 * before the first step. Those changes still count because the burst is only emitted in that step.
 * A particle neither ages nor moves in the frame that emits it, so the expected ages are one frame
 * shorter than the frames run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

using engine::Application;
using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using engine::Vector3;

namespace {
// 1/16 has an exact binary form, so whole numbers of frames add up without rounding: 8 frames are
// exactly 0.5 s and 16 exactly 1 s. Counts checked on the very frame where a lifetime or cycle
// ends depend on that.
engine::ApplicationConfig Sixteenths() {
    engine::ApplicationConfig c;
    c.frameStep = 1.0 / 16.0;
    return c;
}

// A system made on an inactive object so it is configured before it first plays; a burst of
// `count` at time 0, no steady emission, no random seed.
ParticleSystem* MakeBurst(int count, float lifetime, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create("burst", parent ? parent->GetTransform() : nullptr);
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = lifetime;
    ps->main.startSpeed = 2.0f;
    ps->main.startSize = 0.2f;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {engine::ParticleSystemBurst(0.0f, count)};
    ps->useAutoRandomSeed = false;
    // Systems from this helper share the seed, so equally configured ones give equal particles
    // unless a test changes it.
    ps->randomSeed = 7;
    go->SetActive(true);  // plays on awake
    return ps;
}

// Copies the live particles out. The resize trims the buffer to the live count, so callers may
// index or loop over it without meeting unused entries.
std::vector<Particle> Read(const ParticleSystem* ps) {
    std::vector<Particle> out;
    ps->GetParticles(out);
    out.resize(static_cast<std::size_t>(ps->particleCount()));
    return out;
}
}  // namespace

TEST(ParticleSystem, BurstOfNGivesNParticlesThatExpireAfterTheirLifetime) {
    int stops = 0;
    Application app(Sixteenths());
    ParticleSystem* ps = MakeBurst(12, 0.5f);
    ps->OnParticleSystemStopped.Subscribe([&](ParticleSystem*) { ++stops; });
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    app.Step();
    EXPECT_EQ(ps->particleCount(), 12);
    for (const Particle& p : Read(ps)) {
        EXPECT_FLOAT_EQ(p.startLifetime, 0.5f);
        EXPECT_FLOAT_EQ(p.remainingLifetime, 0.5f);
    }
    // After seven more frames 0.5 - 7/16 = 1/16 s is left, so all are still alive; the next frame
    // brings that to zero and removes them together.
    app.RunFrames(7);
    EXPECT_EQ(ps->particleCount(), 12);
    app.Step();  // half a second after the burst
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // the one-second cycle is not over
    // Seventeen frames have then run against a cycle of sixteen. With no loop and no particles
    // left, the system stops by itself.
    app.RunFrames(8);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(stops, 1);
}

TEST(ParticleSystem, MaxParticlesCapsEmission) {
    Application app(Sixteenths());
    ParticleSystem* ps = MakeBurst(50, 1.0f);
    // Set before the burst is emitted, so the burst is cut to 20 of its 50 particles rather than
    // dropped.
    ps->main.maxParticles = 20;
    app.Step();
    EXPECT_EQ(ps->particleCount(), 20);
}

namespace {
// Rewrites the live particles of a system in the late pass, as a voxel break effect does.
class LateWriter : public engine::MonoBehaviour {
public:
    ParticleSystem* system = nullptr;
    std::vector<Particle> buffer;
    int writes = 0;
    void LateUpdate() override {
        // Waits for the burst, then writes a single time. A second write would put the particles
        // back and hide the flight that the test measures in the next frame.
        if (writes > 0 || system->particleCount() == 0) return;
        const int n = system->GetParticles(buffer);
        for (int i = 0; i < n; ++i) {
            buffer[i].position = Vector3(static_cast<float>(i), 5.0f, 0.0f);
            // The index goes into both x and green, so a swapped or lost particle shows up:
            // particle 3 gets x = 3 and green 23.
            buffer[i].startColor = engine::Color32(10, static_cast<std::uint8_t>(20 + i), 30, 255);
        }
        system->SetParticles(buffer, n);
        ++writes;
    }
};
}  // namespace

TEST(ParticleSystem, ParticlesWrittenInTheLatePassReadBackTheSame) {
    Application app(Sixteenths());
    ParticleSystem* ps = MakeBurst(6, 2.0f);
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    auto* writer = GameObject::Create("writer")->AddComponent<LateWriter>();
    writer->system = ps;
    app.Step();  // the burst is simulated before the late pass, which rewrites it
    ASSERT_EQ(writer->writes, 1);
    std::vector<Particle> now = Read(ps);
    ASSERT_EQ(now.size(), 6u);
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].position, Vector3(static_cast<float>(i), 5.0f, 0.0f));
        EXPECT_EQ(now[i].startColor, engine::Color32(10, static_cast<std::uint8_t>(20 + i), 30, 255));
        EXPECT_FLOAT_EQ(now[i].remainingLifetime, 2.0f);
    }
    app.Step();  // they fly on from where they were put
    std::vector<Particle> later = Read(ps);
    for (std::size_t i = 0; i < later.size(); ++i) {
        // One frame of straight flight with no gravity set: at speed 2 a particle moves 2/16 =
        // 0.125 along its velocity.
        EXPECT_EQ(later[i].position, now[i].position + now[i].velocity / 16.0f);
        EXPECT_EQ(later[i].startColor, now[i].startColor);
    }
}

TEST(ParticleSystem, SameSeedSameParticles) {
    Application app(Sixteenths());
    ParticleSystem* a = MakeBurst(8, 1.0f);
    ParticleSystem* b = MakeBurst(8, 1.0f);
    ParticleSystem* c = MakeBurst(8, 1.0f);
    // All three get the same shape and lifetime range, which leaves the seed as the sole
    // difference between c and the others.
    for (ParticleSystem* ps : {a, b, c}) {
        ps->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
        ps->main.startLifetime = engine::MinMaxCurve(0.5f, 1.5f);
    }
    c->randomSeed = 8;
    app.Step();
    const auto pa = Read(a), pb = Read(b), pc = Read(c);
    bool differs = false;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].velocity, pb[i].velocity);
        EXPECT_EQ(pa[i].startLifetime, pb[i].startLifetime);
        EXPECT_GE(pa[i].startLifetime, 0.5f);
        EXPECT_LE(pa[i].startLifetime, 1.5f);
        EXPECT_NEAR(glm::length(pa[i].velocity), 2.0f, 1e-4f);
        differs |= pa[i].velocity != pc[i].velocity;
    }
    EXPECT_TRUE(differs);
}

TEST(ParticleSystem, StopModesPauseAndChildren) {
    Application app(Sixteenths());
    ParticleSystem* parent = MakeBurst(4, 1.0f);
    ParticleSystem* child = MakeBurst(3, 1.0f, parent->GetGameObject());
    // With looping on, the end of the one-second cycle stops neither system, so the later stop has
    // to come from Stop.
    parent->main.loop = child->main.loop = true;
    app.Step();
    ASSERT_EQ(parent->particleCount(), 4);
    ASSERT_EQ(child->particleCount(), 3);

    parent->Pause();
    const Vector3 frozen = Read(child)[0].position;
    app.RunFrames(3);
    EXPECT_TRUE(child->isPaused());
    EXPECT_EQ(Read(child)[0].position, frozen);
    // Resumes from the pause without starting over: the child still has 3 particles further down,
    // not a second burst.
    parent->Play();
    app.Step();
    EXPECT_NE(Read(child)[0].position, frozen);

    // Stop emitting: the live particles finish their lives, then the systems stop.
    parent->Stop();
    // Emitting and playing are separate states: after Stop the system goes on playing as long as
    // it has live particles.
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(parent->isPlaying());
    // The particles had aged one frame after the pause, so this makes 5/16 s of their one second.
    // The twelve frames after it bring them to 17/16 s, past the end.
    app.RunFrames(4);
    EXPECT_EQ(child->particleCount(), 3);
    app.RunFrames(12);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isStopped());

    parent->Play(/*withChildren=*/false);
    app.Step();
    EXPECT_EQ(parent->particleCount(), 4);
    EXPECT_TRUE(child->isStopped());
    parent->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->isStopped());
}

TEST(ParticleSystem, RateOverTimeAndLoopingBursts) {
    Application app(Sixteenths());
    // A lifetime of 10 s outlasts the one-second run, so nothing dies and the live count equals
    // the total emitted.
    ParticleSystem* ps = MakeBurst(5, 10.0f);
    ps->main.loop = true;
    ps->main.duration = 0.5f;
    ps->emission.rateOverTime = 32.0f;  // two per frame
    app.RunFrames(15);                  // 15/16 s: two cycles, each with its burst
    EXPECT_EQ(ps->particleCount(), 2 * 5 + 30);
    app.Step();  // the third cycle starts the moment the second ends
    // Frame 16 reaches 1.0 s, where the second half-second cycle ends, and the third burst falls
    // into that same frame: 15 + 32 = 47.
    EXPECT_EQ(ps->particleCount(), 3 * 5 + 32);
}

TEST(ParticleSystem, FallsOntoTheGroundPlaneAndReportsTheHit) {
    // Declared before the Application and so destroyed after it, which keeps the handler's
    // reference valid as long as the system can report.
    std::vector<engine::ParticleCollisionEvent> hits;
    Application app(Sixteenths());
    ParticleSystem* ps = MakeBurst(1, 10.0f);
    ps->GetTransform()->SetPosition({0, 1, 0});
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 1.0f;
    ps->collision.enabled = true;
    ps->collision.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0));
    ps->collision.bounce = 0.0f;
    ps->collision.sendCollisionMessages = true;
    ps->OnParticleCollision.Subscribe(
        [&](ParticleSystem*, const engine::ParticleCollisionEvent& e) { hits.push_back(e); });
    app.RunFrames(32);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle p = Read(ps)[0];
    EXPECT_NEAR(p.position.y, 0.1f, 1e-4f);  // resting on the plane by its radius
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits.front().intersection.y, 0.0f, 1e-4f);
    // A bounce of 0 leaves no downward speed after the hit, so a negative value shows that the
    // event carries the velocity on arrival.
    EXPECT_LT(hits.front().velocity.y, 0.0f);

    // A kill speed above the impact speed ends the particle at its first hit.
    ParticleSystem* fragile = MakeBurst(3, 10.0f);
    fragile->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    fragile->main.gravityModifier = 1.0f;
    fragile->main.startSpeed = 0.0f;
    fragile->GetTransform()->SetPosition({0, 0.5f, 0});
    fragile->collision.enabled = true;
    GameObject* ground = GameObject::Create("ground");
    fragile->collision.planes = {{engine::Ref<engine::Transform>(ground->GetTransform())}};
    fragile->collision.minKillSpeed = 100.0f;
    app.RunFrames(20);
    EXPECT_EQ(fragile->particleCount(), 0);
}

// World collisions ask the hook; either quality leaves a particle dropped onto the floor resting
// its radius above it. The high one sweeps the particle's sphere, the low one asks for a ray that
// reaches a radius past the step.
TEST(ParticleSystem, WorldCollisionGoesThroughTheHookAtEitherQuality) {
    for (auto quality : {engine::ParticleSystemCollisionQuality::High, engine::ParticleSystemCollisionQuality::Low}) {
        SCOPED_TRACE(static_cast<int>(quality));
        int queries = 0;
        Application app(Sixteenths());
        ParticleSystem* ps = MakeBurst(2, 10.0f);
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->main.gravityModifier = 1.0f;
        ps->main.startSpeed = 0.0f;
        ps->collision.enabled = true;
        ps->collision.type = engine::ParticleSystemCollisionType::World;
        ps->collision.maxCollisionShapes = 2;
        ps->collision.bounce = 0.0f;
        ps->collision.quality = quality;
        float radius = -1.0f;
        bool stretched = true;
        ps->collision.worldCollider = [&](const engine::ParticleCollisionQuery& q, engine::ParticleCollisionHit& hit) {
            ++queries;
            EXPECT_EQ(q.maxCollisionShapes, 2);
            radius = q.radius;
            // A ray ends a radius (half the particle's size, 0.1) past where the particle goes.
            if (q.radius == 0.0f) stretched = stretched && q.from.y - q.to.y > 0.1f - 1e-5f;
            // The floor at y = -1: a sphere touches it when its lowest point gets there, a ray
            // when its end does.
            if (q.to.y - q.radius > -1.0f) return false;
            // With radius 0.1, a sphere ending at y = -0.93 reaches -1.03 and hits, while one
            // ending at -0.85 reaches -0.95 and misses. The hit point lies on the floor in line
            // with the end.
            hit.point = Vector3(q.to.x, -1.0f, q.to.z);
            hit.normal = Vector3(0, 1, 0);
            return true;
        };
        app.RunFrames(32);
        EXPECT_GT(queries, 0);
        if (quality == engine::ParticleSystemCollisionQuality::Low) {
            EXPECT_EQ(radius, 0.0f);
            EXPECT_TRUE(stretched);
        } else {
            EXPECT_NEAR(radius, 0.1f, 1e-5f);
        }
        // This is -1 + 0.1: the ray's extra length makes up for its missing radius, so both
        // qualities rest at the same height.
        for (const Particle& p : Read(ps)) EXPECT_NEAR(p.position.y, -0.9f, 1e-4f);
    }
}

TEST(ParticleSystem, SimulationSpaceAndShapeRotation) {
    Application app(Sixteenths());
    ParticleSystem* local = MakeBurst(1, 10.0f);
    ParticleSystem* world = MakeBurst(1, 10.0f);
    for (ParticleSystem* ps : {local, world}) {
        // Angle and radius of zero shrink the cone to one line from the origin, which makes the
        // start position and direction certain whatever the seed.
        ps->shape.angle = 0.0f;
        ps->shape.radius = 0.0f;
        ps->shape.rotation = Vector3(0, 90, 0);  // the cone turns from +Z to +X
    }
    world->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    app.Step();
    EXPECT_NEAR(Read(world)[0].velocity.x, 2.0f, 1e-5f);
    EXPECT_NEAR(Read(local)[0].velocity.x, 2.0f, 1e-5f);
    // Moving the systems carries the local particles along, not the world ones.
    for (ParticleSystem* ps : {local, world})
        ps->GetTransform()->SetPosition({0, 10, 0});
    // Particles are read in their own simulation space; the matrix takes them to world space, and
    // w = 1 lets its translation count. No frame runs after the move, so the local particle gives
    // 0 + 10 = 10.
    auto worldY = [](const ParticleSystem* ps) {
        return Vector3(ps->SimulationToWorld() * engine::Vector4(Read(ps)[0].position, 1.0f)).y;
    };
    EXPECT_FLOAT_EQ(worldY(local), 10.0f);
    EXPECT_FLOAT_EQ(worldY(world), 0.0f);
}

TEST(ParticleSystem, RealTimeSystemsGoOnAtTimeScaleZero) {
    Application app(Sixteenths());
    ParticleSystem* scaled = MakeBurst(1, 10.0f);
    ParticleSystem* real = MakeBurst(1, 10.0f);
    real->main.useUnscaledTime = true;
    // Set before the first step, so the scaled system never gets as far as its burst at time 0.
    engine::Time::SetTimeScale(0.0f);
    app.RunFrames(4);
    EXPECT_EQ(scaled->particleCount(), 0);
    ASSERT_EQ(real->particleCount(), 1);
    // Four frames ran and the first only emitted, so the age is three frames: 10 - 0.1875 =
    // 9.8125.
    EXPECT_FLOAT_EQ(Read(real)[0].remainingLifetime, 10.0f - 3.0f / 16.0f);
}

TEST(ParticleSystem, SimulateFastForwardsAndDisablingClears) {
    Application app(Sixteenths());
    ParticleSystem* ps = MakeBurst(5, 1.0f);
    ps->Simulate(0.5f);
    EXPECT_TRUE(ps->isPaused());
    ASSERT_EQ(ps->particleCount(), 5);
    // The expected value fits sub-steps of 1/60 s of which the first emits without ageing: 29 of
    // 30 count, and 1 - 29/60 = 0.5167.
    EXPECT_NEAR(Read(ps)[0].remainingLifetime, 0.5f + 1.0f / 60.0f, 1e-4f);
    app.RunFrames(3);
    EXPECT_EQ(ps->particleCount(), 5);  // paused
    ps->GetGameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->GetGameObject()->SetActive(true);  // plays on awake again
    app.Step();
    EXPECT_EQ(ps->particleCount(), 5);
    // Switching off and on again must not leave a second entry in the manager.
    EXPECT_EQ(engine::ParticleSystemManager::Find()->Count(), 1u);
}

TEST(ParticleSystem, ShapesPlaceAndAimParticles) {
    Application app(Sixteenths());
    struct Case {
        engine::ParticleSystemShapeType type;
        float thickness;
    };
    for (const Case& c :
         {Case{engine::ParticleSystemShapeType::Sphere, 0.0f},
          Case{engine::ParticleSystemShapeType::Hemisphere, 1.0f},
          Case{engine::ParticleSystemShapeType::Cone, 1.0f}, Case{engine::ParticleSystemShapeType::Box, 1.0f},
          Case{engine::ParticleSystemShapeType::Circle, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ParticleSystem* ps = MakeBurst(40, 10.0f);
        ps->shape.shapeType = c.type;
        ps->shape.radius = 2.0f;
        ps->shape.radiusThickness = c.thickness;
        ps->shape.angle = 30.0f;
        ps->shape.scale = Vector3(2.0f, 4.0f, 6.0f);  // only the box reads it here as its size
        if (c.type != engine::ParticleSystemShapeType::Box) ps->shape.scale = Vector3(1.0f);
        // One step only, so the particles are still where the shape put them.
        app.Step();
        for (const Particle& p : Read(ps)) {
            const Vector3 dir = p.velocity / 2.0f;
            switch (c.type) {
                case engine::ParticleSystemShapeType::Sphere:
                    EXPECT_NEAR(glm::length(p.position), 2.0f, 1e-4f);           // surface only
                    EXPECT_NEAR(glm::dot(dir, p.position / 2.0f), 1.0f, 1e-4f);  // outwards
                    break;
                case engine::ParticleSystemShapeType::Hemisphere:
                    EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
                    EXPECT_GE(dir.z, 0.0f);
                    break;
                case engine::ParticleSystemShapeType::Cone:
                    EXPECT_NEAR(p.position.z, 0.0f, 1e-5f);
                    // The cone's axis is +Z; within 30 degrees of it, z is at least cos 30 =
                    // 0.866.
                    EXPECT_GE(dir.z, std::cos(glm::radians(30.0f)) - 1e-4f);
                    break;
                case engine::ParticleSystemShapeType::Box:
                    // Scale is the full size, so the limits are half of 2, 4 and 6.
                    EXPECT_LE(std::abs(p.position.x), 1.0f);
                    EXPECT_LE(std::abs(p.position.y), 2.0f);
                    EXPECT_LE(std::abs(p.position.z), 3.0f);
                    EXPECT_NEAR(dir.z, 1.0f, 1e-5f);
                    break;
                case engine::ParticleSystemShapeType::Circle:
                    EXPECT_NEAR(glm::length(p.position), 2.0f, 1e-4f);
                    EXPECT_NEAR(p.position.z, 0.0f, 1e-5f);
                    break;
            }
        }
    }
}

TEST(MinMaxCurve, ModesEvaluate) {
    EXPECT_FLOAT_EQ(engine::MinMaxCurve(3.0f).Evaluate(0.7f, 0.1f), 3.0f);
    // The second argument picks between the bounds: 2 + 0.25 * (4 - 2) = 2.5.
    EXPECT_FLOAT_EQ(engine::MinMaxCurve(2.0f, 4.0f).Evaluate(0.0f, 0.25f), 2.5f);
    engine::MinMaxCurve curve(2.0f, engine::AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    engine::MinMaxCurve two(1.0f, engine::AnimationCurve::Constant(0, 1, 0),
                            engine::AnimationCurve::Constant(0, 1, 10));
    // Both curves are flat, at 0 and 10, so only the second argument matters: halfway is 5.
    EXPECT_FLOAT_EQ(two.Evaluate(0.3f, 0.5f), 5.0f);
    curve.constantMin = -1.0f;  // kept for callers that store a range next to the curve
    EXPECT_FLOAT_EQ(curve.constantMin, -1.0f);
    EXPECT_EQ(engine::MinMaxGradient(engine::Color::black, engine::Color::white).Evaluate(0.5f).r, 0.5f);
}

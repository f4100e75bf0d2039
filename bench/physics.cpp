// The physics layer against plain Bullet on the standard fight scene: two fighters of 15 jointed
// boxes pushed into each other on a ground box while V loose cubes rain on them (V = 0, 500,
// 2000). Each side is built from the same numbers: once through the components (game objects
// with rigid bodies, box colliders and configurable joints, the hips pushed in a fixed-step
// hook, all stepped by the frame loop) and once as a Bullet world built directly, flat. A third
// side is the component scene with a contact listener on every fighter part and every cube. The
// sides take turns run after run; the table gives each side's steps per second (the median of
// its runs), its time over Bullet's and a checksum of the final positions.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace {

// ---------------------------------------------------------------- the scene's numbers

constexpr float kDt = 1.0f / 50.0f;
constexpr float kGravity = -9.81f;
constexpr float kFriction = 1.0f;
constexpr float kRestitution = 0.0f;
constexpr float kDamping = 0.1f;  // Bullet's linear and angular damping
constexpr float kMargin = 0.04f;
constexpr int kSolverIterations = 10;
constexpr float kLimitDegrees = 45.0f;
constexpr float kSpringStiffness = 30.0f;
constexpr float kSpringDamping = 0.05f;
constexpr float kAngularLimitErp = 0.5f;
constexpr float kPushSpeed = 3.0f;
constexpr float kCubeSize = 0.1f;
constexpr float kCubeMass = 0.2f;
constexpr float kCubeJitter = 0.02f;  // below half the gap between neighbours at V = 2000
// Bullet's defaults, which the engine does not use by itself.
constexpr float kSleepLinear = 0.8f;
constexpr float kSleepAngular = 1.0f;
// The components cap spin at 7 rad/s unless told otherwise; Bullet has no cap, so lift it (the
// clamp still runs).
constexpr float kNoSpinCap = 1e6f;

struct PartSpec {
    const char* name;
    glm::vec3 size;
    glm::vec3 center;  // standing, facing +x, feet on the ground at the origin
    float mass;
    int parent;        // the part the joint links it to; -1 for the hips
    glm::vec3 anchor;  // the joint's point, same frame as center
};

// 15 boxes, 38 kg. Every side is at least 0.1 m, so the 0.04 margin leaves each box a core.
std::vector<PartSpec> FighterParts() {
    std::vector<PartSpec> p;
    p.push_back({"Hips", {0.2f, 0.16f, 0.32f}, {0, 1.02f, 0}, 5, -1, {}});
    p.push_back({"Body", {0.22f, 0.44f, 0.36f}, {0, 1.32f, 0}, 5, 0, {0, 1.10f, 0}});
    p.push_back({"Head", {0.2f, 0.22f, 0.2f}, {0, 1.67f, 0}, 3, 1, {0, 1.55f, 0}});
    for (float side : {-1.0f, 1.0f}) {
        const float z = 0.26f * side;
        const int upper = static_cast<int>(p.size());
        p.push_back({"UpperArm", {0.12f, 0.3f, 0.12f}, {0, 1.35f, z}, 2, 1, {0, 1.5f, z}});
        p.push_back({"LowerArm", {0.1f, 0.28f, 0.1f}, {0, 1.06f, z}, 1.5f, upper, {0, 1.2f, z}});
        p.push_back({"Hand", {0.1f, 0.12f, 0.1f}, {0, 0.86f, z}, 1, upper + 1, {0, 0.92f, z}});
    }
    for (float side : {-1.0f, 1.0f}) {
        const float z = 0.1f * side;
        const int upper = static_cast<int>(p.size());
        p.push_back({"UpperLeg", {0.14f, 0.42f, 0.14f}, {0, 0.73f, z}, 4, 0, {0, 0.94f, z}});
        p.push_back({"LowerLeg", {0.12f, 0.42f, 0.12f}, {0, 0.31f, z}, 3, upper, {0, 0.52f, z}});
        p.push_back({"Foot", {0.24f, 0.1f, 0.12f}, {0.04f, 0.05f, z}, 1, upper + 1, {0, 0.1f, z}});
    }
    return p;
}

// Fighter 0 stands at x = -1 facing +x, fighter 1 at x = +1 turned half round to face it.
glm::vec3 Place(int fighter, const glm::vec3& local) {
    const float s = fighter == 0 ? 1.0f : -1.0f;
    return {(fighter == 0 ? -1.0f : 1.0f) + s * local.x, local.y, s * local.z};
}

// A jittered lattice filling the 2 x 2 x 2 m block above the fighters, bottom layer first.
std::vector<glm::vec3> CubePositions(int count) {
    int n = 1;
    while (n * n * n < count)
        ++n;
    const float spacing = 2.0f / static_cast<float>(n);
    std::uint32_t seed = 12345;
    auto jitter = [&] {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / 16777216.0f * 2.0f - 1.0f) * kCubeJitter;
    };
    std::vector<glm::vec3> out;
    for (int i = 0; i < count; ++i) {
        const int ix = i % n, iz = (i / n) % n, iy = i / (n * n);
        glm::vec3 p(-1.0f + (static_cast<float>(ix) + 0.5f) * spacing,
                    2.2f + (static_cast<float>(iy) + 0.5f) * spacing,
                    -1.0f + (static_cast<float>(iz) + 0.5f) * spacing);
        p += glm::vec3(jitter(), jitter(), jitter());
        out.push_back(p);
    }
    return out;
}

// The hips' new velocity: horizontal, towards the other hips, the vertical part kept.
glm::vec3 PushVelocity(const glm::vec3& self, const glm::vec3& other, const glm::vec3& velocity) {
    glm::vec3 d = other - self;
    d.y = 0;
    const float length = glm::length(d);
    if (!(length > 0)) return velocity;
    d *= kPushSpeed / length;
    return {d.x, velocity.y, d.z};
}

// Sum over bodies of (i+1)(x+3y+7z), fighters' parts first, then the cubes.
struct Checksum {
    double sum = 0;
    int index = 0;
    void Add(const glm::vec3& p) {
        sum += static_cast<double>(++index) * (static_cast<double>(p.x) + 3.0 * p.y + 7.0 * p.z);
    }
};

// Time inside Bullet's own step (from its pre-tick to its post-tick callback), so that each
// side's cost around Bullet can be told apart from Bullet's, which differs a little between
// the sides once their runs part ways.
struct BulletClock {
    std::chrono::steady_clock::time_point start;
    double seconds = 0;

    void Attach(btDynamicsWorld& world) {
        world.setInternalTickCallback(&Begin, this, true);
        world.setInternalTickCallback(&End, this, false);
    }
    static void Begin(btDynamicsWorld* world, btScalar) {
        static_cast<BulletClock*>(world->getWorldUserInfo())->start = std::chrono::steady_clock::now();
    }
    static void End(btDynamicsWorld* world, btScalar) {
        auto* clock = static_cast<BulletClock*>(world->getWorldUserInfo());
        clock->seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - clock->start).count();
    }
};

// ---------------------------------------------------------------- through the components

// Pushes its body towards the other fighter's hips before every physics step.
class HipsPush : public engine::MonoBehaviour {
public:
    engine::Rigidbody* self = nullptr;
    engine::Rigidbody* other = nullptr;
    void FixedUpdate() override {
        self->SetVelocity(PushVelocity(self->Position(), other->Position(), self->Velocity()));
    }
};

// Hears every contact of its object, as the fight's parts, weapons and props will.
class ContactListener : public engine::MonoBehaviour {
public:
    std::int64_t points = 0;
    void OnCollisionEnter(const engine::Collision& c) override { points += c.ContactCount(); }
    void OnCollisionStay(const engine::Collision& c) override { points += c.ContactCount(); }
};

struct ComponentScene {
    engine::Application app{engine::ApplicationConfig{false, kDt, true}};
    std::vector<engine::Rigidbody*> bodies;  // checksum order
    std::vector<ContactListener*> listeners;
    BulletClock bullet;

    ComponentScene(int cubes, bool listening) {
        engine::physics::Install(app);
        engine::Time::SetFixedDeltaTime(kDt);
        engine::Physics::SetGravity({0, kGravity, 0});
        engine::Physics::SetDefaultSolverIterations(kSolverIterations);
        engine::Physics::SetJointAngularLimitErp(kAngularLimitErp);
        engine::Physics::SetSleepThresholds(kSleepLinear, kSleepAngular);
        engine::Physics::SetDefaultBoxMargin(kMargin);

        auto* ground = engine::GameObject::Create("Ground");
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        auto* groundBox = ground->AddComponent<engine::BoxCollider>();
        groundBox->SetSize({20, 1, 20});
        groundBox->SetMaterial(kFriction, kRestitution);

        std::array<engine::Rigidbody*, 2> hips{};
        for (int f = 0; f < 2; ++f)
            hips[f] = BuildFighter(f, listening);
        for (int f = 0; f < 2; ++f) {
            auto* push = hips[f]->GetGameObject()->AddComponent<HipsPush>();
            push->self = hips[f];
            push->other = hips[1 - f];
        }
        for (const glm::vec3& p : CubePositions(cubes)) {
            auto* g = engine::GameObject::Create("Cube");
            g->GetTransform()->SetPosition(p);
            AddBox(g, glm::vec3(kCubeSize), kCubeMass, listening);
        }
        Step();  // bodies, joints and pairs are made by the first step: building, not timed
        bullet.Attach(engine::PhysicsSystem::Get().World().Bullet());
    }

    engine::Rigidbody* AddBox(engine::GameObject* g, const glm::vec3& size, float mass, bool listening) {
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetMaterial(kFriction, kRestitution);
        auto* rb = g->AddComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        rb->SetDrag(DragFor(kDamping));
        rb->SetAngularDrag(DragFor(kDamping));
        rb->SetMaxAngularVelocity(kNoSpinCap);
        if (listening) listeners.push_back(g->AddComponent<ContactListener>());
        bodies.push_back(rb);
        return rb;
    }

    // Parts nest under the part they hang from, as in a rig; the root stays at the origin.
    engine::Rigidbody* BuildFighter(int fighter, bool listening) {
        std::vector<PartSpec> parts = FighterParts();
        std::vector<engine::GameObject*> made;
        auto* root = engine::GameObject::Create("Fighter");
        for (const PartSpec& p : parts) {
            engine::Transform* parent = p.parent < 0 ? root->GetTransform() : made[p.parent]->GetTransform();
            auto* g = engine::GameObject::Create(p.name, parent);
            const glm::vec3 center = Place(fighter, p.center);
            g->GetTransform()->SetPosition(center);
            AddBox(g, p.size, p.mass, listening);
            if (p.parent >= 0) {
                auto* j = g->AddComponent<engine::ConfigurableJoint>();
                j->SetConnectedBody(made[p.parent]->GetComponent<engine::Rigidbody>());
                j->SetAnchor(Place(fighter, p.anchor) - center);
                j->SetXMotion(engine::ConfigurableJointMotion::Locked);
                j->SetYMotion(engine::ConfigurableJointMotion::Locked);
                j->SetZMotion(engine::ConfigurableJointMotion::Locked);
                j->SetAngularXMotion(engine::ConfigurableJointMotion::Limited);
                j->SetAngularYMotion(engine::ConfigurableJointMotion::Limited);
                j->SetAngularZMotion(engine::ConfigurableJointMotion::Limited);
                j->SetLowAngularXLimit({-kLimitDegrees});
                j->SetHighAngularXLimit({kLimitDegrees});
                j->SetAngularYLimit({kLimitDegrees});
                j->SetAngularZLimit({kLimitDegrees});
                j->SetAngularXDrive({kSpringStiffness, kSpringDamping});
                j->SetAngularYZDrive({kSpringStiffness, kSpringDamping});
            }
            made.push_back(g);
        }
        return made[0]->GetComponent<engine::Rigidbody>();
    }

    // The components take drag as a decay rate and give Bullet a damping of 1 - e^-drag.
    static float DragFor(float damping) {
        return static_cast<float>(-std::log(1.0 - static_cast<double>(damping)));
    }

    void Step() { app.Step(); }
    std::uint64_t StepCount() { return engine::PhysicsSystem::Get().World().StepCount(); }

    double Sum() const {
        Checksum c;
        for (const engine::Rigidbody* rb : bodies)
            c.Add(rb->Position());
        return c.sum;
    }
};

// ---------------------------------------------------------------- the same world in Bullet

struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;  // checksum order
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    std::unique_ptr<btRigidBody> ground;
    std::array<btRigidBody*, 2> hips{};
    BulletClock bullet;

    explicit RawScene(int cubes) {
        world.setGravity(btVector3(0, kGravity, 0));
        world.getSolverInfo().m_numIterations = kSolverIterations;
        // Only awake objects get new bounds each step, as in the engine; the static ground's are
        // made once, with the contact margin Bullet's updates add.
        world.setForceUpdateAllAabbs(false);
        ground = MakeBody({20, 1, 20}, 0, {0, -0.5f, 0});
        world.addRigidBody(ground.get());
        world.updateSingleAabb(ground.get());
        for (int f = 0; f < 2; ++f)
            BuildFighter(f);
        for (const glm::vec3& p : CubePositions(cubes))
            AddBody(glm::vec3(kCubeSize), kCubeMass, p);
        Step();
        bullet.Attach(world);
    }

    ~RawScene() {
        for (auto& j : joints)
            world.removeConstraint(j.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        world.removeRigidBody(ground.get());
    }

    std::unique_ptr<btRigidBody> MakeBody(const glm::vec3& size, float mass, const glm::vec3& position) {
        glm::vec3 h = size * 0.5f;
        auto shape = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
        shape->setMargin(kMargin);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(btVector3(position.x, position.y, position.z));
        info.m_friction = kFriction;
        info.m_restitution = kRestitution;
        info.m_linearDamping = kDamping;
        info.m_angularDamping = kDamping;
        shapes.push_back(std::move(shape));
        return std::make_unique<btRigidBody>(info);
    }

    btRigidBody* AddBody(const glm::vec3& size, float mass, const glm::vec3& position) {
        bodies.push_back(MakeBody(size, mass, position));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    void BuildFighter(int fighter) {
        std::vector<PartSpec> parts = FighterParts();
        std::vector<btRigidBody*> made;
        for (const PartSpec& p : parts) {
            btRigidBody* body = AddBody(p.size, p.mass, Place(fighter, p.center));
            if (p.parent >= 0) {
                btRigidBody* parent = made[p.parent];
                const glm::vec3 a = Place(fighter, p.anchor);
                btTransform joint(btQuaternion::getIdentity(), btVector3(a.x, a.y, a.z));
                auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
                    *parent, *body, parent->getWorldTransform().inverse() * joint,
                    body->getWorldTransform().inverse() * joint, RO_XYZ);
                const btScalar limit = btRadians(kLimitDegrees);
                for (int i = 0; i < 3; ++i)
                    c->setLimit(i, 0, 0);
                for (int i = 3; i < 6; ++i) {
                    c->setLimit(i, -limit, limit);
                    c->enableSpring(i, true);
                    c->setStiffness(i, kSpringStiffness);
                    c->setDamping(i, kSpringDamping);
                    c->setEquilibriumPoint(i, 0);
                    c->setParam(BT_CONSTRAINT_STOP_ERP, kAngularLimitErp, i);
                }
                world.addConstraint(c.get(), true);
                joints.push_back(std::move(c));
            }
            made.push_back(body);
        }
        hips[fighter] = made[0];
    }

    static glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

    void Step() {
        std::array<glm::vec3, 2> v;
        for (int f = 0; f < 2; ++f)
            v[f] = PushVelocity(Glm(hips[f]->getWorldTransform().getOrigin()),
                                Glm(hips[1 - f]->getWorldTransform().getOrigin()),
                                Glm(hips[f]->getLinearVelocity()));
        for (int f = 0; f < 2; ++f) {
            hips[f]->setLinearVelocity(btVector3(v[f].x, v[f].y, v[f].z));
            hips[f]->activate(true);
        }
        world.stepSimulation(kDt, 0);
    }

    double Sum() const {
        Checksum c;
        for (const auto& b : bodies)
            c.Add(Glm(b->getWorldTransform().getOrigin()));
        return c.sum;
    }
};

// ---------------------------------------------------------------- running

enum Side { kRaw, kOurs, kListened, kSides };
const char* const kSideNames[kSides] = {"raw Bullet", "components", "components with listeners"};

struct Run {
    double stepsPerSecond = 0;
    double checksum = 0;
    double aroundBullet = 0;  // the step's time over Bullet's own
};

// Kept out of line so that a profiler can count the timed steps alone
// (valgrind --tool=callgrind --toggle-collect='*StepMany*').
template <typename Scene>
[[gnu::noinline]] void StepMany(Scene& scene, int steps) {
    for (int i = 0; i < steps; ++i)
        scene.Step();
}

template <typename Scene, typename... Args>
Run TimeSteps(int steps, Args... args) {
    Scene scene(args...);
    auto start = std::chrono::steady_clock::now();
    StepMany(scene, steps);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return Run{steps / seconds, scene.Sum(), seconds / scene.bullet.seconds};
}

Run RunSide(Side side, int cubes, int steps) {
    switch (side) {
        case kRaw:
            return TimeSteps<RawScene>(steps, cubes);
        case kOurs:
            return TimeSteps<ComponentScene>(steps, cubes, false);
        default:
            return TimeSteps<ComponentScene>(steps, cubes, true);
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// The component side really steps once per frame (a checksum alone would not show a skipped step).
bool CheckOneStepPerFrame() {
    ComponentScene scene(0, false);
    std::uint64_t before = scene.StepCount();
    for (int i = 0; i < 10; ++i)
        scene.Step();
    if (scene.StepCount() - before == 10) return true;
    std::fprintf(stderr, "physics bench: the frame loop ran %llu physics steps in 10 frames\n",
                 static_cast<unsigned long long>(scene.StepCount() - before));
    return false;
}

}  // namespace

// Options: --rounds=N (runs of each side per V, default 3; the cheap V = 0 gets twice as many
// and one more), --steps-scale=F (fewer steps for a
// quick look, default 1), --one=SIDE,V,STEPS (one run of one side, 0 raw, 1 components,
// 2 with listeners, for a profiler).
int main(int argc, char** argv) {
    int rounds = 3;
    double scale = 1.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::max(1, std::atoi(argv[i] + 9));
        if (std::strncmp(argv[i], "--steps-scale=", 14) == 0) scale = std::atof(argv[i] + 14);
        int side = 0, cubes = 0, steps = 0;
        if (std::sscanf(argv[i], "--one=%d,%d,%d", &side, &cubes, &steps) == 3 && side >= 0 &&
            side < kSides) {
            Run run = RunSide(static_cast<Side>(side), cubes, steps);
            std::printf("%s, V = %d: %.0f steps/s, checksum %.6f\n", kSideNames[side], cubes,
                        run.stepsPerSecond, run.checksum);
            return 0;
        }
    }
    if (!CheckOneStepPerFrame()) return 1;

    struct Case {
        int cubes;
        int steps;
    };
    const Case cases[] = {{0, 3000}, {500, 3000}, {2000, 500}};
    std::printf(
        "standard fight scene, median of %d interleaved runs of each side (%d at V = 0); ratios are time\n"
        "per step over raw Bullet's, first as measured, then at equal Bullet work (each side's step\n"
        "time over its time inside Bullet's step, ours over raw's)\n",
        rounds, 2 * rounds + 1);
    std::printf("%5s %5s | %9s %9s %9s | %8s %8s | %8s %8s | %15s %15s %15s\n", "V", "steps", "raw st/s",
                "ours st/s", "lstn st/s", "ours/raw", "lstn/raw", "ours eq.", "lstn eq.", "checksum raw",
                "checksum ours", "checksum lstn");
    bool oursMet = true, listenedMet = true;
    for (const Case& c : cases) {
        const int steps = std::max(1, static_cast<int>(c.steps * scale));
        std::vector<double> rate[kSides], around[kSides];
        double sum[kSides] = {};
        const int runs = c.cubes == 0 ? 2 * rounds + 1 : rounds;
        for (int r = 0; r < runs; ++r) {
            for (int k = 0; k < kSides; ++k) {
                Side side = static_cast<Side>((r + k) % kSides);  // each side goes first in turn
                Run run = RunSide(side, c.cubes, steps);
                rate[side].push_back(run.stepsPerSecond);
                around[side].push_back(run.aroundBullet);
                sum[side] = run.checksum;
            }
        }
        double raw = Median(rate[kRaw]), ours = Median(rate[kOurs]), listened = Median(rate[kListened]);
        double oursRatio = raw / ours, listenedRatio = raw / listened;
        double rawAround = Median(around[kRaw]);
        double oursEqual = Median(around[kOurs]) / rawAround,
               listenedEqual = Median(around[kListened]) / rawAround;
        oursMet &= oursRatio <= 1.05;
        listenedMet &= listenedRatio <= 1.15;
        std::printf("%5d %5d | %9.0f %9.0f %9.0f | %8.3f %8.3f | %8.3f %8.3f | %15.4f %15.4f %15.4f\n",
                    c.cubes, steps, raw, ours, listened, oursRatio, listenedRatio, oursEqual, listenedEqual,
                    sum[kRaw], sum[kOurs], sum[kListened]);
        std::fflush(stdout);
    }
    // The sides agree to float rounding for the first steps and then part ways (the fighters'
    // fall is chaotic), so the raw checksum differs from ours; the two component sides must
    // agree exactly, listeners or not.
    std::printf("goals: ours/raw <= 1.05 %s; with a listener on every body <= 1.15 %s\n",
                oursMet ? "met" : "NOT met", listenedMet ? "met" : "NOT met");
    return 0;
}

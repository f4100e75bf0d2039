// Cost of the physics layer over plain Bullet: two 15-part jointed ragdolls and 500 small cubes
// falling onto the ground, stepped 300 times, once through the components (game objects,
// rigid bodies, colliders, configurable joints, the physics system inside the frame loop) and
// once as the same Bullet world built directly. Prints wrapper time / raw time. A third run has
// a collision listener on every cube, to show what reporting every contact costs.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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

constexpr float kDt = 0.02f;
constexpr int kSteps = 300;
constexpr int kCubes = 500;
constexpr float kCube = 0.2f;
constexpr float kCubeMass = 0.1f;
// The components cap spin at 7 rad/s by default; raw Bullet does not, so lift the cap to keep
// both worlds moving alike (the clamp itself still runs).
constexpr float kNoSpinCap = 1e6f;

enum class Kind { Box, Sphere, Capsule };

struct Part {
    Kind kind;
    glm::vec3 size;  // box
    float radius, height;
    int direction;
    glm::vec3 position;  // standing pose, ragdoll at the origin
    float mass;
    int parent;
    glm::vec3 anchor;  // joint anchor in the part's frame
};

std::vector<Part> RagdollParts() {
    std::vector<Part> p;
    auto box = [&](glm::vec3 size, glm::vec3 pos, float mass, int parent, glm::vec3 anchor) {
        p.push_back({Kind::Box, size, 0, 0, 1, pos, mass, parent, anchor});
    };
    auto capsule = [&](float r, float h, int dir, glm::vec3 pos, float mass, int parent, glm::vec3 anchor) {
        p.push_back({Kind::Capsule, glm::vec3(0), r, h, dir, pos, mass, parent, anchor});
    };
    box({0.3f, 0.2f, 0.2f}, {0, 1.0f, 0}, 8, -1, {});                                            // 0 pelvis
    box({0.35f, 0.35f, 0.2f}, {0, 1.3f, 0}, 10, 0, {0, -0.175f, 0});                             // 1 chest
    p.push_back({Kind::Sphere, glm::vec3(0), 0.12f, 0, 1, {0, 1.6f, 0}, 4, 1, {0, -0.12f, 0}});  // 2 head
    for (float side : {-1.0f, 1.0f}) {
        int upper = static_cast<int>(p.size());
        capsule(0.05f, 0.3f, 0, {side * 0.33f, 1.4f, 0}, 2, 1, {-side * 0.15f, 0, 0});
        capsule(0.045f, 0.3f, 0, {side * 0.63f, 1.4f, 0}, 1.5f, upper, {-side * 0.15f, 0, 0});
        box({0.1f, 0.1f, 0.05f}, {side * 0.83f, 1.4f, 0}, 0.5f, upper + 1, {-side * 0.05f, 0, 0});
    }
    for (float side : {-1.0f, 1.0f}) {
        int thigh = static_cast<int>(p.size());
        capsule(0.07f, 0.4f, 1, {side * 0.1f, 0.7f, 0}, 5, 0, {0, 0.2f, 0});
        capsule(0.06f, 0.4f, 1, {side * 0.1f, 0.3f, 0}, 3, thigh, {0, 0.2f, 0});
        box({0.1f, 0.06f, 0.22f}, {side * 0.1f, 0.06f, 0.05f}, 1, thigh + 1, {0, 0.04f, -0.05f});
    }
    return p;
}

glm::vec3 CubePosition(int i) {
    int x = i % 10, z = (i / 10) % 10, y = i / 100;
    return {-2.25f + 0.5f * x, 0.6f + 0.5f * y, -2.25f + 0.5f * z + 0.05f * y};
}

const glm::vec3 kRagdollOffsets[2] = {{-3.5f, 0.2f, 0}, {3.5f, 0.2f, 0.5f}};

// ---------------------------------------------------------------- through the components

// Counts contacts, so every pair it sits on is reported and dispatched.
class ContactCounter : public engine::MonoBehaviour {
public:
    int contacts = 0;
    void OnCollisionEnter(const engine::Collision& c) override { contacts += c.ContactCount(); }
    void OnCollisionStay(const engine::Collision& c) override { contacts += c.ContactCount(); }
};

struct ComponentScene {
    engine::Application app{engine::ApplicationConfig{false, kDt, true}};

    explicit ComponentScene(bool listening = false) {
        engine::physics::Install(app);
        engine::Time::SetFixedDeltaTime(kDt);
        auto* ground = engine::GameObject::Create("Ground");
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        for (int i = 0; i < kCubes; ++i) {
            auto* g = engine::GameObject::Create("Cube");
            g->GetTransform()->SetPosition(CubePosition(i));
            g->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(kCube));
            auto* rb = g->AddComponent<engine::Rigidbody>();
            rb->SetMass(kCubeMass);
            rb->SetMaxAngularVelocity(kNoSpinCap);
            if (listening) g->AddComponent<ContactCounter>();
        }
        for (const glm::vec3& offset : kRagdollOffsets)
            BuildRagdoll(offset);
        Step();  // bodies, joints and pairs are made by the first step; keep that out of the timing
    }

    void BuildRagdoll(const glm::vec3& offset) {
        std::vector<Part> parts = RagdollParts();
        std::vector<engine::GameObject*> objects;
        auto* root = engine::GameObject::Create("Ragdoll");
        for (const Part& p : parts) {
            engine::Transform* parent =
                p.parent < 0 ? root->GetTransform() : objects[p.parent]->GetTransform();
            auto* g = engine::GameObject::Create("Part", parent);
            g->GetTransform()->SetPosition(p.position + offset);
            switch (p.kind) {
                case Kind::Box:
                    g->AddComponent<engine::BoxCollider>()->SetSize(p.size);
                    break;
                case Kind::Sphere:
                    g->AddComponent<engine::SphereCollider>()->SetRadius(p.radius);
                    break;
                case Kind::Capsule: {
                    auto* c = g->AddComponent<engine::CapsuleCollider>();
                    c->SetRadius(p.radius);
                    c->SetHeight(p.height + 2 * p.radius);
                    c->SetDirection(p.direction);
                    break;
                }
            }
            auto* rb = g->AddComponent<engine::Rigidbody>();
            rb->SetMass(p.mass);
            rb->SetMaxAngularVelocity(kNoSpinCap);
            if (p.parent >= 0) {
                auto* j = g->AddComponent<engine::ConfigurableJoint>();
                j->SetConnectedBody(objects[p.parent]->GetComponent<engine::Rigidbody>());
                j->SetAnchor(p.anchor);
                j->SetXMotion(engine::ConfigurableJointMotion::Locked);
                j->SetYMotion(engine::ConfigurableJointMotion::Locked);
                j->SetZMotion(engine::ConfigurableJointMotion::Locked);
                j->SetAngularXMotion(engine::ConfigurableJointMotion::Limited);
                j->SetAngularYMotion(engine::ConfigurableJointMotion::Limited);
                j->SetAngularZMotion(engine::ConfigurableJointMotion::Limited);
                j->SetLowAngularXLimit({-30});
                j->SetHighAngularXLimit({60});
                j->SetAngularYLimit({20});
                j->SetAngularZLimit({30});
                j->SetAngularXDrive({50, 5});
                j->SetAngularYZDrive({50, 5});
            }
            objects.push_back(g);
        }
    }

    void Step() { app.Step(); }
};

// ---------------------------------------------------------------- the same world in Bullet

struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    RawScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_numIterations = 6;
        AddBody(Box({100, 1, 100}), 0, {0, -0.5f, 0});
        for (int i = 0; i < kCubes; ++i)
            AddBody(Box(glm::vec3(kCube)), kCubeMass, CubePosition(i));
        for (const glm::vec3& offset : kRagdollOffsets)
            BuildRagdoll(offset);
        Step();
    }

    ~RawScene() {
        for (auto& j : joints)
            world.removeConstraint(j.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
    }

    btCollisionShape* Box(glm::vec3 size) {
        glm::vec3 h = size * 0.5f;
        auto s = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
        s->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
        shapes.push_back(std::move(s));
        return shapes.back().get();
    }

    btCollisionShape* Shape(const Part& p) {
        switch (p.kind) {
            case Kind::Box:
                return Box(p.size);
            case Kind::Sphere:
                shapes.push_back(std::make_unique<btSphereShape>(p.radius));
                break;
            case Kind::Capsule:
                if (p.direction == 0)
                    shapes.push_back(std::make_unique<btCapsuleShapeX>(p.radius, p.height));
                else
                    shapes.push_back(std::make_unique<btCapsuleShape>(p.radius, p.height));
                break;
        }
        return shapes.back().get();
    }

    btRigidBody* AddBody(btCollisionShape* shape, float mass, glm::vec3 position) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(position.x, position.y, position.z));
        info.m_friction = 0.6f;
        info.m_linearSleepingThreshold = 0.1f;
        info.m_angularSleepingThreshold = 0.1f;
        info.m_angularDamping = 1.0f - std::exp(-0.05f);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    void BuildRagdoll(const glm::vec3& offset) {
        std::vector<Part> parts = RagdollParts();
        std::vector<btRigidBody*> made;
        for (const Part& p : parts) {
            btRigidBody* body = AddBody(Shape(p), p.mass, p.position + offset);
            if (p.parent >= 0) {
                btRigidBody* parent = made[p.parent];
                glm::vec3 a = p.position + offset + p.anchor;
                btTransform joint(btQuaternion::getIdentity(), btVector3(a.x, a.y, a.z));
                auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
                    *parent, *body, parent->getWorldTransform().inverse() * joint,
                    body->getWorldTransform().inverse() * joint, RO_XYZ);
                for (int i = 0; i < 3; ++i)
                    c->setLimit(i, 0, 0);
                const float deg = SIMD_PI / 180.0f;
                c->setLimit(3, -30 * deg, 60 * deg);
                c->setLimit(4, -20 * deg, 20 * deg);
                c->setLimit(5, -30 * deg, 30 * deg);
                for (int i = 3; i < 6; ++i) {
                    c->enableSpring(i, true);
                    c->setStiffness(i, 50);
                    c->setDamping(i, 5);
                    c->setEquilibriumPoint(i, 0);
                }
                c->setOverrideNumSolverIterations(20);
                world.addConstraint(c.get(), true);
                joints.push_back(std::move(c));
            }
            made.push_back(body);
        }
    }

    void Step() { world.stepSimulation(kDt, 0, kDt); }
};

template <typename Scene>
void RunScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            scene->Step();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

// Every cube has a collision listener: the full cost of reporting and dispatching contacts.
struct ListeningScene : ComponentScene {
    ListeningScene() : ComponentScene(true) {}
};

void BM_PhysicsComponents(benchmark::State& state) {
    RunScene<ComponentScene>(state);
}
void BM_PhysicsComponentsListening(benchmark::State& state) {
    RunScene<ListeningScene>(state);
}
void BM_PhysicsRawBullet(benchmark::State& state) {
    RunScene<RawScene>(state);
}
BENCHMARK(BM_PhysicsComponents)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PhysicsComponentsListening)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PhysicsRawBullet)->Unit(benchmark::kMillisecond)->Iterations(3);

// Seconds for the stepping of one freshly built scene.
template <typename Scene>
double TimeOneRun() {
    Scene scene;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i)
        scene.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two variants take turns, and the fastest run of each counts, so that load on the machine
// from elsewhere does not tilt the ratio.
void PrintOverheadRatio(int rounds) {
    double wrapped = 1e30, listening = 1e30, raw = 1e30;
    for (int r = 0; r < rounds; ++r) {
        raw = std::min(raw, TimeOneRun<RawScene>());
        wrapped = std::min(wrapped, TimeOneRun<ComponentScene>());
        listening = std::min(listening, TimeOneRun<ListeningScene>());
    }
    std::printf(
        "fastest of %d runs of %d steps: components %.1f ms, with listeners %.1f ms, raw Bullet %.1f ms\n",
        rounds, kSteps, wrapped * 1e3, listening * 1e3, raw * 1e3);
    std::printf("with a listener on every cube: %.3f x raw\n", listening / raw);
    std::printf("physics overhead ratio (components / raw Bullet): %.3f (goal: below 1.3)\n", wrapped / raw);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintOverheadRatio(7);
    benchmark::Shutdown();
    return 0;
}

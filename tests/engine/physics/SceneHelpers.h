#pragma once
// Physics component tests: an application with the physics system, builders for common objects
// and a component that records the physics callbacks it receives.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace physics_test {

using namespace engine;

struct PhysicsScene {
    Application app;
    PhysicsSystem& physics;

    PhysicsScene() : physics(engine::physics::Install(app)) {}

    // A static 100 x 1 x 100 slab whose top is at y = 0.
    GameObject* Ground(int layer = 0) {
        GameObject* g = GameObject::Create("Ground");
        g->SetLayer(layer);
        g->GetTransform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        return g;
    }

    GameObject* Box(const std::string& name, Vector3 position, float size = 1.0f, float mass = 1.0f,
                    int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(layer);
        g->GetTransform()->SetPosition(position);
        g->AddComponent<BoxCollider>()->SetSize(Vector3(size));
        g->AddComponent<Rigidbody>()->SetMass(mass);
        return g;
    }

    std::uint64_t StepCount() const { return physics.World().StepCount(); }

    // Runs frames until `steps` more physics steps have run (or `maxFrames` frames passed).
    void Steps(int steps, int maxFrames = 100000) {
        std::uint64_t target = StepCount() + static_cast<std::uint64_t>(steps);
        for (int f = 0; f < maxFrames && StepCount() < target; ++f)
            app.Step();
    }
};

// Records the physics callbacks; optional hooks let a test act inside them.
class ContactLog : public MonoBehaviour {
public:
    int enters = 0, stays = 0, exits = 0;
    int triggerEnters = 0, triggerExits = 0;
    int jointBreaks = 0;
    float lastBreakForce = 0;
    Collision lastEnter;
    std::vector<Collider*> triggerOthers;
    std::function<void(const Collision&)> onEnter;
    std::function<void(Collider*)> onTriggerEnter;

    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        lastEnter = c;
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider* other) override {
        ++triggerEnters;
        triggerOthers.push_back(other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider*) override { ++triggerExits; }
    void OnJointBreak(float breakForce) override {
        ++jointBreaks;
        lastBreakForce = breakForce;
    }
};

}  // namespace physics_test

#pragma once
// The engine system that runs physics inside the frame. Each fixed step it
//  1. creates or updates joints whose bodies are ready,
//  2. takes moved transforms into the world (kinematic bodies travel to them, dynamic bodies and
//     colliders jump), using Transform::WorldVersion to skip the untouched,
//  3. steps the world by the fixed step (no step at all while the time scale is 0),
//  4. writes body poses back to their transforms (parents before nested children),
//  5. sends collision, trigger and joint-break callbacks. Everything is collected first and each
//     receiver is checked before its call, so handlers may destroy, disable or reparent anything.
// Install it once at start-up with engine::physics::Install(app); physics components install it
// themselves when it is missing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class Application;
class Collider;
class Joint;
class Rigidbody;

namespace physics::detail {
class EventDispatch;
}

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current application's system, added to it when missing.
    static PhysicsSystem& Get();
    // The current application's system, or null.
    static PhysicsSystem* Find();

    physics::detail::PhysicsWorld& World() { return *world_; }

    void OnFixedStep(float dt) override;
    void OnShutdown() override;

    // Takes every moved transform into the world now (the fixed step does this itself).
    void SyncTransforms();

    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // Velocity iterations map to nothing in Bullet: its sequential-impulse solver runs one loop
    // of SolverIterations passes, each solving contact and joint velocities with the position
    // error fed back into them (and penetration pushed out in a split pass of the same count),
    // so there is no velocity-only pass to count. The value is kept for settings that name it.
    int SolverVelocityIterations() const { return velocityIterations_; }
    void SetSolverVelocityIterations(int n) { velocityIterations_ = n; }

    // Registration by the components (enabled ones only).
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Joint* joint);
    void Unregister(Joint* joint);
    // A kinematic body asked to move; its transform follows after the step.
    void NoteKinematicMove(Rigidbody* body);

private:
    template <typename T>
    static void AddTo(std::vector<T*>& list, T* item);
    template <typename T>
    static void RemoveFrom(std::vector<T*>& list, T* item);
    void PrepareJoints();
    void WriteBack();

    std::unique_ptr<physics::detail::PhysicsWorld> world_;
    std::unique_ptr<physics::detail::EventDispatch> dispatch_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::vector<Ref<Rigidbody>> kinematicMoves_;
    struct Written {
        Rigidbody* body;
        physics::detail::Pose pose;
        int depth;
    };
    std::vector<Written> written_;
    std::vector<Written> nestedWritten_;
    int velocityIterations_ = 1;
    bool queriesHitTriggers_ = false;
};

namespace physics {
// Adds the physics system to the application (once) and answers particle world collisions
// with it; returns it.
PhysicsSystem& Install(Application& app);
// Makes the physics components known to templates and scenes by class name (Install does it;
// calling it again does nothing).
void RegisterComponents();
}  // namespace physics

}  // namespace engine

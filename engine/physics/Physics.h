#pragma once
// Physics: rigid bodies on Bullet behind components. This header is the module's entry point:
// the static Physics facade (ray and sphere casts, overlaps, layer and pair ignoring, gravity,
// solver iterations) plus the component headers. Queries see the world as of the last physics
// step (call Physics::SyncTransforms() first to include transforms moved since).
//   Rigidbody            engine/physics/Rigidbody.h
//   Box/Sphere/Capsule   engine/physics/PrimitiveColliders.h (base: Collider.h)
//   ConfigurableJoint    engine/physics/ConfigurableJoint.h, FixedJoint in Joint.h
//   Collision            engine/physics/Collision.h (what OnCollisionEnter/Stay/Exit receive)
//   LayerMask            engine/physics/LayerMask.h
//   PhysicsSystem        engine/physics/PhysicsSystem.h (engine::physics::Install)
#include <limits>
#include <vector>

#include "engine/base/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Ray.h"

namespace engine {

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;

    Transform* GetTransform() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = -1;

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
    }
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    // A sphere swept along the ray; colliders it starts inside are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Contacts between the two colliders stop (or resume). Forgotten when either is disabled.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider* a, Collider* b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    // Solver passes per step for contacts and joints alike (at least 1, default 6).
    static int DefaultSolverIterations();
    static void SetDefaultSolverIterations(int iterations);
    // Kept and reported for settings that name it; see PhysicsSystem::SolverVelocityIterations.
    static int DefaultSolverVelocityIterations();
    static void SetDefaultSolverVelocityIterations(int iterations);
    // Share of a hard angular joint limit's overshoot corrected per step (0..1, default 0.2).
    static float JointAngularLimitErp();
    static void SetJointAngularLimitErp(float erp);
    // Bodies fall asleep after two seconds below both speeds (m/s, rad/s; default 0.1 and 0.1).
    static float LinearSleepThreshold();
    static float AngularSleepThreshold();
    static void SetSleepThresholds(float linear, float angular);
    // Collision margin of boxes made from now on (metres); negative, the default, gives small
    // boxes a small margin so their corners stay sharp.
    static float DefaultBoxMargin();
    static void SetDefaultBoxMargin(float metres);
    // Whether queries with QueryTriggerInteraction::UseGlobal see triggers (default false).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void SyncTransforms();
};

}  // namespace engine

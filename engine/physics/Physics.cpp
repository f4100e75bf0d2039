/*
 * Answers physics queries and settings calls by forwarding them to the current application's
 * PhysicsSystem and the world it owns. A query takes one path: Resolve settles the trigger mode,
 * the world fills raw hit data or collider ids, and the user pointer kept for each collider turns
 * these back into Collider pointers. Results without such a pointer are not reported as hits. No
 * state is held here. The system is reached through PhysicsSystem::Get, which adds it when
 * missing, so even a plain getter needs a running Application and may install physics.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

using physics::detail::RaycastHitData;
using physics::detail::TriggerQuery;

// Narrows the three public choices to the two the world understands. Only UseGlobal leaves the
// switch, and the system's flag is read per query, so changing the flag affects the next query at
// once.
TriggerQuery Resolve(QueryTriggerInteraction q, const PhysicsSystem& s) {
    switch (q) {
        case QueryTriggerInteraction::Ignore:
            return TriggerQuery::Ignore;
        case QueryTriggerInteraction::Collide:
            return TriggerQuery::Collide;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return s.QueriesHitTriggers() ? TriggerQuery::Collide : TriggerQuery::Ignore;
}

// The world knows colliders by id only; the user pointer stored with the id leads back to the
// component. It may come back null, in which case the rigidbody stays null too and the callers
// below discard the hit.
RaycastHit ToHit(const RaycastHitData& d, physics::detail::PhysicsWorld& world) {
    RaycastHit h;
    h.point = d.point;
    h.normal = d.normal;
    h.distance = d.distance;
    h.collider = static_cast<Collider*>(world.ColliderUser(d.collider));
    h.rigidbody = h.collider ? h.collider->AttachedRigidbody() : nullptr;
    return h;
}

}  // namespace

// The body takes precedence: for a collider on a child object of a body, this gives the body's
// transform, not the child's. The result is null for a hit that was never filled.
Transform* RaycastHit::GetTransform() const {
    if (rigidbody) return rigidbody->GetTransform();
    return collider ? collider->GetTransform() : nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The yes-or-no form runs the full query and throws the details away, so both forms agree on
    // what counts as a hit.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem& s = PhysicsSystem::Get();
    RaycastHitData data;
    // A miss returns before `hit` is written, so the caller's earlier contents stay in place.
    if (!s.World().Raycast(origin, direction, maxDistance, layerMask, Resolve(triggers, s), data))
        return false;
    hit = ToHit(data, s.World());
    // By now `hit` has been overwritten, even when the missing collider makes the result false.
    return hit.collider != nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsSystem& s = PhysicsSystem::Get();
    std::vector<RaycastHitData> data;
    s.World().RaycastAll(origin, direction, maxDistance, layerMask, Resolve(triggers, s), data);
    std::vector<RaycastHit> hits;
    hits.reserve(data.size());
    for (const RaycastHitData& d : data) {
        RaycastHit h = ToHit(d, s.World());
        // Filtering keeps the order the world delivered, so the results may be fewer than the raw
        // hits but are never reordered.
        if (h.collider) hits.push_back(h);
    }
    return hits;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem& s = PhysicsSystem::Get();
    RaycastHitData data;
    // Same contract as Raycast: `hit` is left alone when the sweep finds nothing.
    if (!s.World().SphereCast(origin, radius, direction, maxDistance, layerMask, Resolve(triggers, s), data))
        return false;
    hit = ToHit(data, s.World());
    return hit.collider != nullptr;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsSystem& s = PhysicsSystem::Get();
    std::vector<physics::detail::ColliderId> ids;
    s.World().OverlapSphere(position, radius, layerMask, Resolve(triggers, s), ids);
    std::vector<Collider*> out;
    out.reserve(ids.size());
    // Ids are resolved one by one, and an id without a component behind it is skipped, so no null
    // pointer reaches the caller.
    for (physics::detail::ColliderId id : ids)
        if (auto* c = static_cast<Collider*>(s.World().ColliderUser(id))) out.push_back(c);
    return out;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    // A null on either side makes this do nothing, and the matching getter answers false for it.
    if (!a || !b) return;
    PhysicsSystem::Get().World().SetIgnoreCollision(a->Handle(), b->Handle(), ignore);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
    if (!a || !b) return false;
    return PhysicsSystem::Get().World().IsCollisionIgnored(a->Handle(), b->Handle());
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world records which layers do collide while this interface speaks of ignoring, so the
    // flag is inverted here and again in the getter: ignore = true stores false, which
    // GetIgnoreLayerCollision turns back into true.
    PhysicsSystem::Get().World().SetLayerCollision(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsSystem::Get().World().LayersCollide(layer1, layer2);
}

Vector3 Physics::Gravity() {
    return PhysicsSystem::Get().World().Gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    PhysicsSystem::Get().World().SetGravity(gravity);
}

int Physics::DefaultSolverIterations() {
    return PhysicsSystem::Get().World().SolverIterations();
}
void Physics::SetDefaultSolverIterations(int iterations) {
    PhysicsSystem::Get().World().SetSolverIterations(iterations);
}

int Physics::DefaultSolverVelocityIterations() {
    // Held by the system and not by the world, unlike the solver iterations above.
    return PhysicsSystem::Get().SolverVelocityIterations();
}
void Physics::SetDefaultSolverVelocityIterations(int iterations) {
    PhysicsSystem::Get().SetSolverVelocityIterations(iterations);
}

float Physics::JointAngularLimitErp() {
    return PhysicsSystem::Get().World().AngularLimitErp();
}
void Physics::SetJointAngularLimitErp(float erp) {
    PhysicsSystem::Get().World().SetAngularLimitErp(erp);
}

float Physics::LinearSleepThreshold() {
    return PhysicsSystem::Get().World().LinearSleepThreshold();
}
float Physics::AngularSleepThreshold() {
    return PhysicsSystem::Get().World().AngularSleepThreshold();
}
void Physics::SetSleepThresholds(float linear, float angular) {
    PhysicsSystem::Get().World().SetSleepThresholds(linear, angular);
}

float Physics::DefaultBoxMargin() {
    return PhysicsSystem::Get().World().BoxMargin();
}
void Physics::SetDefaultBoxMargin(float metres) {
    PhysicsSystem::Get().World().SetBoxMargin(metres);
}

bool Physics::QueriesHitTriggers() {
    return PhysicsSystem::Get().QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsSystem::Get().SetQueriesHitTriggers(hit);
}

void Physics::SyncTransforms() {
    PhysicsSystem::Get().SyncTransforms();
}

}  // namespace engine

/*
 * Runs ray, sphere-sweep and sphere-overlap queries on a Bullet world and translates the results
 * into collider ids and hit records. Filtering has two stages: needsCollision rejects whole Bullet
 * objects before their shapes are tested, then addSingleResult resolves the touched child shape to
 * its collider and filters that one exactly. The callbacks hold references to the caller's filter
 * and output vector, so they must not outlive the query that creates them. The cast queries share
 * one helper that checks the input and computes the end points.
 */
#include "engine/physics/detail/WorldQueries.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics::detail {

bool QueryFilter::Accepts(const ColliderRec& c) const {
    if (!c.desc.enabled) return false;
    if (c.desc.isTrigger && triggers == TriggerQuery::Ignore) return false;
    // A set but empty list rejects every collider; a null list places no restriction.
    if (only && std::find(only->begin(), only->end(), c.id) == only->end()) return false;
    // The layer is wrapped to 0..31 to keep the shift defined, so layer 33 tests bit 1. The
    // default mask of -1 has all bits set.
    return (static_cast<unsigned>(layerMask) & (1u << (c.desc.layer & 31))) != 0;
}

// The user index says which record type the user pointer holds, so the two must be set together.
// For a body this is only a coarse test on its combined layer bits; trigger flags and the `only`
// list are left to Accepts, once the child is known. Objects with any other index are skipped.
bool QueryFilter::AcceptsObject(const btCollisionObject& o) const {
    if (o.getUserIndex() == kObjectCollider)
        return Accepts(*static_cast<const ColliderRec*>(o.getUserPointer()));
    if (o.getUserIndex() == kObjectBody)
        return (static_cast<const BodyRec*>(o.getUserPointer())->layerBits &
                static_cast<unsigned>(layerMask)) != 0;
    return false;
}

namespace {

// For compound shapes Bullet's ray test reports the child number in m_triangleIndex. Without shape
// info the result is -1, meaning no particular child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

RaycastHitData MakeHit(const ColliderRec& c, const btVector3& point, const btVector3& normal,
                       float distance) {
    RaycastHitData h;
    h.collider = c.id;
    h.body = c.body ? c.body->id : BodyId{};
    h.point = ToGlm(point);
    // A zero normal stays zero, since normalizing it would divide by zero and yield NaN.
    h.normal = glm::length(ToGlm(normal)) > 0 ? glm::normalize(ToGlm(normal)) : glm::vec3(0.0f);
    h.distance = distance;
    return h;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    const QueryFilter& filter;
    const ColliderRec* collider = nullptr;

    ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // Returning the unchanged fraction for a rejected collider keeps the ray at its current
    // length, so a filtered child does not hide an accepted one behind it. For an accepted hit the
    // base class shortens the ray, and `collider` is replaced in the same step so that it matches
    // the stored point and normal.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderRec* c = ResolveCollider(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!c || !filter.Accepts(*c)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Gathers hits in whatever order Bullet reports them; RaycastAll sorts them afterwards. Nothing
// merges entries, so a collider reported twice is listed twice.
struct AllRay : btCollisionWorld::RayResultCallback {
    const QueryFilter& filter;
    btVector3 from, to;
    float length;
    std::vector<RaycastHitData>& hits;

    AllRay(const btVector3& f, const btVector3& t, float len, const QueryFilter& qf,
           std::vector<RaycastHitData>& out)
        : filter(qf), from(f), to(t), length(len), hits(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const ColliderRec* c = ResolveCollider(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!c || !filter.Accepts(*c)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        // A normal given in object space is rotated by the object's basis; translation must not
        // affect it.
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction runs from 0 at `from` to 1 at `to`: on a ray of length 20, a fraction of
        // 0.25 gives distance 5.
        btVector3 point = from.lerp(to, r.m_hitFraction);
        hits.push_back(MakeHit(*c, point, normal, r.m_hitFraction * length));
        return m_closestHitFraction;  // keep looking past this hit
    }
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    const QueryFilter& filter;
    const ColliderRec* collider = nullptr;

    ClosestSweep(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestConvexResultCallback(from, to), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // Follows the same rule as ClosestRay: a rejected collider leaves the sweep length untouched.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const ColliderRec* c = ResolveCollider(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (!c || !filter.Accepts(*c)) return m_closestHitFraction;
        collider = c;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct Overlap : btCollisionWorld::ContactResultCallback {
    const QueryFilter& filter;
    const btCollisionObject* self;
    std::vector<ColliderId>& result;

    Overlap(const QueryFilter& f, const btCollisionObject* s, std::vector<ColliderId>& out)
        : filter(f), self(s), result(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can report points that are still apart; only zero or negative distance counts as
        // touching.
        if (cp.getDistance() > 0) return 0;
        // The probe may be either side of the pair, so the other object and its child index must
        // be taken from the same side.
        bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const ColliderRec* c = ResolveCollider(other, selfFirst ? index1 : index0);
        if (!c || !filter.Accepts(*c)) return 0;
        // One collider can produce several contact points, so its id is added only if it is not in
        // the list yet.
        if (std::find(result.begin(), result.end(), c->id) == result.end()) result.push_back(c->id);
        return 0;
    }
};

struct CountCandidates : btBroadphaseAabbCallback {
    const QueryFilter& filter;
    std::size_t count = 0;

    explicit CountCandidates(const QueryFilter& f) : filter(f) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.AcceptsObject(o)) return true;
        // The bounds belong to the body as a whole, so each of its solid colliders that passes the
        // filter counts, even one far from the sphere. A collider object has already passed
        // Accepts inside AcceptsObject and counts as one.
        if (o.getUserIndex() == kObjectBody) {
            for (const ColliderRec* c : static_cast<const BodyRec*>(o.getUserPointer())->colliders)
                if (c->IsSolidOfBody() && filter.Accepts(*c)) ++count;
        } else {
            ++count;
        }
        // Returning true keeps the broadphase walk going.
        return true;
    }
};

// Computes the end points and returns false, leaving them untouched, for input that cannot form a
// ray. The direction need not be unit length: (0, 0, 4) with maxDistance 10 ends 10 units along z.
bool Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, btVector3& from,
         btVector3& to) {
    float len = glm::length(direction);
    // The negated comparisons also reject NaN, which `len <= 0` would let through.
    if (!(len > 0) || !(maxDistance > 0) || !std::isfinite(len)) return false;
    // Unbounded rays stop at a long but finite range so Bullet's fractions stay precise.
    float distance = std::min(maxDistance, 1e6f);
    from = ToBt(origin);
    to = ToBt(origin + direction / len * distance);
    return true;
}

}  // namespace

// On a miss or bad input `hit` keeps its previous contents, so callers must check the return
// value.
bool RaycastClosest(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                    float maxDistance, const QueryFilter& filter, RaycastHitData& hit) {
    btVector3 from, to;
    if (!Ray(origin, direction, maxDistance, from, to)) return false;
    ClosestRay cb(from, to, filter);
    world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.collider) return false;
    hit = MakeHit(*cb.collider, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                  cb.m_closestHitFraction * from.distance(to));
    return true;
}

void RaycastAll(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                float maxDistance, const QueryFilter& filter, std::vector<RaycastHitData>& hits) {
    hits.clear();
    btVector3 from, to;
    if (!Ray(origin, direction, maxDistance, from, to)) return;
    AllRay cb(from, to, from.distance(to), filter, hits);
    world.rayTest(from, to, cb);
    // Stable sorting keeps hits at equal distance in the order they were reported.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHitData& a, const RaycastHitData& b) {
        return a.distance < b.distance;
    });
}

// The distance is how far the sphere's centre travels, not how far away the contact point is: a
// sphere of radius 1 moving straight at a wall 10 units away reports about 9. `hit` is written
// only on success.
bool SphereCastClosest(btCollisionWorld& world, const glm::vec3& origin, float radius,
                       const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                       RaycastHitData& hit) {
    btVector3 from, to;
    if (!Ray(origin, direction, maxDistance, from, to) || !(radius > 0)) return false;
    btSphereShape sphere(radius);
    ClosestSweep cb(from, to, filter);
    world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), to), cb);
    if (!cb.hasHit() || !cb.collider) return false;
    hit = MakeHit(*cb.collider, cb.m_hitPointWorld, cb.m_hitNormalWorld,
                  cb.m_closestHitFraction * from.distance(to));
    return true;
}

std::size_t CountSphereCandidates(btCollisionWorld& world, const glm::vec3& center, float radius,
                                  const QueryFilter& filter) {
    if (!(radius > 0)) return 0;
    // The bounds the overlap test gives its probe sphere, so the same objects are visited.
    btSphereShape sphere(radius);
    btVector3 lo, hi;
    sphere.getAabb(btTransform(btQuaternion::getIdentity(), ToBt(center)), lo, hi);
    CountCandidates cb(filter);
    // Only bounding boxes are compared here; no shape is tested against the sphere.
    world.getBroadphase()->aabbTest(lo, hi, cb);
    return cb.count;
}

void OverlapSphere(btCollisionWorld& world, const glm::vec3& center, float radius, const QueryFilter& filter,
                   std::vector<ColliderId>& result) {
    result.clear();
    if (!(radius > 0)) return;
    btSphereShape sphere(radius);
    // The probe is never added to the world and only points to the sphere, so the shape is
    // declared first and outlives it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlap cb(filter, &probe, result);
    world.contactTest(&probe, cb);
}

}  // namespace engine::physics::detail

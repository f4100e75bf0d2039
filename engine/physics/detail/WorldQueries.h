#pragma once
// Ray, sphere-sweep and overlap queries against the Bullet world, filtered per collider by layer
// mask and trigger flag (a body built of several colliders is filtered child by child).
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

#include "engine/physics/detail/Records.h"

namespace engine::physics::detail {

struct QueryFilter {
    int layerMask = -1;
    TriggerQuery triggers = TriggerQuery::Ignore;
    const std::vector<ColliderId>* only = nullptr;  // when set, no other collider is accepted

    bool Accepts(const ColliderRec& c) const;
    bool AcceptsObject(const btCollisionObject& o) const;
};

bool RaycastClosest(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                    float maxDistance, const QueryFilter& filter, RaycastHitData& hit);

// Every hit along the ray, nearest first.
void RaycastAll(btCollisionWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                float maxDistance, const QueryFilter& filter, std::vector<RaycastHitData>& hits);

// The first collider a sphere moved along the ray touches (colliders it starts inside are missed).
bool SphereCastClosest(btCollisionWorld& world, const glm::vec3& origin, float radius,
                       const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                       RaycastHitData& hit);

// How many colliders OverlapSphere could find at most: those the filter takes on objects whose
// broadphase bounds meet the sphere's. Cheap next to the overlap test itself.
std::size_t CountSphereCandidates(btCollisionWorld& world, const glm::vec3& center, float radius,
                                  const QueryFilter& filter);

// Colliders overlapping the sphere, each once, in discovery order.
void OverlapSphere(btCollisionWorld& world, const glm::vec3& center, float radius, const QueryFilter& filter,
                   std::vector<ColliderId>& result);

}  // namespace engine::physics::detail

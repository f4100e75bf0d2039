#pragma once
// Who may touch whom: the 32-layer collision matrix, ignored collider pairs, and the pairing rules
// (a trigger needs a body on one side; a solid contact needs a dynamic body on one side; a body
// never touches itself; jointed bodies only when their joint allows it). Bullet asks through the
// broadphase filter (per collision object) and the compound child callbacks (per collider).
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstdint>
#include <unordered_set>

#include "engine/physics/detail/Records.h"

class btCollisionObject;

namespace engine::physics::detail {

class CollisionFilter : public btOverlapFilterCallback {
public:
    CollisionFilter();

    // Layer matrix; symmetric. Returns true when the setting changed.
    bool SetLayerCollision(int layer1, int layer2, bool collide);
    bool LayersCollide(int layer1, int layer2) const;
    std::uint32_t CollideMask(int layer) const { return matrix_[Clamp(layer)]; }

    // Per collider pair. Returns true when the setting changed.
    bool SetIgnored(ColliderRec& a, ColliderRec& b, bool ignore);
    bool IsIgnored(const ColliderRec& a, const ColliderRec& b) const;
    // Drops every pair naming the collider (it is being destroyed).
    void Forget(ColliderRec& c);

    bool CollidersMayTouch(const ColliderRec& a, const ColliderRec& b) const;
    bool ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) const;

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    // Installs the compound child callbacks (process-wide Bullet hooks that defer to the filter
    // each collider belongs to).
    static void InstallChildCallbacks();

private:
    static int Clamp(int layer) { return layer < 0 ? 0 : (layer > 31 ? 31 : layer); }
    static std::uint64_t Key(const ColliderRec& a, const ColliderRec& b);

    std::array<std::uint32_t, 32> matrix_;
    std::unordered_set<std::uint64_t> ignored_;
};

// The collider a shape belongs to (null for a body's compound or empty shape).
inline ColliderRec* ColliderOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderRec*>(shape->getUserPointer()) : nullptr;
}

}  // namespace engine::physics::detail

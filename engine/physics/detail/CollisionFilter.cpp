/*
 * Decides which Bullet objects and colliders may touch, in two stages. The broadphase callback
 * reduces both objects to an ObjectView and applies the pairing rules; for a compound, which
 * stands for several colliders, it can test just their combined layers. The child callbacks then
 * check the layer matrix and the ignored pairs for the two colliders at hand. Ignored pairs live
 * in one set, and a count on each collider lets lookups skip it at zero.
 */
#include "engine/physics/detail/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <vector>

namespace engine::physics::detail {

namespace {

// What the pairing rules need to know about one collision object.
struct ObjectView {
    const BodyRec* body = nullptr;        // the body it is or belongs to
    const ColliderRec* single = nullptr;  // the one collider it stands for, if exactly one
    bool trigger = false;
    bool dynamic = false;
    std::uint32_t bits = 0;
    std::uint32_t mask = 0;
};

ObjectView View(const btCollisionObject* o, const CollisionFilter& filter) {
    ObjectView v;
    if (o->getUserIndex() == kObjectBody) {
        auto* b = static_cast<const BodyRec*>(o->getUserPointer());
        v.body = b;
        v.single = b->single;
        v.dynamic = !b->desc.isKinematic;
        v.bits = b->layerBits;
        v.mask = b->collideMask;
    } else if (o->getUserIndex() == kObjectCollider) {
        auto* c = static_cast<const ColliderRec*>(o->getUserPointer());
        v.body = c->body;
        v.single = c;
        v.trigger = c->desc.isTrigger;
        v.bits = 1u << (c->desc.layer & 31);
        v.mask = filter.CollideMask(c->desc.layer);
    }
    return v;
}

bool ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
    const ColliderRec* c0 = ColliderOfShape(s0);
    const ColliderRec* c1 = ColliderOfShape(s1);
    if (!c0 || !c1 || !c0->filter) return true;
    return c0->filter->CollidersMayTouch(*c0, *c1);
}

}  // namespace

CollisionFilter::CollisionFilter() {
    matrix_.fill(0xffffffffu);
}

bool CollisionFilter::SetLayerCollision(int layer1, int layer2, bool collide) {
    int a = Clamp(layer1), b = Clamp(layer2);
    bool before = LayersCollide(a, b);
    if (collide) {
        // Both rows change so the matrix stays symmetric: layers 2 and 5 use bit 5 of row 2 and
        // bit 2 of row 5.
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
    return before != collide;
}

bool CollisionFilter::LayersCollide(int layer1, int layer2) const {
    return (matrix_[Clamp(layer1)] & (1u << Clamp(layer2))) != 0;
}

std::uint64_t CollisionFilter::Key(const ColliderRec& a, const ColliderRec& b) {
    std::uint64_t x = a.id.index, y = b.id.index;
    // Ordering makes the key the same either way round: indices 7 and 3 give 3 in the high half
    // and 7 in the low.
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

bool CollisionFilter::SetIgnored(ColliderRec& a, ColliderRec& b, bool ignore) {
    std::uint64_t key = Key(a, b);
    if (ignore) {
        // A repeated request returns here, so the pair is counted once.
        if (!ignored_.insert(key).second) return false;
        ++a.ignoreCount;
        ++b.ignoreCount;
        return true;
    }
    if (ignored_.erase(key) == 0) return false;
    --a.ignoreCount;
    --b.ignoreCount;
    return true;
}

bool CollisionFilter::IsIgnored(const ColliderRec& a, const ColliderRec& b) const {
    if (a.ignoreCount == 0 || b.ignoreCount == 0) return false;
    return ignored_.count(Key(a, b)) != 0;
}

// Keys hold just the index, so a pair left behind would also apply to a later collider given the
// same index.
void CollisionFilter::Forget(ColliderRec& c) {
    if (c.ignoreCount == 0) return;
    std::uint64_t index = c.id.index;
    std::vector<std::uint64_t> drop;
    for (std::uint64_t key : ignored_)
        if ((key >> 32) == index || (key & 0xffffffffu) == index) drop.push_back(key);
    // Erasing inside the loop above would invalidate its iterator, hence the separate list.
    for (std::uint64_t key : drop)
        ignored_.erase(key);
    c.ignoreCount = 0;
    // The partners' counts only gate a lookup; a stale positive count costs a hash probe.
}

bool CollisionFilter::CollidersMayTouch(const ColliderRec& a, const ColliderRec& b) const {
    return LayersCollide(a.desc.layer, b.desc.layer) && !IsIgnored(a, b);
}

bool CollisionFilter::ObjectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) const {
    ObjectView va = View(a, *this);
    ObjectView vb = View(b, *this);
    // Two colliders without a body both have null here and must not count as one body.
    if (va.body && va.body == vb.body) return false;
    // One direction is enough because the matrix is symmetric. A compound with layers 0 and 3 has
    // bits 9 and passes a mask of 8; its layer 0 collider is refused later, by the child callback.
    if ((va.bits & vb.mask) == 0) return false;
    if (va.trigger || vb.trigger) {
        if (!va.body && !vb.body) return false;
    } else if (!va.dynamic && !vb.dynamic) {
        return false;
    }
    // Bullet keeps joint exclusions on the rigid bodies, so those are asked even when the object
    // is a collider's own.
    if (va.body && vb.body &&
        (!va.body->rb->checkCollideWith(vb.body->rb.get()) ||
         !vb.body->rb->checkCollideWith(va.body->rb.get())))
        return false;
    // A compound has no single collider, so its ignored pairs wait for the child callback.
    if (va.single && vb.single && IsIgnored(*va.single, *vb.single)) return false;
    return true;
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!a || !b) return false;
    return ObjectsMayTouch(a, b);
}

void CollisionFilter::InstallChildCallbacks() {
    // Bullet has one hook for a compound against a simple shape and another for two compounds, so
    // both are set.
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
}

}  // namespace engine::physics::detail

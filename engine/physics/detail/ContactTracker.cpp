#include "engine/physics/detail/ContactTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics::detail {

namespace {

std::uint64_t PairKey(const ColliderRec& a, const ColliderRec& b) {
    return (static_cast<std::uint64_t>(a.id.index) << 32) | b.id.index;
}

bool Alive(const SlotTable<ColliderRec, ColliderId>& table, ColliderId id) {
    const ColliderRec* c = table.Get(id);
    return c && c->desc.enabled;
}

// Whether any collider on this Bullet object is a trigger or asks for reports. Triggers have
// objects of their own, so a body's object holds only its solid colliders.
bool MayReport(const btCollisionObject* object) {
    if (object->getUserIndex() == kObjectCollider) {
        const auto* c = static_cast<const ColliderRec*>(object->getUserPointer());
        return c->desc.isTrigger || c->desc.reportContacts;
    }
    if (object->getUserIndex() != kObjectBody) return false;
    const auto* body = static_cast<const BodyRec*>(object->getUserPointer());
    if (body->single) return body->single->desc.reportContacts;
    for (const ColliderRec* c : body->childMap)
        if (c->desc.reportContacts) return true;
    return false;
}

btVector3 VelocityBefore(const ColliderRec& c) {
    return c.body ? c.body->linearBefore : btVector3(0, 0, 0);
}

}  // namespace

void ContactTracker::Clear() {
    pairs_.Clear();
    contacts_.clear();
    points_.clear();
    triggers_.clear();
}

void ContactTracker::ClearEvents() {
    contacts_.clear();
    points_.clear();
    triggers_.clear();
}

ContactTracker::PairState* ContactTracker::Touch(ColliderRec& a, ColliderRec& b, bool asleep) {
    bool inserted;
    PairState& s = pairs_.FindOrInsert(PairKey(a, b), inserted);
    bool sameColliders = !inserted && s.a == a.id && s.b == b.id;  // slots may have been reused
    if (sameColliders && s.stamp == stamp_) return &s;             // met in an earlier manifold
    bool entering = !sameColliders || s.stamp != stamp_ - 1;
    s.a = a.id;
    s.b = b.id;
    s.stamp = stamp_;
    s.event = -1;
    s.trigger = a.desc.isTrigger || b.desc.isTrigger;
    s.report = a.desc.reportContacts || b.desc.reportContacts;
    if (s.trigger) {
        if (entering) triggers_.push_back(TriggerEvent{ContactPhase::Enter, a.id, b.id});
        return &s;
    }
    if (!s.report) return &s;            // nobody listens: only the pair's state is kept
    if (asleep && !entering) return &s;  // resting pair: still touching, nothing to report
    ContactEvent e;
    e.phase = entering ? ContactPhase::Enter : ContactPhase::Stay;
    e.a = a.id;
    e.b = b.id;
    e.bodyA = a.body ? a.body->id : BodyId{};
    e.bodyB = b.body ? b.body->id : BodyId{};
    e.firstPoint = static_cast<std::uint32_t>(points_.size());
    e.relativeVelocity = ToGlm(VelocityBefore(a) - VelocityBefore(b));
    s.event = static_cast<std::int32_t>(contacts_.size());
    contacts_.push_back(e);
    return &s;
}

void ContactTracker::AddManifoldPoints(const btPersistentManifold& m) {
    const btCollisionObject* o0 = m.getBody0();
    const btCollisionObject* o1 = m.getBody1();
    bool asleep = !o0->isActive() && !o1->isActive();
    PairState* last = nullptr;
    ColliderRec* lastA = nullptr;
    ColliderRec* lastB = nullptr;
    bool lastOpen = false;  // points may still be appended to the pair's event
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& pt = m.getContactPoint(i);
        ColliderRec* c0 = ResolveCollider(o0, pt.m_index0);
        ColliderRec* c1 = ResolveCollider(o1, pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        bool trigger = c0->desc.isTrigger || c1->desc.isTrigger;
        // In a compound body only some colliders may listen.
        if (!trigger && !c0->desc.reportContacts && !c1->desc.reportContacts) continue;
        btScalar distance = pt.getDistance();
        bool touching = trigger ? distance <= 0 : (distance <= contactOffset_ || pt.getAppliedImpulse() > 0);
        if (!touching) continue;

        // a is the collider with the lower slot, so each pair has one key.
        bool swapped = c0->id.index > c1->id.index;
        ColliderRec* a = swapped ? c1 : c0;
        ColliderRec* b = swapped ? c0 : c1;
        if (a != lastA || b != lastB) {
            last = Touch(*a, *b, asleep);
            lastA = a;
            lastB = b;
            // Points join the pair's event only while it is the newest one, so each event's
            // points stay contiguous; a pair met again in a later manifold adds its impulse only.
            lastOpen = false;
            if (last->event >= 0 && last->event + 1 == static_cast<int>(contacts_.size())) {
                const ContactEvent& e = contacts_[last->event];
                lastOpen = e.firstPoint + e.pointCount == points_.size();
            }
        }
        if (last->trigger || last->event < 0) continue;

        ContactEvent& e = contacts_[last->event];
        // Bullet's normal points from body1 towards body0; events want it towards a.
        btVector3 normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
        e.impulse += ToGlm(normal * pt.getAppliedImpulse());
        if (lastOpen) {
            ContactPointData p;
            p.point = ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            p.normal = ToGlm(normal);
            p.separation = distance;
            p.impulse = pt.getAppliedImpulse();
            points_.push_back(p);
            ++e.pointCount;
        }
    }
}

void ContactTracker::Update(btDispatcher& dispatcher, const SlotTable<ColliderRec, ColliderId>& colliders) {
    contacts_.clear();
    points_.clear();
    triggers_.clear();
    ++stamp_;

    // Pairs nobody listens to (most of a pile of debris) cost one look at each side here and
    // no work per point.
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0 && (MayReport(m->getBody0()) || MayReport(m->getBody1())))
            AddManifoldPoints(*m);
    }

    ended_.clear();
    for (const auto& slot : pairs_.Slots())
        if (slot.key != 0 && slot.value.stamp != stamp_) ended_.push_back(slot.key);
    std::sort(ended_.begin(), ended_.end());  // stable order across runs
    for (std::uint64_t key : ended_) {
        bool inserted;
        PairState s = pairs_.FindOrInsert(key, inserted);
        pairs_.Erase(key);
        if (!Alive(colliders, s.a) || !Alive(colliders, s.b)) continue;
        if (s.trigger) {
            triggers_.push_back(TriggerEvent{ContactPhase::Exit, s.a, s.b});
        } else if (s.report) {
            ContactEvent e;
            e.phase = ContactPhase::Exit;
            e.a = s.a;
            e.b = s.b;
            const ColliderRec* ca = colliders.Get(s.a);
            const ColliderRec* cb = colliders.Get(s.b);
            e.bodyA = ca->body ? ca->body->id : BodyId{};
            e.bodyB = cb->body ? cb->body->id : BodyId{};
            e.firstPoint = static_cast<std::uint32_t>(points_.size());
            contacts_.push_back(e);
        }
    }
}

}  // namespace engine::physics::detail

#pragma once
// Turns Bullet's contact manifolds after a step into per-collider-pair events: collision enter,
// stay and exit with points, total impulse and the relative velocity from before the step, and
// trigger enter and exit. Pairs whose bodies both sleep stay touching without a stay event. A
// pair that ends because one collider was destroyed or disabled ends silently. Solid pairs
// where neither collider asks for reports are not tracked (a listener added while they touch
// hears an enter).
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <cstdint>
#include <vector>

#include "engine/physics/detail/PairTable.h"
#include "engine/physics/detail/Records.h"
#include "engine/physics/detail/SlotTable.h"

namespace engine::physics::detail {

class ContactTracker {
public:
    // Solid pairs closer than this count as touching (metres).
    void SetContactOffset(float offset) { contactOffset_ = offset; }
    float ContactOffset() const { return contactOffset_; }

    void Update(btDispatcher& dispatcher, const SlotTable<ColliderRec, ColliderId>& colliders);
    void Clear();
    // Drops this step's events but keeps the touching pairs (a step that did not run).
    void ClearEvents();

    const std::vector<ContactEvent>& Contacts() const { return contacts_; }
    const std::vector<ContactPointData>& Points() const { return points_; }
    const std::vector<TriggerEvent>& Triggers() const { return triggers_; }
    std::size_t TouchingPairCount() const { return pairs_.Size(); }

private:
    struct PairState {
        ColliderId a, b;
        std::uint32_t stamp = 0;  // last step it was seen touching
        std::int32_t event = -1;  // index of this step's contact event
        bool trigger = false;
        bool report = false;  // events are wanted for this pair
    };

    void AddManifoldPoints(const btPersistentManifold& m);
    PairState* Touch(ColliderRec& a, ColliderRec& b, bool asleep);

    PairTable<PairState> pairs_;
    std::vector<ContactEvent> contacts_;
    std::vector<ContactPointData> points_;
    std::vector<TriggerEvent> triggers_;
    std::vector<std::uint64_t> ended_;
    std::uint32_t stamp_ = 1;
    float contactOffset_ = 0.01f;
};

}  // namespace engine::physics::detail

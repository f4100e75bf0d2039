// Collision and trigger callbacks on components, and handlers that change the world.
#include <gtest/gtest.h>

#include "SceneHelpers.h"

using namespace physics_test;

TEST(ContactCallbacksTest, FallingBoxReportsImpulseAndContacts) {
    PhysicsScene s;
    GameObject* ground = s.Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Not 1, so that leaving the mass out of the impulse would show.
    const float mass = 2.0f;
    GameObject* box = s.Box("Box", {0, 3, 0}, 1.0f, mass);
    auto* log = box->AddComponent<ContactLog>();
    auto* rb = box->GetComponent<Rigidbody>();
    Vector3 before(0.0f), after(0.0f);
    bool seen = false;
    // Runs inside the step, so after holds the velocity at the moment the contact is reported.
    log->onEnter = [&](const Collision&) {
        after = rb->Velocity();
        seen = true;
    };
    for (int i = 0; i < 200 && !seen; ++i) {
        // Overwritten on each pass until the hit, so it ends up holding the velocity just before
        // the step with the contact.
        before = rb->Velocity();
        s.Steps(1);
    }
    ASSERT_TRUE(seen);
    const Collision& c = log->lastEnter;
    EXPECT_EQ(c.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.gameObject, ground);
    // Gravity also changed the velocity during the step, so its share is taken out. For instance,
    // going from -6 to 0 with gravity -10 and a step of 0.02 gives 2 * (6 + 0.2) = 12.4.
    Vector3 fromContact = mass * (after - before - Physics::Gravity() * Time::FixedDeltaTime());
    EXPECT_NEAR(c.impulse.y, fromContact.y, 0.05f * fromContact.y);
    EXPECT_GT(c.impulse.y, 0.0f) << "the impulse pushed the box up";
    // The other object's velocity minus this one's: at a fall speed of 6 that is 0 - (-6) = 6.
    EXPECT_NEAR(c.relativeVelocity.y, -before.y, 1e-3f) << "the ground comes up at the box";
    ASSERT_GT(c.ContactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(c.GetContact(0).thisCollider, box->GetComponent<Collider>());
    // The ground saw the same contact from its side.
    ASSERT_EQ(groundLog->enters, 1);
    EXPECT_NEAR(groundLog->lastEnter.impulse.y, -c.impulse.y, 1e-4f);
    EXPECT_NEAR(groundLog->lastEnter.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog->lastEnter.rigidbody, rb);

    s.Steps(20);
    EXPECT_EQ(log->enters, 1);
    EXPECT_GT(log->stays, 5);
    // Moving the box by its transform breaks the contact, which must still be reported as an exit.
    box->GetTransform()->SetPosition({0, 5, 0});
    s.Steps(2);
    EXPECT_EQ(log->exits, 1);
}

TEST(ContactCallbacksTest, ChildColliderReportsToItsObjectAndItsBody) {
    PhysicsScene s;
    s.Ground();
    GameObject* root = GameObject::Create("Root");
    root->GetTransform()->SetPosition({0, 2, 0});
    // The root has the body but no collider, the foot the collider but no body. One contact
    // therefore reaches both objects, and each hears it once.
    root->AddComponent<Rigidbody>();
    auto* rootLog = root->AddComponent<ContactLog>();
    GameObject* foot = GameObject::Create("Foot", root->GetTransform());
    foot->GetTransform()->SetLocalPosition({0, -0.5f, 0});
    foot->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
    auto* footLog = foot->AddComponent<ContactLog>();
    s.Steps(100);
    EXPECT_EQ(rootLog->enters, 1);
    EXPECT_EQ(footLog->enters, 1);
    EXPECT_EQ(footLog->lastEnter.GetContact(0).thisCollider, foot->GetComponent<Collider>());
}

namespace {

// Destroys, disables or reparents from inside its own contact callback.
class Saboteur : public MonoBehaviour {
public:
    enum class Act { DestroyNow, DestroyLater, Deactivate, Reparent, DestroyOther };
    Act act = Act::DestroyNow;
    Transform* newParent = nullptr;
    int calls = 0;

    void OnCollisionEnter(const Collision& c) override {
        // Counted first, because DestroyNow ends this component within the switch and no member
        // may be touched after that.
        ++calls;
        switch (act) {
            case Act::DestroyNow:
                Object::DestroyImmediate(GetGameObject());
                break;
            case Act::DestroyLater:
                Object::Destroy(GetGameObject());
                break;
            case Act::Deactivate:
                GetGameObject()->SetActive(false);
                break;
            case Act::Reparent:
                GetTransform()->SetParent(newParent);
                break;
            case Act::DestroyOther:
                // Takes away the ground that the other boxes land on as well, while their
                // callbacks may still be due.
                Object::DestroyImmediate(c.gameObject);
                break;
        }
    }
};

}  // namespace

TEST(ContactCallbacksTest, HandlersMayDestroyDisableOrReparentAnything) {
    using Act = Saboteur::Act;
    for (Act act : {Act::DestroyNow, Act::DestroyLater, Act::Deactivate, Act::Reparent, Act::DestroyOther}) {
        PhysicsScene s;
        GameObject* ground = s.Ground();
        // A Ref turns false once its object is destroyed, which a raw pointer cannot show.
        Ref<GameObject> groundRef(ground);
        auto* groundLog = ground->AddComponent<ContactLog>();
        GameObject* holder = GameObject::Create("Holder");
        std::vector<Ref<GameObject>> boxes;
        std::vector<Saboteur*> saboteurs;
        for (int i = 0; i < 4; ++i) {
            // Unit boxes 1.5 apart leave gaps of 0.5, so each box touches only the ground.
            GameObject* b = s.Box("Box", {1.5f * i, 1.0f, 0});
            auto* sab = b->AddComponent<Saboteur>();
            sab->act = act;
            sab->newParent = holder->GetTransform();
            // A second receiver on the same object comes after the saboteur.
            b->AddComponent<ContactLog>();
            boxes.emplace_back(b);
            saboteurs.push_back(sab);
        }
        s.Steps(80);
        int int_act = static_cast<int>(act);
        if (act == Act::DestroyOther) {
            EXPECT_FALSE(groundRef) << int_act;
            for (auto& b : boxes)
                EXPECT_TRUE(b) << int_act;
        } else if (act == Act::DestroyNow || act == Act::DestroyLater) {
            for (auto& b : boxes)
                EXPECT_FALSE(b) << int_act;
            // The ground still hears of all four boxes, though each asked for its own removal in
            // its callback.
            EXPECT_EQ(groundLog->enters, 4) << int_act;
        } else {
            // The raw pointers are used just in the cases where the boxes survive. Going inactive
            // or changing parent must not bring a second enter.
            for (Saboteur* sab : saboteurs)
                EXPECT_EQ(sab->calls, 1) << int_act;
        }
    }
}

TEST(ContactCallbacksTest, TriggerFiresOncePerPairAlsoWhenMovedByItsTransform) {
    PhysicsScene s;
    s.Ground();
    GameObject* zone = GameObject::Create("Zone");
    zone->GetTransform()->SetPosition({-6, 0.5f, 0});
    auto* zoneCollider = zone->AddComponent<BoxCollider>();
    zoneCollider->SetSize({1, 1, 1});
    zoneCollider->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    std::vector<GameObject*> boxes;
    // Each box starts 0.1 above its resting height of 0.4, which is half its size.
    for (int i = 0; i < 3; ++i)
        boxes.push_back(s.Box("Box", {2.0f * i, 0.5f, 0}, 0.8f));
    s.Steps(150);  // the boxes settle and sleep
    // The moving zone must notice sleeping boxes too, so the test insists that they are asleep
    // first.
    ASSERT_TRUE(boxes[0]->GetComponent<Rigidbody>()->IsSleeping());
    // 161 steps carry the zone from x = -6 to 10. It overlaps a box while the centres are less
    // than 0.5 + 0.4 = 0.9 apart, and with boxes 2 apart it leaves one before it meets the next.
    for (int i = 0; i <= 160; ++i) {
        zone->GetTransform()->SetPosition({-6 + 0.1f * i, 0.5f, 0});
        s.Steps(1);
    }
    EXPECT_EQ(zoneLog->triggerEnters, 3);
    EXPECT_EQ(zoneLog->triggerExits, 3);
    ASSERT_EQ(zoneLog->triggerOthers.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zoneLog->triggerOthers[i], boxes[i]->GetComponent<Collider>());
    // Each box heard of the zone once too, and was not pushed by it.
    for (GameObject* b : boxes)
        EXPECT_NEAR(b->GetTransform()->Position().y, 0.4f, 0.02f);
}

TEST(ContactCallbacksTest, TriggerHandlerDeactivatingThePickUp) {
    PhysicsScene s;
    s.Ground();
    GameObject* pickup = GameObject::Create("Pickup");
    pickup->GetTransform()->SetPosition({0, 1, 0});
    auto* trigger = pickup->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    auto* log = pickup->AddComponent<ContactLog>();
    log->onTriggerEnter = [&](Collider*) { pickup->SetActive(false); };
    GameObject* box = s.Box("Box", {0, 4, 0}, 0.5f);
    auto* boxLog = box->AddComponent<ContactLog>();
    s.Steps(100);
    EXPECT_EQ(log->triggerEnters, 1);
    EXPECT_FALSE(pickup->ActiveSelf());
    // Callbacks of the step were collected before it went, so the box still hears of it.
    EXPECT_EQ(boxLog->triggerEnters, 1);
    EXPECT_EQ(boxLog->triggerExits, 0) << "a disabled collider's pairs end silently";
    EXPECT_EQ(boxLog->enters, 1) << "it still landed";
}

TEST(ContactCallbacksTest, OnlyListenersAreToldAndALateListenerHearsAnEnter) {
    PhysicsScene s;
    s.Ground();
    GameObject* quiet = s.Box("Quiet", {0, 0.5f, 0});
    s.Steps(10);
    EXPECT_EQ(s.physics.World().ContactEvents().size(), 0u) << "nobody listens, nothing is reported";
    // Woken so that a box gone to rest is handled in the next step.
    quiet->GetComponent<Rigidbody>()->WakeUp();
    auto* log = quiet->AddComponent<ContactLog>();
    s.Steps(1);
    // The pair was touching long before, yet a new listener starts with an enter, not a stay.
    EXPECT_EQ(log->enters, 1);
    s.Steps(3);
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->stays, 3);
    // With the last listener gone, reporting stops although the box still rests on the ground.
    Object::DestroyImmediate(log);
    s.Steps(2);
    EXPECT_TRUE(s.physics.World().ContactEvents().empty());
}

// Weapon pick-ups reached through a fighter's trigger contact, and breakable props: when they
// break, that they break once, and what becomes of their pieces.
#include "BattleFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/BreakableObject.h"
#include "game/battle/BulletBase.h"
#include "game/battle/SelectionWeapon.h"
#include "game/core/audio/AudioSystemAudioSource.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"

namespace battle_test {
namespace {

using Quorvin::BreakableObjects::BreakableObject;

// Holds an initialized level that has not been started. Both fighters begin without a weapon, and
// each test arms them as it needs.
struct PickUpFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        MakeLevel(Fighter("Player", {}), Fighter("Enemy", e));
        level->Initialize();
        player = level->PlayerCharacter();
        enemy = level->EnemyCharacter();
    }

    // A pick-up on the trigger layer showing `weapon`'s model.
    SelectionWeaponTrigger* PickUp(WeaponSettings* weapon) {
        GameObject* object = GameObject::Create("PickUp");
        object->SetLayer(kTriggerLayer);
        object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        auto* pickUp = object->AddComponent<SelectionWeaponTrigger>();
        // Set before the first frame, because that is when the pick-up builds the model of its
        // preset weapon.
        pickUp->_weaponSettings = weapon;
        return pickUp;
    }
    // What a fighter's body part reports when it enters the pick-up.
    static void Touch(CharacterBase* c, SelectionWeaponTrigger* pickUp) {
        // Calls the trigger handler of the first body part directly, so no physics step or real
        // overlap is needed. The at call throws if the fighter has no parts.
        c->CollisionController()->Parts().at(0)->OnTriggerEnter(pickUp->GetGameObject()->GetComponent<engine::Collider>());
    }

    CharacterBase* player = nullptr;
    CharacterBase* enemy = nullptr;
};

TEST_F(PickUpFixture, AnUnarmedFighterTakesThePickedWeaponAndMovesByItAnArmedOnePassesThrough) {
    WeaponSettings* gun = Weapon("Gun");
    GameObject* model = GameObject::Create("GunModel", holder->GetTransform());
    // The model belongs to the weapon's settings; the pick-up shows its own instance of it as a
    // child.
    gun->WeaponModelPrefab = model;
    SelectionWeaponTrigger* pickUp = PickUp(gun);
    Frames(1);  // its first frame shows the preset weapon
    ASSERT_NE(pickUp->CurrentModel(), nullptr);
    EXPECT_EQ(pickUp->CurrentModel()->GetTransform()->Parent(), pickUp->GetTransform());
    EXPECT_EQ(pickUp->CurrentWeaponSettings(), gun);

    // Armed already: refused, and the pick-up stays.
    WeaponSettings* bat = Weapon("Bat");
    // The armed fighter has to touch the pick-up first. Once the enemy has taken the weapon the
    // pick-up is inactive, and the refusal could no longer be tested.
    ASSERT_TRUE(player->GetCharacterWeaponController()->SetWeapon(bat));
    // Kept to compare the weapon object itself, which would also reveal a replacement made from
    // the same settings.
    WeaponBase* held = player->GetCharacterWeaponController()->CurrentWeapon();
    Touch(player, pickUp);
    EXPECT_EQ(player->GetCharacterWeaponController()->CurrentWeapon(), held);
    EXPECT_TRUE(pickUp->GetGameObject()->ActiveSelf());

    // Unarmed: takes it; the pick-up goes and the fighter is steered through the new weapon.
    CharacterWeaponController* slot = enemy->GetCharacterWeaponController();
    ASSERT_EQ(slot->CurrentWeapon(), nullptr);
    Touch(enemy, pickUp);
    ASSERT_NE(slot->CurrentWeapon(), nullptr);
    EXPECT_EQ(slot->CurrentWeapon()->Settings.Get(), gun);
    EXPECT_EQ(slot->CurrentWeapon()->Character.Get(), enemy);
    // The weapon hangs on the forearm by its joint, so when steering moves over to the weapon's
    // body the arm is pulled along.
    EXPECT_EQ(slot->CurrentWeapon()->Joint()->ConnectedBody(), slot->ForeArmRigidbody());
    EXPECT_EQ(enemy->MovementController()->MovingRigidbody(), slot->CurrentWeapon()->Rigidbody());
    EXPECT_FALSE(pickUp->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(slot->CurrentWeapon()->ShouldPlayAffects);  // a picked weapon fires silently
}

TEST(PickUpScattering, RandomNumbersWithoutRepeatsAreDistinctAndNeverMoreThanTheValues) {
    // A fixed seed makes the rounds repeatable, and the one generator runs on through them so that
    // they draw different numbers.
    engine::RandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> n = SelectionWeaponController::GetRandomNumbers(4, 4, false, random);
        // The order of the result is random. Sorted, four distinct numbers out of four values can
        // only be 0, 1, 2, 3.
        std::sort(n.begin(), n.end());
        EXPECT_EQ(n, (std::vector<int>{0, 1, 2, 3}));
    }
    // Five numbers are asked for but only two distinct ones exist, so the result is shorter than
    // the request.
    EXPECT_EQ(SelectionWeaponController::GetRandomNumbers(5, 2, false, random).size(), 2u);
    // With repeats allowed the full count is delivered: six numbers drawn from just 0 and 1.
    const std::vector<int> repeats = SelectionWeaponController::GetRandomNumbers(6, 2, true, random);
    EXPECT_EQ(repeats.size(), 6u);
    for (int v : repeats) EXPECT_TRUE(v == 0 || v == 1);
    // With no values there is nothing to draw, so the list is empty even though repeats are
    // allowed.
    EXPECT_TRUE(SelectionWeaponController::GetRandomNumbers(3, 0, true, random).empty());
}

// --- breakable props ------------------------------------------------------------------------

struct PropFixture : BattleFixture {
    // A prop with its intact child "object" and a fragments template of three pieces.
    BreakableObject* Prop(const std::string& name, Vector3 at = Vector3(0.0f)) {
        // Built on the first call and then shared by all props of the test.
        if (!fragmentsTemplate) {
            GameObject* t = GameObject::Create("CrateFragments", holder->GetTransform());
            GameObject* pieces = GameObject::Create("fragments", t->GetTransform());
            for (int i = 0; i < 3; ++i) {
                GameObject* piece = GameObject::Create("Piece" + std::to_string(i), pieces->GetTransform());
                // Places the pieces at x = -0.2, 0 and 0.2. At a width of 0.15 this leaves gaps of
                // 0.05, so they do not push each other apart at the start.
                piece->GetTransform()->SetLocalPosition({0.2f * static_cast<float>(i - 1), 0, 0});
                piece->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.15f));
                piece->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            }
            fragmentsTemplate = t->GetTransform();
        }
        GameObject* root = GameObject::Create(name);
        root->SetLayer(kBreakableLayer);
        root->GetTransform()->SetPosition(at);
        root->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f));
        // Kinematic, so the prop stays where it was put instead of falling during the frames a
        // test lets pass.
        root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // The child is found by its name, so the name must match. It stands for the intact prop
        // and is destroyed when the prop breaks.
        GameObject::Create("object", root->GetTransform());
        auto* prop = root->AddComponent<BreakableObject>();
        prop->fragments = fragmentsTemplate;
        // One counter serves all props of a fixture, so a test with several props resets it before
        // it counts again.
        prop->OnBreak.Subscribe([this] { ++breaks; });
        return prop;
    }
    // Fills in just the other object and the relative velocity. The hitter is shared and its layer
    // is overwritten on each call, so a collision should be used before the next one is made.
    engine::Collision Contact(float speed, int layer = 0) {
        if (!hitter) hitter = GameObject::Create("Hitter");
        GameObject* other = hitter;
        other->SetLayer(layer);
        engine::Collision c;
        c.gameObject = other;
        c.relativeVelocity = Vector3(0, speed, 0);
        return c;
    }

    engine::Transform* fragmentsTemplate = nullptr;
    GameObject* hitter = nullptr;
    int breaks = 0;
};

TEST_F(PropFixture, OnlyAContactFasterThanItsDurabilityAfterTheFirstFrameBreaksTheProp) {
    struct Case {
        const char* name;
        float speed;
        int layer;
        bool armed;
        bool breaks;
    };
    // No durability is set on the props, so these speeds rely on the default of 5. A contact at
    // exactly 5 does not break the prop.
    const std::vector<Case> cases = {
        {"exactly the durability", 5.0f, 0, true, false},
        {"just faster", 5.01f, 0, true, true},
        {"faster, from an ignored layer", 50.0f, 3, true, false},
        {"faster, in the frame it was made", 50.0f, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BreakableObject* prop = Prop(c.name);
        // The mask has one bit per layer: 1 << 3 ignores layer 3 and still lets layer 0 through.
        prop->ignoredCollisionLayers = 1 << 3;
        // The unarmed case skips these frames and hits the prop in the frame of its creation, when
        // it does not yet accept collisions.
        if (c.armed) Frames(2);
        EXPECT_EQ(prop->CanCollision(), c.armed);
        prop->OnCollisionEnter(Contact(c.speed, c.layer));
        EXPECT_EQ(prop->IsTriggered(), c.breaks);
        EXPECT_EQ(prop->IsBroken(), c.breaks);
    }
}

TEST_F(PropFixture, APropBreaksOnceItsPiecesLoseTheirCollidersAtOneSecondAndAllIsGoneAtTwo) {
    BreakableObject* prop = Prop("Crate");
    Frames(2);
    GameObject* intact = prop->GetTransform()->Find("object")->GetGameObject();
    // Weak handles tell whether an object still exists without touching it. They are taken before
    // the break, since the plain pointers dangle once the objects are destroyed.
    const engine::LifeWeak intactAlive = intact->Lifetime();
    const engine::LifeWeak propAlive = prop->GetGameObject()->Lifetime();
    prop->TriggerBreak();
    // A second trigger and a fast contact on a prop that is already broken must not raise OnBreak
    // again.
    prop->TriggerBreak();
    prop->OnCollisionEnter(Contact(50.0f));
    EXPECT_EQ(breaks, 1);
    ASSERT_NE(prop->Fragments(), nullptr);
    EXPECT_EQ(prop->Fragments()->ChildCount(), 3);
    EXPECT_EQ(prop->DestroyObject(), intact->GetTransform());
    // A copy of the list, so the loops below do not depend on the prop's own container.
    const std::vector<engine::Rigidbody*> pieces = prop->FragmentsRigidbodies();
    ASSERT_EQ(pieces.size(), 3u);
    // Accepts a collider that is already removed or one that is merely disabled; either way the
    // broken prop no longer blocks its own pieces.
    EXPECT_EQ(prop->GetComponent<engine::Collider>() == nullptr || !prop->GetComponent<engine::Collider>()->Enabled(), true);
    // The destruction of the intact child and of the prop's rigidbody is complete after the next
    // frame.
    Frames(1);
    EXPECT_TRUE(intactAlive.expired());
    EXPECT_EQ(prop->GetComponent<engine::Rigidbody>(), nullptr);
    // The scatter set them moving.
    float fastest = 0.0f;
    for (engine::Rigidbody* b : pieces) fastest = std::max(fastest, glm::length(b->Velocity()));
    EXPECT_GT(fastest, 0.5f);

    // The waits add up to roughly 0.9, 1.05, 1.95 and 2.1 seconds after the break, so each pair
    // lies closely around the marks at one and two seconds.
    Seconds(0.9f);
    for (engine::Rigidbody* b : pieces) EXPECT_TRUE(b->GetGameObject()->GetComponent<engine::Collider>()->Enabled());
    Seconds(0.15f);
    for (engine::Rigidbody* b : pieces) {
        EXPECT_FALSE(b->GetGameObject()->GetComponent<engine::Collider>()->Enabled());
        // The pieces lose only their colliders; they stay dynamic and keep moving until the prop
        // is destroyed.
        EXPECT_FALSE(b->IsKinematic());
    }
    Seconds(0.9f);
    EXPECT_FALSE(propAlive.expired());
    Seconds(0.15f);
    EXPECT_TRUE(propAlive.expired());
    EXPECT_EQ(breaks, 1);
}

TEST_F(PropFixture, WithoutADestroyDelayThePiecesStayAndWithoutAnIntactChildNothingFlies) {
    BreakableObject* stays = Prop("Stays");
    // Zero means that the pieces are left in place, not that they are destroyed at once.
    stays->waitForDestroy = 0.0f;
    Frames(2);
    stays->TriggerBreak();
    // Well past the two seconds after which a prop with the default delay is gone.
    Seconds(5.0f);
    ASSERT_NE(stays->Fragments(), nullptr);
    EXPECT_EQ(stays->FragmentsRigidbodies().size(), 3u);

    BreakableObject* bare = Prop("Bare");
    // Immediate, so that the child is already missing when the prop breaks.
    engine::Object::DestroyImmediate(bare->GetTransform()->Find("object")->GetGameObject());
    Frames(2);
    // The first prop has already added one to the shared counter.
    breaks = 0;
    bare->TriggerBreak();
    EXPECT_EQ(breaks, 1);  // the events still come
    EXPECT_TRUE(bare->IsTriggered());
    // Triggered and broken are separate states: the prop has used up its one break, but without an
    // intact child it does not change into pieces and keeps its collider.
    EXPECT_FALSE(bare->IsBroken());
    EXPECT_NE(bare->GetComponent<engine::Collider>(), nullptr);
}

TEST_F(PropFixture, ABulletsLookAheadBreaksTheProp) {
    BreakableObject* prop = Prop("Barrel", Vector3(0, 1, 2));
    Frames(2);
    GameObject* object = GameObject::Create("Bullet");
    // The prop's box is 0.5 wide, so its near face is at z = 1.75, 0.75 ahead of the bullet. A
    // look-ahead of 0.3 reaches it once the bullet has flown 0.45, about 0.09 seconds at speed 5.
    object->GetTransform()->SetPosition({0, 1, 1});
    auto* bullet = object->AddComponent<BulletBase>();
    bullet->_speed = 5.0f;
    bullet->_raycastDistance = 0.3f;
    // Has to contain the layer that Prop puts on its root, or the ray passes the prop by.
    bullet->_hitLayers = 1 << kBreakableLayer;
    bullet->Initialize();
    // The bullet is destroyed by its hit, so its end is read from the weak handle and not through
    // the pointer.
    const engine::LifeWeak alive = bullet->Lifetime();
    Seconds(0.5f);
    EXPECT_TRUE(prop->IsBroken());
    EXPECT_TRUE(alive.expired());
}

TEST_F(PropFixture, PropsBreakingWithinTheThrottlesLockTimeAreHeardOnce) {
    auto* unit = engine::ScriptableObject::CreateInstance<AudioSystemUnit>();
    // 8000 samples in one channel at 8000 per second make a clip of one second, longer than the
    // waits in this test.
    unit->Clips.push_back(engine::AudioClip::FromSamples("Crash", std::vector<std::int16_t>(8000, 100), 1, 8000));
    std::vector<BreakableObject*> props;
    for (int i = 0; i < 3; ++i) {
        // Two metres apart, so the half-metre boxes do not touch.
        BreakableObject* p = Prop("Crate" + std::to_string(i), Vector3(static_cast<float>(i) * 2.0f, 0, 0));
        p->breakSound = unit;
        // All three props share the key crate_break, so the half-second lock counts for them
        // together and not for each prop.
        p->breakMulticallInfo = MulticallInfo{"crate_break", 0.5f};
        props.push_back(p);
    }
    Frames(2);
    props[0]->TriggerBreak();
    props[1]->TriggerBreak();
    // Counts the pool's sources that are playing this unit right now, which leaves out other
    // sounds and sources that have finished.
    const auto playing = [unit] {
        int n = 0;
        for (AudioSystemAudioSource* s : SfxAudioSystem::Instance()->Pool()->Sources())
            if (s->CurrentUnit() == unit && s->AudioSource()->IsPlaying()) ++n;
        return n;
    };
    EXPECT_EQ(playing(), 1);
    // Longer than the lock of 0.5 seconds but shorter than the clip. The third prop is heard while
    // the first sound is still playing, which makes two.
    Seconds(0.6f);
    props[2]->TriggerBreak();
    EXPECT_EQ(playing(), 2);
}

}  // namespace
}  // namespace battle_test

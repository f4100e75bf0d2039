/*
 * Checks what a fighter's body contacts, automatic attack and trigger contacts lead to, and that
 * an attack is spent after one use. The fixture builds a level in which both sides share one
 * attack, then works with the level's own fighters. Contacts are handed straight to a part's
 * OnCollisionEnter or OnTriggerEnter, so no bodies have to touch, while the automatic attack is
 * driven by running frames. RefreshAttack rearms the fighter between uses.
 */
#include "BattleFixture.h"

#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/TriggerBase.h"

namespace battle_test {
namespace {

// Records which of its hooks a fighter's part reached.
class RecordingTrigger : public TriggerBase {
public:
    std::vector<std::string> calls;
    void AnyCharacterTrigger(CharacterBase*) override { calls.push_back("any"); }
    void PlayerCharacterTrigger(CharacterBase*) override { calls.push_back("player"); }
    void EnemyCharacterTrigger(CharacterBase*) override { calls.push_back("enemy"); }
};

struct AttackFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        punch = engine::ScriptableObject::CreateInstance<AttackSettings>();
        punch->AttackDistance = 1.5f;
        // The two presets differ in damage (3 against 2), so the health left shows which one was
        // applied: 10 - 3 = 7 is the player's.
        punch->PlayerDamageInfo = Hit(3.0f, 10.0f, 1.0f, 1.0f);
        punch->EnemyDamageInfo = Hit(2.0f, 10.0f, 1.0f, 1.0f);
        punch->PercentageRandomForce = 20;
        FighterOptions p;
        p.attacks = {punch};
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        e.attacks = {punch};
        MakeLevel(Fighter("Player", p), Fighter("Enemy", e));
        level->_enemyLevelInfo.StartHealth = 10.0f;
        // Fighter returned only templates. The pointers used by the tests are fetched from the
        // level after this call, not kept from above.
        level->Initialize();
        player = level->PlayerCharacter();
        enemy = level->EnemyCharacter();
        player->CollisionController()->_collisionCharacterMask = 1 << 0;
    }
    static CharacterPartEntity* PartOf(CharacterBase* c) {
        return c->CollisionController()->Parts().at(0).Get();
    }
    // A contact of the player's part with `other`'s part, as the physics step reports it.
    void Contact(CharacterPartEntity* mine, CharacterPartEntity* other) {
        engine::Collision collision;
        collision.gameObject = other->GetGameObject();
        collision.transform = other->GetTransform();
        engine::ContactPoint point;
        point.point = Vector3(0, 1, 0.25f);
        collision.contacts.push_back(point);
        mine->OnCollisionEnter(collision);
    }

    AttackSettings* punch = nullptr;
    CharacterBase* player = nullptr;
    CharacterBase* enemy = nullptr;
};

}  // namespace

TEST_F(AttackFixture, BodyContactsHurtOnlyWhilePartsSendCollisionsAndOncePerAttack) {
    CharacterPartEntity* mine = PartOf(player);
    CharacterPartEntity* theirs = PartOf(enemy);
    HealthComponent* health = enemy->GetHealthComponent();
    ASSERT_EQ(theirs->Character.Get(), enemy);  // the voxel body named the part's fighter

    Contact(mine, theirs);  // parts start without sending collisions
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 10.0f);

    // Neither the blocked contact above nor the self-contact below may use up the attack: the hit
    // after them still has to take 3.
    mine->CanSendCollisions = true;
    Contact(mine, PartOf(player));  // its own part: never a hit
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 10.0f);
    Contact(mine, theirs);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 7.0f);  // the player's preset
    const DamageInfo& hit = health->LastDamageInfo();
    EXPECT_GE(hit.Force, 8.0f);  // 10 +- 20 %
    EXPECT_LE(hit.Force, 12.0f);
    EXPECT_EQ(hit.DamagedRigidbody.Get(), theirs->Rigidbody());
    EXPECT_FLOAT_EQ(hit.HitPoint.z, 0.25f);
    EXPECT_FLOAT_EQ(hit.ForceDirection.z, player->CurrentForward().z);

    Contact(mine, theirs);  // the same attack hits once
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 7.0f);
    player->AttackController()->RefreshAttack();
    Contact(mine, theirs);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 4.0f);

    player->Dispose();  // a disposed fighter relays nothing
    // Rearming here leaves disposal as the one reason for no damage; with the attack still spent,
    // health would stay at 4 even if contacts were relayed.
    player->AttackController()->RefreshAttack();
    Contact(mine, theirs);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 4.0f);
}

TEST_F(AttackFixture, TheAutoAttackFiresOnceWhenTheOpponentComesWithinReach) {
    int fired = 0;
    player->OnFireEvent.Subscribe([&] { ++fired; });
    Frames(3);
    EXPECT_EQ(fired, 0);  // 4 m apart, reach 1.5 m
    // The player stands at its spawn point, z = -2, so the distance falls from 4 to 1, below the
    // reach of 1.5.
    enemy->GetTransform()->SetPosition({0, 0, -1});  // 1 m from the player's centre
    Frames(3);
    EXPECT_EQ(fired, 1);  // the attack event disarms until the attack ends
    EXPECT_FALSE(player->AttackController()->CanAttack);
    player->AttackController()->RefreshAttack();
    // One frame is enough, because the enemy is still within reach.
    Frames(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(AttackFixture, TriggerContactsReachTheLevelTriggerBySide) {
    const int layer = engine::LayerMask::NameToLayer("Trigger");  // named by the battle's registration
    ASSERT_EQ(layer, kTriggerLayer);
    GameObject* object = GameObject::Create("DeathZone");
    object->SetLayer(layer);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    auto* trigger = object->AddComponent<RecordingTrigger>();
    struct Case {
        CharacterBase* fighter;
        std::vector<std::string> calls;
    };
    // The order inside each list is checked too: the general hook comes first, then the one for
    // the fighter's side.
    for (const Case& c : {Case{enemy, {"any", "enemy"}}, Case{player, {"any", "player"}}}) {
        trigger->calls.clear();
        PartOf(c.fighter)->OnTriggerEnter(collider);  // relayed whether or not parts send collisions
        EXPECT_EQ(trigger->calls, c.calls);
    }
    // The object, collider and trigger component stay as they were, so the layer alone decides
    // that no hook is called.
    object->SetLayer(0);  // not a level trigger
    trigger->calls.clear();
    PartOf(player)->OnTriggerEnter(collider);
    EXPECT_TRUE(trigger->calls.empty());
}

}  // namespace battle_test

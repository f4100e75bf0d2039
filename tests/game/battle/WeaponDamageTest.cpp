/*
 * Tests a melee weapon and a death zone on a level with one player and one enemy. The fixture
 * hangs the weapon under the player and takes the forearm rigidbody from the player's weapon
 * controller; tests set that body's velocity and strike through Damage(). Results are read from
 * the enemy's health component, and Seconds() moves time past the weapon's rest.
 */
#include "BattleFixture.h"

#include <glm/geometric.hpp>

#include "game/battle/DeathTrigger.h"
#include "game/battle/KnifeWeapon.h"

namespace battle_test {
namespace {

struct WeaponFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        MakeLevel(Fighter("Player", {}), Fighter("Enemy", e));
        // The healths expected below follow from this 10 and the hit damage of 2: 10 - 2 = 8 after
        // one hit, 6 after two.
        level->_enemyLevelInfo.StartHealth = 10.0f;
        level->Initialize();
        player = level->PlayerCharacter();
        enemy = level->EnemyCharacter();
        GameObject* object = GameObject::Create("Bat", player->GetTransform());
        knife = object->AddComponent<TubeWeapon>();
        knife->_damageInfo = Hit(2.0f, 30.0f, 1.0f);
        // The waits in the first test lie on both sides of this delay: 0.4 s is still resting, 0.4
        // + 0.2 = 0.6 s is ready.
        knife->_damageDelay = 0.5f;
        knife->Character = player;
        knife->WeaponController = player->GetCharacterWeaponController();
        knife->Initialize();
        foreArm = player->GetCharacterWeaponController()->ForeArmRigidbody();
    }
    // Damage() takes a collider, not a character, so this picks the one on the character's first
    // body part.
    static engine::Collider* BodyOf(CharacterBase* c) {
        return c->CollisionController()->Parts().at(0)->GetGameObject()->GetComponent<engine::Collider>();
    }
    float EnemyHealth() const { return enemy->GetHealthComponent()->CurrentHealth(); }

    CharacterBase* player = nullptr;
    CharacterBase* enemy = nullptr;
    KnifeWeapon* knife = nullptr;
    engine::Rigidbody* foreArm = nullptr;
};

}  // namespace

TEST_F(WeaponFixture, AHitTakesTheForearmsSpeedAndDirectionThenRests) {
    ASSERT_NE(foreArm, nullptr);
    // This velocity has length 4 and unit direction (0, 0, 1), the two values the damage record
    // must show.
    foreArm->SetVelocity({0, 0, 4});
    const Vector3 point(0, 1, 1.9f);
    EXPECT_TRUE(knife->Damage(BodyOf(enemy), point));
    EXPECT_FLOAT_EQ(EnemyHealth(), 8.0f);
    const DamageInfo& hit = enemy->GetHealthComponent()->LastDamageInfo();
    EXPECT_NEAR(hit.HitVelocityMagnitude, 4.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.ForceDirection - Vector3(0, 0, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.HitPoint - point), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(hit.Damage, 2.0f);  // the template's damage, not scaled by speed

    // Resting: contacts within the delay hurt nothing; after it the next one does.
    EXPECT_FALSE(knife->IsActive());
    Seconds(0.4f);
    EXPECT_FALSE(knife->IsActive());
    Seconds(0.2f);
    EXPECT_TRUE(knife->IsActive());
    EXPECT_TRUE(knife->Damage(BodyOf(enemy), point));
    EXPECT_FLOAT_EQ(EnemyHealth(), 6.0f);
}

TEST_F(WeaponFixture, OwnPartsOtherObjectsAndAStillArmGiveNoOrADirectionlessHit) {
    GameObject* crate = GameObject::Create("Crate");
    auto* crateCollider = crate->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(knife->Damage(BodyOf(player), Vector3(0.0f)));  // same team
    EXPECT_FALSE(knife->Damage(crateCollider, Vector3(0.0f)));   // not a body part
    EXPECT_FALSE(knife->Damage(nullptr, Vector3(0.0f)));
    EXPECT_FLOAT_EQ(player->GetHealthComponent()->CurrentHealth(), player->GetHealthComponent()->StartHealth());
    // A refused contact must not start the rest, or the enemy hit below would be refused too.
    EXPECT_TRUE(knife->IsActive());

    // A zero velocity has no direction to normalize. The hit still counts, and its force must be
    // exactly zero; a NaN would fail the comparison.
    foreArm->SetVelocity(Vector3(0.0f));
    EXPECT_TRUE(knife->Damage(BodyOf(enemy), Vector3(0.0f)));
    EXPECT_EQ(enemy->GetHealthComponent()->LastDamageInfo().ForceDirection, Vector3(0.0f));
}

TEST_F(WeaponFixture, ADisposedWeaponIsInactive) {
    knife->Dispose();
    EXPECT_FALSE(knife->IsActive());
}

TEST_F(WeaponFixture, TheDeathTriggerKillsAndTheLevelIsWonOnce) {
    level->StartLevel();
    GameObject* zone = GameObject::Create("DeathZone");
    auto* trigger = zone->AddComponent<DeathTrigger>();
    trigger->AnyCharacterTrigger(enemy);
    trigger->AnyCharacterTrigger(enemy);  // a second part falling in changes nothing
    EXPECT_LE(EnemyHealth(), 0.0f);
    // Leaves time for the level to report its result; a second entry in the list would mean the
    // win was counted twice.
    Seconds(3.0f);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    trigger->AnyCharacterTrigger(nullptr);
}

}  // namespace battle_test

/*
 * Takes a level through its life: Build makes it from two fighter templates, Initialize spawns the
 * fighters, StartLevel begins the fight, and a death leads to the finish. A killed fighter is
 * disposed at once and time slows down; after a delay in real time the result arrives in outcomes,
 * true for a win. Other tests cover slow motion after strong hits, the weapon given at the start,
 * two deaths close together and a level destroyed while its finish is pending. Level fields are
 * set between Build and Initialize.
 */
#include "BattleFixture.h"

#include "engine/object/Object.h"

namespace battle_test {
namespace {

struct LevelFixture : BattleFixture {
    // Stops short of Initialize so that a test can still change the level's fields. A null weapon
    // leaves the player without a default one.
    void Build(WeaponSettings* playerWeapon = nullptr) {
        FighterOptions p;
        p.team = CharacterTeam::Player;
        p.startHealth = 100.0f;
        p.defaultWeapon = playerWeapon;
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        playerTemplate = Fighter("Player", p);
        enemyTemplate = Fighter("Enemy", e);
        MakeLevel(playerTemplate, enemyTemplate);
        level->_enemyLevelInfo.StartHealth = 100.0f;
    }
    // Both getters ask the level on each call, so they follow a level that is rebuilt in a loop.
    // They need an initialized level and must not be called once level is null.
    CharacterBase* Player() const { return level->PlayerCharacter(); }
    CharacterBase* Enemy() const { return level->EnemyCharacter(); }

    CharacterBase* playerTemplate = nullptr;
    CharacterBase* enemyTemplate = nullptr;
};

}  // namespace

TEST_F(LevelFixture, InitializeSpawnsBothFightersAsOpponentsWithTheCameraPointBetweenThem) {
    Build();
    level->Initialize();
    ASSERT_EQ(level->Characters().size(), 2u);
    EXPECT_EQ(Player()->GetCharacterTeam(), CharacterTeam::Player);
    EXPECT_EQ(Enemy()->GetCharacterTeam(), CharacterTeam::Enemy);
    EXPECT_EQ(Player()->GetTransform()->Parent(), level->SpawnObjectsRoot());
    EXPECT_EQ(Player()->TargetEnemyTeamCharacter(), Enemy());
    EXPECT_EQ(Enemy()->TargetEnemyTeamCharacter(), Player());
    EXPECT_EQ(level->GetPlayerImplementation()->Character(), Player());
    EXPECT_EQ(level->GetEnemyImplementation()->Character(), Enemy());
    // The enemy record's start health replaces the template's.
    EXPECT_FLOAT_EQ(Enemy()->GetHealthComponent()->CurrentHealth(), 100.0f);
    // Compared by address: each controller points at the opponent's own target info rather than at
    // a copy, so it relies on the opponent staying in existence.
    EXPECT_EQ(Player()->MovementController()->Target(), &Enemy()->GetMoveTargetInfo());
    EXPECT_EQ(Enemy()->MovementController()->Target(), &Player()->GetMoveTargetInfo());
    EXPECT_NEAR(glm::length(level->_cameraStartPoint->Position()), 0.0f, 1e-5f);
    // The fighters' voxel bodies are gathered under the level, each set up once.
    EXPECT_EQ(level->Collisions().size(), 2u);
    EXPECT_EQ(level->CurrentState(), CommonLevelState::Initialized);
}

TEST_F(LevelFixture, TheOutcomeFollowsTheKilledFighterAfterTheRealTimeDelay) {
    struct Case {
        bool killPlayer;
        bool expectWin;
        float finishScale;
    };
    for (Case c : {Case{false, true, 0.5f}, Case{true, false, 0.25f}}) {
        SCOPED_TRACE(c.killPlayer ? "player dies" : "enemy dies");
        // Both cases run in one fixture, so the result of the first would otherwise still be in
        // the list.
        outcomes.clear();
        Build();
        level->Initialize();
        level->StartLevel();
        Frames(1);
        CharacterBase* dead = c.killPlayer ? Player() : Enemy();
        CharacterBase* alive = c.killPlayer ? Enemy() : Player();
        dead->GetHealthComponent()->ForceKill();
        EXPECT_FALSE(dead->IsInitialized());  // disposed by its own death
        // The changed time scale shows within two frames, while the finish delay is still running:
        // no outcome has come and the survivor is not yet disposed.
        Frames(2);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.finishScale);
        EXPECT_TRUE(outcomes.empty());
        EXPECT_TRUE(alive->IsInitialized());
        // Enough only because the delay runs in real time. At a scale of 0.25, 1.1 seconds are
        // just 0.275 seconds of game time.
        Seconds(1.1f);
        ASSERT_EQ(outcomes, std::vector<bool>{c.expectWin});
        EXPECT_TRUE(level->IsLevelFinished());
        EXPECT_FALSE(alive->IsInitialized());  // the finish disposes both fighters
        // The old level and its lowered time scale must be gone before the next case builds its
        // own level and reads the scale.
        engine::Object::DestroyImmediate(level->GetGameObject());
        TimeManager::Instance()->SetDefaultImmediate();
    }
}

TEST_F(LevelFixture, SlowMotionStartsAtExactlyMinForceAndNotAgainWithinItsCooldown) {
    Build();
    // The comparison includes equality: 2 x 3 x 0.999 = 5.994 stays below this value, 2 x 3 x 1 =
    // 6 meets it.
    level->_minForce = 6.0f;
    level->_timeScale = TimeChangeInfo{0.2f, 0.0f};
    // Much shorter than the cooldown, which leaves a stretch from 0.5 to 2 seconds where time runs
    // normally but a new slow motion is still refused.
    level->_duration = 0.5f;
    level->_timeScaleCooldown = 2.0f;
    level->Initialize();
    level->StartLevel();
    Frames(1);
    HealthComponent* enemy = Enemy()->GetHealthComponent();
    // Force x multiplier x hit speed: just below the threshold does nothing.
    enemy->TryDamage(Hit(1.0f, 2.0f, 3.0f, 0.999f));
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(level->IsSlowMotionCooldown());

    enemy->TryDamage(Hit(1.0f, 2.0f, 3.0f, 1.0f));  // exactly 6
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    EXPECT_TRUE(level->IsSlowMotionCooldown());
    Seconds(0.6f);  // the duration is real time
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    enemy->TryDamage(Hit(1.0f, 10.0f, 10.0f, 1.0f));  // strong, but inside the cooldown
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    // About 2.1 seconds have now passed since the slow motion began, more than the cooldown of 2.
    // Counted from its end at 0.5, the cooldown would last until 2.5 and the next check would
    // fail.
    Seconds(1.5f);  // the cooldown counts from the start of the slow motion
    EXPECT_FALSE(level->IsSlowMotionCooldown());
    enemy->TryDamage(Hit(1.0f, 10.0f, 10.0f, 1.0f));
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
}

TEST_F(LevelFixture, AnArmedFighterKeepsItsWeaponAndTheOtherTakesTheLevelsWeapon) {
    WeaponSettings* own = Weapon("Knife");
    WeaponSettings* offered = Weapon("Tube");
    Build(own);
    // Given out by StartLevel and not by Initialize, so the enemy's hand is checked on both sides
    // of that call.
    level->_dummyWeapon = offered;
    level->Initialize();
    ASSERT_NE(Player()->GetCharacterWeaponController()->CurrentWeapon(), nullptr);
    EXPECT_EQ(Enemy()->GetCharacterWeaponController()->CurrentWeapon(), nullptr);  // not offered yet
    level->StartLevel();
    WeaponBase* playerWeapon = Player()->GetCharacterWeaponController()->CurrentWeapon();
    WeaponBase* enemyWeapon = Enemy()->GetCharacterWeaponController()->CurrentWeapon();
    ASSERT_NE(playerWeapon, nullptr);
    ASSERT_NE(enemyWeapon, nullptr);
    EXPECT_EQ(playerWeapon->Settings.Get(), own);
    EXPECT_EQ(enemyWeapon->Settings.Get(), offered);
    // Each fighter now steers through its weapon's body.
    EXPECT_EQ(Enemy()->MovementController()->MovingRigidbody(), enemyWeapon->Rigidbody());
}

TEST_F(LevelFixture, ASecondDeathWithinTheFinishDelayFinishesOnceWithTheSecondOutcome) {
    Build();
    level->Initialize();
    level->StartLevel();
    Frames(1);
    int enemyKilled = 0;
    // Counts how often the enemy reports its death. The finish disposes the fighters again, and
    // that must not raise the event a second time.
    Enemy()->OnKilled.Subscribe([&](CharacterBase*) { ++enemyKilled; });
    Enemy()->GetHealthComponent()->ForceKill();  // a win is on its way
    Seconds(0.5f);
    Player()->GetHealthComponent()->ForceKill();  // replaces the callback: the finish becomes a loss
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    // About 1.05 seconds after the enemy's death but only 0.55 after the player's. The first delay
    // runs out here and calls the callback that the second death put in place, hence the loss.
    Seconds(0.55f);  // the first delay ends
    ASSERT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(level->CurrentState(), CommonLevelState::Finished);
    Seconds(0.6f);  // the second delay calls the callback again: fighters disposed again, no new finish
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(enemyKilled, 1);
    EXPECT_FALSE(Enemy()->IsInitialized());
}

TEST_F(LevelFixture, ALevelDestroyedDuringItsFinishDelayNeverFinishes) {
    Build();
    level->_minForce = 1.0f;
    // Long enough that the slow motion and its cooldown are both still running when the level is
    // destroyed.
    level->_duration = 5.0f;
    level->_timeScaleCooldown = 5.0f;
    level->Initialize();
    level->StartLevel();
    Frames(1);
    Enemy()->GetHealthComponent()->TryDamage(Hit(1.0f, 1.0f, 1.0f, 1.0f));  // slow motion pending
    Enemy()->GetHealthComponent()->ForceKill();                             // finish pending
    // Proves that a finish was really waiting, so the empty outcomes at the end come from the
    // teardown.
    EXPECT_TRUE(finish->IsFinishPending());
    level->Dispose();
    engine::Object::Destroy(level->GetGameObject());
    level = nullptr;
    // Longer than the finish delay and the two 5 second times, so a timer that outlived the level
    // would have fired by now.
    Seconds(6.0f);
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace battle_test

/*
 * Drives a fighter's HealthComponent with hand-made hits and checks what comes out: health values,
 * the order of events, the damaged flag and the choice of effects. Most tests take a fighter from
 * Live, set fields straight on its component and then call TryDamage or ForceKill. The effect test
 * goes through a level instead, because the force threshold it needs is a field of the level. The
 * dripping blood test seeds the shared random generator and replays the same rolls beside it.
 */
#include "BattleFixture.h"

#include "game/core/effects/EffectSpawner.h"

namespace battle_test {
namespace {

struct HealthFixture : BattleFixture {
    // A fighter made live (not through a level), set up with the given start health.
    CharacterBase* Live(float startHealth, CharacterTeam team = CharacterTeam::Player) {
        FighterOptions o;
        o.team = team;
        o.startHealth = startHealth;
        // A new Arena parent is made on each call, so a test that calls this in a loop gets a
        // separate fighter with full health for each case.
        CharacterBase* character = Fighter("Fighter", o, GameObject::Create("Arena")->GetTransform());
        character->Initialize();
        return character;
    }
    // The spawner sits on a child object with the given name, and the effect test tells the
    // spawners apart by that name.
    EffectSpawner* Spawner(CharacterBase* character, const std::string& name) {
        return GameObject::Create(name, character->GetTransform())->AddComponent<EffectSpawner>();
    }
};

}  // namespace

TEST_F(HealthFixture, AHitSetsHealthThenRaisesChangedDamageAndKilledInOrder) {
    CharacterBase* fighter = Live(10.0f);
    HealthComponent* health = fighter->GetHealthComponent();
    std::vector<std::string> events;
    health->OnHealthChanged.Subscribe([&](float v) { events.push_back("health " + std::to_string(int(v))); });
    // Reads IsDamaged inside the handler, which shows that the flag is already set when OnDamage
    // is raised.
    health->OnDamage.Subscribe([&](const DamageInfo& d) {
        events.push_back("damage " + std::to_string(int(d.Damage)) + (health->IsDamaged ? " damaged" : ""));
    });
    health->OnKilled.Subscribe([&] { events.push_back("killed"); });
    fighter->OnKilled.Subscribe([&](CharacterBase* c) {
        // The suffix records whether the fighter was still initialized at the moment this listener
        // ran.
        events.push_back(std::string("fighter killed") + (c->IsInitialized() ? "" : " disposed"));
    });

    EXPECT_TRUE(health->TryDamage(Hit(4.0f)));
    EXPECT_EQ(fighter->GetFaceController()->CurrentFace(), FaceType::Hit);
    EXPECT_TRUE(health->TryDamage(Hit(6.0f)));  // exactly 0 kills
    // The fighter's own death handler was subscribed first, at its set-up: it has disposed the
    // fighter and raised the fighter's OnKilled before later listeners of the health's OnKilled run.
    EXPECT_EQ(events, (std::vector<std::string>{"health 6", "damage 4 damaged", "health 0", "damage 6 damaged",
                                                "fighter killed disposed", "killed"}));
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(fighter->GetFaceController()->CurrentFace(), FaceType::Death);

    // Emptied so that the next check sees only what the refused hit might raise.
    events.clear();
    EXPECT_FALSE(health->TryDamage(Hit(1.0f)));  // a dead fighter takes no more hits
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0.0f);
}

TEST_F(HealthFixture, TheEntryMultiplierScalesEveryHit) {
    struct Case {
        float damage, multiplier, expectedHealth;
        bool alive;
    };
    // Damage times multiplier is taken from 10: 4 x 0.5 = 2 leaves 8, 5 x 2 = 10 leaves exactly 0
    // and kills, 30 x 1 leaves -20.
    for (Case c : {Case{4, 1, 6, true}, Case{4, 0.5f, 8, true}, Case{10, 0.5f, 5, true}, Case{5, 2, 0, false},
                   Case{30, 1, -20, false}}) {
        SCOPED_TRACE(c.damage * c.multiplier);
        CharacterBase* fighter = Live(10.0f);
        HealthComponent* health = fighter->GetHealthComponent();
        health->_entryDamageMultiplier = c.multiplier;
        health->TryDamage(Hit(c.damage));
        EXPECT_FLOAT_EQ(health->CurrentHealth(), c.expectedHealth);  // no lower bound
        EXPECT_EQ(health->IsAlive(), c.alive);
    }
}

TEST_F(HealthFixture, ForceKillWithAMultiplierBelowOneLeavesTheFighterAlive) {
    CharacterBase* fighter = Live(10.0f);
    HealthComponent* health = fighter->GetHealthComponent();
    health->_entryDamageMultiplier = 0.5f;
    // The kill goes through the multiplier like a hit: 10 x 0.5 takes 5 and leaves 5. With the
    // multiplier back at 1 the second call is enough.
    health->ForceKill();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 5.0f);
    health->_entryDamageMultiplier = 1.0f;
    health->ForceKill();
    EXPECT_FALSE(health->IsAlive());
}

TEST_F(HealthFixture, IsDamagedLastsUntilTheNextFrame) {
    CharacterBase* fighter = Live(10.0f);
    HealthComponent* health = fighter->GetHealthComponent();
    Frames(1);
    health->TryDamage(Hit(1.0f));
    health->TryDamage(Hit(1.0f));  // two hits in one frame
    EXPECT_TRUE(health->IsDamaged);
    // One frame step clears the flag although it was set twice; a second hit does not make it last
    // longer.
    Frames(1);
    EXPECT_FALSE(health->IsDamaged);
}

TEST_F(HealthFixture, TheLevelsMinForceChoosesHitOrBloodEffect) {
    FighterOptions p;
    p.startHealth = 10.0f;
    FighterOptions e;
    e.team = CharacterTeam::Enemy;
    CharacterBase* playerTemplate = Fighter("Player", p);
    CharacterBase* enemyTemplate = Fighter("Enemy", e);
    EffectSpawner* hitEffect = Spawner(playerTemplate, "HitEffect");
    EffectSpawner* bloodEffect = Spawner(playerTemplate, "BloodEffect");
    // Set on the template before the level spawns its player from it, so the spawned fighter is
    // the one that has to show these effects.
    playerTemplate->_hitEffect = hitEffect;
    playerTemplate->_bloodEffect = bloodEffect;
    MakeLevel(playerTemplate, enemyTemplate);
    level->_minForce = 5.0f;
    level->Initialize();
    CharacterBase* player = level->PlayerCharacter();
    HealthComponent* health = player->GetHealthComponent();
    engine::Rigidbody* part = player->MovementController()->MovingRigidbody();
    struct Case {
        float damage, force, multiplier, speed;
        const char* effect;
    };
    // The effect choice ignores the hit speed (the slow motion does not).
    for (Case c : {Case{1, 2, 2, 100, "HitEffect"}, Case{1, 5, 1, 0, "BloodEffect"},
                   Case{1, 1, 1, 1, "HitEffect"}, Case{7, 1, 1, 1, "BloodEffect"}}) {
        // All cases hit the same player, so their order matters: health goes 9, 8, 7 and then 0.
        // Force times multiplier is compared with 5: 2 x 2 = 4 gives the hit effect even at speed
        // 100, and 5 x 1 = 5 gives blood even at speed 0. The last hit has a force of only 1 but
        // takes the remaining 7.
        SCOPED_TRACE(c.effect);
        DamageInfo info = Hit(c.damage, c.force, c.multiplier, c.speed);
        info.DamagedRigidbody = part;
        health->TryDamage(info);
        // An assert, because the next line would dereference a null effect.
        ASSERT_NE(health->LastHitEffect(), nullptr);
        EXPECT_EQ(health->LastHitEffect()->GetGameObject()->Name(), c.effect);
    }
    EXPECT_FALSE(health->IsAlive());  // the last, killing hit shows blood
}

TEST_F(HealthFixture, DrippingBloodFollowsTheSeededRollBelowHalfTheConfiguredStartHealth) {
    constexpr int kSeed = 1234;
    CharacterBase* fighter = Live(10.0f);
    HealthComponent* health = fighter->GetHealthComponent();
    health->_drippingBloodEffectEnablePercentage = 30;
    fighter->_drippingBloodEffect = Spawner(fighter, "Drip");
    engine::Rigidbody* part = fighter->MovementController()->MovingRigidbody();
    // Seeded after the fighter is set up, so that draws made during set-up cannot shift the
    // sequence.
    engine::Random::InitState(kSeed);
    auto hit = [&](float damage) {
        DamageInfo info = Hit(damage);
        info.DamagedRigidbody = part;
        health->TryDamage(info);
    };
    hit(4.0f);  // 6 left: not below half, no roll
    EXPECT_EQ(health->DrippingBloodCount(), 0);
    hit(1.0f);  // 5 left: still not below half
    EXPECT_EQ(health->DrippingBloodCount(), 0);
    // Starts at the same seed as the shared generator. The two only stay in step if the hits above
    // 5 drew nothing and each later hit draws once.
    engine::RandomGenerator replay(kSeed);
    int expected = 0;
    // Forty hits of 0.1 take 4 from the remaining 5, so the fighter lives through the loop. The
    // first one already leaves 4.9, below half of 10.
    for (int i = 0; i < 40; ++i) {
        hit(0.1f);
        if (replay.Range(0, 100) < 30) ++expected;
    }
    EXPECT_EQ(health->DrippingBloodCount(), expected);
    // These two bounds make sure the seed gives both outcomes; otherwise an effect that starts on
    // every hit, or on none, could match the expected count.
    EXPECT_GT(expected, 0);
    EXPECT_LT(expected, 40);
}

}  // namespace battle_test

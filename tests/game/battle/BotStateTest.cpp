/*
 * Runs an enemy's state machine through small transition tables and checks which state it is in
 * after a given number of frames. A test passes its rows to Build, which makes the settings and a
 * two-fighter level; Start then initializes the level, fetches the machine and starts the match.
 * From there the frames drive the machine, and State reads the result. Values in the settings are
 * changed between Build and Start, so that they are in place before any state runs.
 */
#include "BattleFixture.h"

#include <set>

#include "game/battle/BotStates.h"

namespace battle_test {
namespace {

using Row = BotTransitionInfo;

// Goes through int because the enum has no operator of its own here; the result may be a
// combination that equals no single named state, which is what a row's from field accepts.
BotState operator|(BotState a, BotState b) { return static_cast<BotState>(static_cast<int>(a) | static_cast<int>(b)); }

struct BotFixture : BattleFixture {
    // A level whose enemy runs `rows`; the fighters stand 4 m apart.
    void Build(std::vector<Row> rows) {
        transitions = engine::ScriptableObject::CreateInstance<EnemyTransitionsSettings>();
        transitions->Infos = std::move(rows);
        settings = engine::ScriptableObject::CreateInstance<EnemySettings>();
        // Both ends of each range are equal, so the drawn time is known: 5 s is 300 frames of 1/60
        // s, longer than these tests run unless they shorten it.
        settings->_idleTime = {5.0f, 5.0f};
        settings->_attackTime = {5.0f, 5.0f};
        settings->_runAwayTime = {5.0f, 5.0f};
        settings->_confuseTime = {5.0f, 5.0f};
        settings->_attackTargetChangeDelay = {0.5f, 0.5f};
        settings->_saveDistance = 3.0f;
        FighterOptions p;
        p.startHealth = 100.0f;
        FighterOptions e;
        e.team = CharacterTeam::Enemy;
        e.transitions = transitions;
        e.enemySettings = settings;
        MakeLevel(Fighter("Player", p), Fighter("Enemy", e));
        level->_enemyLevelInfo.StartHealth = 100.0f;
    }
    // The machine is fetched only after Initialize, and State dereferences it, so State needs this
    // or the same steps done by hand first.
    void Start() {
        level->Initialize();
        machine = level->GetEnemyImplementation()->GetBotStateTransition();
        level->StartLevel();
    }
    BotState State() const { return machine->CurrentBotState(); }

    EnemyTransitionsSettings* transitions = nullptr;
    EnemySettings* settings = nullptr;
    BotStateTransition* machine = nullptr;
};

}  // namespace

TEST_F(BotFixture, TheMachineWaitsInNoneUntilTheMatchAndWithoutRowsFromNoneStaysThere) {
    // The only row leaves Attack, so even its any-time flag gives None no way out.
    Build({{BotState::Attack, BotState::Idle, true}});
    level->Initialize();
    machine = level->GetEnemyImplementation()->GetBotStateTransition();
    EXPECT_FALSE(machine->Enabled());
    EXPECT_EQ(State(), BotState::None);
    Frames(3);
    EXPECT_EQ(State(), BotState::None);  // disabled until the match starts
    level->StartLevel();
    EXPECT_TRUE(machine->Enabled());
    Frames(30);
    EXPECT_EQ(State(), BotState::None);
}

TEST_F(BotFixture, TheFirstAllowedRowInTableOrderWins) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        float saveDistance;
        BotState expected;
    };
    const std::vector<Case> cases = {
        {"attack first", {{BotState::None, BotState::Attack}, {BotState::None, BotState::RunAway}}, 3, BotState::Attack},
        {"run away first", {{BotState::None, BotState::RunAway}, {BotState::None, BotState::Attack}}, 3, BotState::RunAway},
        // Idle may be entered only farther than the safe distance from the opponent.
        {"idle allowed", {{BotState::None, BotState::Idle}, {BotState::None, BotState::Attack}}, 3, BotState::Idle},
        {"idle refused", {{BotState::None, BotState::Idle}, {BotState::None, BotState::Attack}}, 5, BotState::Attack},
        // Finish needs a beaten opponent; a row for other states only does not serve None.
        {"finish refused", {{BotState::None, BotState::Finish}, {BotState::Idle, BotState::Confuse}, {BotState::None, BotState::Idle}}, 3, BotState::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        // Replaces the 3 set by Build. With the fighters 4 m apart, 4 > 3 lets Idle in, while 4 <
        // 5 refuses it and the next row serving None is taken.
        settings->_saveDistance = c.saveDistance;
        Start();
        std::vector<std::pair<BotState, BotState>> changes;
        // Subscribed before the first frame, since that frame makes the change out of None. The
        // lambda holds a reference to this pass's vector, and the level is destroyed before the
        // vector goes out of scope.
        machine->OnChangeState.Subscribe([&](BotState from, BotState to) { changes.emplace_back(from, to); });
        Frames(1);
        EXPECT_EQ(State(), c.expected);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].first, BotState::None);
        engine::Object::DestroyImmediate(level->GetGameObject());
    }
}

TEST_F(BotFixture, ARowWithSeveralFromFlagsServesEachOfThoseStates) {
    Build({{BotState::None, BotState::Attack}, {BotState::Attack | BotState::Idle, BotState::RunAway, true}});
    level->Initialize();
    machine = level->GetEnemyImplementation()->GetBotStateTransition();
    const auto& lists = machine->AvailableTransitions();
    EXPECT_EQ(lists.at(BotState::None).size(), 1u);
    EXPECT_EQ(lists.at(BotState::Attack).size(), 1u);
    EXPECT_EQ(lists.at(BotState::Idle).size(), 1u);
    // A state that no row leaves still has an entry, with an empty list.
    EXPECT_TRUE(lists.at(BotState::RunAway).empty());
    level->StartLevel();
    Frames(1);
    EXPECT_EQ(State(), BotState::Attack);
    Frames(1);
    EXPECT_EQ(State(), BotState::RunAway);  // any time: taken although Attack may not exit yet
}

TEST_F(BotFixture, ConfuseIsEnteredOnlyInTheFrameOfAHit) {
    Build({{BotState::None, BotState::Attack}, {BotState::Attack, BotState::Confuse}});
    // 0.1 s is about 6 frames, so the 30 frames below run well past the point where Attack may
    // exit, while the first hit falls before it.
    settings->_attackTime = {0.1f, 0.1f};
    Start();
    Frames(1);
    ASSERT_EQ(State(), BotState::Attack);
    HealthComponent* health = level->EnemyCharacter()->GetHealthComponent();
    health->TryDamage(Hit(1.0f));  // Attack may not exit yet: the hit passes
    Frames(30);
    EXPECT_EQ(State(), BotState::Attack);  // Attack may exit now, but nothing hit it since
    health->TryDamage(Hit(1.0f));
    Frames(1);
    EXPECT_EQ(State(), BotState::Confuse);
}

TEST_F(BotFixture, ATimerDrawnAsZeroNeverLetsTheStateExitByItself) {
    struct Case {
        bool anyTime;
        BotState expected;
    };
    for (Case c : {Case{false, BotState::Attack}, Case{true, BotState::Idle}}) {
        SCOPED_TRACE(c.anyTime);
        Build({{BotState::None, BotState::Attack}, {BotState::Attack, BotState::Idle, c.anyTime}});
        // A drawn time of 0 starts no timer, and without one CanExit stays false, so it doesn't
        // mean "exit at once". Only the any-time row gets out; Idle then has no row of its own and
        // is still current after 60 frames.
        settings->_attackTime = {0.0f, 0.0f};
        Start();
        Frames(1);
        ASSERT_EQ(State(), BotState::Attack);
        EXPECT_FALSE(machine->CurrentState()->IsTimerActive());
        EXPECT_FALSE(machine->CurrentState()->CanExit());
        Frames(60);
        EXPECT_EQ(State(), c.expected);
        engine::Object::DestroyImmediate(level->GetGameObject());
    }
}

TEST_F(BotFixture, TheAttackStateSteersAtABodyPointAndRetargetsInGameTime) {
    Build({{BotState::None, BotState::Attack}});
    level->_randomSeed = 7;
    Start();
    Frames(1);
    auto* attack = static_cast<AttackBotState*>(machine->CurrentState());
    ASSERT_EQ(State(), BotState::Attack);
    EXPECT_TRUE(attack->IsRetargeting());
    CharacterBase* player = level->PlayerCharacter();
    const auto& points = player->_targets;
    // Compares by identity: the target must be one of the player's own transforms, not merely at
    // the same place.
    auto isPoint = [&](engine::Transform* t) {
        for (const auto& p : points)
            if (p.Get() == t) return true;
        return false;
    };
    EXPECT_TRUE(isPoint(attack->CurrentTarget()));
    // The enemy (at z = 2) is steered toward the player's point (at z = -2) at its speed.
    Frames(1);
    EXPECT_LT(level->EnemyCharacter()->MovementController()->MovingRigidbody()->Velocity().z, -2.5f);
    TimeManager::Instance()->SetTimeScale(0.0f);  // game time stands: no retarget, no timer
    // 120 frames are 2 s of unscaled time, four times the 0.5 s retarget delay.
    Frames(120);
    EXPECT_TRUE(attack->IsRetargeting());
    // The scale belongs to a shared instance, not to this level, so it is put back.
    TimeManager::Instance()->SetTimeScale(1.0f);
}

TEST_F(BotFixture, DisposeStopsTheRetargetingAndTheMachine) {
    Build({{BotState::None, BotState::Attack}});
    Start();
    Frames(1);
    auto* attack = static_cast<AttackBotState*>(machine->CurrentState());
    ASSERT_TRUE(attack->IsRetargeting());
    level->EnemyCharacter()->GetHealthComponent()->ForceKill();  // death disposes the enemy
    // Checked with no frame in between, so the disposal has to happen inside ForceKill itself.
    EXPECT_FALSE(attack->IsRetargeting());
    EXPECT_FALSE(machine->Enabled());
    EXPECT_EQ(State(), BotState::Attack);  // disposed, not exited
    // A destroyed enemy leaves nothing pending behind.
    engine::Object::Destroy(level->GetGameObject());
    // Long enough for four retarget delays of 0.5 s, so a callback left behind would come due
    // here.
    Seconds(2.0f);
}

}  // namespace battle_test

namespace battle_test {

TEST_F(BotFixture, TheSameSeedReplaysTheSameAttackTargets) {
    // Plays one full match with the given seed and returns the target's name for each of 60
    // frames. Names are recorded because each run builds new objects, whose pointers can't be
    // compared.
    auto run = [this](int seed) {
        Build({{BotState::None, BotState::Attack}});
        // With at most 0.3 s between changes, the 1 s run has room for at least three retargets.
        settings->_attackTargetChangeDelay = {0.1f, 0.3f};
        level->_randomSeed = seed;
        Start();
        std::vector<std::string> targets;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            auto* attack = static_cast<AttackBotState*>(machine->CurrentState());
            // A frame without a target adds an empty name, so index i stays frame i in both runs.
            targets.push_back(attack->CurrentTarget() ? attack->CurrentTarget()->GetGameObject()->Name() : "");
        }
        engine::Object::DestroyImmediate(level->GetGameObject());
        return targets;
    };
    const std::vector<std::string> first = run(11);
    EXPECT_EQ(run(11), first);
    // Guards the comparison above, which a target that never changed would also pass.
    std::set<std::string> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 1u);  // it does retarget
}

}  // namespace battle_test

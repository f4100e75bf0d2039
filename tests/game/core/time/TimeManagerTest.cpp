/*
 * Checks the time service, which sets the time scale at once or by a tween, and the session clock,
 * which adds up play time across runs. Immediate changes to 0 or 1 raise an event that time scale
 * handlers listen to; tweened changes raise none and report through their callback. Unless the
 * container's switch is off, the physics step and the maximum delta follow the scale. The
 * simulated frames last a sixtieth of a second, so RunFrames(60) is one real second.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/save/DataFolder.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/CoreTypes.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/time/RigidbodyTimeScaleHandler.h"
#include "game/core/time/SessionManager.h"
#include "game/core/time/TimeManager.h"
#include "support/TempFolder.h"

using engine::Application;
using engine::GameObject;
using engine::Time;
using Quorvin::TimeChangeInfo;
using Quorvin::TimeManager;

namespace {

// Counts the fixed steps the frame loop runs.
class StepCounter : public engine::MonoBehaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Keeps the arguments in call order, so a test can check the sequence as well as the count.
class Switches : public Quorvin::TimeScaleHandler {
public:
    std::vector<bool> calls;
    void SwitchActivity(bool isActive) override { calls.push_back(isActive); }
};

struct TimeFixture : ::testing::Test {
    void SetUp() override { Quorvin::RegisterCoreTypes(); }
    Application app;
    // Tweened changes need this system to advance them. It is declared after app because its
    // initialiser uses app.
    engine::TweenSystem& tweens = app.AddSystem<engine::TweenSystem>();
};

}  // namespace

TEST_F(TimeFixture, ImmediateChangesRaiseTheirEventBeforeTheScaleChanges) {
    struct Case {
        float from, to;
        int zeroEvents, defaultEvents;
    };
    // 1 to 1 still raises the default event although the scale does not change, and 1 to 0.3
    // raises neither, since only the targets 0 and 1 have an event.
    for (Case c : {Case{1, 1, 0, 1}, Case{0.5f, 1, 0, 1}, Case{1, 0, 1, 0}, Case{1, 0.3f, 0, 0}}) {
        TimeManager& tm = *TimeManager::Instance();
        // Reaches the start scale through the tweened form with no duration; StopAll then makes
        // sure that no tween runs on into the change being measured.
        tm.SetTimeScale(TimeChangeInfo{c.from, 0.0f});
        tm.StopAll();
        int zero = 0, def = 0;
        // -1 is no scale a case uses, so a match with c.from shows that the handler ran and still
        // saw the old scale.
        float seenScale = -1.0f;
        auto z = tm.OnZeroTimeScaleSet.Subscribe([&] { ++zero, seenScale = Time::TimeScale(); });
        auto d = tm.OnDefaultTimeScaleSet.Subscribe([&] { ++def, seenScale = Time::TimeScale(); });
        tm.SetTimeScale(c.to);
        EXPECT_EQ(zero, c.zeroEvents) << c.from << "->" << c.to;
        EXPECT_EQ(def, c.defaultEvents) << c.from << "->" << c.to;
        if (zero + def > 0) {
            EXPECT_FLOAT_EQ(seenScale, c.from);
        }
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.to);
        // The manager outlives this pass of the loop, while the handlers refer to its local
        // counters, so they must be removed before the pass ends.
        tm.OnZeroTimeScaleSet.Unsubscribe(z);
        tm.OnDefaultTimeScaleSet.Unsubscribe(d);
    }
}

TEST_F(TimeFixture, TweenedChangeRunsInRealTimeRaisesNothingAndScalesThePhysicsStep) {
    TimeManager& tm = *TimeManager::Instance();
    // Read before any change, to compare with the values after the scale has been to 0 and back.
    const float defaultStep = Time::FixedDeltaTime();
    const float defaultMax = Time::MaximumDeltaTime();
    int events = 0, done = 0;
    tm.OnZeroTimeScaleSet.Subscribe([&] { ++events; });
    tm.OnDefaultTimeScaleSet.Subscribe([&] { ++events; });

    tm.SetTimeScale(TimeChangeInfo{0.0f, 0.5f}, [&] { ++done; });
    // 40 frames are about 0.67 s, enough for the 0.5 s tween. The scale sinks to 0 on the way, so
    // a tween counting scaled time would never finish, and dividing by the scale or the step would
    // show up as infinity or NaN.
    for (int i = 0; i < 40; ++i) {
        app.Step();
        ASSERT_TRUE(std::isfinite(Time::TimeScale()));
        ASSERT_TRUE(std::isfinite(Time::FixedDeltaTime()));
        ASSERT_TRUE(std::isfinite(Time::DeltaTime()));
    }
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.0f);

    // Starts from a step of 0. The new step must come from the stored default, 0.02 * 0.05 =
    // 0.001; multiplying the current step would leave it at 0 for good.
    tm.SetTimeScale(TimeChangeInfo::DefaultSlowMo(), [&] { ++done; });
    app.RunFrames(40);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.05f);
    EXPECT_NEAR(Time::FixedDeltaTime(), defaultStep * 0.05f, 1e-7f);
    EXPECT_NEAR(Time::MaximumDeltaTime(), defaultMax * 0.05f, 1e-7f);

    tm.SetDefault(0.5f, [&] { ++done; });
    app.RunFrames(40);
    EXPECT_EQ(done, 3);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), defaultStep);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), defaultMax);
    // The tweens ended on 0 and on 1, the two values that raise an event when set at once.
    EXPECT_EQ(events, 0);
}

TEST_F(TimeFixture, PhysicsStopsAtZeroAndKeepsItsStepsPerRealSecondInSlowMotion) {
    TimeManager& tm = *TimeManager::Instance();
    StepCounter* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    struct Case {
        float scale;
        int stepsPerRealSecond;
    };
    // At 0.05 a real second holds 0.05 s of game time and the step shrinks to 0.001 s, which again
    // makes 50 steps. At 0 no game time passes, so no step is due.
    for (Case c : {Case{1.0f, 50}, Case{0.0f, 0}, Case{0.05f, 50}, Case{0.5f, 50}}) {
        tm.SetTimeScale(c.scale);
        app.Step();  // let any accumulated remainder settle under the new step
        counter->steps = 0;
        app.RunFrames(60);
        // One step of tolerance, as a remainder may fall on either side of the measured second.
        EXPECT_NEAR(counter->steps, c.stepsPerRealSecond, 1) << c.scale;
    }
}

TEST_F(TimeFixture, ANewChangeFirstCompletesTheRunningTween) {
    TimeManager& tm = *TimeManager::Instance();
    std::vector<std::string> order;
    tm.SetTimeScale(TimeChangeInfo{0.2f, 1.0f},
                    [&] { order.push_back("first:" + std::to_string(Time::TimeScale())); });
    // 10 of the 60 frames, so the tween is still far from its target when the next change arrives.
    app.RunFrames(10);
    ASSERT_TRUE(tm.IsSwitching());
    tm.SetTimeScale(TimeChangeInfo{0.6f, 1.0f}, [&] { order.push_back("second"); });
    // Checked before another frame runs: the old callback is called inside SetTimeScale. It sees
    // 0.2, so the old tween jumps to its target before it reports.
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "first:" + std::to_string(0.2f));
    app.RunFrames(70);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.6f);

    // An immediate change also completes a running tween first.
    int done = 0;
    tm.SetTimeScale(TimeChangeInfo{0.1f, 1.0f}, [&] { ++done; });
    app.RunFrames(5);
    tm.SetTimeScale(0.9f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.9f);
    // Runs past the full second of the replaced tween, to show that it no longer pulls the scale
    // towards 0.1.
    app.RunFrames(70);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.9f);
}

TEST_F(TimeFixture, WithTheLocatorSwitchOffOnlyTheScaleChanges) {
    auto* container = GameObject::Create("GameContainer")->AddComponent<Quorvin::LocalGameContainer>();
    container->_shouldChangeFixedDeltaTimeInTimeManager = false;
    container->CreateInitializeEntity();  // adopted as the locator before the time service reads it
    const float step = Time::FixedDeltaTime();
    const float maxDelta = Time::MaximumDeltaTime();
    // With the switch on, the step and the maximum delta would shrink to a quarter here.
    TimeManager::Instance()->SetTimeScale(0.25f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), maxDelta);
}

TEST_F(TimeFixture, HandlersSwitchOffAtZeroAndBackOnlyAfterZero) {
    Switches* h = GameObject::Create("H")->AddComponent<Switches>();
    TimeManager& tm = *TimeManager::Instance();
    tm.SetDefaultImmediate();  // not after a zero: nothing
    tm.SetZeroImmediate();
    tm.SetDefaultImmediate();
    tm.SetTimeScale(TimeChangeInfo{0.0f, 0.0f});  // tweened: raises nothing
    app.RunFrames(2);
    // Of the five changes only two reach the handler: the first zero as false and the default
    // after it as true.
    EXPECT_EQ(h->calls, (std::vector<bool>{false, true}));

    // A disabled handler misses even a zero, so the count stays at 2.
    h->SetEnabled(false);
    tm.SetZeroImmediate();
    EXPECT_EQ(h->calls.size(), 2u);
}

TEST_F(TimeFixture, FrozenBodiesGetTheirOwnKinematicFlagBack) {
    engine::physics::Install(app);
    // A freeze makes both bodies kinematic. Running both start values shows that the end of the
    // freeze brings back the remembered flag; always clearing it would fail for the body that was
    // kinematic before.
    for (bool kinematic : {false, true}) {
        GameObject* go = GameObject::Create("Body");
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        go->AddComponent<Quorvin::RigidbodyTimeScaleHandler>();
        TimeManager::Instance()->SetZeroImmediate();
        EXPECT_TRUE(body->IsKinematic());
        TimeManager::Instance()->SetDefaultImmediate();
        EXPECT_EQ(body->IsKinematic(), kinematic);
    }
}

TEST(SessionManager, InGameTimeGrowsOnReadsAndPausesAndSurvivesARestart) {
    const test::TempFolder temp("qb-session");
    const auto folder = temp.Path();
    // The folder is set first and the global store reset after it, so that the store opened next
    // works in the temporary folder.
    engine::DataFolder::Set(folder);
    engine::SaveStore::ResetGlobal();
    float firstRun = 0.0f;
    {
        Application app;
        Quorvin::SessionManager& s = *Quorvin::SessionManager::Instance();
        app.RunFrames(60);
        const float a = s.IngameTimeMinutes();
        const float b = s.IngameTimeMinutes();
        EXPECT_NEAR(a * 60.0f, 1.0f, 0.05f);
        EXPECT_GE(b, a);
        // Each read adds the time passed since the last mark. Two reads in a row must not add the
        // same second twice.
        EXPECT_NEAR(b, a, 1e-4f);
        app.RunFrames(120);
        app.Pause(true);  // a pause writes the mark
        // Reads the store directly, so the value is known to have been written. 60 and 120 frames
        // make 3 seconds.
        firstRun = engine::SaveStore::Global().Load(Quorvin::SessionManager::IngameTimeKey, 0.0f);
        EXPECT_NEAR(firstRun, 3.0f, 0.05f);
    }
    // Drops the store held in memory, so the second run has to load what the first one saved.
    engine::SaveStore::ResetGlobal();
    {
        Application app;
        app.RunFrames(30);
        // The 30 frames add half a second to the loaded total, although this test first asks for
        // the manager only after they have run.
        EXPECT_NEAR(Quorvin::SessionManager::Instance()->IngameTimeSeconds(), firstRun + 0.5f, 0.05f);
    }
    engine::SaveStore::ResetGlobal();
}

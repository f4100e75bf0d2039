/*
 * Tests timers at two levels. TimerBase is ticked by hand through CustomUpdate and needs no
 * Application, while Timer and UnscaledTimer are ticked by CustomUpdater as an Application steps.
 * Starting one of the latter registers it with CustomUpdater, which takes it up at the end of the
 * frame, so elapsed time reaches it from the next frame on. The last tests use CustomUpdater and
 * the MainGameMonoBehavour relay directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/services/CustomUpdater.h"
#include "game/core/services/MainGameMonoBehavour.h"
#include "game/core/services/Timer.h"

using CustomUpdate::Timer;
using CustomUpdate::TimerBase;
using CustomUpdate::UnscaledTimer;
using engine::Application;
using Quorvin::CustomUpdater;

namespace {
// Keeps every elapsed value it is given, so the size of the list is also the number of ticks.
class Ticks : public Quorvin::ICustomUpdate {
public:
    std::vector<float> elapsed;
    void CustomUpdate(float e) override { elapsed.push_back(e); }
};
}  // namespace

TEST(TimerBase, TicksUpToItsDurationThenStopsAndCompletes) {
    TimerBase timer(2.0f);
    std::vector<float> ticks;
    int completes = 0;
    timer.AddOnTick([&](float e) { ticks.push_back(e); });
    timer.AddOnComplete([&] {
        ++completes;
        EXPECT_FALSE(timer.IsRunning());  // stopped before OnComplete
    });
    timer.Start();
    for (int i = 0; i < 4; ++i) {
        // Four ticks of 0.5 add up to exactly 2.0 in binary floating point. This check, made
        // before each tick, shows that none of the first three completes the timer.
        EXPECT_EQ(completes, 0);
        timer.CustomUpdate(0.5f);
    }
    EXPECT_EQ(ticks, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.CurrentValue(), 0.0f);
    // Not running: no ticks.
    timer.CustomUpdate(0.5f);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST(TimerBase, CompleteIsOneTickOfTheWholeDuration) {
    TimerBase timer(3.0f);
    std::vector<float> ticks;
    int completes = 0;
    timer.AddOnTick([&](float e) { ticks.push_back(e); });
    timer.AddOnComplete([&] { ++completes; });
    timer.Start();
    // Nothing has elapsed yet, so the full 3.0 arrives as one tick, followed by the completion.
    timer.Complete();
    EXPECT_EQ(ticks, (std::vector<float>{3.0f}));
    EXPECT_EQ(completes, 1);
}

TEST(TimerBase, ZeroDurationCompletesOnItsFirstTick) {
    TimerBase timer(0.0f);
    int completes = 0;
    timer.AddOnComplete([&] { ++completes; });
    timer.Start();
    // An elapsed time of zero is enough, since a value of 0 already reaches a duration of 0.
    timer.CustomUpdate(0.0f);
    EXPECT_EQ(completes, 1);
}

TEST(TimerBase, OnCompleteIsOneShotAndAHandlerMayRestartAndResubscribe) {
    TimerBase timer(1.0f);
    int ticks = 0, completes = 0;
    timer.AddOnTick([&](float) { ++ticks; });
    // Declared as std::function because the lambda names itself in its own body, which an auto
    // variable could not do in its initializer.
    std::function<void()> again = [&] {
        ++completes;
        if (completes < 3) {
            timer.Start();
            // Has to be added again for each run, because completing uses the handler up. Runs 1
            // and 2 restart the timer and run 3 does not, so the last two of the five updates find
            // it stopped and the tick count ends at 3.
            timer.AddOnComplete(again);
        }
    };
    timer.AddOnComplete(again);
    timer.Start();
    for (int i = 0; i < 5; ++i)
        timer.CustomUpdate(1.0f);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(ticks, 3);  // OnTick handlers stay across restarts
}

TEST(TimerBase, PauseResumeAndReset) {
    TimerBase timer(10.0f);
    timer.Start();
    timer.CustomUpdate(1.0f);
    timer.Pause();
    // Ignored while paused: the value stays at 1.0, and the tick after Resume brings it to 2.0.
    timer.CustomUpdate(1.0f);
    EXPECT_EQ(timer.CurrentValue(), 1.0f);
    timer.Resume();
    timer.CustomUpdate(1.0f);
    EXPECT_EQ(timer.CurrentValue(), 2.0f);
    // With false, the value goes back to zero and the timer is left stopped until something sets
    // it running.
    timer.Reset(false);
    EXPECT_EQ(timer.CurrentValue(), 0.0f);
    EXPECT_FALSE(timer.IsRunning());
    timer.SwitchRunningState(true);
    EXPECT_TRUE(timer.IsRunning());
}

TEST(Timer, FirstTickComesTheFrameAfterStart) {
    Application app;
    Timer timer(100.0f);
    std::vector<float> ticks;
    timer.AddOnTick([&](float e) { ticks.push_back(e); });
    timer.Start();
    // This frame only takes up the registration, at its end; the first tick, worth 1/60 s, comes
    // in the second step.
    app.Step();
    EXPECT_TRUE(ticks.empty());
    app.Step();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_FLOAT_EQ(ticks[0], 1.0f / 60.0f);
}

TEST(Timer, ScaledTimerStandsStillAtTimeScaleZeroUnscaledGoesOn) {
    Application app;
    Timer scaled(0.5f);
    UnscaledTimer unscaled(0.5f);
    bool scaledDone = false, unscaledDone = false;
    scaled.AddOnComplete([&] { scaledDone = true; });
    unscaled.AddOnComplete([&] { unscaledDone = true; });
    engine::Time::SetTimeScale(0.0f);
    scaled.Start();
    unscaled.Start();
    // 40 frames are about 0.67 s, enough for a 0.5 s timer even though the first frame goes to
    // registration.
    app.RunFrames(40);
    EXPECT_TRUE(unscaledDone);
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(scaled.CurrentValue(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    // The scaled timer still has its whole 0.5 s to run, and another 40 frames cover it.
    app.RunFrames(40);
    EXPECT_TRUE(scaledDone);
}

TEST(Timer, StartingTwiceRegistersOnceAndStopUnregisters) {
    Application app;
    Timer timer(100.0f);
    int ticks = 0;
    timer.AddOnTick([&](float) { ++ticks; });
    timer.Start();
    timer.Pause();
    // CustomUpdater accepts duplicates, so a timer that registered on every Start would be ticked
    // twice a frame.
    timer.Start();  // paused, then started again: still one registration
    app.Step();
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 1u);
    app.Step();
    EXPECT_EQ(ticks, 1);
    timer.Stop();
    // Removal, like registration, is given until the end of a frame before the count is checked.
    app.Step();
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 0u);
}

TEST(Timer, DestroyedTimerIsDroppedFromTheUpdater) {
    Application app;
    {
        // Goes out of scope while still registered and without a Stop, so its destruction alone
        // has to get it out of the updater.
        Timer timer(100.0f);
        timer.Start();
        app.Step();
        EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 1u);
    }
    app.RunFrames(2);  // ticking a freed timer would fail under the sanitizer
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 0u);
}

TEST(CustomUpdater, RegistrationsTakeEffectAtTheEndOfTheFrameAndAllowDuplicates) {
    Application app;
    Ticks t;
    CustomUpdater::Instance()->Register(&t);
    CustomUpdater::Instance()->Register(&t);
    EXPECT_EQ(CustomUpdater::Instance()->ScaledCount(), 0u);
    app.Step();
    EXPECT_TRUE(t.elapsed.empty());
    app.Step();
    EXPECT_EQ(t.elapsed.size(), 2u);  // ticked twice per frame
    // Takes away one of the two registrations, not both.
    CustomUpdater::Instance()->Unregister(&t);
    app.Step();
    // The frame just stepped may still have ticked the old entries, so the list is emptied to
    // count the next frame by itself.
    t.elapsed.clear();
    app.Step();
    EXPECT_EQ(t.elapsed.size(), 1u);  // one registration left
    // The listener is declared after the Application and so dies before it; the last registration
    // must be gone by then, or the updater would be left with a dangling pointer.
    CustomUpdater::Instance()->Unregister(&t);
    app.RunFrames(2);
}

TEST(CustomUpdater, UnscaledPassGivesRealTimeSinceThePreviousPass) {
    Application app;
    app.GetManualClock()->SetFrameStep(0.1);
    Ticks t;
    CustomUpdater::Instance()->RegisterUnscaled(&t);
    engine::Time::SetTimeScale(0.0f);
    // The first frame takes up the registration and the other two tick, giving two values. The
    // first is one frame's 0.1 s, not all the time since the clock began, and time scale zero does
    // not affect either.
    app.RunFrames(3);
    ASSERT_EQ(t.elapsed.size(), 2u);
    EXPECT_NEAR(t.elapsed[0], 0.1f, 1e-5);
    EXPECT_NEAR(t.elapsed[1], 0.1f, 1e-5);
    CustomUpdater::Instance()->UnregisterUnscaled(&t);
    app.RunFrames(2);
}

TEST(MainGameMonoBehavour, RelaysFrameAndApplicationNotifications) {
    Application app;
    auto* relay = Quorvin::MainGameMonoBehavour::Instance();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->Name(), "MainGameMonoBehavour");
    std::vector<std::string> log;
    relay->UpdateEvent.Subscribe([&] { log.push_back("Update"); });
    relay->FixedUpdateEvent.Subscribe([&] { log.push_back("Fixed"); });
    relay->LateUpdateEvent.Subscribe([&] { log.push_back("Late"); });
    relay->ApplicationPauseEvent.Subscribe([&](bool p) { log.push_back(p ? "Pause" : "Resume"); });
    relay->ApplicationQuitEvent.Subscribe([&] { log.push_back("Quit"); });
    // The frame step equals the fixed step, so exactly one fixed update falls within the single
    // frame.
    app.GetManualClock()->SetFrameStep(0.02);
    engine::Time::SetFixedDeltaTime(0.02f);
    app.Step();
    app.Pause(true);
    app.Pause(false);
    app.Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"Fixed", "Update", "Late", "Pause", "Resume", "Quit"}));
}

/*
 * Queues callbacks on DelayManager and steps an Application by hand to see in which frame, and at
 * which point of that frame, they run. Each test builds its Application first and then reaches the
 * service through Delays(). Callbacks capture locals by reference and report through counters,
 * flags or a Log whose order is compared, so those locals must stay alive while frames that may
 * run them are stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/services/DelayManager.h"

using engine::Application;
using engine::GameObject;
using Quorvin::DelayManager;

namespace {
using Log = std::vector<std::string>;

// Marks the frame's update and late-update hooks in the log.
class Marker : public engine::MonoBehaviour {
public:
    Log* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

// Has no behaviour, because the test that uses it needs nothing but a component it can destroy
// while delays are tied to it.
class Owner : public engine::MonoBehaviour {};

// A wait ended by hand: it holds for as long as keepWaiting is true. The test shares it with the
// waiting routine through a shared_ptr, so it can change the value in mid-wait.
class Flag : public Quorvin::CustomYieldInstruction {
public:
    bool keepWaiting = true;
    bool KeepWaiting() const override { return keepWaiting; }
};

// Looks the service up on every call, so no test keeps a reference from an earlier Application.
// The pointer is dereferenced unchecked, and Instance() gives null once the service object is
// destroyed, so don't use this helper after that.
DelayManager& Delays() {
    return *DelayManager::Instance();
}
}  // namespace

TEST(DelayManager, IsMadeOnANewObjectKeptAcrossScenes) {
    Application app;
    DelayManager* d = DelayManager::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Name(), "DelayManager");
    EXPECT_EQ(d->GetGameObject()->GetScene(), app.Scenes().DontDestroyOnLoadScene());
}

TEST(DelayManager, GameSecondsStallAtTimeScaleZeroWhileRealSecondsGoOn) {
    Application app;
    bool game = false, real = false;
    engine::Time::SetTimeScale(0.0f);
    Delays().ExecuteInTime(1.0f, [&] { game = true; });
    Delays().ExecuteInTimeUnscaled(1.0f, [&] { real = true; });
    // At 1/60 s a frame, 59 frames make about 0.983 s and 61 make about 1.017 s. Checking on both
    // sides of the second keeps the result clear of float rounding in the sum.
    app.RunFrames(59);
    EXPECT_FALSE(real);
    app.RunFrames(2);
    EXPECT_TRUE(real);
    app.RunFrames(120);
    EXPECT_FALSE(game);
    engine::Time::SetTimeScale(1.0f);
    // The 120 frames at scale zero added nothing to the game-time delay, so a full second still
    // has to pass from here.
    app.RunFrames(61);
    EXPECT_TRUE(game);
}

TEST(DelayManager, FrameCountsRunAtOnceForZeroAndLaterForMore) {
    Application app;
    struct Case {
        int frames;
        int stepsBeforeRun;  // -1: runs inside the call
    };
    for (Case c : {Case{0, -1}, Case{-3, -1}, Case{1, 1}, Case{2, 2}}) {
        int runs = 0;
        auto handle = Delays().ExecuteInNFrames(c.frames, [&] { ++runs; });
        if (c.stepsBeforeRun < 0) {
            EXPECT_EQ(runs, 1) << c.frames;
            // The callback has already run, so there is nothing left to stop and the handle is
            // invalid.
            EXPECT_FALSE(handle.IsValid());
            continue;
        }
        // Stops one step short of the expected frame. For 2 frames it steps once, finds runs still
        // 0, and the step below makes it 1; for 1 frame it doesn't step, which shows that the
        // callback did not run inside the call.
        for (int i = 1; i < c.stepsBeforeRun; ++i)
            app.Step();
        EXPECT_EQ(runs, 0) << c.frames;
        app.Step();
        EXPECT_EQ(runs, 1) << c.frames;
    }
}

TEST(DelayManager, WaitsFallInTheirPlaceOfTheFrame) {
    Application app;
    Log log;
    // The log pointer has to be set before the first Step, since Update and LateUpdate use it
    // unchecked.
    GameObject::Create("marker")->AddComponent<Marker>()->log = &log;
    Delays().ExecuteInOneFrame([&] { log.push_back("OneFrame"); });
    // Queued ahead of the late-pass callback but expected after it, so the log proves the order by
    // phase and not by order of queueing.
    Delays().ExecuteInEndOnFrame([&] { log.push_back("EndOfFrame"); });
    Delays().ExecuteBeforeLateUpdate([&] { log.push_back("LatePass"); });
    app.Step();
    // DelayManager's late pass runs in the late-update phase, the end-of-frame waits after it.
    EXPECT_EQ(log, (Log{"Update", "OneFrame", "LateUpdate", "LatePass", "EndOfFrame"}));
}

TEST(DelayManager, CallbackQueuedFromTheLatePassWaitsForTheNextFramesPass) {
    Application app;
    Log log;
    Delays().ExecuteBeforeLateUpdate([&] {
        log.push_back("first");
        // Queued while the pass is running. If the same pass took it up, a callback that queues
        // itself again would keep the pass from ever ending.
        Delays().ExecuteBeforeLateUpdate([&] { log.push_back("queued by first"); });
    });
    Delays().ExecuteBeforeLateUpdate({});  // an empty entry is skipped
    Delays().ExecuteBeforeLateUpdate([&] { log.push_back("second"); });
    app.Step();
    EXPECT_EQ(log, (Log{"first", "second"}));
    // The three entries queued before the step are gone, the empty one included; what remains is
    // the one added during the pass.
    EXPECT_EQ(Delays().BeforeLateUpdateCount(), 1u);
    app.Step();
    EXPECT_EQ(log, (Log{"first", "second", "queued by first"}));
    EXPECT_EQ(Delays().BeforeLateUpdateCount(), 0u);
}

TEST(DelayManager, StoppedDelayNeverRunsAndStoppingLateOrEmptyIsHarmless) {
    Application app;
    int runs = 0;
    auto stopped = Delays().ExecuteInTime(0.1f, [&] { ++runs; });
    Delays().StopExecuter(stopped);
    auto done = Delays().ExecuteInOneFrame([&] { ++runs; });
    // 20 frames are about 0.33 s, well past the 0.1 s of the stopped delay, so the single run
    // counted comes from the one-frame callback.
    app.RunFrames(20);
    EXPECT_EQ(runs, 1);
    // This handle's routine has already finished, and the next call passes a handle that never had
    // one. Neither may disturb the service.
    Delays().StopExecuter(done);
    Delays().StopExecuter({});
    app.Step();
    EXPECT_EQ(runs, 1);
}

TEST(DelayManager, DeadOwnerSkipsItsPendingCallbacks) {
    Application app;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    int runs = 0;
    Delays().ExecuteInTime(
        0.1f, [&] { ++runs; }, owner);
    Delays().ExecuteInOneFrame([&] { ++runs; }, owner);
    Delays().ExecuteInEndOnFrame([&] { ++runs; }, owner);
    Delays().ExecuteBeforeLateUpdate([&] { ++runs; }, owner);
    Delays().ExecuteInNFrames(
        3, [&] { ++runs; }, owner);
    // Destroyed at once, before any frame is stepped, so all five callbacks are still pending. The
    // 30 frames that follow outlast the longest of them, 0.1 s or about 6 frames.
    engine::Object::DestroyImmediate(owner->GetGameObject());
    app.RunFrames(30);
    EXPECT_EQ(runs, 0);
}

TEST(DelayManager, NullCallbacksEndQuietly) {
    Application app;
    auto h = Delays().ExecuteInTime(0.0f, nullptr);
    // A count of zero runs the callback inside the call, so the null check is needed on that path
    // as well as on the delayed one.
    Delays().ExecuteInNFrames(0, nullptr);
    app.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
}

TEST(DelayManager, EngineAndCustomWaits) {
    Application app;
    bool engineDone = false, customDone = false;
    bool condition = false;
    auto flag = std::make_shared<Flag>();
    Delays().ExecuteRoutine(engine::WaitUntil{[&] { return condition; }}, [&] { engineDone = true; });
    Delays().ExecuteCustomRoutine(flag, [&] { customDone = true; });
    // Neither wait may end by itself; both are asked again in later frames until the test changes
    // their answer.
    app.RunFrames(3);
    EXPECT_FALSE(engineDone);
    EXPECT_FALSE(customDone);
    condition = true;
    flag->keepWaiting = false;
    app.Step();
    EXPECT_TRUE(engineDone);
    EXPECT_TRUE(customDone);
    // A custom wait that is already over continues at once.
    bool immediate = false;
    Delays().ExecuteCustomRoutine(flag, [&] { immediate = true; });
    EXPECT_TRUE(immediate);
}

TEST(DelayManager, ExecuteRoutineRunsAGivenRoutineOnTheDelayObject) {
    Application app;
    int steps = 0;
    // The counter is a parameter and not a capture: a coroutine copies its parameters into its own
    // frame, whereas captures stay in the lambda object and dangle if that dies first.
    auto routine = [](int* n) -> engine::Routine {
        ++*n;
        co_await engine::NextFrame{};
        ++*n;
    };
    auto h = Delays().ExecuteRoutine(routine(&steps));
    // The part before the first co_await has run by the time the call returns; the rest needs one
    // step.
    EXPECT_EQ(steps, 1);
    app.Step();
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(h.IsRunning());
}

TEST(DelayManager, WaitAllEndsAfterEveryHandleCountingStoppedAndEmptyOnesAsEnded) {
    Application app;
    bool all = false;
    auto shortWait = Delays().ExecuteInNFrames(2, nullptr);
    auto longWait = Delays().ExecuteInNFrames(5, nullptr);
    // Would last 100 s, so if a stopped handle counted as pending, the WaitAll below could not end
    // within the six frames stepped.
    auto stopped = Delays().ExecuteInTime(100.0f, nullptr);
    Delays().StopExecuter(stopped);
    Delays().WaitAll({longWait, shortWait, stopped, {}}, [&] { all = true; });
    // After 4 frames the 2-frame wait is over but the 5-frame one is not. Six frames in total
    // leave one to spare after the longest wait.
    app.RunFrames(4);
    EXPECT_FALSE(all);
    app.RunFrames(2);
    EXPECT_TRUE(all);
}

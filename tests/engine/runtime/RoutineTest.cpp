/*
 * Exercises coroutines tied to components (Routine), delayed callbacks (Invoke) and awaitable
 * results (Task), all driven by stepping an Application. Small coroutines in the anonymous
 * namespaces write their progress through pointers to the test's locals, and the tests check those
 * after a known number of frames. Much of it is about lifetime: what happens to a suspended
 * coroutine when its component, object or application goes away.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"

using engine::Application;
using engine::GameObject;

namespace {
// Adds nothing of its own; it is there because StartCoroutine needs a component to run on.
class Host : public engine::MonoBehaviour {};

// Counts before each wait, so n is 1 right after the start, 2 and 3 after the next two frames, and
// finished is set on the third.
engine::Routine Count(int* n, bool* finished) {
    for (int i = 0; i < 3; ++i) {
        ++*n;
        co_await engine::NextFrame{};
    }
    *finished = true;
}

engine::Routine WaitGame(float s, bool* done) {
    co_await engine::WaitForSeconds{s};
    *done = true;
}
engine::Routine WaitReal(float s, bool* done) {
    co_await engine::WaitForSecondsRealtime{s};
    *done = true;
}

engine::Routine Nested(std::vector<int>* out) {
    out->push_back(1);
    co_await engine::NextFrame{};
    out->push_back(2);
}
engine::Routine Outer(std::vector<int>* out) {
    out->push_back(0);
    // The child runs up to its first wait at once, and the parent goes on in the same frame in
    // which the child ends.
    co_await Nested(out);
    out->push_back(3);
}

// Its destructor shows when the coroutine frame holding it is destroyed, which is the only way out
// of the endless loop in Forever.
struct Guarded {
    bool* destroyed;
    ~Guarded() { *destroyed = true; }
};
engine::Routine Forever(bool* localsFreed) {
    Guarded g{localsFreed};
    while (true)
        co_await engine::NextFrame{};
}
}  // namespace

TEST(Routine, RunsToFirstWaitAtOnceThenOncePerFrame) {
    Application app;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int n = 0;
    bool finished = false;
    auto h = host->StartCoroutine(Count(&n, &finished));
    // The first increment already happened inside StartCoroutine, before any frame ran.
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(h.IsRunning());
    app.Step();
    EXPECT_EQ(n, 2);
    app.RunFrames(2);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, NestedRoutineRunsInsideItsParent) {
    Application app;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    std::vector<int> out;
    host->StartCoroutine(Outer(&out));
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    app.Step();
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Routine, GameSecondsStallAtTimeScaleZeroRealSecondsGoOn) {
    Application app;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool game = false, real = false;
    engine::Time::SetTimeScale(0.0f);
    host->StartCoroutine(WaitGame(1.0f, &game));
    host->StartCoroutine(WaitReal(1.0f, &real));
    // One frame more than the 60 that make up a second, so rounding in the summed frame times
    // cannot leave the wait just short.
    app.RunFrames(61);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    // The frames run so far counted nothing towards the game wait, so it needs a whole second from
    // here.
    engine::Time::SetTimeScale(1.0f);
    app.RunFrames(61);
    EXPECT_TRUE(game);
}

TEST(Routine, StopsAndFreesLocalsWhenHostDestroyedOrDeactivated) {
    // Mode 0 destroys the object, 1 deactivates it and 2 stops the routine through its handle;
    // each starts with a fresh application.
    for (int mode = 0; mode < 3; ++mode) {
        Application app;
        auto* g = GameObject::Create("h");
        auto* host = g->AddComponent<Host>();
        bool freed = false;
        auto h = host->StartCoroutine(Forever(&freed));
        app.Step();
        if (mode == 0) engine::Object::Destroy(g);
        if (mode == 1) g->SetActive(false);
        if (mode == 2) h.Stop();
        // The checks come after one more frame, so the cleanup need not be immediate.
        app.Step();
        EXPECT_TRUE(freed) << "mode " << mode;
        EXPECT_FALSE(h.IsRunning()) << "mode " << mode;
    }
}

TEST(Routine, DisablingTheComponentDoesNotStopIt) {
    Application app;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    int n = 0;
    bool finished = false;
    host->StartCoroutine(Count(&n, &finished));
    // Only the component is switched off. Deactivating the whole object, as in mode 1 above, would
    // stop the routine.
    host->SetEnabled(false);
    app.RunFrames(3);
    EXPECT_TRUE(finished);
}

namespace {
engine::Routine DestroyHostFromInside(GameObject* g, bool* after) {
    co_await engine::NextFrame{};
    // From here on g dangles. The rest of the body touches only the flag, which lives in the test.
    engine::Object::DestroyImmediate(g);
    *after = true;  // still runs: the frame is freed at its next wait
    co_await engine::NextFrame{};
    ADD_FAILURE() << "resumed after its host died";
}
}  // namespace

TEST(Routine, DestroyingItsOwnHostFromInsideIsClean) {
    Application app;
    auto* g = GameObject::Create("h");
    auto* host = g->AddComponent<Host>();
    bool after = false;
    host->StartCoroutine(DestroyHostFromInside(g, &after));
    // The first frame destroys the host; the other two would give a wrongly kept routine the
    // chance to resume and report a failure.
    app.RunFrames(3);
    EXPECT_TRUE(after);
}

TEST(Invoke, OwnerBoundCallbackNeverRunsAfterOwnerDies) {
    Application app;
    auto* owner = GameObject::Create("owner");
    int calls = 0;
    engine::Invoke(owner, 0.5f, [&] { ++calls; });
    // With a null owner the callback is bound to nothing and must still run, which proves that the
    // delay did elapse.
    engine::Invoke(nullptr, 0.5f, [&] { ++calls; });
    app.Step();
    engine::Object::Destroy(owner);
    // 60 frames are one second, twice the delay, so the single call counted is the unowned one.
    app.RunFrames(60);
    EXPECT_EQ(calls, 1);
}

namespace {
engine::Task<int> Doubled(engine::Task<int> in, std::vector<std::string>* log) {
    log->push_back("before await");
    int v = co_await in;
    log->push_back("after await");
    co_return v * 2;
}
}  // namespace

TEST(Task, AwaitingAFinishedTaskContinuesAtOnce) {
    Application app;
    std::vector<std::string> log;
    // The task body starts inside this call, and the awaited value is ready, so it also finishes
    // here without a single frame.
    auto t = Doubled(engine::Task<int>::FromResult(4), &log);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 8);
    EXPECT_EQ(log, (std::vector<std::string>{"before await", "after await"}));
}

TEST(Task, PendingAwaitResumesFromTheLoopNotInsideTheFinishingCall) {
    Application app;
    std::vector<std::string> log;
    engine::TaskCompletionSource<int> tcs;
    auto t = Doubled(tcs.GetTask(), &log);
    EXPECT_FALSE(t.IsCompleted());
    // Finishing the source only queues the waiting coroutine. Code that sets a result can
    // therefore rely on no awaiting code running before the call returns, as the log order below
    // shows.
    tcs.TrySetResult(5);
    log.push_back("set result returned");
    EXPECT_FALSE(t.IsCompleted());
    app.Step();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"before await", "set result returned", "after await"}));
    // A source can be completed once; a later attempt is turned down with false.
    EXPECT_FALSE(tcs.TrySetResult(6));
}

namespace {
engine::Task<> WaitFramesTask(int* done) {
    co_await engine::WaitFrames{2};
    ++*done;
}
// The source is taken by value, so the suspended coroutine frame holds its own copy.
engine::Task<> NeverEnds(engine::TaskCompletionSource<> tcs) {
    co_await tcs.GetTask();
}
engine::Routine AwaitTask(engine::Task<> t, bool* resumed) {
    co_await t;
    *resumed = true;
}
}  // namespace

TEST(Task, TasksCanWaitFramesAndRoutinesCanAwaitTasks) {
    Application app;
    int done = 0;
    auto t = WaitFramesTask(&done);
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool resumed = false;
    host->StartCoroutine(AwaitTask(t, &resumed));
    // WaitFrames{2} needs two steps, so after this first one neither the task nor the routine
    // awaiting it has moved on.
    app.Step();
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(resumed);
    app.Step();
    EXPECT_EQ(done, 1);
    // The continuation is queued by the finish and drained later in the same frame's step 4.
    EXPECT_TRUE(resumed);
}

TEST(Task, UnfinishedTasksAreFreedWithTheApplication) {
    // LeakSanitizer checks this one: the suspended frame must not outlive the app.
    Application app;
    engine::TaskCompletionSource<> never;
    auto t = NeverEnds(never);
    app.RunFrames(2);
    // The task is still suspended when the test ends, which leaves its frame for the application's
    // teardown to free.
    EXPECT_FALSE(t.IsCompleted());
}

namespace {
// A component whose task outlives it unless the task is bound to it.
class Loader : public engine::MonoBehaviour {
public:
    // 0 means not started, 1 waiting and 2 resumed after the wait.
    int stage = 0;
    engine::Task<int> LoadAfter(engine::Task<> signal) {
        stage = 1;
        co_await signal;
        stage = 2;  // writes into the component: must not run once it is gone
        co_return 7;
    }
    engine::Task<> WaitThenMark() {
        stage = 1;
        co_await engine::WaitFrames{2};
        stage = 2;
    }
};
engine::Routine AwaitInt(engine::Task<int> t, int* got, bool* resumed) {
    *got = co_await t;
    *resumed = true;
}
}  // namespace

// A task coroutine on a component is bound to the component: once it is destroyed, the task never
// resumes into it and completes as cancelled, so whatever awaits it goes on.
TEST(Task, MemberTaskOfADestroyedComponentNeverResumesIntoIt) {
    // Covers both kinds of wait: a frame count run by the loop, and a signal completed from
    // outside.
    for (bool frameWait : {false, true}) {
        Application app;
        auto* g = GameObject::Create("loader");
        auto* loader = g->AddComponent<Loader>();
        engine::TaskCompletionSource<> signal;
        engine::Task<int> t;
        engine::Task<> plain;
        if (frameWait)
            plain = loader->WaitThenMark();
        else
            t = loader->LoadAfter(signal.GetTask());
        // Has to be read now, because loader dangles once its object is destroyed below.
        EXPECT_EQ(loader->stage, 1);
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        int got = -1;
        bool resumed = false;
        // The awaiting routine lives on another object, so it survives the loader and can show
        // that cancelling wakes it.
        if (!frameWait) host->StartCoroutine(AwaitInt(t, &got, &resumed));
        engine::Object::DestroyImmediate(g);
        // Signals only after the component is gone, when resuming LoadAfter would write into freed
        // memory.
        signal.TrySetResult();
        app.RunFrames(4);
        if (frameWait) {
            EXPECT_TRUE(plain.IsCompleted());
            EXPECT_TRUE(plain.IsCancelled());
        } else {
            EXPECT_TRUE(t.IsCompleted());
            EXPECT_TRUE(t.IsCancelled());
            // A cancelled task yields 0 and not the 7 of a normal finish. As got began at -1, its
            // 0 proves that the awaiting routine received this value.
            EXPECT_EQ(t.Result(), 0);
            EXPECT_TRUE(resumed);
            EXPECT_EQ(got, 0);
        }
    }
}

TEST(Task, MemberTaskOfALiveComponentFinishes) {
    Application app;
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    engine::TaskCompletionSource<> signal;
    auto t = loader->LoadAfter(signal.GetTask());
    signal.TrySetResult();
    // The signal only queued the resume, so a step is needed before stage changes.
    app.Step();
    EXPECT_EQ(loader->stage, 2);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.IsCancelled());
    EXPECT_EQ(t.Result(), 7);
}

/*
 * Records the name of each frame step in a shared log and compares the sequence or the number of
 * entries. OrderSystem writes the engine-side steps and Ticker the component callbacks and
 * coroutine resumes, so one log shows how they interleave. Time comes from the application's
 * manual clock, which moves 1/60 s per step unless a test advances it further.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "support/Recorder.h"

using engine::Application;
using engine::GameObject;

namespace {
// Holds the log without owning it, so each test declares the log before the application and it is
// destroyed after it.
struct OrderSystem : engine::EngineSystem {
    test::Log* log;
    explicit OrderSystem(test::Log* l) : log(l) {}
    void OnFrameStart() override { log->push_back("input"); }
    void OnFixedStep(float) override { log->push_back("physics"); }
    void OnAnimate(float) override { log->push_back("animate"); }
    void OnRender() override { log->push_back("render"); }
    void OnFrameEnd() override { log->push_back("frameEnd"); }
};

class Ticker : public engine::MonoBehaviour {
public:
    test::Log* log = nullptr;
    void FixedUpdate() override { log->push_back("fixed"); }
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
    // Starts two endless routines that differ only in what they wait for: one resumes between
    // Update and the animation step, the other after rendering.
    void Start() override {
        StartCoroutine(Frames());
        StartCoroutine(EndOfFrames());
    }
    engine::Routine Frames() {
        while (true) {
            co_await engine::NextFrame{};
            log->push_back("routine");
        }
    }
    engine::Routine EndOfFrames() {
        while (true) {
            co_await engine::WaitForEndOfFrame{};
            log->push_back("endOfFrame");
        }
    }
};
}  // namespace

TEST(FrameOrder, StepsRunInDocumentedOrder) {
    test::Log log;
    Application app;
    app.AddSystem<OrderSystem>(&log);
    // Equal to the clock's own frame length, so a frame holds exactly one fixed step.
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    auto* g = GameObject::Create("ticker");
    // Kept inactive until the log pointer is set, so no callback can run while it is still null.
    g->SetActive(false);
    g->AddComponent<Ticker>()->log = &log;
    g->SetActive(true);
    app.Step();  // Start runs here and starts the routines
    // Drops the start-up frame's entries; only the second frame has both routines already waiting
    // from its beginning.
    log.clear();
    app.Step();
    EXPECT_EQ(log, (test::Log{"input", "fixed", "physics", "update", "routine", "animate", "late", "render",
                              "endOfFrame", "frameEnd"}));
}

TEST(FrameOrder, LongFrameRunsSeveralFixedStepsCappedByMaximumDelta) {
    test::Log log;
    Application app;
    app.AddSystem<OrderSystem>(&log);
    engine::Time::SetFixedDeltaTime(0.02f);
    // Step adds its own 1/60 s, so only the rest is advanced here. The frame then holds 0.1 / 0.02
    // = 5 fixed steps.
    app.GetManualClock()->Advance(0.1 - 1.0 / 60.0);  // this frame lasts 0.1 s
    app.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), 5);
    log.clear();
    app.GetManualClock()->Advance(5.0);  // a stall: capped at the maximum frame time
    app.Step();
    const int steps = static_cast<int>(std::count(log.begin(), log.end(), "physics"));
    // The small addend keeps the cast from losing a step when the float quotient lands just below
    // a whole number.
    EXPECT_EQ(steps, static_cast<int>(engine::Time::MaximumDeltaTime() / 0.02f + 1e-3f));
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::MaximumDeltaTime());
}

TEST(FrameOrder, TimeScaleZeroStopsGameTimeAndPhysicsButNotRealTime) {
    test::Log log;
    Application app;
    app.AddSystem<OrderSystem>(&log);
    app.RunFrames(3);
    const double game = engine::Time::GameTime();
    const double real = engine::Time::RealtimeSinceStartup();
    engine::Time::SetTimeScale(0.0f);
    log.clear();
    app.RunFrames(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), 0);
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), game);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    // Ten frames of 1/60 s pass in real time even though game time has not moved.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - real, 10.0 / 60.0, 1e-9);
    EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), 1.0 / 60.0, 1e-6);
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

using engine::Application;
using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

namespace {
engine::ApplicationConfig Sixteenths() {
    engine::ApplicationConfig c;
    c.frameStep = 1.0 / 16.0;
    return c;
}

// A value 0 -> 1 with a linear ease, logging its start and completion.
struct Track {
    std::string name;
    std::vector<std::string>* log = nullptr;
    float v = 0.0f;
    Tween Make(float duration, float delay = 0.0f) {
        return Tweens::To<float>([this] { return v; }, [this](float x) { v = x; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .OnStart([this] {
                if (log) log->push_back(name + ".start");
            })
            .OnComplete([this] {
                if (log) log->push_back(name + ".done");
            });
    }
};
}  // namespace

// A: append 1 s                 -> [0, 1]
// B: append 0.5 s, delay 0.25   -> [1.25, 1.75]
// C: join 1 s                   -> [1.25, 2.25]  (starts with B, delay included)
// D: insert at 0.5, 0.25 s      -> [0.5, 0.75]
// E: join 0.5 s, delay 0.25     -> [0.75, 1.25]  (with D, plus its own delay)
// interval 0.25, callback        -> 2.5
TEST(Sequence, PlacesAppendJoinAndInsert) {
    Track a{"A"}, b{"B"}, c{"C"}, d{"D"}, e{"E"};
    bool called = false;
    Application app(Sixteenths());
    Sequence s = Tweens::CreateSequence();
    s.Append(a.Make(1.0f))
        .Append(b.Make(0.5f, 0.25f))
        .Join(c.Make(1.0f))
        .Insert(0.5f, d.Make(0.25f))
        .Join(e.Make(0.5f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { called = true; });
    s.SetAutoKill(false);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    struct Probe {
        float at;
        float a, b, c, d, e;
    };
    const Probe probes[] = {
        {0.25f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f}, {0.625f, 0.625f, 0.0f, 0.0f, 0.5f, 0.0f},
        {1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.5f},   {1.5f, 1.0f, 0.5f, 0.25f, 1.0f, 1.0f},
        {2.0f, 1.0f, 1.0f, 0.75f, 1.0f, 1.0f},  {2.375f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.at);
        s.Goto(p.at);
        EXPECT_FLOAT_EQ(a.v, p.a);
        EXPECT_FLOAT_EQ(b.v, p.b);
        EXPECT_FLOAT_EQ(c.v, p.c);
        EXPECT_FLOAT_EQ(d.v, p.d);
        EXPECT_FLOAT_EQ(e.v, p.e);
        EXPECT_FALSE(called);
    }
    s.Goto(2.5f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(s.IsComplete());
    // Going back rewinds the later entries to their start values.
    s.Goto(0.25f);
    EXPECT_FLOAT_EQ(b.v, 0.0f);
    EXPECT_FLOAT_EQ(d.v, 0.0f);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
}

TEST(Sequence, CompletesEntriesInTimeOrderThenItself) {
    std::vector<std::string> log;
    Track a{"A", &log}, b{"B", &log}, c{"C", &log}, d{"D", &log};
    Application app(Sixteenths());
    Sequence s = Tweens::CreateSequence();
    s.Append(a.Make(0.5f))
        .Join(b.Make(0.25f))
        .Append(c.Make(0.25f))
        .Insert(0.0f, d.Make(1.0f))
        .InsertCallback(0.375f, [&] { log.push_back("cb"); })
        .OnStart([&] { log.push_back("seq.start"); })
        .OnComplete([&] { log.push_back("seq.done"); });
    app.RunFrames(16);
    EXPECT_EQ(log, (std::vector<std::string>{"seq.start", "A.start", "B.start", "D.start", "B.done", "cb",
                                             "A.done", "C.start", "C.done", "D.done", "seq.done"}));
    EXPECT_FALSE(s.IsActive());
}

// Entries passed in one update (a long frame, Complete, a Goto to the end) report in the order of
// their times, whatever the order they were added in; entries at the same time keep that order.
TEST(Sequence, EntriesPassedInOneUpdateReportInTimeOrder) {
    enum class Pass { LongFrame, Complete, Goto };
    for (Pass pass : {Pass::LongFrame, Pass::Complete, Pass::Goto}) {
        SCOPED_TRACE(static_cast<int>(pass));
        std::vector<std::string> log;
        Track a{"A", &log}, b{"B", &log};
        engine::ApplicationConfig config;
        config.frameStep = 4.0;
        Application app(config);
        engine::Time::SetMaximumDeltaTime(4.0f);
        Sequence inner = Tweens::CreateSequence();
        inner.InsertCallback(0.5f, [&] { log.push_back("inner@1.75"); }).AppendInterval(0.25f);
        Sequence s = Tweens::CreateSequence();
        s.Append(a.Make(1.0f))
            .Append(b.Make(1.0f))
            .Insert(1.25f, inner)
            .InsertCallback(0.0f, [&] { log.push_back("cb@0"); })
            .InsertCallback(1.5f, [&] { log.push_back("cb@1.5"); })
            .InsertCallback(0.5f, [&] { log.push_back("cb@0.5"); })
            .OnComplete([&] { log.push_back("seq.done"); });
        if (pass == Pass::LongFrame) app.Step();
        if (pass == Pass::Complete) s.Complete();
        if (pass == Pass::Goto) s.Goto(2.0f);
        EXPECT_EQ(log, (std::vector<std::string>{"A.start", "cb@0", "cb@0.5", "A.done", "B.start", "cb@1.5",
                                                 "inner@1.75", "B.done", "seq.done"}));
    }
}

TEST(Sequence, NestsSequencesAndPrependsIntervals) {
    Track p{"P"}, x{"X"}, y{"Y"};
    Application app(Sixteenths());
    Sequence inner = Tweens::CreateSequence();
    inner.Append(x.Make(0.5f)).Append(y.Make(0.5f));
    Sequence outer = Tweens::CreateSequence();
    outer.Append(p.Make(1.0f)).Append(inner).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    app.RunFrames(8);  // 0.5: the interval is over
    EXPECT_FLOAT_EQ(p.v, 0.0f);
    app.RunFrames(28);  // 2.25: inner X done, Y half way
    EXPECT_FLOAT_EQ(p.v, 1.0f);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    EXPECT_FLOAT_EQ(y.v, 0.5f);
    outer.Complete();
    EXPECT_FLOAT_EQ(y.v, 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST(Sequence, EmptySequenceCompletesAtItsFirstUpdate) {
    int done = 0;
    Application app(Sixteenths());
    Tweens::CreateSequence().OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    app.Step();
    EXPECT_EQ(done, 1);
}

TEST(Sequence, CompleteWithoutCallbacksSkipsInsertedCallbacks) {
    std::vector<std::string> log;
    Track a{"A", &log}, b{"B", &log};
    Application app(Sixteenths());
    Sequence s = Tweens::CreateSequence();
    s.Append(a.Make(1.0f)).AppendCallback([&] { log.push_back("cb"); }).Append(b.Make(1.0f));
    app.RunFrames(4);
    s.Complete(/*withCallbacks=*/false);
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    EXPECT_FLOAT_EQ(b.v, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"A.start"});
    EXPECT_FALSE(s.IsActive());

    log.clear();
    Track c{"C", &log};
    Sequence t = Tweens::CreateSequence();
    t.Append(c.Make(1.0f)).AppendCallback([&] { log.push_back("cb"); });
    t.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"C.start", "C.done", "cb"}));
}

TEST(Sequence, YoyoLoopsPlayTheTimelineBackwards) {
    Track a{"A"}, b{"B"};
    int steps = 0;
    Application app(Sixteenths());
    Sequence s = Tweens::CreateSequence();
    s.Append(a.Make(0.5f)).Append(b.Make(0.5f)).SetLoops(2, engine::LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    app.RunFrames(16);
    EXPECT_FLOAT_EQ(b.v, 1.0f);
    app.RunFrames(12);  // 0.75 s back
    EXPECT_FLOAT_EQ(b.v, 0.0f);
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(a.v, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, RestartLoopsReplayFromTheStart) {
    std::vector<std::string> log;
    Track a{"A", &log};
    Application app(Sixteenths());
    Tweens::CreateSequence().Append(a.Make(0.5f)).AppendCallback([&] { log.push_back("cb"); }).SetLoops(3);
    app.RunFrames(20);  // 1.25 s: third loop half way
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "A.done", "cb", "A.done", "cb"}));
}

TEST(Sequence, RefusesChangesOnceStarted) {
    Track a{"A"}, b{"B"};
    engine::LogCapture log;
    Application app(Sixteenths());
    Sequence s = Tweens::CreateSequence();
    s.Append(a.Make(1.0f));
    app.Step();
    Tween late = b.Make(1.0f);
    s.Append(late);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_FALSE(late.IsNested());
    // A tween that already runs cannot be put into a sequence either.
    app.Step();
    Sequence fresh = Tweens::CreateSequence();
    fresh.Append(late);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "fresh, unplaced"));
}

TEST(Sequence, KilledByTargetWithNestedTweensUntouched) {
    Track a{"A"}, b{"B"};
    int owner = 0;
    Application app(Sixteenths());
    Tween nested = a.Make(1.0f).SetTarget(&owner);
    Sequence s = Tweens::CreateSequence().SetTarget(&owner);
    s.Append(nested);
    b.Make(1.0f).SetTarget(&owner);
    app.Step();
    // The sequence and the free tween match; the nested one is reached through its sequence.
    EXPECT_EQ(Tweens::Complete(&owner), 2);
    EXPECT_FLOAT_EQ(a.v, 1.0f);
    EXPECT_FLOAT_EQ(b.v, 1.0f);
    EXPECT_FALSE(nested.IsActive());
}

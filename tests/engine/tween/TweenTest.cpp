/*
 * Drives tweens frame by frame through an Application and checks the values, counters and handle
 * states they leave behind. A tween reads its start through a getter and writes progress through a
 * setter, so a test steps the app and then looks at the plain variable behind that setter. Because
 * a frame is a fixed sixteenth of a second, expected values follow from frame counts. The
 * callbacks capture test locals by reference, so those locals must outlive the last frame in which
 * a tween can run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::Application;
using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

namespace {
// Frames of 1/16 s: every time in these tests is exact in binary.
engine::ApplicationConfig Sixteenths() {
    engine::ApplicationConfig c;
    // Sixteen frames make one second, so RunFrames(4) plays 0.25 s. With a step that has no exact
    // binary form, sums could drift and a tween might end a frame early or late.
    c.frameStep = 1.0 / 16.0;
    return c;
}

// A float that tweens can drive. To() captures this, so a Value must stay in place while its tween
// can still run.
struct Value {
    float v = 0.0f;
    Tween To(float end, float duration) {
        return Tweens::To<float>([this] { return v; }, [this](float x) { v = x; }, end, duration);
    }
};
}  // namespace

TEST(Tween, RunsForItsDurationWithCallbacksInOrder) {
    Value x;
    std::vector<std::string> log;
    Application app(Sixteenths());
    Tween t = x.To(8.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnStart([&] { log.push_back("start@" + std::to_string(x.v)); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
    // Eight frames are 0.5 s, so the linear ease gives 8 * 0.5 = 4.
    app.RunFrames(8);
    EXPECT_FLOAT_EQ(x.v, 4.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    // Fifteen frames reach 0.9375 s, one short of the end; the single Step below is the frame that
    // completes and kills the tween.
    app.RunFrames(7);
    EXPECT_TRUE(t.IsActive());
    app.Step();
    EXPECT_FLOAT_EQ(x.v, 8.0f);
    EXPECT_FALSE(t.IsActive());  // auto-killed
    // The zero in the start entry shows that OnStart ran before the setter had changed the value;
    // to_string prints six decimals.
    EXPECT_EQ(log, (std::vector<std::string>{"start@0.000000", "complete", "kill"}));
    // A dead handle answers and ignores commands.
    t.Restart();
    t.Complete();
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f);
    EXPECT_FALSE(t.IsPlaying());
}

TEST(Tween, ReadsItsStartValueWhenTheDelayEnds) {
    Value x;
    Application app(Sixteenths());
    Tween t = x.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    // The 0.5 s delay is eight frames, split in two so that the value can change in the middle of
    // it.
    app.RunFrames(4);
    x.v = 6.0f;  // changed during the delay
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(x.v, 6.0f);  // started, no time played yet
    // From the new start 6, half the way to 10 is 8; a start read at creation would give 5.
    // Elapsed leaves out the delay: 1 s has passed, but it reports 0.5.
    app.RunFrames(8);
    EXPECT_FLOAT_EQ(x.v, 8.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST(Tween, ZeroLengthCompletesAtTheNextUpdate) {
    Value x;
    int completes = 0;
    Application app(Sixteenths());
    Tween t = x.To(3.0f, 0.0f).OnComplete([&] { ++completes; });
    // A zero duration still waits for an update, so callbacks chained after To() are in place
    // before it completes.
    EXPECT_FLOAT_EQ(x.v, 0.0f);
    app.Step();
    EXPECT_FLOAT_EQ(x.v, 3.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    // Even at time scale 0.
    engine::Time::SetTimeScale(0.0f);
    x.To(5.0f, 0.0f);
    app.Step();
    EXPECT_FLOAT_EQ(x.v, 5.0f);
}

TEST(Tween, LoopTypesEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float atHalfOfSecondLoop;
        float atEnd;
    };
    // At half of the second loop, Restart is again on its way from 0 to 4 (2), Yoyo is coming back
    // from 4 (2), and Incremental goes on from 4 to 8 (6). Yoyo ends at 0 after an even number of
    // loops and at 4 after an odd one.
    const Case cases[] = {
        {LoopType::Restart, 2, 2.0f, 4.0f},
        {LoopType::Yoyo, 2, 2.0f, 0.0f},
        {LoopType::Yoyo, 3, 2.0f, 4.0f},
        {LoopType::Incremental, 2, 6.0f, 8.0f},
    };
    for (const Case& c : cases) {
        // Tells the cases apart in a failure message: the last digit is the loop count, the rest
        // the loop type.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        Value x;
        int steps = 0;
        Application app(Sixteenths());
        Tween t =
            x.To(4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        // Duration() spans all the loops, while passing false asks for one loop; Elapsed(false)
        // below likewise counts within the current loop.
        EXPECT_FLOAT_EQ(t.Duration(), static_cast<float>(c.loops));
        EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
        app.RunFrames(24);
        EXPECT_FLOAT_EQ(x.v, c.atHalfOfSecondLoop);
        EXPECT_EQ(t.CompletedLoops(), 1);
        EXPECT_FLOAT_EQ(t.Elapsed(false), 0.5f);
        // Runs past the end on purpose: two loops need 32 frames and get 56. The surplus frames
        // must change neither the value nor the step count.
        app.RunFrames(16 * c.loops);
        EXPECT_FLOAT_EQ(x.v, c.atEnd);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST(Tween, EndlessLoopsRunUntilCompleted) {
    Value x;
    int steps = 0;
    bool completed = false;
    Application app(Sixteenths());
    Tween t = x.To(1.0f, 0.25f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { completed = true; });
    EXPECT_TRUE(std::isinf(t.Duration()));
    // Five seconds of 0.25 s loops make 20 steps. An even count means that the next loop runs
    // forward, from 0 to 1.
    app.RunFrames(16 * 5);
    EXPECT_EQ(steps, 20);
    EXPECT_TRUE(t.IsPlaying());
    app.RunFrames(2);  // halfway up a forward loop
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    // With no last loop to jump to, completing settles at the end of the current forward loop, and
    // auto-kill then ends the tween.
    t.Complete();
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST(Tween, RealTimeTweensGoOnAtTimeScaleZero) {
    Value scaled, real, seqScaled, seqReal, seqForced;
    Application app(Sixteenths());
    engine::Time::SetTimeScale(0.0f);
    scaled.To(1.0f, 1.0f).SetEase(Ease::Linear);
    real.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // A sequence of scaled tweens stops; one holding a real-time tween runs in real time, and so
    // does one asked for real time itself.
    Tweens::CreateSequence().Append(seqScaled.To(1.0f, 1.0f).SetEase(Ease::Linear));
    Tweens::CreateSequence().AppendInterval(0.25f).Append(
        seqReal.To(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true));
    Tweens::CreateSequence().Append(seqForced.To(1.0f, 1.0f).SetEase(Ease::Linear)).SetUpdate(true);
    app.RunFrames(8);
    EXPECT_FLOAT_EQ(scaled.v, 0.0f);
    EXPECT_FLOAT_EQ(seqScaled.v, 0.0f);
    EXPECT_FLOAT_EQ(real.v, 0.5f);
    // Of the 0.5 s of real time, the interval took the first 0.25 s, leaving a quarter of the
    // tween.
    EXPECT_FLOAT_EQ(seqReal.v, 0.25f);
    EXPECT_FLOAT_EQ(seqForced.v, 0.5f);
    engine::Time::SetTimeScale(0.5f);
    // Eight more frames are 0.25 s at half speed, but a full 0.5 s for the real-time tween, which
    // thereby reaches its end.
    app.RunFrames(8);
    EXPECT_FLOAT_EQ(scaled.v, 0.25f);
    EXPECT_FLOAT_EQ(real.v, 1.0f);
}

TEST(Tween, KillAndCompleteByTarget) {
    Value a, b, c;
    // Their addresses serve as target identities; the numbers stored in them play no part.
    int targetA = 0, targetB = 0;
    std::vector<std::string> log;
    Application app(Sixteenths());
    a.To(1.0f, 1.0f).SetTarget(&targetA).OnComplete([&] { log.push_back("a"); });
    b.To(1.0f, 1.0f).SetTarget(&targetB).OnComplete([&] { log.push_back("b"); });
    Tween other = c.To(1.0f, 1.0f).SetTarget(&targetB).OnComplete([&] { log.push_back("c"); });
    app.Step();
    EXPECT_TRUE(Tweens::IsTweening(&targetA));

    EXPECT_EQ(Tweens::Kill(&targetA), 1);
    EXPECT_FALSE(Tweens::IsTweening(&targetA));
    // Both tweens that share this target jump to their end values, and the return value counts
    // them. Without callbacks the log must stay empty.
    EXPECT_EQ(Tweens::Complete(&targetB, /*withCallbacks=*/false), 2);
    EXPECT_FLOAT_EQ(b.v, 1.0f);
    EXPECT_FLOAT_EQ(c.v, 1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(other.IsActive());
    const float aStopped = a.v;
    // Twenty frames outlast the 1 s duration, so a tween that was still running would have moved
    // the value.
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(a.v, aStopped);

    // Kill with complete runs the completion first.
    a.To(5.0f, 1.0f).SetTarget(&targetA).OnComplete([&] { log.push_back("a2"); });
    EXPECT_EQ(Tweens::Kill(&targetA, /*complete=*/true), 1);
    EXPECT_FLOAT_EQ(a.v, 5.0f);
    EXPECT_EQ(log, std::vector<std::string>{"a2"});
    EXPECT_EQ(Tweens::Kill(&targetA), 0);
}

TEST(Tween, EndsSilentlyWithItsDestroyedTarget) {
    int calls = 0;
    Application app(Sixteenths());
    auto* go = engine::GameObject::Create("mover");
    // LocalMove makes the transform its target without a SetTarget call, as the IsTweening check
    // below relies on. All callbacks here share one counter, so a stray completion or kill from
    // either tween would show.
    Tween move = engine::TransformTweens::LocalMove(go->GetTransform(), engine::Vector3(1, 2, 3), 1.0f)
                     .OnUpdate([&] { ++calls; })
                     .OnComplete([&] { ++calls; })
                     .OnKill([&] { ++calls; });
    Value v;
    Tween linked = v.To(1.0f, 1.0f).SetLink(go).OnKill([&] { ++calls; });
    app.RunFrames(4);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(Tweens::IsTweening(go->GetTransform()));
    engine::Object::Destroy(go);
    app.RunFrames(2);  // destroyed at the end of the first frame; the tweens see it next update
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(calls, 5);  // one more update in the frame of the destroy call, nothing after
}

TEST(Tween, GotoRestartPauseAndPlay) {
    Value x;
    int completes = 0;
    Application app(Sixteenths());
    // Auto-kill is off so that the handle survives completion and can be restarted.
    Tween t = x.To(2.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    // Goto applies the value at once, with no frame run: 2 * 0.25 = 0.5.
    t.Goto(0.25f);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    t.Play();
    // Play resumes from 0.25 s, as the paused frames added nothing; four frames more reach 0.5 s
    // and the value 1.
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    // Jumping to the end counts as completing and runs OnComplete.
    t.Goto(1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept: auto-kill is off
    t.Restart();
    EXPECT_FLOAT_EQ(x.v, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    app.RunFrames(16);
    EXPECT_EQ(completes, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST(Tween, CallbacksMayKillRestartAndCreateTweens) {
    Value x, y;
    Tween next;
    Application app(Sixteenths());
    Tween self = x.To(10.0f, 1.0f).SetEase(Ease::Linear);
    // Set apart from the creation because the callback needs the finished handle. The value grows
    // by 0.625 a frame, so the fourth frame reaches 2.5 and the kill freezes it there.
    self.OnUpdate([&] {
        if (x.v >= 2.5f) self.Kill();
    });
    Tween first = y.To(1.0f, 0.125f).SetEase(Ease::Linear);
    // The new tween reads its start after the first has written 1, so one frame of its two gives 1
    // + 2 * 0.5 = 2.
    first.OnComplete([&] { next = y.To(3.0f, 0.125f).SetEase(Ease::Linear); });
    app.RunFrames(2);
    EXPECT_FLOAT_EQ(y.v, 1.0f);
    EXPECT_TRUE(next.IsActive());
    app.Step();  // the tween made in a callback starts at the next update
    EXPECT_FLOAT_EQ(y.v, 2.0f);
    app.RunFrames(8);
    EXPECT_FLOAT_EQ(x.v, 2.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, CompletingFromItsOwnCallbackIsFinal) {
    Value x;
    int completes = 0;
    Application app(Sixteenths());
    Tween t = x.To(4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    t.OnUpdate([&] {
         // The value grows by 0.25 a frame and passes 1 on the fifth, at 1.25. The update under
         // way must not write over the 4 set here, and the sixth frame must not complete it again.
         if (x.v > 1.0f) t.Complete();
     }).OnComplete([&] { ++completes; });
    app.RunFrames(6);
    EXPECT_FLOAT_EQ(x.v, 4.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(completes, 1);
}

TEST(Tween, VectorQuaternionAndRelativeTweens) {
    Application app(Sixteenths());
    auto* go = engine::GameObject::Create("t");
    engine::Transform* tr = go->GetTransform();
    tr->SetLocalPosition({1, 1, 1});
    engine::TransformTweens::LocalMove(tr, {3, 1, -1}, 0.5f).SetEase(Ease::Linear);
    engine::TransformTweens::LocalRotate(tr, glm::angleAxis(glm::radians(90.0f), engine::Vector3(0, 1, 0)),
                                         0.5f)
        .SetEase(Ease::Linear);
    engine::TransformTweens::Scale(tr, 3.0f, 0.5f).SetEase(Ease::Linear).SetRelative();  // 1 + 3
    app.RunFrames(4);
    // Half the time is played: x goes from 1 to 3 and z from 1 to -1, so they stand at 2 and 0.
    EXPECT_NEAR(tr->LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(tr->LocalPosition().z, 0.0f, 1e-5f);
    EXPECT_NEAR(tr->LocalEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(tr->LocalScale().x, 2.5f, 1e-5f);
    app.RunFrames(4);
    EXPECT_NEAR(tr->LocalScale().y, 4.0f, 1e-5f);
    // Compares a rotated direction, since a quaternion and its negative are the same rotation: a
    // quarter turn about y takes +z to +x.
    const engine::Vector3 forward = tr->LocalRotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

TEST(Tween, CustomCurveEase) {
    Value x;
    Application app(Sixteenths());
    x.To(1.0f, 1.0f).SetEase(Ease::INTERNAL_Custom, [](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    // Seven frames stop at 0.4375 and two more reach 0.5625, on either side of the jump at 0.5.
    app.RunFrames(7);
    EXPECT_FLOAT_EQ(x.v, 0.0f);
    app.RunFrames(2);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
}

TEST(Tween, NestedTweensAreDrivenByTheirSequence) {
    Value x;
    engine::LogCapture log;
    Application app(Sixteenths());
    Tween inner = x.To(1.0f, 1.0f);
    engine::Sequence s = Tweens::CreateSequence();
    s.Append(inner);
    EXPECT_TRUE(inner.IsNested());
    // A nested tween refuses the kill and logs a warning; it ends when its sequence is killed.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "driven by the sequence"));
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST(Tween, ColoursAndDesignerCurves) {
    engine::Color c = engine::Color::black;
    Value x;
    Application app(Sixteenths());
    Tweens::To<engine::Color>([&] { return c; }, [&](const engine::Color& v) { c = v; },
                              engine::Color(1, 0.5f, 0, 0), 1.0f)
        .SetEase(Ease::Linear);
    // A bump curve over 2 s of curve time: up to 1 at its middle, back to 0 at its end.
    engine::AnimationCurve bump({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}});
    // The 2 s of curve time are fitted to the 1 s tween, so frame 8 meets the peak (4 * 1) and the
    // tween finishes back at 0, not at its end value.
    x.To(4.0f, 1.0f).SetEase(Ease::INTERNAL_Custom, bump);
    app.RunFrames(8);
    // Each channel moves on its own, alpha included: it falls from 1 to 0 and stands at 0.5
    // halfway.
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_NEAR(x.v, 4.0f, 1e-4f);
    app.RunFrames(8);
    EXPECT_NEAR(x.v, 0.0f, 1e-4f);
}

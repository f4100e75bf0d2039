/*
 * These tests drive the animator through a simulated application that advances a fixed sixteenth
 * of a second per frame, so every expected time and position can be worked out by counting frames.
 * Most of them share one screen controller and a small rig whose panel moves along x, which turns
 * the playing time into a readable position. State behaviours and an event receiver append to one
 * log, and comparing it checks both what happened and in which order. The remaining tests build
 * small controllers of their own for conditions, fades, property binding and looping events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::AnimatorStateInfo;
using engine::AnimatorStateTransition;
using engine::Application;
using engine::GameObject;

namespace {
using Log = std::vector<std::string>;

// A sixteenth is exact in binary, so summed frame times land precisely on marks such as 0.5 and
// 1.0, and events and exit times fall on the expected frame.
engine::ApplicationConfig Sixteenths() {
    engine::ApplicationConfig c;
    c.frameStep = 1.0 / 16.0;
    return c;
}

// Logs enter / exit of the state it sits on.
class StateLog : public engine::StateMachineBehaviour {
public:
    Log* log = nullptr;
    std::string state;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        // The marker changes the logged text when the animator passes another state's info, so the
        // plain log comparisons in the tests fail on it too.
        log->push_back("enter:" + state + (info.IsName(state) ? "" : "(wrong info)"));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { log->push_back("exit:" + state); }
};

// Receives the curtain's "covered" event by name.
class CurtainReceiver : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    Log* log = nullptr;
    // The handler is registered under the name that the clip event carries in `functionName`. The
    // log is attached only after the component has been added, hence the null check.
    CurtainReceiver() {
        AddAnimationEventHandler("OnCovered", [this](const AnimationEvent& e) {
            if (log) log->push_back("event:OnCovered(" + e.stringParameter + ")");
        });
    }
};

std::shared_ptr<AnimationClip> MoveClip(const std::string& name, float from, float to, float length) {
    auto clip = std::make_shared<AnimationClip>(name);
    // The curve is bound by path to a child called "Panel", so a rig needs a child of exactly that
    // name. Its last key also sets how long the clip runs: a length of 1 is reported as a state
    // length of 1.
    clip->SetCurve("Panel", "Transform", "localPosition.x", AnimationCurve::Linear(0.0f, from, length, to));
    return clip;
}

AnimatorStateTransition On(const std::string& to, const std::string& trigger) {
    AnimatorStateTransition t;
    t.destinationState = to;
    // The threshold of 0 is only filler, as a trigger is either set or not. No exit time is
    // requested, so the transition can be taken as soon as the trigger is set.
    t.conditions.push_back({AnimatorConditionMode::If, trigger, 0.0f});
    return t;
}
AnimatorStateTransition AtEnd(const std::string& to) {
    AnimatorStateTransition t;
    t.destinationState = to;
    t.hasExitTime = true;
    // Exit time is a fraction of the clip, not seconds: 1.0 means after 1 s in the show clip but
    // after 0.5 s in the hide clip. With no conditions, reaching it is enough.
    t.exitTime = 1.0f;
    return t;
}

// Idle -(Show)-> Show (1 s, x 0 -> 10, "OnCovered" at 0.5) -(end)-> Shown -(Hide)-> Hide (0.5 s,
// x 10 -> 0) -(end)-> Hidden. Every state logs its enter and exit.
std::shared_ptr<AnimatorController> ScreenController(Log* log) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Screen";
    c->AddParameter("Show", AnimatorControllerParameterType::Trigger)
        .AddParameter("Hide", AnimatorControllerParameterType::Trigger)
        .AddParameter("State", AnimatorControllerParameterType::Int)
        .AddParameter("Blend", AnimatorControllerParameterType::Float);
    auto show = MoveClip("ShowClip", 0.0f, 10.0f, 1.0f);
    AnimationEvent covered;
    covered.time = 0.5f;
    covered.functionName = "OnCovered";
    covered.stringParameter = "curtain";
    show->AddEvent(covered);
    // Returns a factory rather than a behaviour, so every animator using the controller can make
    // its own instances. The log pointer and the name are captured by value because the factory is
    // called after this function has returned.
    auto logged = [log](const std::string& name) {
        return [log, name] {
            auto b = std::make_unique<StateLog>();
            b->log = log;
            b->state = name;
            // The explicit base type fixes the lambda's return type, which would otherwise be a
            // pointer to StateLog.
            return std::unique_ptr<engine::StateMachineBehaviour>(std::move(b));
        };
    };
    for (const char* name : {"Idle", "Show", "Shown", "Hide", "Hidden"})
        c->AddState(name).behaviours.push_back(logged(name));
    c->FindState("Show")->motion = show;
    c->FindState("Hide")->motion = MoveClip("HideClip", 10.0f, 0.0f, 0.5f);
    c->FindState("Idle")->transitions.push_back(On("Show", "Show"));
    c->FindState("Show")->transitions.push_back(AtEnd("Shown"));
    c->FindState("Shown")->transitions.push_back(On("Hide", "Hide"));
    c->FindState("Hide")->transitions.push_back(AtEnd("Hidden"));
    return c;
}

// Plain pointers to objects that the rig does not own or delete.
struct Rig {
    GameObject* root = nullptr;
    engine::Transform* panel = nullptr;
    Animator* animator = nullptr;
    CurtainReceiver* receiver = nullptr;
};

Rig MakeRig(std::shared_ptr<const engine::RuntimeAnimatorController> controller, Log* log) {
    Rig r;
    r.root = GameObject::Create("Screen");
    // The name must match the path used by the clips, or the move curves find no target.
    r.panel = GameObject::Create("Panel", r.root->GetTransform())->GetTransform();
    // The receiver sits on the same object as the animator, which is where the test events are
    // delivered.
    r.receiver = r.root->AddComponent<CurtainReceiver>();
    r.receiver->log = log;
    r.animator = r.root->AddComponent<Animator>();
    r.animator->SetRuntimeAnimatorController(std::move(controller));
    return r;
}
}  // namespace

TEST(Animator, TriggerEntersStateReportsExitAndDeliversNamedEvent) {
    // Declared before the application and so destroyed after it, because the state behaviours and
    // the receiver keep raw pointers to this log.
    Log log;
    Application app(Sixteenths());
    Rig rig = MakeRig(ScreenController(&log), &log);
    rig.animator->SetTrigger("Show");
    app.Step();
    // One step both enters the default state and takes the triggered transition. On a transition
    // the new state is entered before the old one is exited.
    EXPECT_EQ(log, (Log{"enter:Idle", "enter:Show", "exit:Idle"}));
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_FALSE(rig.animator->IsTriggerSet("Show"));  // consumed
    log.clear();
    // The step that took the transition left the show state at time 0, so eight more frames give
    // 8/16 = 0.5 s: x is 5 and the event at 0.5 is reached exactly.
    app.RunFrames(8);  // half way through the show clip
    EXPECT_EQ(log, (Log{"event:OnCovered(curtain)"}));
    EXPECT_FLOAT_EQ(rig.panel->LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    log.clear();
    app.RunFrames(8);
    EXPECT_EQ(log, (Log{"enter:Shown", "exit:Show"}));
    EXPECT_FLOAT_EQ(rig.panel->LocalPosition().x, 10.0f);  // the clip-less state keeps the pose
    log.clear();
    rig.animator->SetTrigger("Hide");
    // One frame takes the transition and eight play the 0.5 s clip to its end, where the exit to
    // the last state happens in the same frame.
    app.RunFrames(9);
    EXPECT_EQ(log, (Log{"enter:Hide", "exit:Shown", "enter:Hidden", "exit:Hide"}));
    EXPECT_FLOAT_EQ(rig.panel->LocalPosition().x, 0.0f);
}

TEST(Animator, OverrideSlotReplacesTheClipAtRunTime) {
    Log log;
    engine::LogCapture warnings;
    Application app(Sixteenths());
    auto base = ScreenController(&log);
    auto over = std::make_shared<engine::AnimatorOverrideController>(base);
    Rig rig = MakeRig(over, &log);
    // The slot is keyed by the original clip's name, not by the state's, and the replacement keeps
    // its own name.
    over->SetClip("ShowClip", MoveClip("Other", 0.0f, -4.0f, 1.0f));
    EXPECT_EQ(over->GetClip("ShowClip")->name, "Other");
    // An unknown slot name is reported as a warning and the test carries on.
    over->SetClip("NoSuchClip", MoveClip("X", 0, 1, 1));
    EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, "no clip named 'NoSuchClip'"));
    rig.animator->SetTrigger("Show");
    // One frame to enter the state plus eight to play: half of the way from 0 to -4 is -2.
    app.RunFrames(9);
    EXPECT_FLOAT_EQ(rig.panel->LocalPosition().x, -2.0f);
    EXPECT_TRUE(log.empty() || log.back() != "event:OnCovered(curtain)");  // the new clip has no event
    // Swapping the slot while the state plays takes effect at once, keeping the time.
    over->SetClip("ShowClip", MoveClip("Third", 0.0f, 8.0f, 1.0f));
    // The time goes on from 8/16 to 9/16, so x is 8 * 9/16 = 4.5. A restart would have given 0.5
    // or less.
    app.Step();
    EXPECT_FLOAT_EQ(rig.panel->LocalPosition().x, 8.0f * 9.0f / 16.0f);
    // The base controller is untouched.
    Log other;
    Rig plain = MakeRig(base, &other);
    // Half way through the original 0 to 10 move is 5; a leaked override would give 4.
    plain.animator->Play("Show", 0, 0.5f);
    plain.animator->Evaluate();
    EXPECT_FLOAT_EQ(plain.panel->LocalPosition().x, 5.0f);
}

TEST(Animator, IntAndFloatConditions) {
    Application app(Sixteenths());
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("State", AnimatorControllerParameterType::Int)
        .AddParameter("Power", AnimatorControllerParameterType::Float);
    for (const char* n : {"Start", "Two", "Strong"})
        c->AddState(n);
    AnimatorStateTransition toTwo;
    toTwo.destinationState = "Two";
    // Thresholds are floats even for an int parameter, so the 2 is written as 2.0.
    toTwo.conditions.push_back({AnimatorConditionMode::Equals, "State", 2.0f});
    AnimatorStateTransition toStrong;
    toStrong.destinationState = "Strong";
    toStrong.conditions.push_back({AnimatorConditionMode::Greater, "Power", 0.5f});
    // Both conditions must hold. State is already 2 when this transition is considered, so Power
    // alone decides the moment.
    toStrong.conditions.push_back({AnimatorConditionMode::NotEqual, "State", 0.0f});
    c->FindState("Start")->transitions = {toTwo};
    c->FindState("Two")->transitions = {toStrong};
    auto* a = GameObject::Create("a")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c);
    a->SetInteger("State", 1);
    app.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Start"));
    a->SetInteger("State", 2);
    app.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Two"));
    // Exactly the threshold: the comparison is strict, so 0.5 does not pass and 0.75 does.
    a->SetFloat("Power", 0.5f);
    app.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Two"));
    a->SetFloat("Power", 0.75f);
    app.Step();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Strong"));
    // Unlike a trigger, a number is not consumed by the transition that tested it.
    EXPECT_EQ(a->GetInteger("State"), 2);
    EXPECT_FLOAT_EQ(a->GetFloat("Power"), 0.75f);
    EXPECT_TRUE(a->HasParameter(Animator::StringToHash("Power")));

    engine::LogCapture log;
    // Setting a parameter of another type or an unknown name produces a warning instead of an
    // error.
    a->SetBool("State", true);
    a->SetTrigger("Missing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "parameter 'State' is a int"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "parameter 'Missing' does not exist"));
}

TEST(Animator, PlayEvaluateAndStateInfo) {
    Log log;
    Application app(Sixteenths());
    Rig rig = MakeRig(ScreenController(&log), &log);
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // default before any update
    rig.animator->Play("Show", 0, 0.25f);
    // Evaluating without a time applies the requested pose without a frame: a quarter of the 1 s
    // clip puts x at 2.5.
    rig.animator->Evaluate();
    AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Show"));
    EXPECT_TRUE(info.IsName("Base Layer.Show"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_FLOAT_EQ(rig.panel->LocalPosition().x, 2.5f);
    // The default state is entered and left even though Play was called before any frame. Here the
    // exit comes before the enter, the reverse of a transition.
    EXPECT_EQ(log, (Log{"enter:Idle", "exit:Idle", "enter:Show"}));
    // Playing the state that already plays, without a time, keeps its time.
    rig.animator->Play("Show");
    // 0.25 s on top of the kept 0.25 gives 0.5; had Play restarted the state, this would read
    // 0.25.
    rig.animator->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    engine::LogCapture warnings;
    rig.animator->Play("Nowhere");
    EXPECT_TRUE(warnings.Contains("state 'Nowhere' could not be found"));
}

TEST(Animator, SpeedTimeScaleAndUnscaledMode) {
    Log log;
    Application app(Sixteenths());
    Rig scaled = MakeRig(ScreenController(&log), &log);
    Rig real = MakeRig(ScreenController(&log), &log);
    // Set on one rig only, so that the two differ in nothing but their clock.
    real.animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    for (Rig* r : {&scaled, &real})
        r->animator->Play("Show", 0, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(scaled.panel->LocalPosition().x, 0.0f);
    // Four unscaled frames are 0.25 s, hence 2.5, while the scaled rig stands still. A state
    // started by Play already advances in its first frame.
    EXPECT_FLOAT_EQ(real.panel->LocalPosition().x, 2.5f);
    engine::Time::SetTimeScale(1.0f);
    scaled.animator->speed = 2.0f;
    app.RunFrames(2);
    // Two frames at double speed cover the same 0.25 s.
    EXPECT_FLOAT_EQ(scaled.panel->LocalPosition().x, 2.5f);
}

TEST(Animator, DisablingResetsUnlessAskedToKeepState) {
    Log log;
    Application app(Sixteenths());
    Rig rig = MakeRig(ScreenController(&log), &log);
    rig.animator->Play("Show", 0, 0.5f);
    app.Step();
    rig.animator->SetEnabled(false);
    app.RunFrames(4);
    // The single step moved the clip from 0.5 to 0.5625, and the four disabled frames add nothing.
    EXPECT_FLOAT_EQ(rig.panel->LocalPosition().x, 5.625f);  // frozen
    rig.animator->SetEnabled(true);
    app.Step();
    // By default, disabling drops the playing state, so the animator starts over from the default
    // one.
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    rig.animator->keepAnimatorStateOnDisable = true;
    rig.animator->Play("Show", 0, 0.5f);
    app.Step();
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    app.Step();
    AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Show"));
    // One frame before the object was switched off and one after it came back make 2/16; the
    // switch itself costs no time.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f + 2.0f / 16.0f);
}

TEST(Animator, CrossFadeBlendsSourceAndDestination) {
    Application app(Sixteenths());
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    auto hold = [](const char* name, float x) {
        auto clip = std::make_shared<AnimationClip>(name);
        // An empty path addresses the animator's own object. A constant curve makes the height
        // depend on the blend weight alone, not on the clip's time.
        clip->SetCurve("", "Transform", "localPosition.y", AnimationCurve::Constant(0.0f, 1.0f, x));
        clip->loop = true;
        return clip;
    };
    c->AddState("A", hold("A", 0.0f));
    c->AddState("B", hold("B", 8.0f));
    AnimatorStateTransition t = On("B", "Go");
    // The duration turns the otherwise immediate switch into a fade during which both states
    // contribute.
    t.duration = 0.5f;
    c->FindState("A")->transitions.push_back(t);
    auto* go = GameObject::Create("fader");
    auto* a = go->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c);
    app.Step();
    a->SetTrigger("Go");
    app.Step();  // the fade starts
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
    app.RunFrames(4);
    // Four frames are 0.25 of the 0.5 fade, so both weights are one half: 0 * 0.5 + 8 * 0.5 = 4.
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().y, 4.0f);
    app.RunFrames(4);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().y, 8.0f);
}

namespace {
class Fader : public engine::MonoBehaviour {
public:
    float alpha = 1.0f;
    void SetAlpha(float a) { alpha = a; }
    float Alpha() const { return alpha; }
};
class Glow : public engine::MonoBehaviour {};
}  // namespace

TEST(Animator, AnimatesRegisteredPropertiesEnabledAndActive) {
    // Ties the curve's property name to the setter and getter, which lets a clip drive a component
    // the engine does not know.
    engine::RegisterAnimatableProperty<Fader>("alpha", &Fader::SetAlpha, &Fader::Alpha);
    engine::LogCapture warnings;
    Application app(Sixteenths());
    auto clip = std::make_shared<AnimationClip>("Fade");
    clip->SetCurve("", "Fader", "alpha", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    // The infinite tangent makes a step instead of a ramp: the value stays 0 until 0.5 s and then
    // jumps to 1. The enabled curve below does the reverse.
    clip->SetCurve("Child", "GameObject", "active",
                   AnimationCurve({{0.0f, 0.0f, 0.0f, INFINITY}, {0.5f, 1.0f}}));
    clip->SetCurve("", "Glow", "enabled", AnimationCurve({{0.0f, 1.0f, 0.0f, INFINITY}, {0.5f, 0.0f}}));
    // No such child exists, so this curve has no target; the others must still play.
    clip->SetCurve("Nobody", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Fade", clip);
    auto* go = GameObject::Create("ui");
    auto* child = GameObject::Create("Child", go->GetTransform());
    auto* fader = go->AddComponent<Fader>();
    auto* glow = go->AddComponent<Glow>();
    go->AddComponent<Animator>()->SetRuntimeAnimatorController(c);
    app.RunFrames(4);
    EXPECT_FLOAT_EQ(fader->alpha, 0.25f);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_TRUE(glow->Enabled());
    app.RunFrames(4);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(glow->Enabled());
    // Eight frames have run by now, yet the missing target is reported once, not every frame.
    EXPECT_EQ(warnings.Count("cannot animate 'Nobody'"), 1);
}

TEST(Animator, EachAnimatorHasItsOwnBehaviours) {
    Log log;
    Application app(Sixteenths());
    auto c = ScreenController(&log);
    Rig a = MakeRig(c, &log);
    Rig b = MakeRig(c, &log);
    auto first = a.animator->GetBehaviours<StateLog>();
    auto second = b.animator->GetBehaviours<StateLog>();
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    // The controller is shared, but each animator got its own instance from the factory.
    EXPECT_NE(first[0], second[0]);
    // A new controller brings new instances.
    a.animator->SetRuntimeAnimatorController(c);
    // Still five, not ten: the old instances are replaced, not added to.
    EXPECT_EQ(a.animator->GetBehaviours<StateLog>().size(), 5u);
}

TEST(Animator, LoopingClipEventsFireEveryLoopAndUnhandledOnesWarnOnce) {
    engine::LogCapture warnings;
    int beats = 0;
    Application app(Sixteenths());
    auto clip = std::make_shared<AnimationClip>("Beat");
    // Set by hand, as the clip has no curves to take a length from.
    clip->length = 0.25f;
    clip->loop = true;
    AnimationEvent beat;
    beat.time = 0.0f;
    beat.functionName = "Beat";
    clip->AddEvent(beat);
    AnimationEvent lost;
    lost.time = 0.125f;
    lost.functionName = "Lost";
    clip->AddEvent(lost);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Loop", clip);
    auto* go = GameObject::Create("drum");
    auto* a = go->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c);
    a->AddEventHandler("Beat", [&](const AnimationEvent& e) {
        ++beats;
        EXPECT_EQ(e.clip, clip.get());
        EXPECT_TRUE(e.stateInfo->IsName("Loop"));
    });
    app.RunFrames(16);  // 1 s: beats at 0, 0.25, 0.5, 0.75, 1.0
    // Frame 16 lands on the loop boundary at 1.0, which counts as the start of the next loop and
    // gives the fifth beat.
    EXPECT_EQ(beats, 5);
    // The unhandled event is passed four times, at 0.125, 0.375, 0.625 and 0.875 s, but warns only
    // the first time.
    EXPECT_EQ(warnings.Count("animation event 'Lost' has no receiver"), 1);
}

// UI tweens declared as data: placement of entries in an element's sequence, fades, moves and
// scales, elements played in order by a sequence component, the delayed show and the ping-pong
// marker. Everything runs in real time, so also at time scale 0.
#include <memory>

#include "ScreensTestSupport.h"
#include "engine/tween/Tweens.h"
#include "game/core/components/ButtonListener.h"
#include "game/core/screens/tweens/DelayedShowUiElement.h"
#include "game/core/screens/tweens/DynamicScaleComponent.h"
#include "game/core/screens/tweens/DynamicUiElement.h"
#include "game/core/screens/tweens/DynamicUiElementsSequence.h"
#include "game/core/screens/tweens/FadeUiTweenSettings.h"
#include "game/core/screens/tweens/LocalMoveUiTweenSettings.h"
#include "game/core/screens/tweens/PingPongUiElement.h"
#include "game/core/screens/tweens/ScaleUiTweenSettings.h"

using namespace screentest;
using namespace Quorvin;

namespace {

// Fixture for tests that build elements in code and step them by hand. Frames pass only through
// Seconds or Step, so a check placed straight after a call sees what that call did by itself,
// before any update.
class UiTweensTest : public ScreensTest {
protected:
    DynamicUiElement* Element(const std::string& name = "Element") {
        return ui::CreateUIObject(name)->AddComponent<DynamicUiElement>();
    }
    // Appends one settings entry and returns a plain pointer to it, so a test can still change its
    // values. The element owns the entry, so the pointer is good only while the element keeps it.
    // Inside this function S is the settings type, not the constant of the same name below.
    template <typename S>
    static S* Add(DynamicUiElement* e, TweenSequenceType type, float duration, float delay = 0.0f) {
        auto s = std::make_unique<S>();
        s->SequenceType = type;
        s->Duration = duration;
        s->Delay = delay;
        // With a linear ease the value halfway through the time is halfway between the ends, which
        // lets the checks at intermediate times be worked out by hand.
        s->Ease = engine::Ease::Linear;
        // Taken before the move below, which leaves s empty.
        S* raw = s.get();
        e->AnimationsSettings().push_back(std::move(s));
        return raw;
    }
};

// Short names that keep each row of the entry tables on one line.
constexpr auto S = TweenSequenceType::Successively;
constexpr auto P = TweenSequenceType::Parallel;
constexpr auto N = TweenSequenceType::None;

// Checks two lengths per row: the plain sum over the entries and the length of the sequence built
// from them. In the third row the second entry runs from 0.2 to 0.3 and the parallel one starts
// with it at 0.2, so the end is 0.2 + 0.4 = 0.6. In the delay row the first starts at 0.1, the
// parallel one at 0.1 + 0.3 = 0.4, and it ends at 0.5.
TEST_F(UiTweensTest, EntriesArePlacedByTheirSequenceType) {
    struct Entry {
        TweenSequenceType type;
        float duration;
        float delay;
    };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        float total;
    };
    const Case cases[] = {
        {"successive entries add up", {{S, 0.2f, 0}, {S, 0.3f, 0}}, 0.5f},
        {"parallel entries start together", {{P, 0.2f, 0}, {P, 0.3f, 0}}, 0.3f},
        {"parallel joins the successive entry before it", {{S, 0.2f, 0}, {S, 0.1f, 0}, {P, 0.4f, 0}}, 0.6f},
        {"none is left out", {{S, 0.2f, 0}, {N, 1.0f, 0}}, 0.2f},
        // The parallel entry starts when the one before it starts (after that one's delay), plus its own.
        {"delays add to each place", {{S, 0.2f, 0.1f}, {P, 0.1f, 0.3f}}, 0.5f},
    };
    for (const Case& c : cases) {
        DynamicUiElement* e = Element(c.name);
        float full = 0.0f;
        for (const Entry& entry : c.entries) {
            Add<ScaleUiTweenSettings>(e, entry.type, entry.duration, entry.delay);
            // Sums every entry whatever its type, so the two lengths differ: the row with a None
            // entry gives 1.2 here but a sequence of 0.2, and the delay row gives 0.7 against 0.5.
            full += entry.duration + entry.delay;
        }
        e->Setup();
        EXPECT_FLOAT_EQ(e->FullDuration(), full) << c.name;
        engine::Tween sequence = e->Animate(AnimationTargetValueType::Target);
        EXPECT_NEAR(sequence.Duration(), c.total, 1e-4f) << c.name;
    }
}

// Timeline: grow from 0 to 0.5, then the fade and its mate together from 0.5 to 1.0. The checks
// fall at 0.25, 0.75 and 1.1 seconds.
TEST_F(UiTweensTest, ParallelEntryAfterASuccessiveOneStartsWithIt) {
    DynamicUiElement* e = Element();
    auto* grow = Add<ScaleUiTweenSettings>(e, S, 0.5f);
    auto* fade = Add<FadeUiTweenSettings>(e, S, 0.5f);
    auto* fadeMate = Add<ScaleUiTweenSettings>(e, P, 0.5f);  // joins the fade, not the grow
    (void)grow;
    (void)fade;
    // A range of 2 to 3 keeps the mate apart from the grow, which uses the default 0 to 1: a scale
    // above 1 can only come from the mate.
    fadeMate->StartValue = 2.0f;
    fadeMate->EndValue = 3.0f;
    e->ForceSetTargetValue(AnimationTargetValueType::Start);
    EXPECT_FLOAT_EQ(e->GetTransform()->LocalScale().x, 2.0f) << "the last scale entry wins when forced";
    e->Animate(AnimationTargetValueType::Target);
    engine::Time::SetTimeScale(0.0f);
    Seconds(0.25f);
    auto* group = e->GetGameObject()->GetComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the fade adds a canvas group";
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "the fade waits for the grow";
    Seconds(0.5f);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_GT(e->GetTransform()->LocalScale().x, 1.0f) << "its parallel mate runs with it";
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(e->GetTransform()->LocalScale().x, 3.0f);
}

// Completion is reported from an update and not from inside Animate, so a caller may rely on
// Animate returning first even when there is nothing to play.
TEST_F(UiTweensTest, AnEmptyElementCompletesAtItsFirstUpdate) {
    DynamicUiElement* e = Element();
    int completed = 0;
    e->OnSequenceCompleteEvent.Subscribe([&](DynamicUiElement* which) {
        EXPECT_EQ(which, e);
        ++completed;
    });
    e->Animate(AnimationTargetValueType::Target);
    EXPECT_EQ(completed, 0);
    app.Step();
    EXPECT_EQ(completed, 1);
}

// The second Animate finishes the first run before starting its own: the scale jumps from about
// 0.3 to 1 and the event fires inside that call.
TEST_F(UiTweensTest, AnimatingAgainEndsTheFirstRunAtItsEndValues) {
    DynamicUiElement* e = Element();
    Add<ScaleUiTweenSettings>(e, S, 1.0f);
    std::vector<float> scaleAtCompletion;
    e->OnSequenceCompleteEvent.Subscribe(
        [&](DynamicUiElement*) { scaleAtCompletion.push_back(e->GetTransform()->LocalScale().x); });
    e->ForceSetTargetValue(AnimationTargetValueType::Start);
    e->Animate(AnimationTargetValueType::Target);
    Seconds(0.3f);
    e->Animate(AnimationTargetValueType::Start);
    // No frame has run since the second Animate, so this completion can only have come from that
    // call.
    ASSERT_EQ(scaleAtCompletion.size(), 1u);
    EXPECT_FLOAT_EQ(scaleAtCompletion[0], 1.0f);
    Seconds(1.1f);
    ASSERT_EQ(scaleAtCompletion.size(), 2u);
    EXPECT_FLOAT_EQ(scaleAtCompletion[1], 0.0f);
}

// Interactivity follows which end is forced, not the alpha: the group is interactable at 0.75 for
// the target and not at 0.25 for the start.
TEST_F(UiTweensTest, FadeEndsAtItsValuesAndForcingSetsInteractivity) {
    DynamicUiElement* e = Element();
    auto* fade = Add<FadeUiTweenSettings>(e, S, 0.2f);
    fade->StartValue = 0.25f;
    fade->EndValue = 0.75f;
    e->Setup();
    auto* group = e->GetGameObject()->GetComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    e->ForceSetTargetValue(AnimationTargetValueType::Target);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    EXPECT_TRUE(group->Interactable());
    e->ForceSetTargetValue(AnimationTargetValueType::Start);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FALSE(group->Interactable());
    e->ForceSetTargetValue(AnimationTargetValueType::None);  // anything but Start is the target
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    e->Animate(AnimationTargetValueType::Start);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

TEST_F(UiTweensTest, LocalMoveHeadsForTheBuildTimePositionFromItsStart) {
    DynamicUiElement* e = Element();
    // Set before the animation starts, because this position becomes the destination. The start
    // value has only x and y, so z stays 5 throughout.
    e->GetTransform()->SetLocalPosition({100, 200, 5});
    auto* move = Add<LocalMoveUiTweenSettings>(e, S, 0.2f);
    move->StartValue = {-300, 0};
    e->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
    // Holds before any frame runs: StartAnimation puts the element at its first value at once.
    EXPECT_EQ(e->GetTransform()->LocalPosition(), engine::Vector3(-300, 0, 5));
    Seconds(0.1f);
    EXPECT_GT(e->GetTransform()->LocalPosition().x, -300.0f);
    Seconds(0.15f);
    EXPECT_EQ(e->GetTransform()->LocalPosition(), engine::Vector3(100, 200, 5));
}

TEST_F(UiTweensTest, ScaledEntryStandsStillAtTimeScaleZeroWhileUnscaledOnesRun) {
    DynamicUiElement* e = Element();
    auto* scale = Add<ScaleUiTweenSettings>(e, S, 0.2f);
    scale->IsUnscaled = false;
    engine::Time::SetTimeScale(0.0f);
    e->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(e->GetTransform()->LocalScale().x, 0.0f);
    scale->IsUnscaled = true;  // read when the tween is built
    // The tween from the first call was built as a scaled one, so a new one has to be built for
    // the changed flag to count.
    e->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(e->GetTransform()->LocalScale().x, 1.0f);
}

// Each element waits for the common delay plus its own. The first runs from 0.2 to 0.4; the second
// starts at 0.4 + 0.2 + 0.1 = 0.7 and ends at 0.9. Duration gives only 0.2 + 0.2 + 0.1 = 0.5, so
// it is shorter than the real playing time.
TEST_F(UiTweensTest, SequenceAddsTheCommonDelayToEveryElement) {
    DynamicUiElement* first = Element("First");
    DynamicUiElement* second = Element("Second");
    Add<ScaleUiTweenSettings>(first, S, 0.2f);
    Add<ScaleUiTweenSettings>(second, S, 0.2f);
    auto* sequence = GameObject::Create("Sequence")->AddComponent<DynamicUiElementsSequence>();
    sequence->SequenceInfo().CommonDelay = 0.2f;
    sequence->SequenceInfo().ElementInfos = {{first, 0.0f, S}, {second, 0.1f, S}};
    sequence->Create();
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f) << "the common delay is not counted";
    bool done = false;
    engine::Time::SetTimeScale(0.0f);
    sequence->AnimateShow([&] { done = true; });
    auto scale = [](DynamicUiElement* e) { return e->GetTransform()->LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(first), 0.0f) << "jumps to the start first";
    Seconds(0.18f);
    EXPECT_FLOAT_EQ(scale(first), 0.0f);
    Seconds(0.1f);
    EXPECT_GT(scale(first), 0.0f);
    Seconds(0.17f);  // 0.45: the first has ended at 0.4
    EXPECT_FLOAT_EQ(scale(first), 1.0f);
    Seconds(0.23f);  // 0.68: the second starts at 0.7
    EXPECT_FLOAT_EQ(scale(second), 0.0f);
    EXPECT_FALSE(done);
    Seconds(0.1f);
    EXPECT_GT(scale(second), 0.0f);
    // Brings the clock to about 0.93, just past the end at 0.9, where the callback must have run.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(scale(second), 1.0f);
    EXPECT_TRUE(done);

    // Called without a callback; both elements go back to their start values.
    sequence->AnimateHide();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(scale(first), 0.0f);
    EXPECT_FLOAT_EQ(scale(second), 0.0f);
}

TEST_F(UiTweensTest, DelayedShowFadesInAfterItsDelayOnlyUnderAutomaticControl) {
    for (bool automatic : {true, false}) {
        GameObject* object = ui::CreateUIObject("Later");
        auto* group = object->AddComponent<ui::CanvasGroup>();
        auto* element = object->AddComponent<DelayedShowUiElement>();
        element->_canvasGroup = group;
        element->_isAutomaticControl = automatic;
        element->_delayToShowButton = 0.5f;
        element->_durationToShowButton = 0.2f;
        // Neither 0 nor 1, so the manual case shows that Show left the alpha alone, and the
        // automatic case that it reset it.
        group->SetAlpha(0.6f);
        element->Show();
        if (!automatic) {
            Seconds(1.0f);
            EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
            continue;
        }
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->Interactable());
        Seconds(0.45f);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
        Seconds(0.15f);
        // At 0.6 seconds the fade, which runs from 0.5 to 0.7, is only about half done, yet the
        // group already takes input.
        EXPECT_TRUE(group->Interactable());
        EXPECT_GT(group->Alpha(), 0.0f);
        element->Hide();  // stops the fade where it is
        const float stopped = group->Alpha();
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(group->Alpha(), stopped);
        EXPECT_LT(stopped, 1.0f);
    }
}

// The size offset is taken off the bar's width, half at each end: 220 - 20 leaves a path of 200
// from x = 10 to x = 210, so x = 110 gives 100 / 200 = 0.5.
TEST_F(UiTweensTest, PingPongProgressRunsFromZeroToOneAcrossTheBar) {
    GameObject* bar = ui::CreateUIObject("Bar");
    auto* root = static_cast<ui::RectTransform*>(bar->GetTransform());
    root->SetSizeDelta({220, 40});
    GameObject* marker = ui::CreateUIObject("Marker", root);
    auto* target = static_cast<ui::RectTransform*>(marker->GetTransform());
    auto* pingPong = bar->AddComponent<PingPongUiElement>();
    pingPong->_target = target;
    pingPong->_rootRect = root;
    pingPong->_sizeOffset = 20.0f;
    pingPong->_duration = 1.0f;
    struct Case {
        float x;
        float progress;
    };
    for (Case c : {Case{10, 0.0f}, Case{110, 0.5f}, Case{210, 1.0f}}) {
        target->SetAnchoredPosition({c.x, 0});
        EXPECT_FLOAT_EQ(pingPong->Progress(), c.progress) << c.x;
    }
    pingPong->StartMoving();
    EXPECT_FLOAT_EQ(pingPong->Progress(), 0.0f);
    Seconds(0.5f);
    // One frame moves the marker by about 0.017, so the tolerance allows for a slip of nearly two
    // frames.
    EXPECT_NEAR(pingPong->Progress(), 0.5f, 0.03f);
    Seconds(0.6f);
    // At 1.1 seconds the marker is about 0.1 into a new run from the start. Were it travelling
    // back instead, progress would be near 0.9.
    EXPECT_LT(pingPong->Progress(), 0.2f) << "starts over when it arrives";
    pingPong->StopMoving();
    const float stopped = pingPong->Progress();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(pingPong->Progress(), stopped);
    // Width 20 minus offset 20 leaves a path of zero length, which must give 0 and not a division
    // by zero.
    root->SetSizeDelta({20, 40});
    EXPECT_FLOAT_EQ(pingPong->Progress(), 0.0f) << "a bar no wider than the offset";
    // The bar still has no path here, so the result of 1 shows that a missing axis is decided
    // ahead of the width.
    pingPong->_axis = VectorAxis::None;
    EXPECT_FLOAT_EQ(pingPong->Progress(), 1.0f);
}

TEST_F(UiTweensTest, PressScaleFollowsItsListenersInRealTimeWhileEnabled) {
    GameObject* object = ui::CreateUIObject("Button", canvasRoot());
    static_cast<ui::RectTransform*>(object->GetTransform())->SetSizeDelta({400, 400});
    object->AddComponent<ui::Image>();
    // Kept inactive while the components are added and filled in, so the listener list and both
    // scale settings are in place when the object becomes active.
    object->SetActive(false);
    auto* listener = object->AddComponent<ButtonListener>();
    auto* press = object->AddComponent<DynamicScaleComponent>();
    press->_buttonListeners = {listener};
    press->_downScaleLocalSettings = {0.1f, engine::Vector3(0.8f)};
    press->_upScaleLocalSettings = {0.1f, engine::Vector3(1.0f)};
    object->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    auto scale = [&] { return object->GetTransform()->LocalScale().x; };
    // The middle of the 1080 x 1920 screen, which lies inside the 400 x 400 button. Each wait of
    // 0.2 seconds is longer than the 0.1 second scale change.
    events->ProcessPointer(0, ui::PointerPhase::Began, {540, 960});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    events->ProcessPointer(0, ui::PointerPhase::Ended, {540, 960});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Disabled with the scale back at 1, so any reaction to the next press would show as a smaller
    // value.
    press->SetEnabled(false);
    events->ProcessPointer(0, ui::PointerPhase::Began, {540, 960});
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "a disabled component no longer listens";
}

}  // namespace

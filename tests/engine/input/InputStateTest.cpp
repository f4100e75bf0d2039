#include "engine/base/Log.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <vector>

using engine::InputState;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::TouchType;
using engine::Vector2;

namespace {

const Touch* Find(const InputState& s, int finger) {
    for (const auto& t : s.Touches())
        if (t.fingerId == finger) return &t;
    return nullptr;
}

TouchPhase PhaseOf(const InputState& s, int finger) {
    const Touch* t = Find(s, finger);
    EXPECT_NE(t, nullptr) << "finger " << finger << " is not listed";
    return t ? t->phase : TouchPhase::Canceled;
}

}  // namespace

TEST(InputTouches, FingerGoesThroughEveryPhaseAndLeavesAfterItsEndFrame) {
    InputState s;
    s.InjectTouch(3, TouchPhase::Began, {10, 20});
    s.BeginFrame();
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).fingerId, 3);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(s.GetTouch(0).position, Vector2(10, 20));

    s.BeginFrame();  // nothing happened: held still
    EXPECT_EQ(PhaseOf(s, 3), TouchPhase::Stationary);
    EXPECT_EQ(Find(s, 3)->deltaPosition, Vector2(0, 0));

    s.InjectTouch(3, TouchPhase::Moved, {15, 20});
    s.InjectTouch(3, TouchPhase::Moved, {18, 26});  // moves within one frame add up
    s.BeginFrame();
    EXPECT_EQ(PhaseOf(s, 3), TouchPhase::Moved);
    EXPECT_EQ(Find(s, 3)->deltaPosition, Vector2(8, 6));
    EXPECT_EQ(Find(s, 3)->rawPosition, Vector2(10, 20));

    s.InjectTouch(3, TouchPhase::Ended, {20, 26});
    s.BeginFrame();
    // Still listed in the frame it ends, with its last movement.
    EXPECT_EQ(PhaseOf(s, 3), TouchPhase::Ended);
    EXPECT_EQ(Find(s, 3)->deltaPosition, Vector2(2, 0));

    s.BeginFrame();
    EXPECT_EQ(s.TouchCount(), 0);
}

TEST(InputTouches, BeganAndEndedInOneFrameAreSeenInTwoFrames) {
    InputState s;
    s.InjectTouch(1, TouchPhase::Began, {5, 5});
    s.InjectTouch(1, TouchPhase::Moved, {6, 5});
    s.InjectTouch(1, TouchPhase::Canceled, {7, 5});
    s.InjectTouch(2, TouchPhase::Began, {50, 50});  // another finger is not held back
    s.BeginFrame();
    EXPECT_EQ(PhaseOf(s, 1), TouchPhase::Began);
    EXPECT_EQ(Find(s, 1)->position, Vector2(5, 5));
    EXPECT_EQ(PhaseOf(s, 2), TouchPhase::Began);

    s.BeginFrame();
    EXPECT_EQ(PhaseOf(s, 1), TouchPhase::Canceled);
    EXPECT_EQ(Find(s, 1)->position, Vector2(7, 5));
    EXPECT_EQ(Find(s, 1)->deltaPosition, Vector2(2, 0));
    EXPECT_EQ(PhaseOf(s, 2), TouchPhase::Stationary);

    s.BeginFrame();
    EXPECT_EQ(Find(s, 1), nullptr);
    EXPECT_EQ(s.PendingEvents(), 0u);
}

TEST(InputTouches, ListKeepsTheOrderFingersWentDownIn) {
    InputState s;
    s.InjectTouch(7, TouchPhase::Began, {1, 1});
    s.InjectTouch(2, TouchPhase::Began, {2, 2});
    s.BeginFrame();
    s.InjectTouch(7, TouchPhase::Ended, {1, 1});
    s.InjectTouch(5, TouchPhase::Began, {3, 3});
    s.BeginFrame();
    ASSERT_EQ(s.TouchCount(), 3);
    EXPECT_EQ(s.GetTouch(0).fingerId, 7);
    EXPECT_EQ(s.GetTouch(1).fingerId, 2);
    EXPECT_EQ(s.GetTouch(2).fingerId, 5);
    s.BeginFrame();
    ASSERT_EQ(s.TouchCount(), 2);
    EXPECT_EQ(s.GetTouch(0).fingerId, 2);
}

TEST(InputTouches, EventsForFingersThatAreNotDownAreIgnored) {
    InputState s;
    s.InjectTouch(4, TouchPhase::Moved, {1, 1});
    s.InjectTouch(4, TouchPhase::Ended, {1, 1});
    s.BeginFrame();
    EXPECT_EQ(s.TouchCount(), 0);
    EXPECT_EQ(s.PendingEvents(), 0u);
    engine::LogCapture log;
    EXPECT_EQ(s.GetTouch(0).fingerId, 0);  // out of range: a default touch and a log line
    EXPECT_TRUE(log.Contains("outside"));
}

TEST(InputTouches, WithMultiTouchOffOnlyTheFirstFingerIsReported) {
    InputState s;
    s.SetMultiTouchEnabled(false);
    s.InjectTouch(1, TouchPhase::Began, {1, 1});
    s.InjectTouch(2, TouchPhase::Began, {2, 2});
    s.BeginFrame();
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).fingerId, 1);

    // The second finger stays unreported for its whole life, even after the first lifts.
    s.InjectTouch(1, TouchPhase::Ended, {1, 1});
    s.InjectTouch(2, TouchPhase::Moved, {3, 3});
    s.BeginFrame();
    s.BeginFrame();
    EXPECT_EQ(s.TouchCount(), 0);
    s.InjectTouch(2, TouchPhase::Ended, {3, 3});
    s.BeginFrame();
    EXPECT_EQ(s.TouchCount(), 0);

    // Once nothing is down, a new finger is the first again.
    s.InjectTouch(2, TouchPhase::Began, {4, 4});
    s.BeginFrame();
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).fingerId, 2);
}

TEST(InputMouse, LeftButtonIsFingerZeroAndThePrimaryPointer) {
    InputState s;
    s.InjectMouseMove({100, 200});
    s.InjectMouseButton(0, true);
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(s.GetMouseButton(0));
    EXPECT_FALSE(s.GetMouseButtonUp(0));
    EXPECT_EQ(s.MousePosition(), engine::Vector3(100, 200, 0));
    ASSERT_EQ(s.TouchCount(), 1);
    EXPECT_EQ(s.GetTouch(0).fingerId, 0);
    EXPECT_EQ(s.GetTouch(0).type, TouchType::Mouse);
    EXPECT_EQ(s.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(s.GetTouch(0).position, Vector2(100, 200));

    s.InjectMouseMove({110, 190});
    s.BeginFrame();
    EXPECT_FALSE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(s.GetMouseButton(0));
    EXPECT_EQ(PhaseOf(s, 0), TouchPhase::Moved);
    EXPECT_EQ(Find(s, 0)->deltaPosition, Vector2(10, -10));

    s.InjectMouseButton(0, false);
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_FALSE(s.GetMouseButton(0));
    EXPECT_EQ(PhaseOf(s, 0), TouchPhase::Ended);

    // Moving with the button up moves the pointer but no finger.
    s.InjectMouseMove({5, 5});
    s.BeginFrame();
    EXPECT_FALSE(s.GetMouseButtonUp(0));
    EXPECT_EQ(s.TouchCount(), 0);
    EXPECT_EQ(s.MousePosition(), engine::Vector3(5, 5, 0));
}

TEST(InputMouse, ClickWithinOneFrameIsDownThenUp) {
    InputState s;
    s.InjectMouseButton(0, true, {30, 40});
    s.InjectMouseMove({35, 40});
    s.InjectMouseButton(0, false);
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_FALSE(s.GetMouseButtonUp(0));
    EXPECT_EQ(s.MousePosition(), engine::Vector3(30, 40, 0));
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_EQ(s.MousePosition(), engine::Vector3(35, 40, 0));
    EXPECT_EQ(PhaseOf(s, 0), TouchPhase::Ended);
}

TEST(InputMouse, OtherButtonsAndTheMouseAsTouchSwitch) {
    InputState s;
    s.SetMouseAsTouch(false);
    s.InjectMouseButton(0, true, {1, 1});
    s.InjectMouseButton(1, true, {1, 1});
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButton(0));
    EXPECT_TRUE(s.GetMouseButtonDown(1));
    EXPECT_TRUE(s.GetKey(KeyCode::Mouse1));
    EXPECT_EQ(s.TouchCount(), 0);
    EXPECT_FALSE(s.GetMouseButton(7));
}

TEST(InputMouse, FirstFingerOfAGestureDrivesTheMouse) {
    InputState s;
    s.InjectTouch(5, TouchPhase::Began, {10, 10});
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_EQ(s.MousePosition(), engine::Vector3(10, 10, 0));

    s.InjectTouch(6, TouchPhase::Began, {90, 90});  // a second finger does not take over
    s.InjectTouch(5, TouchPhase::Moved, {12, 14});
    s.BeginFrame();
    EXPECT_EQ(s.MousePosition(), engine::Vector3(12, 14, 0));
    EXPECT_TRUE(s.GetMouseButton(0));

    s.InjectTouch(5, TouchPhase::Ended, {12, 14});
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_FALSE(s.GetMouseButton(0));
    s.InjectTouch(6, TouchPhase::Moved, {80, 80});
    s.BeginFrame();
    EXPECT_EQ(s.MousePosition(), engine::Vector3(12, 14, 0));  // finger 6 began mid-gesture
}

TEST(InputKeys, DownHeldUpAndOneChangePerFrame) {
    InputState s;
    s.InjectKey(KeyCode::Space, true);
    s.InjectKey(KeyCode::Space, false);
    s.InjectKey(KeyCode::A, true);
    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(s.GetKey(KeyCode::Space));
    EXPECT_FALSE(s.GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(s.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(s.AnyKeyDown());

    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(s.GetKey(KeyCode::Space));
    EXPECT_FALSE(s.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(s.GetKey(KeyCode::A));
    EXPECT_TRUE(s.AnyKey());
    EXPECT_FALSE(s.AnyKeyDown());
}

TEST(InputText, TextLastsOneFrame) {
    InputState s;
    s.InjectText("he");
    s.InjectText("llo\b");
    s.BeginFrame();
    EXPECT_EQ(s.InputString(), "hello\b");
    s.BeginFrame();
    EXPECT_EQ(s.InputString(), "");
}

TEST(InputRelease, ReleaseAllCancelsFingersAndLetsGoOfButtonsAndKeys) {
    InputState s;
    s.SetSimulateMouseWithTouches(false);  // keep the real mouse and the finger apart
    s.InjectTouch(1, TouchPhase::Began, {1, 1});
    s.InjectMouseButton(0, true, {2, 2});
    s.InjectKey(KeyCode::W, true);
    s.BeginFrame();
    s.InjectTouch(9, TouchPhase::Began, {3, 3});
    s.InjectReleaseAll();
    s.BeginFrame();
    EXPECT_EQ(PhaseOf(s, 1), TouchPhase::Canceled);
    EXPECT_EQ(PhaseOf(s, 0), TouchPhase::Ended);
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_TRUE(s.GetKeyUp(KeyCode::W));
    // A finger that only just went down is cancelled in the next frame.
    EXPECT_EQ(PhaseOf(s, 9), TouchPhase::Began);
    s.BeginFrame();
    EXPECT_EQ(PhaseOf(s, 9), TouchPhase::Canceled);
    s.BeginFrame();
    EXPECT_EQ(s.TouchCount(), 0);
    EXPECT_FALSE(s.AnyKey());
}

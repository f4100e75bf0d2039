/*
 * Feeds the input reader from two sides and checks what it reports. Injected touches become
 * visible with the next application step, while the pointer events sent by key act at once, so a
 * test places the touch first and sends the event after it. Presses and releases are collected as
 * text in one list and drag reports in another. Physics steps also produce drag reports unless
 * that is switched off, which is why tests clear the list or run the passes by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/services/EventsManager.h"

using engine::Application;
using engine::GameObject;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using Quorvin::CommonInputReader;

namespace {

struct ReaderFixture : ::testing::Test {
    void SetUp() override {
        reader = GameObject::Create("Reader")->AddComponent<CommonInputReader>();
        // The keys must equal the strings given to Send, and they are in place before Initialize
        // makes the reader listen.
        reader->_downEventKey = "pointer_down";
        reader->_upEventKey = "pointer_up";
        reader->OnPointerDownEvent.Subscribe([this](Vector2 p) { log.push_back("down " + Str(p)); });
        reader->OnPointerUpEvent.Subscribe([this] { log.push_back("up"); });
        reader->OnDrag.Subscribe([this](const Quorvin::NewInputInfo& i) { drags.push_back(i); });
        // Called after the subscriptions, because Initialize itself can report a press when a drag
        // is already under way.
        reader->Initialize();
    }
    // Cuts coordinates down to whole numbers, so tests should use whole positions.
    static std::string Str(Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    // Applies injected touches as the next frame's touch list.
    void Touch(int finger, TouchPhase phase, Vector2 p) {
        Input::InjectTouch(finger, phase, p);
        app.Step();
    }
    void Send(const char* key) { Quorvin::EventsManager::Instance()->Send(key); }

    Application app;
    // Must stay below app: members are built in declaration order and this initializer already
    // uses app.
    engine::InputSystem& input = app.AddSystem<engine::InputSystem>();
    CommonInputReader* reader = nullptr;
    std::vector<std::string> log;
    std::vector<Quorvin::NewInputInfo> drags;
};

}  // namespace

TEST_F(ReaderFixture, TrailingPointConvergesByTheCoefficientAndDirectionStaysFixed) {
    reader->_shouldCalculateDragging = false;  // the passes below are run by hand
    Touch(0, TouchPhase::Began, Vector2(100, 100));
    Send("pointer_down");
    EXPECT_EQ(log, (std::vector<std::string>{"down 100,100"}));
    ASSERT_TRUE(reader->IsDrag());
    Touch(0, TouchPhase::Moved, Vector2(200, 100));
    drags.clear();
    for (int i = 0; i < 3; ++i)
        reader->CalculateDrag();
    ASSERT_EQ(drags.size(), 3u);
    // Each pass closes 1.25 % of the gap between the trailing point and the finger: 100, then
    // 98.75, then about 97.52.
    const float expected[] = {100.0f, 100.0f * 0.9875f, 100.0f * 0.9875f * 0.9875f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(drags[i].RealDelta.x, expected[i], 1e-3f) << i;
        EXPECT_NEAR(drags[i].RealDelta.y, 0.0f, 1e-5f);
        // Stays 1 while RealDelta shrinks, so it carries the direction of the gap and not its
        // length.
        EXPECT_FLOAT_EQ(drags[i].FrameDelta.x, 1.0f);
        EXPECT_FLOAT_EQ(drags[i].Direction.x, 1.0f);
        EXPECT_FLOAT_EQ(drags[i].FullOffset.x, 100.0f);
        EXPECT_FLOAT_EQ(drags[i].Magnitude, 100.0f);
    }
}

TEST_F(ReaderFixture, AFingerThatHasNotMovedGivesZeroDirections) {
    Touch(0, TouchPhase::Began, Vector2(50, 60));
    Send("pointer_down");
    // With no step since the press, this pass gives the only report. Its offset has zero length,
    // and the directions must come out as zero, not as the result of a division by zero.
    reader->CalculateDrag();
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].Direction, Vector2(0.0f));
    EXPECT_EQ(drags[0].FrameDelta, Vector2(0.0f));
    EXPECT_EQ(drags[0].Magnitude, 0.0f);
}

TEST_F(ReaderFixture, DragReportsRunOnPhysicsSteps) {
    Touch(0, TouchPhase::Began, Vector2(10, 10));
    Send("pointer_down");
    drags.clear();
    app.RunFrames(60);  // one real second at 1/60 s frames, 0.02 s steps
    // 1 s / 0.02 s gives 50 steps; one more or less is allowed for a step that falls on the edge
    // of the last frame.
    EXPECT_NEAR(static_cast<int>(drags.size()), 50, 1);
}

TEST_F(ReaderFixture, SecondFingerTakesOverWhenTheFollowedOneLifts) {
    Touch(0, TouchPhase::Began, Vector2(100, 100));
    Send("pointer_down");
    Touch(1, TouchPhase::Began, Vector2(300, 300));
    Send("pointer_down");  // ignored while dragging with one tap
    reader->CalculateDrag();
    EXPECT_EQ(reader->MousePosition(), Vector2(100, 100));

    Touch(0, TouchPhase::Moved, Vector2(120, 100));
    Send("pointer_up");  // the followed finger is still down: nothing
    EXPECT_TRUE(reader->IsDrag());

    Touch(0, TouchPhase::Ended, Vector2(120, 100));
    // Finger 1 is still down, so the drag moves over to it. This shows as a second press at its
    // position, with no release in between.
    Send("pointer_up");
    EXPECT_EQ(log, (std::vector<std::string>{"down 100,100", "down 300,300"}));
    EXPECT_TRUE(reader->IsDrag());
    EXPECT_EQ(reader->CurrentState().TouchId, 1);

    Touch(1, TouchPhase::Ended, Vector2(300, 300));
    Send("pointer_up");
    EXPECT_EQ(log.back(), "up");
    EXPECT_FALSE(reader->IsDrag());
}

TEST_F(ReaderFixture, AVanishedFingerIsReplacedByTheLastTouchAtTheNextPass) {
    // Otherwise the step inside Touch could already make the replacement, and its entry would be
    // lost when the log is cleared.
    reader->_shouldCalculateDragging = false;  // the pass below is run by hand
    Touch(0, TouchPhase::Began, Vector2(100, 100));
    Send("pointer_down");
    Input::State().Reset();  // the finger is gone without an ended phase
    Touch(4, TouchPhase::Began, Vector2(400, 50));
    log.clear();
    reader->CalculateDrag();
    EXPECT_EQ(reader->CurrentState().TouchId, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"down 400,50"}));
}

TEST_F(ReaderFixture, DisposeEndsADragWhoseFingerIsStillDown) {
    Touch(0, TouchPhase::Began, Vector2(100, 100));
    Send("pointer_down");
    // The release is reported although no pointer_up came; the second Dispose below finds no drag
    // and stays silent.
    reader->Dispose();
    EXPECT_EQ(log.back(), "up");
    EXPECT_FALSE(reader->IsDrag());
    log.clear();
    Send("pointer_down");  // no longer listening
    EXPECT_TRUE(log.empty());
    reader->Dispose();
    EXPECT_TRUE(log.empty());
}

TEST_F(ReaderFixture, WithoutOneTapPointerUpEndsTheDragAtOnce) {
    reader->_useOnlyOneTap = false;
    Touch(0, TouchPhase::Began, Vector2(100, 100));
    Send("pointer_down");
    // Finger 0 is still touching. In one-tap mode this event would be ignored, as the takeover
    // test shows.
    Send("pointer_up");
    EXPECT_EQ(log, (std::vector<std::string>{"down 100,100", "up"}));
}

TEST_F(ReaderFixture, RememberedStateComesBackAndReinitializeReportsTheDrag) {
    Touch(0, TouchPhase::Began, Vector2(100, 100));
    Send("pointer_down");
    // Has to come before Dispose, which ends the drag and would leave nothing to remember.
    reader->RememberState();
    reader->Dispose();
    reader->ApplyState();
    EXPECT_TRUE(reader->IsDrag());
    // Cleared after the state is back, so the press found below comes from Initialize.
    log.clear();
    reader->Initialize();
    EXPECT_EQ(log, (std::vector<std::string>{"down 100,100"}));
}

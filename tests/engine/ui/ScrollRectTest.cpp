// The scroll view: dragging, the rubber band and spring-back of elastic views, inertia, the
// clamped and unrestricted movement types, normalized positions, scrollbars, the wheel, real
// time at time scale 0, and a derived view that locks its drag to one pointer.
#include <climits>
#include <cmath>

#include "UITestSupport.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace uitest {
namespace {

// Feeds pointer and wheel events to a scroll view and checks where its content ends up, frame by
// frame where motion is involved. A test calls MakeView first, since it creates the content that
// Y() reads, then sends events through the event system and steps the app when time must pass. Y()
// is 0 with the content at the top and grows as it scrolls, up to the content height minus 400.
// Drags, the wheel and scrollbar values act at once, while spring-back, glide and change reports
// need frames.
class ScrollRectTest : public UITest {
protected:
    // A 400 x 400 vertical view at the canvas centre; content 400 wide, `height` tall, top-aligned.
    template <typename T = ScrollRect>
    T* MakeView(float height = 1200.0f) {
        RectTransform* view = MakeRect("view", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f),
                                       Vector2(0), Vector2(400, 400));
        view->GetGameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.2f));
        view->GetGameObject()->AddComponent<RectMask2D>();
        content = MakeRect("content", view, Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1), Vector2(0),
                           Vector2(0, height));
        // T lets a test put a derived view on the same setup.
        T* sr = view->GetGameObject()->AddComponent<T>();
        sr->SetContent(content);
        sr->SetHorizontal(false);
        // One frame runs before the test starts, so that the view has already taken in its content
        // and size.
        app.Step();
        return sr;
    }
    // Dereferences content, so it is valid only after MakeView.
    float Y() const { return content->AnchoredPosition().y; }
    // Drags pointer `id` from the view centre by `dy` pixels in `steps` moves, one frame each.
    void DragOverFrames(float dy, int steps, int id = 0) {
        Vector2 p = Px(0, 0);
        events->ProcessPointer(id, PointerPhase::Began, p);
        // Each move is followed by a frame so that the view can measure a velocity from the
        // content's motion. The release comes with no frame in between, so that velocity is still
        // fresh. Since dy is a float, dy * i / steps does not truncate.
        for (int i = 1; i <= steps; ++i) {
            events->ProcessPointer(id, PointerPhase::Moved, p + Vector2(0, dy * i / steps));
            app.Step();
        }
        events->ProcessPointer(id, PointerPhase::Ended, p + Vector2(0, dy));
    }
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesContentWithThePointer) {
    ScrollRect* sr = MakeView();
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, 30));  // drag begins here
    EXPECT_TRUE(sr->Dragging());
    // The move that starts the drag only sets the reference point, so the content has not moved
    // yet. The next move counts from 30, not from the press: 130 - 30 = 100.
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, 130));
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, 130));
    EXPECT_FALSE(sr->Dragging());
}

TEST_F(ScrollRectTest, ElasticViewStretchesPastTheEdgeAndSpringsBack) {
    ScrollRect* sr = MakeView();
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -20));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -220));  // 200 past the top edge
    // Overshoot is damped against the view height of 400. A pull of 200 gives 200 x 0.55 / 400 =
    // 0.275, then (1 - 1 / 1.275) x 400, about 86 units. Longer pulls approach 400 but never reach
    // it.
    const float rubber = (1.0f - 1.0f / (200.0f * 0.55f / 400.0f + 1.0f)) * 400.0f;
    EXPECT_NEAR(Y(), -rubber, 1e-3f);
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, -220));
    float last = Y();
    for (int i = 0; i < 20; ++i) {
        app.Step();
        // Y is negative past the top edge, so it may only rise towards 0. The small margins allow
        // for float rounding.
        EXPECT_GE(Y(), last - 1e-4f);  // back towards the edge, never overshooting below
        EXPECT_LE(Y(), 1e-3f);
        last = Y();
    }
    EXPECT_NEAR(Y(), 0.0f, 1.0f);  // within a unit after a third of a second
    app.RunFrames(200);
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    // An exact comparison: the spring must finish with its velocity cleared, not just very small.
    EXPECT_EQ(sr->Velocity(), Vector2(0.0f));
}

TEST_F(ScrollRectTest, SpringBackRunsInRealTimeAtTimeScaleZero) {
    MakeView();
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -20));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -220));
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, -220));
    // Time is stopped only after the release, so the drag is the same as in the test above and the
    // content starts about 86 units past the edge.
    engine::Time::SetTimeScale(0.0f);
    const float start = Y();
    app.RunFrames(10);
    EXPECT_LT(start, -50.0f);
    EXPECT_GT(Y(), start * 0.5f);  // more than half way back in a sixth of a real second
    app.RunFrames(200);
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    // The time scale is global and would carry over into later tests. The EXPECT checks above do
    // not return early, so this line is reached even when one of them fails.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScrollRectTest, InertiaKeepsTheContentGlidingAndDecaying) {
    // Content of 5000 leaves 4600 units of travel, so the glide ends well before an edge could
    // affect it.
    ScrollRect* sr = MakeView(5000.0f);
    DragOverFrames(300.0f, 15);  // 20 px a frame: about 1200 units a second
    const float v0 = sr->Velocity().y;
    // Only half the ideal speed is asked for, as the measured velocity need not equal the
    // pointer's.
    EXPECT_GT(v0, 600.0f);
    const float y0 = Y();
    app.Step();
    const float dt = 1.0f / 60.0f;
    // The velocity keeps 0.135 of itself per second, which is about 0.967 per frame. Decay comes
    // before movement, so the step below is checked against the new velocity, not v0.
    EXPECT_NEAR(sr->Velocity().y, v0 * std::pow(0.135f, dt), 1e-2f);
    EXPECT_NEAR(Y() - y0, sr->Velocity().y * dt, 1e-2f);
    // From 1200 units a second it takes about 3.5 seconds to fall below 1, so ten seconds are
    // ample.
    app.RunFrames(600);
    EXPECT_EQ(sr->Velocity().y, 0.0f);  // slowed below one unit a second, then stopped
    const float rest = Y();
    app.RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), rest);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsOnRelease) {
    ScrollRect* sr = MakeView(5000.0f);
    sr->SetInertia(false);
    DragOverFrames(300.0f, 15);
    const float y = Y();
    app.RunFrames(5);
    EXPECT_FLOAT_EQ(Y(), y);
}

TEST_F(ScrollRectTest, ClampedViewStopsAtTheEdges) {
    ScrollRect* sr = MakeView();
    sr->SetMovementType(ScrollRect::MovementType::Clamped);
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -20));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -220));
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    // The pointer is now 2020 above the drag's reference point at -20, far more than the content
    // can travel, so the position is held at the bottom limit of 800.
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, 2000));
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);  // content 1200 in a 400 view
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, 2000));
    app.RunFrames(30);
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
}

TEST_F(ScrollRectTest, UnrestrictedViewStaysWhereItIsLeft) {
    ScrollRect* sr = MakeView();
    sr->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // Inertia is switched off so that any movement after the release could only come from a spring
    // or a clamp.
    sr->SetInertia(false);
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -20));
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, -220));
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, -220));
    app.RunFrames(30);
    EXPECT_FLOAT_EQ(Y(), -200.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    ScrollRect* sr = MakeView();
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
    sr->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 800.0f, 1e-3f);
    // The scale runs against Y: the position is (1 - 0.25) x 800 = 600.
    sr->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 600.0f, 1e-3f);
    EXPECT_NEAR(sr->NormalizedPosition().y, 0.25f, 1e-4f);
    // Content that fits the view has nothing to scroll.
    content->SetSizeDelta(Vector2(0, 300));
    content->SetAnchoredPosition(Vector2(0));
    // The content sits at the top here too, yet the value is 0, not the 1 read at the start. With
    // no travel left there is no range to divide by.
    EXPECT_FLOAT_EQ(sr->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNewPosition) {
    ScrollRect* sr = MakeView();
    std::vector<Vector2> seen;
    sr->OnValueChanged().Subscribe([&](Vector2 p) { seen.push_back(p); });
    // Moving the content directly, without a drag, must also be noticed. The report comes with the
    // next frame, and 400 of 800 units is 0.5.
    content->SetAnchoredPosition(Vector2(0, 400));
    app.Step();
    // ASSERT stops the test here if nothing was reported, so that seen[0] is never read from an
    // empty vector.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 0.5f, 1e-4f);
    app.Step();
    EXPECT_EQ(seen.size(), 1u);  // nothing moved
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrivesThePosition) {
    ScrollRect* sr = MakeView();
    RectTransform* track = MakeRect("bar", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f),
                                    Vector2(220, 0), Vector2(20, 400));
    RectTransform* handle =
        MakeRect("handle", track, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0));
    handle->GetGameObject()->AddComponent<Image>();
    auto* bar = track->GetGameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    // This direction makes the bar's value agree with the normalized position, where 1 is the top.
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    sr->SetVerticalScrollbar(bar);
    app.Step();
    // The handle's share is the visible part of the content, 400 / 1200.
    EXPECT_NEAR(bar->Size(), 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-4f);
    sr->SetVerticalNormalizedPosition(0.0f);
    app.Step();
    EXPECT_NEAR(bar->Value(), 0.0f, 1e-4f);
    // From bar to view the change is immediate, with no frame needed. In the other direction the
    // tests above step the app before reading the bar.
    bar->SetValue(0.5f);
    EXPECT_NEAR(Y(), 400.0f, 1e-3f);
    // Dragging the handle (press on it, move up 100 px of the 400 track) scrolls by a quarter
    // of the 2/3 the handle can travel.
    bar->SetValue(0.0f);
    app.Step();
    // At value 0 the handle fills the bottom third of the track, from -200 to about -67 around its
    // centre, so -150 lies on it.
    const Vector2 onHandle = Px(220, -150);
    // The travel is 400 x 2/3, about 267 px, and a quarter of it about 67. The whole distance from
    // the press counts, although it arrives in a single move.
    const Vector2 moved = onHandle + Vector2(0, 400.0f * (2.0f / 3.0f) * 0.25f);
    events->ProcessPointer(0, PointerPhase::Began, onHandle);
    events->ProcessPointer(0, PointerPhase::Moved, moved);
    events->ProcessPointer(0, PointerPhase::Ended, moved);
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-3f);
    EXPECT_NEAR(sr->VerticalNormalizedPosition(), 0.25f, 1e-3f);
}

TEST_F(ScrollRectTest, AutoHideScrollbarHidesWhenNothingScrolls) {
    ScrollRect* sr = MakeView(300.0f);
    RectTransform* track = MakeRect("bar", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f),
                                    Vector2(220, 0), Vector2(20, 400));
    auto* bar = track->GetGameObject()->AddComponent<Scrollbar>();
    sr->SetVerticalScrollbar(bar);
    sr->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    app.Step();
    EXPECT_FALSE(track->GetGameObject()->ActiveSelf());
    // The track is inactive at this point, so it is the view that has to bring it back once 900
    // units no longer fit in 400.
    content->SetSizeDelta(Vector2(0, 900));
    app.Step();
    EXPECT_TRUE(track->GetGameObject()->ActiveSelf());
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    ScrollRect* sr = MakeView();
    sr->SetScrollSensitivity(40.0f);
    // Starting half way leaves room on both sides, so neither wheel step meets an edge: 400 + 40 =
    // 440, then 440 - 80 = 360.
    content->SetAnchoredPosition(Vector2(0, 400));
    events->ProcessScroll(Px(0, 0), Vector2(0, -1));  // towards the user: content moves up
    EXPECT_NEAR(Y(), 440.0f, 1e-3f);
    events->ProcessScroll(Px(0, 0), Vector2(0, 2));
    EXPECT_NEAR(Y(), 360.0f, 1e-3f);
}

// A view whose drag belongs to the pointer that began it.
class LockedScrollRect : public ScrollRect {
public:
    // Matches none of the pointers used here until a drag has begun. It is not reset at the end of
    // a drag, as the next begin overwrites it.
    int owner = INT_MAX;
    void OnBeginDrag(PointerEventData& d) override {
        // The check must come before owner is written, or a second finger would take over a drag
        // in progress.
        if (Dragging()) return;
        owner = d.pointerId;
        ScrollRect::OnBeginDrag(d);
    }
    void OnDrag(PointerEventData& d) override {
        if (d.pointerId == owner) ScrollRect::OnDrag(d);
    }
    void OnEndDrag(PointerEventData& d) override {
        // Without this test the second finger's release would end the drag while the first is
        // still down.
        if (d.pointerId == owner) ScrollRect::OnEndDrag(d);
    }
};

TEST_F(ScrollRectTest, DerivedViewLocksTheDragToItsPointer) {
    LockedScrollRect* sr = MakeView<LockedScrollRect>();
    events->ProcessPointer(1, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(1, PointerPhase::Moved, Px(0, 20));
    events->ProcessPointer(1, PointerPhase::Moved, Px(0, 120));
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    // A second finger begins a drag: ignored, its moves and release change nothing.
    events->ProcessPointer(2, PointerPhase::Began, Px(100, 0));
    events->ProcessPointer(2, PointerPhase::Moved, Px(100, 50));
    events->ProcessPointer(2, PointerPhase::Moved, Px(100, 300));
    events->ProcessPointer(2, PointerPhase::Ended, Px(100, 300));
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_TRUE(sr->Dragging());
    // The first pointer carries on from its own reference point at 20, so 170 gives 150 with no
    // jump from what the second finger did.
    events->ProcessPointer(1, PointerPhase::Moved, Px(0, 170));
    EXPECT_FLOAT_EQ(Y(), 150.0f);
    events->ProcessPointer(1, PointerPhase::Ended, Px(0, 170));
    EXPECT_FALSE(sr->Dragging());
}

TEST_F(ScrollRectTest, PressStopsAGlide) {
    ScrollRect* sr = MakeView(5000.0f);
    DragOverFrames(300.0f, 15);
    EXPECT_GT(sr->Velocity().y, 0.0f);
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    // The press alone clears the velocity, before any move or frame. The pointer stays down for
    // the frames below.
    EXPECT_EQ(sr->Velocity(), Vector2(0.0f));
    const float y = Y();
    app.RunFrames(3);
    EXPECT_FLOAT_EQ(Y(), y);
}

}  // namespace
}  // namespace uitest

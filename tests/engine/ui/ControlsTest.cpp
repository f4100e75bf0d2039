// Controls: buttons (listeners, interactable, canvas groups, transitions in real time), toggles
// and groups, sliders, input fields (content types, submit, cancel, focus loss) and dropdowns.
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

// Tests act through the event system as a user would: they lay out controls at offsets from the
// canvas centre, then click or send pointer phases at Px of the same offsets, so a layout change
// means changing the matching Px calls too.
class ControlsTest : public UITest {
protected:
    // The image goes on first and nobody assigns it to the button, yet the tint test expects
    // TargetGraphic to be non-null, so the button has to find the image on its own object.
    Button* MakeButton(Vector2 at = Vector2(0), Vector2 size = Vector2(200, 100)) {
        Image* img = MakeImage("button", Root(), at, size);
        return img->GetGameObject()->AddComponent<Button>();
    }
    // Averages two diagonal corners and drops z. The result goes to Click unconverted, so this
    // works only on a canvas whose world units are screen pixels.
    static Vector2 ScreenCentre(RectTransform* rt) {
        Vector3 w[4];
        rt->GetWorldCorners(w);
        return Vector2((w[0] + w[2]) * 0.5f);
    }
};

// Gives the event a member function to call, so a listener can be removed again by naming the same
// object and method.
struct Counter {
    int n = 0;
    void Hit() { ++n; }
};

TEST_F(ControlsTest, ButtonRaisesClickToEveryListener) {
    Button* b = MakeButton();
    Counter c;
    int lambdaHits = 0;
    b->OnClick().Subscribe(&c, &Counter::Hit);
    b->OnClick().Subscribe([&] { ++lambdaHits; });
    Click(Px(0, 0));
    EXPECT_EQ(c.n, 1);
    EXPECT_EQ(lambdaHits, 1);
    // Removing one listener must leave the other subscribed: the second click leaves c.n at 1 and
    // takes lambdaHits to 2.
    b->OnClick().Unsubscribe(&c, &Counter::Hit);
    Click(Px(0, 0));
    EXPECT_EQ(c.n, 1);
    EXPECT_EQ(lambdaHits, 2);
    Click(Px(300, 0));  // beside it
    EXPECT_EQ(lambdaHits, 2);
}

TEST_F(ControlsTest, NonInteractableButtonOrGroupGivesNoClick) {
    Button* b = MakeButton();
    int hits = 0;
    b->OnClick().Subscribe([&] { ++hits; });
    b->SetInteractable(false);
    Click(Px(0, 0));
    // Press needs no pointer, so it checks that the interactable flag also holds for presses made
    // from code. The zero below covers both this call and the click.
    b->Press();
    EXPECT_EQ(hits, 0);
    b->SetInteractable(true);
    // The group sits on the canvas object, above the button. The button's own flag is true again
    // by now, so IsInteractable has to combine it with the group's.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(b->IsInteractable());
    Click(Px(0, 0));
    EXPECT_EQ(hits, 0);
    group->SetInteractable(true);
    Click(Px(0, 0));
    EXPECT_EQ(hits, 1);
}

TEST_F(ControlsTest, ColourTintFadesInRealTimeEvenWhenPaused) {
    Button* b = MakeButton();
    Graphic* g = b->TargetGraphic();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->TintColor(), b->Colors().normalColor);
    // With scaled time stopped, a fade that used it would never move. The scale is static state
    // that outlives the test, so it is set back to 1 at the end; the ASSERT that could leave early
    // stands before this line.
    engine::Time::SetTimeScale(0.0f);
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    // A single frame lands partway through the fade, so the colour must lie strictly between its
    // two ends. With the six frames that follow, the fade gets seven, as in the later waits.
    app.Step();
    const Color mid = g->TintColor();
    EXPECT_LT(mid.r, 1.0f);
    EXPECT_GT(mid.r, b->Colors().pressedColor.r);  // on its way
    app.RunFrames(6);                              // 0.1 s of real time
    EXPECT_EQ(g->TintColor(), b->Colors().pressedColor);
    // Releasing where the press began makes a click, which selects the button, so the tint goes to
    // the selected colour and not back to normal.
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, 0));
    app.RunFrames(7);
    EXPECT_EQ(g->TintColor(), b->Colors().selectedColor);  // a clicked button stays selected
    b->SetInteractable(false);
    app.RunFrames(7);
    EXPECT_EQ(g->TintColor(), b->Colors().disabledColor);
    engine::Time::SetTimeScale(1.0f);
}

// The scale is read only after seven frames, when the transition has settled: 0.95 while held, and
// back to 1 after release.
TEST_F(ControlsTest, ScaleTransitionShrinksWhilePressed) {
    Button* b = MakeButton();
    b->SetTransition(Selectable::Transition::Scale);
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    app.RunFrames(7);
    EXPECT_NEAR(b->GetTransform()->LocalScale().x, 0.95f, 1e-4f);
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, 0));
    app.RunFrames(7);
    EXPECT_NEAR(b->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(ControlsTest, ToggleFlipsAndGroupKeepsOneOn) {
    auto makeToggle = [&](float x) {
        Image* img = MakeImage("toggle", Root(), Vector2(x, 0), Vector2(100, 100));
        auto* t = img->GetGameObject()->AddComponent<Toggle>();
        Image* check = MakeImage("check", img->GetTransform(), Vector2(0), Vector2(40, 40));
        // The mark lies over the middle of the toggle, just where the tests click, so it must not
        // take the pointer hit itself.
        check->SetRaycastTarget(false);
        t->SetGraphic(check);
        return t;
    };
    Toggle* a = makeToggle(-200);
    Toggle* b = makeToggle(0);
    Toggle* c = makeToggle(200);
    std::vector<bool> aChanges;
    a->OnValueChanged().Subscribe([&](bool on) { aChanges.push_back(on); });
    Click(Px(-200, 0));
    EXPECT_TRUE(a->IsOn());
    app.RunFrames(7);  // the check mark fades in
    EXPECT_EQ(a->GetGraphic()->TintColor().a, 1.0f);
    Click(Px(-200, 0));
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));

    auto* groupObject = GameObject::Create("group");
    auto* group = groupObject->AddComponent<ToggleGroup>();
    // All three toggles are off when they join. The group object has no parent under the canvas:
    // membership comes from SetGroup, not from the hierarchy.
    for (Toggle* t : {a, b, c})
        t->SetGroup(group);
    b->SetIsOn(true);
    // This lands on c. Turning it on must turn b off, since the group allows one toggle on at a
    // time.
    Click(Px(200, 0));
    EXPECT_TRUE(c->IsOn());
    EXPECT_FALSE(b->IsOn());
    Click(Px(200, 0));  // the last one on stays on
    EXPECT_TRUE(c->IsOn());
    group->SetAllowSwitchOff(true);
    Click(Px(200, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
}

// The track is 400 wide around the centre, so it runs from -200 to 200. A press at -100 is 100 /
// 400 = 0.25 along, giving 2.5 in the range 0 to 10, and 100 gives 300 / 400 = 0.75, so 7.5.
TEST_F(ControlsTest, SliderFollowsThePointerAlongItsTrack) {
    RectTransform* track =
        MakeRect("slider", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(400, 40));
    track->GetGameObject()->AddComponent<Image>();
    RectTransform* fillArea =
        MakeRect("fillArea", track, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0));
    // Fill and fill area both start stretched over their parents. The slider then shows its value
    // by moving the fill's anchors, so AnchorMax().x equals the normalised value.
    RectTransform* fill =
        MakeRect("fill", fillArea, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(0));
    fill->GetGameObject()->AddComponent<Image>()->SetRaycastTarget(false);
    auto* slider = track->GetGameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->OnValueChanged().Subscribe([&](float v) { values.push_back(v); });
    events->ProcessPointer(0, PointerPhase::Began, Px(-100, 0));  // a quarter along
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-3f);
    EXPECT_NEAR(fill->AnchorMax().x, 0.25f, 1e-4f);
    events->ProcessPointer(0, PointerPhase::Moved, Px(100, 0));  // no threshold for sliders
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3f);
    // Far past the right end, the value is clamped to the maximum while the drag goes on.
    events->ProcessPointer(0, PointerPhase::Moved, Px(900, 0));
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    events->ProcessPointer(0, PointerPhase::Ended, Px(900, 0));
    // One change each for 2.5, 7.5 and 10. The release happens at the last position, so it adds
    // none.
    EXPECT_EQ(values.size(), 3u);

    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Measured from the right edge, -100 is 300 / 400 = 0.75 along.
    events->ProcessPointer(0, PointerPhase::Began, Px(-100, 0));
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);  // 7.5 from the right, rounded
    events->ProcessPointer(0, PointerPhase::Ended, Px(-100, 0));
    // A filled image shows the value by its fill amount.
    auto* image = fill->GetGameObject()->GetComponent<Image>();
    // The type is switched before the value, so the move from 8 to 3 is shown through the fill
    // amount, 3 / 10.
    image->SetType(Image::Type::Filled);
    slider->SetValue(3.0f);
    EXPECT_NEAR(image->FillAmount(), 0.3f, 1e-4f);
}

// Adds a field at the canvas centre. The label pointer is null until MakeField runs and then
// refers to the latest field's text.
class InputFieldTest : public ControlsTest {
protected:
    InputField* MakeField() {
        Image* img = MakeImage("field", Root(), Vector2(0), Vector2(400, 80));
        auto* f = img->GetGameObject()->AddComponent<InputField>();
        GameObject* labelObject = CreateUIObject("label", img->GetTransform());
        static_cast<RectTransform*>(labelObject->GetTransform())->Stretch();
        label = labelObject->AddComponent<Text>();
        label->SetRaycastTarget(false);
        f->SetTextComponent(label);
        return f;
    }
    // Clicks the canvas centre, where MakeField puts the field, whichever field is passed. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void Focus(InputField* f) {
        Click(Px(0, 0));
        ASSERT_TRUE(f->IsFocused());
    }
    Text* label = nullptr;
};

// One row of the table: expect is the text the field stores, shown is what its label displays.
// They differ for masked types.
struct TypeCase {
    InputField::ContentType type;
    std::string typed;
    std::string expect;
    std::string shown;
};

// The fixture already derives from a plain test class, so the parameter comes in through
// WithParamInterface and not TestWithParam.
class ContentTypeTable : public InputFieldTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ContentTypeTable, FiltersTypedCharacters) {
    InputField* f = MakeField();
    f->SetContentType(GetParam().type);
    Focus(f);
    events->ProcessText(GetParam().typed);
    EXPECT_EQ(f->GetText(), GetParam().expect);
    EXPECT_EQ(label->GetText(), GetParam().shown);
}

using CT = InputField::ContentType;
// A minus counts only at the start, so "12a-3" gives 123 while "-4-2" gives -42. A decimal field
// drops a second point and turns a comma into a point. Pin filters to digits first and then masks,
// so "12ab3" shows three stars.
INSTANTIATE_TEST_SUITE_P(Cases, ContentTypeTable,
                         ::testing::Values(TypeCase{CT::Standard, "Привет <b>", "Привет <b>", "Привет <b>"},
                                           TypeCase{CT::IntegerNumber, "12a-3", "123", "123"},
                                           TypeCase{CT::IntegerNumber, "-4-2", "-42", "-42"},
                                           TypeCase{CT::DecimalNumber, "1.2.5", "1.25", "1.25"},
                                           TypeCase{CT::DecimalNumber, "-3,5", "-3.5", "-3.5"},
                                           TypeCase{CT::Alphanumeric, "ab c!1", "abc1", "abc1"},
                                           TypeCase{CT::Pin, "12ab3", "123", "***"},
                                           TypeCase{CT::Password, "pass", "pass", "****"}));

TEST_F(InputFieldTest, TypingRaisesValueChangedAndEnterSubmits) {
    InputField* f = MakeField();
    std::vector<std::string> changes, ends, submits;
    f->OnValueChanged().Subscribe([&](const std::string& s) { changes.push_back(s); });
    f->OnEndEdit().Subscribe([&](const std::string& s) { ends.push_back(s); });
    f->OnSubmit().Subscribe([&](const std::string& s) { submits.push_back(s); });
    events->ProcessText("ignored");  // not focused
    EXPECT_TRUE(f->GetText().empty());
    Focus(f);
    events->ProcessText("ab");
    events->ProcessKey(UIKey::Backspace);
    events->ProcessText("c");
    // Text sent in one call is still reported character by character, and Backspace counts as a
    // change as well.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "a", "ac"}));
    // Return raises both end-edit and submit with the final text, then drops the focus and the
    // selection.
    events->ProcessKey(UIKey::Return);
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ac"}));
    EXPECT_EQ(submits, (std::vector<std::string>{"ac"}));
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, EscapeCancelsTheEdit) {
    InputField* f = MakeField();
    // Set before the focus, this is the text Escape must restore: typing makes it "12345", and
    // cancelling brings back "12". End-edit is still raised, with the restored text.
    f->SetText("12");
    std::vector<std::string> ends;
    f->OnEndEdit().Subscribe([&](const std::string& s) { ends.push_back(s); });
    Focus(f);
    events->ProcessText("345");
    events->ProcessKey(UIKey::Escape);
    EXPECT_EQ(f->GetText(), "12");
    EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
    InputField* f = MakeField();
    // The button spans 250 to 350 in y, clear of the field, which ends at 40, so the click lands
    // on another control.
    MakeButton(Vector2(0, 300));
    std::vector<std::string> ends;
    f->OnEndEdit().Subscribe([&](const std::string& s) { ends.push_back(s); });
    Focus(f);
    events->ProcessText("x");
    Click(Px(0, 300));
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"x"}));
    events->ProcessText("y");
    EXPECT_EQ(f->GetText(), "x");
}

TEST_F(InputFieldTest, CharacterLimitAndPlaceholder) {
    InputField* f = MakeField();
    Image* placeholder = MakeImage("ph", f->GetTransform(), Vector2(0), Vector2(10, 10));
    f->SetPlaceholder(placeholder);
    EXPECT_TRUE(placeholder->Enabled());
    f->SetCharacterLimit(3);
    Focus(f);
    // The limit cuts inside a single call: the first three characters go in and the rest are
    // dropped.
    events->ProcessText("abcdef");
    EXPECT_EQ(f->GetText(), "abc");
    EXPECT_FALSE(placeholder->Enabled());
}

// The dropdown is centred at y = 200 and 60 high, so its lower edge is at 170. With nothing
// chosen, the caption shows the first option.
class DropdownTest : public ControlsTest {
protected:
    Dropdown* MakeDropdown() {
        Image* img = MakeImage("dropdown", Root(), Vector2(0, 200), Vector2(300, 60));
        auto* d = img->GetGameObject()->AddComponent<Dropdown>();
        GameObject* captionObject = CreateUIObject("caption", img->GetTransform());
        static_cast<RectTransform*>(captionObject->GetTransform())->Stretch();
        caption = captionObject->AddComponent<Text>();
        caption->SetRaycastTarget(false);
        d->SetCaptionText(caption);
        d->AddOptions({"Easy", "Normal", "Hard"});
        return d;
    }
    Text* caption = nullptr;
};

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueAndCloses) {
    Dropdown* d = MakeDropdown();
    EXPECT_EQ(caption->GetText(), "Easy");
    std::vector<int> values;
    d->OnValueChanged().Subscribe([&](int v) { values.push_back(v); });
    Click(Px(0, 200));
    ASSERT_TRUE(d->IsExpanded());
    ASSERT_EQ(d->Items().size(), 3u);
    EXPECT_TRUE(d->Items()[0]->IsOn());
    // Taken while the list is open, because the items belong to the list and choosing one closes
    // it.
    const Vector2 hard = ScreenCentre(d->Items()[2]->GetRectTransform());
    EXPECT_LT(hard.y, Px(0, 170).y);  // the list opens below the dropdown
    Click(hard);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Hard");
    EXPECT_EQ(values, (std::vector<int>{2}));
    // IsExpanded turns false at once, but the list object lasts until the frame ends, so the
    // search by name has to wait for a step.
    app.Step();  // the closed list is gone at the end of the frame
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, ClickingOutsideClosesWithoutChange) {
    Dropdown* d = MakeDropdown();
    int changes = 0;
    d->OnValueChanged().Subscribe([&](int) { ++changes; });
    Click(Px(0, 200));
    ASSERT_TRUE(d->IsExpanded());
    // Well below both the dropdown and its open list, so the click closes the list without
    // choosing an item.
    Click(Px(0, -700));
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(changes, 0);
}

TEST_F(DropdownTest, ValueIsClampedToTheOptions) {
    Dropdown* d = MakeDropdown();
    // Three options allow indices 0 to 2, so 7 becomes 2 and -1 becomes 0.
    d->SetValue(7);
    EXPECT_EQ(d->Value(), 2);
    d->SetValue(-1);
    EXPECT_EQ(d->Value(), 0);
    d->ClearOptions();
    EXPECT_EQ(caption->GetText(), "");
    Click(Px(0, 200));
    EXPECT_FALSE(d->IsExpanded());  // nothing to choose from
}

}  // namespace
}  // namespace uitest

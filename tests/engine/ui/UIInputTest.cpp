// The UI reads the engine's input each frame: injected touches and mouse presses click buttons,
// typed text reaches the selected input field, and a custom source replaces engine::Input.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;
namespace ui = engine::ui;

// Feeds touches, mouse buttons and text through engine::Input, or pointers through a replacement
// source, and counts the clicks that reach a button in the middle of the screen. The constructor
// adds the input system, then the UI, then the event system and a canvas with the button. Injected
// events are picked up when app.Step() runs a frame, so every press and release is followed by its
// own step. Screen is shared static state, hence the reset before and after each test.
class UIInput : public ::testing::Test {
protected:
    UIInput() {
        Screen::Reset();
        Screen::UpdateSize(1080, 1920);
        app.AddSystem<InputSystem>().SetPumpEvents(false);  // input first, then the UI reads it
        ui::UISystem::Install(app);
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        GameObject* c = ui::CreateUIObject("Canvas");
        c->AddComponent<ui::Canvas>();
        c->AddComponent<ui::CanvasScaler>();
        c->AddComponent<ui::GraphicRaycaster>();
        auto* rt =
            static_cast<ui::RectTransform*>(ui::CreateUIObject("button", c->GetTransform())->GetTransform());
        // Centred on (540, 960) at scale 1, the button covers 390 to 690 across and 885 to 1035
        // up.
        rt->SetSizeDelta(Vector2(300, 150));
        rt->GetGameObject()->AddComponent<ui::Image>();
        button = rt->GetGameObject()->AddComponent<ui::Button>();
        button->OnClick().Subscribe([this] { ++clicks; });
    }
    ~UIInput() override { Screen::Reset(); }

    Application app;
    ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UIInput, InjectedTouchClicksAButton) {
    Input::InjectTouch(3, TouchPhase::Began, Vector2(540, 960));
    app.Step();
    // A press alone is no click; the release over the button, with the same finger id, completes
    // it.
    EXPECT_EQ(clicks, 0);
    Input::InjectTouch(3, TouchPhase::Ended, Vector2(540, 960));
    app.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInput, MouseActsAsFingerZero) {
    Input::InjectMouseButton(0, true, Vector2(545, 965));
    app.Step();
    Input::InjectMouseButton(0, false, Vector2(545, 965));
    app.Step();
    EXPECT_EQ(clicks, 1);
    Input::InjectMouseButton(0, true, Vector2(100, 100));  // beside the button
    app.Step();
    Input::InjectMouseButton(0, false, Vector2(100, 100));
    app.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInput, TypedTextAndBackspaceReachTheSelectedField) {
    auto* field = button->GetGameObject()->AddComponent<ui::InputField>();
    ui::EventSystem::Current()->SetSelectedGameObject(button->GetGameObject());
    ASSERT_TRUE(field->IsFocused());
    Input::InjectText("abc");
    app.Step();
    Input::InjectKey(KeyCode::Backspace, true);
    // The key and its character both arrive, yet only one letter may go: "abc" becomes "ab", not
    // "a".
    Input::InjectText("\b");
    app.Step();
    EXPECT_EQ(field->GetText(), "ab");
}

class ScriptedSource : public ui::IUIInputSource {
public:
    std::vector<ui::PointerSample> next;
    void ReadFrame(ui::UIInputFrame& frame) override {
        frame.pointers = next;
        // Samples are handed over once, so a later frame with nothing new scripted sees no
        // pointers.
        next.clear();
    }
};

TEST_F(UIInput, CustomSourceReplacesEngineInput) {
    ScriptedSource source;
    ui::UISystem::Get()->SetInputSource(&source);
    source.next = {{7, ui::PointerPhase::Began, Vector2(540, 960)}};
    app.Step();
    source.next = {{7, ui::PointerPhase::Ended, Vector2(540, 960)}};
    app.Step();
    EXPECT_EQ(clicks, 1);
    Input::InjectTouch(1, TouchPhase::Began, Vector2(540, 960));  // not read meanwhile
    app.Step();
    Input::InjectTouch(1, TouchPhase::Ended, Vector2(540, 960));
    app.Step();
    EXPECT_EQ(clicks, 1);
    // The source is a local that dies before the fixture's app, so the UI must not be left
    // pointing at it.
    ui::UISystem::Get()->SetInputSource(nullptr);
}

}  // namespace

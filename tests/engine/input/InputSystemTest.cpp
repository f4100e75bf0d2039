#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/detail/SdlEventPump.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Touches a finger down in one frame's Update and records what each Update sees.
struct TouchProbe : Component {
    std::vector<std::string> seen;
    int frame = 0;
    void Update() override {
        ++frame;
        std::string s = std::to_string(frame) + ":";
        for (const Touch& t : Input::Touches())
            s += std::to_string(t.fingerId) + ToString(t.phase);
        seen.push_back(s);
        if (frame == 1) Input::InjectTouch(4, TouchPhase::Began, {1, 2});
        if (frame == 3) Input::InjectTouch(4, TouchPhase::Ended, {1, 2});
    }
};

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(InputSystem, InjectionDuringAFrameIsSeenFromTheNextFrame) {
    Application app;
    auto& input = app.AddSystem<InputSystem>();
    EXPECT_EQ(&Input::State(), &input.State());
    auto* probe = GameObject::Create("probe")->AddComponent<TouchProbe>();
    app.RunFrames(5);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"1:", "2:4Began", "3:4Stationary", "4:4Ended", "5:"}));
}

TEST(InputSystem, StaticInputFallsBackWhenTheSystemGoes) {
    InputState* during = nullptr;
    {
        Application app;
        during = &app.AddSystem<InputSystem>().State();
        EXPECT_EQ(&Input::State(), during);
    }
    EXPECT_NE(&Input::State(), during);
}

TEST(SdlEventPump, MouseAndFingersArePlacedFromTheBottomLeft) {
    InputState s;
    input::detail::SdlEventPump pump(s);
    pump.SetFallbackSize(100, 200);
    const input::detail::WindowNotifications none;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    pump.Handle(down, none);
    SDL_Event fromTouch = down;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: not a mouse press
    fromTouch.button.button = SDL_BUTTON_RIGHT;
    pump.Handle(fromTouch, none);
    pump.Handle(Finger(SDL_FINGERDOWN, 1234, 0.5f, 0.25f), none);
    pump.Handle(Finger(SDL_FINGERDOWN, 99, 0.0f, 1.0f), none);
    s.BeginFrame();
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_FALSE(s.GetMouseButton(1));
    EXPECT_EQ(s.MousePosition(), Vector3(10.5f, 179.5f, 0));
    ASSERT_EQ(s.TouchCount(), 3);  // the mouse (finger 0) and two fingers numbered from 1
    EXPECT_EQ(s.GetTouch(1).fingerId, 1);
    EXPECT_EQ(s.GetTouch(1).position, Vector2(50, 150));
    EXPECT_EQ(s.GetTouch(2).fingerId, 2);
    EXPECT_EQ(s.GetTouch(2).position, Vector2(0, 0));

    // A lifted finger's number is given to the next new finger.
    pump.Handle(Finger(SDL_FINGERUP, 1234, 0.5f, 0.25f), none);
    s.BeginFrame();
    pump.Handle(Finger(SDL_FINGERDOWN, 555, 0.1f, 0.1f), none);
    s.BeginFrame();
    s.BeginFrame();
    ASSERT_EQ(s.TouchCount(), 3);
    EXPECT_EQ(s.GetTouch(2).fingerId, 1);
    EXPECT_EQ(s.GetTouch(2).position, Vector2(10, 180));
}

TEST(SdlEventPump, KeysTextAndWindowNotifications) {
    InputState s;
    input::detail::SdlEventPump pump(s);
    std::vector<std::string> told;
    input::detail::WindowNotifications notify;
    notify.quit = [&] { told.push_back("quit"); };
    notify.focus = [&](bool f) { told.push_back(f ? "focus" : "blur"); };
    pump.Handle(Key(SDL_KEYDOWN, SDLK_a), notify);
    pump.Handle(Key(SDL_KEYDOWN, SDLK_a, true), notify);  // auto-repeat is no new press
    pump.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE), notify);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xc3\xa9");
    pump.Handle(text, notify);
    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(s.GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(s.InputString(), "\b\xc3\xa9");

    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump.Handle(blur, notify);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.Handle(quit, notify);
    s.BeginFrame();
    EXPECT_EQ(told, (std::vector<std::string>{"blur", "quit"}));
    EXPECT_TRUE(s.GetKeyUp(KeyCode::A));  // focus loss lets go of held keys
    EXPECT_EQ(input::detail::SdlEventPump::MapKey(SDLK_F5), KeyCode::F5);
    EXPECT_EQ(input::detail::SdlEventPump::MapKey(SDLK_7), KeyCode::Alpha7);
}

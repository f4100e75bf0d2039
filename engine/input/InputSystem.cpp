#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/input/detail/SdlEventPump.h"
#include "engine/runtime/Application.h"

namespace engine {

InputSystem::InputSystem() : events_(std::make_unique<input::detail::SdlEventPump>(state_)) {
    Input::SetState(&state_);
}

InputSystem::~InputSystem() {
    if (&Input::State() == &state_) Input::SetState(nullptr);
}

void InputSystem::OnFrameStart() {
    if (pump_ && input::detail::SdlEventPump::Available()) {
        input::detail::WindowNotifications notify;
        notify.quit = [] {
            // The desktop tells the game it goes to the background before it quits, so
            // everything that saves on pause is saved.
            if (Application* app = Application::Current()) {
                app->Pause(true);
                app->Quit();
            }
        };
        notify.focus = [](bool focused) {
            if (Application* app = Application::Current()) app->Focus(focused);
        };
        notify.minimized = [](bool minimized) {
            if (Application* app = Application::Current()) app->Pause(minimized);
        };
        events_->Pump(notify);
    }
    state_.BeginFrame();
}

}  // namespace engine

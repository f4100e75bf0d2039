#pragma once
// The engine system of frame step 1: pumps the window's events (when a window is open) into
// the input state, passes window close / focus / minimise on to the application as quit,
// focus and pause, then starts the frame's input (touch phases advance, queued injections
// apply). While it lives, the static Input calls read its state.
#include "engine/input/InputState.h"
#include "engine/runtime/EngineSystem.h"

#include <memory>

namespace engine {

namespace input::detail {
class SdlEventPump;
}

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    InputState& State() { return state_; }
    // Off: SDL events are left alone (tests that inject everything themselves).
    void SetPumpEvents(bool on) { pump_ = on; }

    void OnFrameStart() override;

private:
    InputState state_;
    std::unique_ptr<input::detail::SdlEventPump> events_;
    bool pump_ = true;
};

}  // namespace engine

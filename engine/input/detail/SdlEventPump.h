#pragma once
// Reads SDL's event queue once a frame and turns it into input injections (mouse, fingers,
// keys, text) plus the window notifications the application cares about.
#include "engine/input/InputState.h"

#include <SDL2/SDL.h>

#include <functional>
#include <map>

namespace engine::input::detail {

struct WindowNotifications {
    std::function<void()> quit;             // the window was closed
    std::function<void(bool)> focus;        // keyboard focus gained / lost
    std::function<void(bool)> minimized;    // minimised (true) / restored (false)
    std::function<void(int, int)> resized;  // new drawable size in pixels
};

class SdlEventPump {
public:
    explicit SdlEventPump(InputState& state) : state_(state) {}

    // True when SDL's event system is running (a window was opened).
    static bool Available();
    // Drains the SDL queue.
    void Pump(const WindowNotifications& notify);
    // One event (tests feed synthetic events through here).
    void Handle(const SDL_Event& e, const WindowNotifications& notify);

    static KeyCode MapKey(SDL_Keycode key);
    // Size used to place points when no window can be found (synthetic events in tests).
    void SetFallbackSize(int width, int height) {
        fallbackW_ = width;
        fallbackH_ = height;
    }

private:
    // Window pixels (top-left origin) to drawable pixels from the bottom-left.
    Vector2 ToScreen(Uint32 windowId, int x, int y) const;
    Vector2 FingerToScreen(float nx, float ny) const;
    void Sizes(Uint32 windowId, int& ww, int& wh, int& dw, int& dh) const;
    int FingerSlot(SDL_FingerID id, bool create);

    InputState& state_;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> our finger id (from 1; 0 is the mouse)
    Uint32 lastWindow_ = 0;
    int fallbackW_ = 0;
    int fallbackH_ = 0;
};

}  // namespace engine::input::detail

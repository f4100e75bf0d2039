/*
 * Drains SDL's queue and turns the events it knows into Inject calls on the shared InputState or
 * into window callbacks. Injections only queue up, so the pump has to run before BeginFrame for
 * them to count in the same frame. Mouse and finger points are first converted to drawable pixels
 * from the bottom-left, using the event's window, the last one seen or the fallback size. Finger
 * ids live in a map from finger down to finger up.
 */
#include "engine/input/detail/SdlEventPump.h"

#include <algorithm>

namespace engine::input::detail {

bool SdlEventPump::Available() {
    return SDL_WasInit(SDL_INIT_EVENTS) != 0;
}

void SdlEventPump::Pump(const WindowNotifications& notify) {
    if (!Available()) return;
    SDL_Event e;
    // SDL_PollEvent returns 0 once the queue is empty. Events are handled in arrival order, and
    // the callbacks in `notify` run inside this loop.
    while (SDL_PollEvent(&e))
        Handle(e, notify);
}

namespace {

// Window size in window units and drawable size in pixels; the two differ on high-DPI screens. An
// id of 0 or of a vanished window falls back to the window under the mouse, and with none all four
// stay 0.
void WindowAndDrawable(Uint32 windowId, int& ww, int& wh, int& dw, int& dh) {
    ww = wh = dw = dh = 0;
    SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!w) w = SDL_GetMouseFocus();
    if (!w) return;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    // Without a drawable size the window size stands in, which makes the scale 1.
    if (dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
}

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle is 2. Extra
// buttons give -1, which Handle drops.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void SdlEventPump::Sizes(Uint32 windowId, int& ww, int& wh, int& dw, int& dh) const {
    WindowAndDrawable(windowId ? windowId : lastWindow_, ww, wh, dw, dh);
    // The fallback fills both pairs, so points placed with it are flipped but not scaled.
    if (ww <= 0 || wh <= 0) {
        ww = dw = fallbackW_;
        wh = dh = fallbackH_;
    }
}

Vector2 SdlEventPump::ToScreen(Uint32 windowId, int x, int y) const {
    int ww, wh, dw, dh;
    Sizes(windowId, ww, wh, dw, dh);
    // With no size known the point passes through unflipped, which also avoids a division by zero.
    if (ww <= 0 || wh <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    // For an 800x600 window with a 1600x1200 drawable both scales are 2, so window pixel (0, 0)
    // becomes (1, 1199).
    const float sx = static_cast<float>(dw) / ww, sy = static_cast<float>(dh) / wh;
    // Pixel centres, flipped so y grows upwards from the bottom edge.
    return {(x + 0.5f) * sx, dh - (y + 0.5f) * sy};
}

// SDL gives finger positions as fractions of the window from its top-left, so only the drawable
// size matters. On 800x600, (0.25, 0.25) becomes (200, 450).
Vector2 SdlEventPump::FingerToScreen(float nx, float ny) const {
    int ww, wh, dw, dh;
    Sizes(0, ww, wh, dw, dh);
    return {nx * dw, (1.0f - ny) * dh};
}

// Gives a finger the lowest free id from 1. With fingers 1 and 2 down, lifting 1 lets the next
// finger take 1 while the other keeps 2. With `create` false an unknown finger yields -1 and the
// map is untouched.
int SdlEventPump::FingerSlot(SDL_FingerID id, bool create) {
    const auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int slot = 1;
    for (;;) {
        const bool used =
            std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& p) { return p.second == slot; });
        if (!used) break;
        ++slot;
    }
    fingers_[id] = slot;
    return slot;
}

void SdlEventPump::Handle(const SDL_Event& e, const WindowNotifications& notify) {
    switch (e.type) {
        case SDL_QUIT:
            if (notify.quit) notify.quit();
            break;
        case SDL_WINDOWEVENT:
            // Remembered because finger positions are converted without a window id and then use
            // this one.
            lastWindow_ = e.window.windowID;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (notify.focus) notify.focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The up events of held input may never reach this window, so everything is
                    // released here. This is queued before the focus callback runs.
                    state_.InjectReleaseAll();
                    if (notify.focus) notify.focus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (notify.minimized) notify.minimized(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (notify.minimized) notify.minimized(false);
                    break;
                // Reports the drawable size in pixels, since the numbers carried by the event are
                // in window units. A size of zero is not passed on.
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    int ww, wh, dw, dh;
                    WindowAndDrawable(e.window.windowID, ww, wh, dw, dh);
                    if (notify.resized && dw > 0 && dh > 0) notify.resized(dw, dh);
                    break;
                }
                // SDL also sends SDL_QUIT when the last window closes, so one close can call
                // `quit` twice.
                case SDL_WINDOWEVENT_CLOSE:
                    if (notify.quit) notify.quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL can synthesise mouse events from touches. The finger events already report
            // those, so taking both would count one touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            lastWindow_ = e.motion.windowID;
            state_.InjectMouseMove(ToScreen(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = MouseButton(e.button.button);
            if (b < 0) break;
            lastWindow_ = e.button.windowID;
            // The position travels with the button, so the press lands where it happened even if
            // no motion event came before it.
            state_.InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                     ToScreen(e.button.windowID, e.button.x, e.button.y));
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports inverted values; a y of -1 then becomes 1 again.
            const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            state_.InjectScroll({e.wheel.x * dir, e.wheel.y * dir});
            break;
        }
        case SDL_FINGERDOWN: {
            // Only a finger down creates an id; motion and up for a finger never seen going down
            // are ignored.
            const int id = FingerSlot(e.tfinger.fingerId, true);
            state_.InjectTouch(id, TouchPhase::Began, FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION: {
            const int id = FingerSlot(e.tfinger.fingerId, false);
            if (id >= 0) state_.InjectTouch(id, TouchPhase::Moved, FingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            const int id = FingerSlot(e.tfinger.fingerId, false);
            if (id < 0) break;
            state_.InjectTouch(id, TouchPhase::Ended, FingerToScreen(e.tfinger.x, e.tfinger.y));
            // Erased only after the Ended is queued. The id is free at once, so a new finger in
            // the same pump may reuse it; its Began then waits behind the Ended in InputState.
            fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A repeat is not a new press, so no key is injected for it.
            if (e.key.repeat) {
                // Held keys repeat as text only (so holding backspace deletes on).
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) state_.InjectText("\b");
                break;
            }
            const KeyCode k = MapKey(e.key.keysym.sym);
            if (k != KeyCode::None) state_.InjectKey(k, e.type == SDL_KEYDOWN);
            // SDL's text events carry no backspace or return, so both are added to the text here,
            // on key down only.
            if (e.type == SDL_KEYDOWN) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) state_.InjectText("\b");
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    state_.InjectText("\n");
            }
            break;
        }
        case SDL_TEXTINPUT:
            // SDL delivers this as null-terminated UTF-8, and one event can hold several bytes.
            state_.InjectText(e.text.text);
            break;
        default:
            break;
    }
}

KeyCode SdlEventPump::MapKey(SDL_Keycode key) {
    // The three range mappings need KeyCode to keep its letters, digits and F keys consecutive and
    // in SDL's order. SDLK_c is SDLK_a + 2, so it maps to KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            // Handle injects nothing for None, though typed text still arrives through the text
            // events.
            return KeyCode::None;
    }
}

}  // namespace engine::input::detail

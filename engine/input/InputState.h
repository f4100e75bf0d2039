#pragma once
// The input of one frame: touch list, mouse, keys and typed text, plus the injection side that
// feeds it. Injected events (from the SDL pump, tests or the bot) queue up and take effect at
// the next BeginFrame, the input step of the frame. Each finger, mouse button and key changes
// phase at most once per frame, so a Began or an Ended is always seen for a whole frame: later
// events for the same finger (or button, or key) wait for the following frame.
#include "engine/base/MathTypes.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputState {
public:
    static constexpr int kMouseButtons = 3;

    // ---- injection (takes effect at the next BeginFrame) ----
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    void InjectMouseMove(Vector2 position);
    // At the current mouse position, or at `position` (moving there first).
    void InjectMouseButton(int button, bool down);
    void InjectMouseButton(int button, bool down, Vector2 position);
    void InjectScroll(Vector2 delta);
    void InjectKey(KeyCode key, bool down);
    void InjectText(std::string_view utf8);
    // Drops held fingers, buttons and keys as if the window lost them (focus loss): touches
    // are cancelled, buttons and keys released, at the next BeginFrame.
    void InjectReleaseAll();

    // Frame step 1: ages the previous frame (ended touches leave the list, Began/Moved become
    // Stationary, per-frame flags clear) and applies the queued events.
    void BeginFrame();
    // Everything back to nothing held and nothing queued.
    void Reset();

    // ---- touches ----
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Index into Touches(); out of range gives a default touch (and a log line).
    Touch GetTouch(int index) const;
    // When off, only the first finger down is reported until it lifts.
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    // The mouse's left button acts as finger 0 (on by default: the desktop has no touch screen).
    bool MouseAsTouch() const { return mouseAsTouch_; }
    void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
    // The first finger of a gesture drives the mouse's left button and position.
    bool SimulateMouseWithTouches() const { return touchAsMouse_; }
    void SetSimulateMouseWithTouches(bool on) { touchAsMouse_ = on; }

    // ---- mouse: the primary pointer ----
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 MousePosition() const { return {mousePosition_, 0.0f}; }
    Vector2 MouseScrollDelta() const { return scroll_; }

    // ---- keys and text ----
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const { return !keysHeld_.empty() || AnyButtonHeld(); }
    bool AnyKeyDown() const { return !keysDown_.empty() || AnyButtonDown(); }
    // Text typed this frame (UTF-8); backspace is '\b', return is '\n'.
    const std::string& InputString() const { return text_; }

    // Events still waiting for a later frame.
    size_t PendingEvents() const { return queue_.size(); }

private:
    enum class Kind { Touch, MouseMove, MouseButton, Scroll, Key, Text, ReleaseAll };
    struct Event {
        Kind kind;
        int id = 0;  // finger, button or key
        TouchPhase phase = TouchPhase::Began;
        bool down = false;
        Vector2 position{0.0f};
        std::string text;
        bool atMouse = false;  // a button event at wherever the mouse is when it applies
    };
    // A stream is what changes at most once a frame: a finger, the mouse, a key.
    static long StreamOf(const Event& e);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e);
    bool ApplyTouch(int fingerId, TouchPhase phase, Vector2 position, TouchType type);
    bool ApplyMouseButton(int button, bool down, Vector2 position);
    void ApplyReleaseAll();
    Touch* FindTouch(int fingerId);
    bool HasActiveTouch(int exceptFinger) const;
    bool AnyButtonHeld() const;
    bool AnyButtonDown() const;
    void PointerFromTouch(const Touch& t, TouchPhase phase);

    std::vector<Touch> touches_;
    std::set<int> changedFingers_;  // fingers that changed phase this frame
    std::set<int> ignoredFingers_;  // multi-touch off: fingers that went down second
    int mouseFinger_ = -1;          // finger id standing for the mouse (0) while held
    int pointerFinger_ = -1;        // touch driving the mouse while held
    std::array<bool, kMouseButtons> held_{};
    std::array<bool, kMouseButtons> down_{};
    std::array<bool, kMouseButtons> up_{};
    Vector2 mousePosition_{0.0f};
    Vector2 scroll_{0.0f};
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    std::deque<Event> queue_;
    bool multiTouch_ = true;
    bool mouseAsTouch_ = true;
    bool touchAsMouse_ = true;
};

}  // namespace engine

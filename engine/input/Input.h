#pragma once
// Input module: what the player does this frame. `Input` is the static face game code reads
// (touch list, mouse as the primary pointer, keys, typed text) and that tests and the bot drive
// through the Inject* calls; it reads the InputState of the running InputSystem (or a
// process-wide one when there is none). The SDL event pump feeds the same state in a window.
#include "engine/input/InputState.h"

namespace engine {

class Input {
public:
    // The state the static calls use.
    static InputState& State();
    // Makes `state` current (nullptr: back to the process-wide one). Used by the InputSystem.
    static void SetState(InputState* state);

    static int TouchCount() { return State().TouchCount(); }
    static Touch GetTouch(int index) { return State().GetTouch(index); }
    static const std::vector<Touch>& Touches() { return State().Touches(); }
    static bool TouchSupported() { return true; }
    static bool MultiTouchEnabled() { return State().MultiTouchEnabled(); }
    static void SetMultiTouchEnabled(bool on) { State().SetMultiTouchEnabled(on); }
    static bool SimulateMouseWithTouches() { return State().SimulateMouseWithTouches(); }
    static void SetSimulateMouseWithTouches(bool on) { State().SetSimulateMouseWithTouches(on); }

    static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
    static Vector3 MousePosition() { return State().MousePosition(); }
    static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }

    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    static bool AnyKey() { return State().AnyKey(); }
    static bool AnyKeyDown() { return State().AnyKeyDown(); }
    static const std::string& InputString() { return State().InputString(); }

    // Injection: seen from the next frame's input step on.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
        State().InjectTouch(fingerId, phase, position);
    }
    static void InjectMouseMove(Vector2 position) { State().InjectMouseMove(position); }
    static void InjectMouseButton(int button, bool down) { State().InjectMouseButton(button, down); }
    static void InjectMouseButton(int button, bool down, Vector2 position) {
        State().InjectMouseButton(button, down, position);
    }
    static void InjectKey(KeyCode key, bool down) { State().InjectKey(key, down); }
    static void InjectText(std::string_view utf8) { State().InjectText(utf8); }
};

}  // namespace engine

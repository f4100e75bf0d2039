/*
 * Decides which InputState the static input calls work on, and gives touch phases and keys their
 * printable names. State() is looked up again on each call, so a change made by SetState takes
 * effect at once for readers and injectors alike. Nothing here locks, so switching and reading
 * belong on one thread.
 */
#include "engine/input/Input.h"

namespace engine {

namespace {
// Borrowed, not owned: whoever sets it must set nullptr or another state before the object dies.
InputState* g_current = nullptr;
}

// The fallback is built on first use and lives until the program exits. Events queued in it stay
// there when another state becomes current; SetState moves nothing across.
InputState& Input::State() {
    static InputState fallback;
    return g_current ? *g_current : fallback;
}

void Input::SetState(InputState* state) {
    g_current = state;
}

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached only by a value outside the listed phases, such as one cast from an integer.
    return "?";
}

std::string_view ToString(KeyCode key) {
    switch (key) {
        case KeyCode::None:
            return "None";
        case KeyCode::Backspace:
            return "Backspace";
        case KeyCode::Tab:
            return "Tab";
        case KeyCode::Return:
            return "Return";
        case KeyCode::Escape:
            return "Escape";
        case KeyCode::Space:
            return "Space";
        case KeyCode::Delete:
            return "Delete";
        case KeyCode::UpArrow:
            return "UpArrow";
        case KeyCode::DownArrow:
            return "DownArrow";
        case KeyCode::RightArrow:
            return "RightArrow";
        case KeyCode::LeftArrow:
            return "LeftArrow";
        case KeyCode::Insert:
            return "Insert";
        case KeyCode::Home:
            return "Home";
        case KeyCode::End:
            return "End";
        case KeyCode::PageUp:
            return "PageUp";
        case KeyCode::PageDown:
            return "PageDown";
        case KeyCode::RightShift:
            return "RightShift";
        case KeyCode::LeftShift:
            return "LeftShift";
        case KeyCode::RightControl:
            return "RightControl";
        case KeyCode::LeftControl:
            return "LeftControl";
        case KeyCode::RightAlt:
            return "RightAlt";
        case KeyCode::LeftAlt:
            return "LeftAlt";
        case KeyCode::Mouse0:
            return "Mouse0";
        case KeyCode::Mouse1:
            return "Mouse1";
        case KeyCode::Mouse2:
            return "Mouse2";
        default:
            break;
    }
    // The three tables are indexed by distance from the first key of their range, so their order
    // must match the enum's.
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const digits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                         "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
    static const char* const fkeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                        "F7", "F8", "F9", "F10", "F11", "F12"};
    const int k = static_cast<int>(key);
    // The range test guards the index, and the offset holds only while KeyCode::A is 97 and the
    // letters follow without gaps: 99 gives letters[2], "C". The same goes for 48 with the digits
    // and 282 with the function keys, where 284 gives "F3".
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) return letters[k - 97];
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
        return digits[k - 48];
    if (k >= static_cast<int>(KeyCode::F1) && k <= static_cast<int>(KeyCode::F12)) return fkeys[k - 282];
    return "Unknown";
}

}  // namespace engine

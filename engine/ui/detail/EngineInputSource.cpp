/*
 * Copies one frame of engine::Input into a UIInputFrame, translating touch phases and keys to the
 * UI's own types. ReadFrame appends to the pointer, key and text lists without clearing them, so
 * the frame should arrive empty.
 */
#include "engine/ui/detail/EngineInputSource.h"

#include "engine/input/Input.h"

namespace engine::ui::detail {
namespace {
PointerPhase ToPhase(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return PointerPhase::Began;
        case TouchPhase::Moved:
            return PointerPhase::Moved;
        case TouchPhase::Stationary:
            return PointerPhase::Stationary;
        case TouchPhase::Ended:
            return PointerPhase::Ended;
        case TouchPhase::Canceled:
            return PointerPhase::Canceled;
    }
    // A value outside the enum ends the pointer without a click.
    return PointerPhase::Canceled;
}
}  // namespace

void EngineInputSource::ReadFrame(UIInputFrame& frame) {
    for (const Touch& t : Input::Touches())
        frame.pointers.push_back(PointerSample{t.fingerId, ToPhase(t.phase), t.position, InputButton::Left});
    frame.scrollPosition = Vector2(Input::MousePosition());
    frame.scrollDelta = Input::MouseScrollDelta();
    // Typed text carries backspace and return as characters; they become editing keys.
    for (char c : Input::InputString()) {
        // Typing "ab" and then backspace gives the text "ab" and one Backspace key.
        if (c == '\b')
            frame.keys.push_back(UIKey::Backspace);
        else if (c == '\n' || c == '\r')
            frame.keys.push_back(UIKey::Return);
        else
            frame.text.push_back(c);
    }
    // Backspace and Return are not in this table because they already arrive through the typed
    // text and would be reported twice.
    static const std::pair<KeyCode, UIKey> kKeys[] = {
        {KeyCode::Delete, UIKey::Delete},  {KeyCode::Escape, UIKey::Escape},    {KeyCode::Tab, UIKey::Tab},
        {KeyCode::LeftArrow, UIKey::Left}, {KeyCode::RightArrow, UIKey::Right}, {KeyCode::Home, UIKey::Home},
        {KeyCode::End, UIKey::End},
    };
    for (const auto& [code, key] : kKeys)
        if (Input::GetKeyDown(code)) frame.keys.push_back(key);
}

}  // namespace engine::ui::detail

#pragma once
// The UI's view of input: pointers (touches; the mouse is pointer 0) with phases, the scroll
// wheel, typed text and a few editing keys. The input module fills a UIInputFrame once a frame
// through IUIInputSource; tests call the EventSystem's Process* functions directly.
#include <string>
#include <vector>

#include "engine/ui/UITypes.h"

namespace engine::ui {

enum class PointerPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

enum class UIKey { Backspace, Delete, Return, KeypadEnter, Escape, Tab, Left, Right, Home, End };

struct PointerSample {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Began;
    Vector2 position{0.0f};  // screen pixels, origin bottom-left
    InputButton button = InputButton::Left;
};

struct UIInputFrame {
    std::vector<PointerSample> pointers;
    Vector2 scrollPosition{0.0f};
    Vector2 scrollDelta{0.0f};  // wheel notches; y positive = away from the user
    std::string text;           // UTF-8 typed this frame
    std::vector<UIKey> keys;    // editing keys pressed this frame
    void Clear() {
        pointers.clear();
        scrollDelta = Vector2(0.0f);
        text.clear();
        keys.clear();
    }
};

class IUIInputSource {
public:
    virtual ~IUIInputSource() = default;
    virtual void ReadFrame(UIInputFrame& frame) = 0;
};

}  // namespace engine::ui

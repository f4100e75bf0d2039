#pragma once
// One finger on the screen as the frame's touch list reports it. Positions are pixels from the
// bottom-left of the screen.
#include "engine/base/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class TouchType { Direct, Mouse };  // Mouse: the mouse's left button standing in for a finger

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 rawPosition{0.0f};    // where the finger went down
    Vector2 deltaPosition{0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
    TouchType type = TouchType::Direct;
};

const char* ToString(TouchPhase phase);

}  // namespace engine

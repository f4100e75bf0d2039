#pragma once
// Insets of the screen that UI should keep clear of (notches, rounded corners, home bars). A
// desktop window has none unless set, so layouts can be checked against a phone's
// (`--safe-area L,T,R,B` in pixels, or SetInsets in tests).
#include <optional>
#include <string_view>

namespace engine {

struct SafeAreaInsets {
    float left = 0.0f;  // pixels
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// The usable part of the screen, origin at the bottom-left corner, in pixels.
struct SafeAreaRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class SafeArea {
public:
    static SafeAreaInsets Insets();
    static void SetInsets(SafeAreaInsets insets);
    // The safe rectangle of a screen of this size (never negative).
    static SafeAreaRect Compute(float screenWidth, float screenHeight);
    // "L,T,R,B"; nothing when it is not four non-negative numbers.
    static std::optional<SafeAreaInsets> Parse(std::string_view text);
};

}  // namespace engine

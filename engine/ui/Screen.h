#pragma once
// The screen the UI lays itself out on: size in pixels, safe area and dots per inch. The window
// (or a test) sets them; canvases follow at the next UI update. The default is a portrait phone
// screen of 1080 x 1920 with a full safe area.
#include <cstdint>

#include "engine/ui/UITypes.h"

namespace engine::ui {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // The part of the screen not covered by notches or rounded corners, in pixels (y up).
    static Rect SafeArea();

    // Sets the size; the safe area becomes the whole screen unless set afterwards.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);
    // Back to 1080 x 1920, full safe area, 160 dpi.
    static void Reset();

    // Changes whenever size or safe area change, so layout can notice cheaply.
    static std::uint64_t Version();
};

}  // namespace engine::ui

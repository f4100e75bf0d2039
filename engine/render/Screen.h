#pragma once
// The screen the game draws to: size in pixels, safe area and dots per inch. The render system
// keeps the size in step with the window or offscreen target; tests may set size, safe area
// and dpi directly.
#include "engine/base/MathTypes.h"
#include "engine/base/Rect.h"

#include <functional>

namespace engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    static void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : 96.0f; }

    // The part of the screen free of notches and rounded corners: the whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea() { hasSafeArea_ = false; }

    // Asks for a new size: resizes the window or offscreen target when a render system runs.
    static void SetResolution(int width, int height);

    // ---- used by the render system ----
    // The target's actual size (after a window resize); does not call the resize hook.
    static void UpdateSize(int width, int height);
    static void SetResizeHook(std::function<void(int, int)> hook) { resizeHook_ = std::move(hook); }
    // Defaults: 540 x 960, 96 dpi, no safe area, no hook.
    static void Reset();

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 96.0f;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_{};
    static inline std::function<void(int, int)> resizeHook_;
};

}  // namespace engine

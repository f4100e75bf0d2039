/*
 * Keeps the one screen state of the process in static members and filters what may be written to
 * it. A wanted size enters through SetResolution, which passes it on to the hook; a size that has
 * already taken effect enters through UpdateSize, which calls nothing back.
 */
#include "engine/render/Screen.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Rect Screen::SafeArea() {
    if (!hasSafeArea_) return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    return safeArea_;
}

void Screen::SetSafeArea(const Rect& area) {
    if (area.width < 0.0f || area.height < 0.0f) {
        Log::Warningf("Screen: safe area {}x{} has a negative size; ignored", area.width, area.height);
        return;
    }
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warningf("Screen: resolution {}x{} is not usable; ignored", width, height);
        return;
    }
    width_ = width;
    height_ = height;
    // Runs after the new size is stored, so a hook that reads Width() or Height() sees it.
    if (resizeHook_) resizeHook_(width, height);
}

void Screen::UpdateSize(int width, int height) {
    // A 0 x 0 target is stored as 1 x 1, so neither side drops below one pixel.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Screen::Reset() {
    width_ = 540;
    height_ = 960;
    dpi_ = 96.0f;
    hasSafeArea_ = false;
    safeArea_ = {};
    resizeHook_ = nullptr;
}

}  // namespace engine

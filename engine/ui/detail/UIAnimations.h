#pragma once
// Short UI animations (colour fades, press scales) stepped by the UI system once a frame.
// Each belongs to an owner and a channel; starting another on the same channel replaces it, and
// one whose owner died is dropped. A step returns false when finished.
#include <functional>

#include "engine/base/Lifetime.h"

namespace engine::ui::detail {

class UIAnimations {
public:
    // step(scaledDt, unscaledDt) -> keep running?
    using Step = std::function<bool(float, float)>;
    static void Start(const Trackable* owner, const void* channel, Step step);
    static void Stop(const Trackable* owner, const void* channel);
    static bool IsRunning(const Trackable* owner, const void* channel);
    static void Tick(float scaledDt, float unscaledDt);
    static int Count();
};

}  // namespace engine::ui::detail

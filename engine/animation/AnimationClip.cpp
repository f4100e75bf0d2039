#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const auto& c : curves)
        if (c.curve.length() > 0) end = std::max(end, c.curve[c.curve.length() - 1].time);
    for (const auto& e : events)
        end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetCurve(const std::string& path, const std::string& type, const std::string& property,
                             AnimationCurve curve) {
    for (auto& c : curves) {
        if (c.path == path && c.type == type && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    curves.push_back({path, type, property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

}  // namespace engine

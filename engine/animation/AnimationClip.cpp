/*
 * Edits, measures and serialises animation clips. A curve is identified by its path, type and
 * property together, and events are kept in time order both when added one by one and after
 * reading.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/data/Archive.h"

namespace engine {

// A positive explicit length wins even if keys lie beyond it. Otherwise the latest end counts: a
// last key at 1.5 s and an event at 2 s give 2, and an empty clip gives 0.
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
    // upper_bound needs the list to be sorted already, and places the new event after those of
    // equal time, so simultaneous events stay in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

void AnimationEvent::Serialize(Archive& ar) {
    ar.Field("_time", time, 0.0f);
    ar.Field("_functionName", functionName, std::string());
    ar.Field("_stringParameter", stringParameter, std::string());
    ar.Field("_intParameter", intParameter, 0);
    ar.Field("_floatParameter", floatParameter, 0.0f);
}

void AnimationCurveBinding::Serialize(Archive& ar) {
    ar.Field("_path", path, std::string());
    ar.Field("_type", type);
    ar.Field("_property", property);
    ar.Field("_curve", curve);
    // Only warns; the incomplete binding stays in the clip.
    if (ar.IsReading() && (type.empty() || property.empty()))
        ar.Reader()->Warn("a curve needs \"_type\" and \"_property\"; it will animate nothing");
}

void AnimationClip::Serialize(Archive& ar) {
    ar.Field("_length", length, 0.0f);
    ar.Field("_loop", loop, false);
    ar.Field("_curves", curves);
    ar.Field("_events", events);
    if (ar.IsReading())
        std::stable_sort(events.begin(), events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace engine

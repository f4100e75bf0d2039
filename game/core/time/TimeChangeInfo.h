#pragma once
// A time-scale change: the scale to reach and how long the switch takes (real seconds; 0 = at once
// through the tween path).
#include "engine/data/Archive.h"

namespace Quorvin {

struct TimeChangeInfo {
    float TimeScale = 1.0f;
    float SwitchDuration = 0.0f;

    static TimeChangeInfo DefaultForce() { return {1.0f, 0.0f}; }
    static TimeChangeInfo Default() { return {1.0f, 0.5f}; }
    static TimeChangeInfo DefaultSlowMo() { return {0.05f, 0.5f}; }
    static TimeChangeInfo DefaultSlowMoForce() { return {0.05f, 0.0f}; }

    bool operator==(const TimeChangeInfo&) const = default;
    void Serialize(engine::Archive& ar) {
        ar.Field("TimeScale", TimeScale, 1.0f);
        ar.Field("SwitchDuration", SwitchDuration, 0.0f);
    }
};

}  // namespace Quorvin

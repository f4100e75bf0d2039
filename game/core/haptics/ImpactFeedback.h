#pragma once
// Kinds of haptic impact, and a repeating impact: its kind and the game seconds between impacts.
#include <span>

#include "engine/data/Archive.h"
#include "engine/data/EnumNames.h"

namespace TapticPlugin {

enum class ImpactFeedback {
    Light = 0,
    Medium = 1,
    Heavy = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7
};

inline std::span<const engine::EnumName<ImpactFeedback>> EnumNames(ImpactFeedback) {
    static constexpr engine::EnumName<ImpactFeedback> names[] = {
        {ImpactFeedback::Light, "Light"},     {ImpactFeedback::Medium, "Medium"},
        {ImpactFeedback::Heavy, "Heavy"},     {ImpactFeedback::Selection, "Selection"},
        {ImpactFeedback::Success, "Success"}, {ImpactFeedback::Warning, "Warning"},
        {ImpactFeedback::Failure, "Failure"}, {ImpactFeedback::None, "None"}};
    return names;
}

struct LoopImpactInfo {
    TapticPlugin::ImpactFeedback ImpactFeedback = TapticPlugin::ImpactFeedback::Light;
    float Delay = 0.0f;  // seconds of game time between impacts

    void Serialize(engine::Archive& ar) {
        ar.Field("ImpactFeedback", ImpactFeedback, TapticPlugin::ImpactFeedback::Light);
        ar.Field("Delay", Delay, 0.0f);
    }
};

}  // namespace TapticPlugin

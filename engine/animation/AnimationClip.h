#pragma once
// Animation clips: keyframed curves on properties of the animated object and its children, and
// animation events that call named handlers when playback passes their time. Clips are plain
// data, built in code or loaded from data files; Animators play them through controllers.
//
// A curve is bound by (path, type, property):
//   path      child path from the animator's object ("" = the object itself, "Arm/Hand");
//   type      "Transform", "GameObject", or a component's simple class name ("CanvasGroup");
//   property  Transform: localPosition.x|y|z, localEulerAngles.x|y|z (degrees),
//             localRotation.x|y|z|w, localScale.x|y|z;  GameObject: active (> 0.5 = active);
//             any Behaviour: enabled;  other components: whatever was registered with
//             RegisterAnimatableProperty ("CanvasGroup", "alpha").
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AnimationCurve.h"

namespace engine {

class Archive;
class AnimationClip;
struct AnimatorStateInfo;

struct AnimationEvent {
    float time = 0.0f;         // seconds into the clip
    std::string functionName;  // handler name the event is delivered to
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;

    // Filled in when the event fires.
    const AnimationClip* clip = nullptr;
    const AnimatorStateInfo* stateInfo = nullptr;

    // {"_time", "_functionName", "_stringParameter", "_intParameter", "_floatParameter"}
    void Serialize(Archive& ar);
};

struct AnimationCurveBinding {
    std::string path;
    std::string type;
    std::string property;
    AnimationCurve curve;

    // {"_path": "Panel/Icon", "_type": "Image", "_property": "color.a", "_curve": {"keys": [...]}}
    void Serialize(Archive& ar);
};

class AnimationClip {
public:
    static constexpr std::string_view AssetTypeName = "AnimationClip";

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

    std::string name;
    // Seconds; 0 means "as long as the last key or event".
    float length = 0.0f;
    // Loops when played by a state (otherwise holds its last frame).
    bool loop = false;
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;  // kept sorted by time by AddEvent

    float Length() const;
    // Replaces the curve with the same binding, or adds it.
    void SetCurve(const std::string& path, const std::string& type, const std::string& property,
                  AnimationCurve curve);
    void AddEvent(AnimationEvent event);
    void ClearCurves() { curves.clear(); }
    bool empty() const { return curves.empty() && events.empty(); }

    // Data files ("X.asset.json" with "$type": "AnimationClip"; the clip is named after its file):
    //   {"_length": 0, "_loop": false, "_curves": [binding, ...], "_events": [event, ...]}
    // Events are sorted by time after reading.
    void Serialize(Archive& ar);
};

}  // namespace engine

#pragma once
// Receiving animation events by name. A component that wants the events of the Animator on its
// object mixes this in and registers handlers under the event function names its clips use:
//
//   class AttackRelay : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
//   public:
//       AttackRelay() { AddAnimationEventHandler("FinishAttack", [this](auto&) { Finish(); }); }
//   };
//
// When a clip event fires, the animator hands it to every receiver component on its object
// (enabled or not, in component order); each runs all its handlers with that name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

using AnimationEventHandler = std::function<void(const AnimationEvent&)>;

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    void AddAnimationEventHandler(std::string functionName, AnimationEventHandler handler);
    // Removes every handler registered under the name.
    void RemoveAnimationEventHandlers(std::string_view functionName);
    bool HasAnimationEventHandler(std::string_view functionName) const;

    // Runs the handlers named like the event; false when there is none.
    virtual bool ReceiveAnimationEvent(const AnimationEvent& event);

private:
    std::vector<std::pair<std::string, AnimationEventHandler>> handlers_;
};

}  // namespace engine

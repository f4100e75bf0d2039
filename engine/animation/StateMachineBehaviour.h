#pragma once
// Script hooks on animator states. Each Animator makes its own instances from a state's
// behaviour factories (so two animators sharing a controller never share behaviour state), and
// calls them as its state machine moves:
//   OnStateEnter  when the state starts (at the start of the transition into it),
//   OnStateUpdate every animator update while the state plays (also during transitions),
//   OnStateExit   when the state ends (at the end of the transition out of it).
#include <string_view>

#include "engine/base/Lifetime.h"

namespace engine {

class Animator;

struct AnimatorStateInfo {
    int fullPathHash = 0;   // StringToHash("<layer name>.<state name>")
    int shortNameHash = 0;  // StringToHash("<state name>")
    int tagHash = 0;
    // Time in state lengths: 0.5 = half way through the first play, 2.25 = a quarter into the third loop.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one play at speed 1
    float speed = 1.0f;   // state speed times its speed parameter
    bool loop = false;

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    bool valid() const { return shortNameHash != 0; }
};

class StateMachineBehaviour : public Trackable {
public:
    ~StateMachineBehaviour() override = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {
    }
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
};

}  // namespace engine

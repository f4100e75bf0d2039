/*
 * Stores handlers under event names and runs those that match an incoming event, in the order they
 * were added. Several handlers may share a name.
 */
#include "engine/animation/AnimationEventReceiver.h"

#include <algorithm>

namespace engine {

void AnimationEventReceiver::AddAnimationEventHandler(std::string functionName,
                                                      AnimationEventHandler handler) {
    // An empty function is dropped here, since calling it later would throw
    // std::bad_function_call.
    if (handler) handlers_.emplace_back(std::move(functionName), std::move(handler));
}

void AnimationEventReceiver::RemoveAnimationEventHandlers(std::string_view functionName) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const auto& h) { return h.first == functionName; }),
                    handlers_.end());
}

bool AnimationEventReceiver::HasAnimationEventHandler(std::string_view functionName) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return h.first == functionName; });
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    // Copied first: a handler may add or remove handlers.
    std::vector<AnimationEventHandler> matching;
    for (const auto& h : handlers_)
        if (h.first == event.functionName) matching.push_back(h.second);
    // Works on the copies: a handler removed by an earlier one still runs for this event, and one
    // added now first runs at the next event.
    for (auto& fn : matching)
        fn(event);
    return !matching.empty();
}

}  // namespace engine

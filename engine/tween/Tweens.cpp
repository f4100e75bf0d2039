/*
 * Creates tween nodes, hands their ownership to the current application's manager and returns weak
 * handles to them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {

Tween Tweens::Register(std::shared_ptr<detail::TweenNode> node, float duration) {
    node->duration = std::max(0.0f, duration);
    // The handle is made first, because the shared pointer is moved away in the next step.
    Tween handle(node);
    Manager().Add(std::move(node));
    return handle;
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return FromTo<float>(
        [fn = std::move(onValue)](const float& v) {
            if (fn) fn(v);
        },
        from, to, duration);
}

Sequence Tweens::CreateSequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    Sequence handle(node);
    Manager().Add(std::move(node));
    return handle;
}

Tween Tweens::DelayedCall(float seconds, TweenCallback fn, bool realtime) {
    Sequence s = CreateSequence();
    // The callback sits at the end of the interval, so it runs as the sequence completes; negative
    // seconds count as 0.
    s.AppendInterval(seconds).AppendCallback(std::move(fn)).SetUpdate(realtime);
    return s;
}

int Tweens::KillAll(bool complete) {
    return Manager().KillAll(complete);
}

int Tweens::ActiveCount() {
    return Manager().ActiveCount();
}

}  // namespace engine

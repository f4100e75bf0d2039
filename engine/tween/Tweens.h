#pragma once
// Tween engine: animates values over time through getter/setter pairs (float, Vector2/3/4 for
// positions and colours, Quaternion), builds sequences of tweens, delayed calls, and finds
// tweens again by their target to kill or complete them.
//
//   Tween t = Tweens::To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.3f)
//                 .SetEase(Ease::OutBack).SetUpdate(true).SetTarget(group);
//   Sequence s = Tweens::CreateSequence();
//   s.Append(a).Join(b).AppendInterval(0.2f).AppendCallback([] { ... });
//
// See Tween.h for timing and lifetime rules, TransformTweens.h for transform shortcuts.
#include <functional>
#include <type_traits>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/ValueTweener.h"

namespace engine {

class Tweens {
public:
    // From the getter's value when the tween starts, to `end`.
    template <typename T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                    float duration) {
        auto node = std::make_shared<detail::ValueTweener<T>>();
        node->getter = std::move(getter);
        node->setter = std::move(setter);
        node->endValue = end;
        return Register(std::move(node), duration);
    }
    // From `from` to `end`, no getter needed.
    template <typename T>
    static Tween FromTo(std::type_identity_t<std::function<void(const T&)>> setter, const T& from,
                        const T& end, float duration) {
        auto node = std::make_shared<detail::ValueTweener<T>>();
        node->setter = std::move(setter);
        node->startValue = from;
        node->fromGiven = true;
        node->endValue = end;
        return Register(std::move(node), duration);
    }
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

    static Sequence CreateSequence();
    // Runs `fn` after `seconds` (real seconds when `realtime`).
    static Tween DelayedCall(float seconds, TweenCallback fn, bool realtime = false);

    // Top-level tweens and sequences whose target is `target` (tweens nested in sequences are
    // reached through their sequence). Return how many were affected.
    template <typename T>
    static int Kill(T* target, bool complete = false) {
        return Manager().Kill(Tween::Key(target), complete);
    }
    template <typename T>
    static int Complete(T* target, bool withCallbacks = true) {
        return Manager().Complete(Tween::Key(target), withCallbacks);
    }
    template <typename T>
    static bool IsTweening(T* target) {
        return Manager().IsTweening(Tween::Key(target));
    }
    static int KillAll(bool complete = false);
    static int ActiveCount();

private:
    static detail::TweenManager& Manager() { return TweenSystem::Current().Manager(); }
    static Tween Register(std::shared_ptr<detail::TweenNode> node, float duration);
};

}  // namespace engine

/*
 * Animates one value by blending between two ends and handing the result to a setter, while
 * TweenNode keeps the time. Startup settles both ends, and ApplyAt then turns a loop position into
 * eased progress and writes the blend.
 */
#pragma once
// A tween of one value through a getter/setter pair.
#include <functional>
#include <type_traits>

#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"
#include "engine/tween/detail/TweenNode.h"

namespace engine::detail {

template <typename T>
constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

// Unclamped interpolation, so back and elastic eases overshoot; `lap` whole changes are added
// for incremental loops.
template <typename T>
T TweenLerp(const T& a, const T& b, float t, int lap) {
    if constexpr (std::is_same_v<T, Quaternion>) {
        (void)lap;
        return glm::normalize(glm::slerp(a, b, t));
    } else {
        // From 2 to 5 at t 0.5 and lap 2 this gives 2 + 3 * 2.5 = 9.5.
        return a + (b - a) * (t + static_cast<float>(lap));
    }
}

template <typename T>
class ValueTweener final : public TweenNode {
    static_assert(kTweenable<T>, "tweens animate float, Vector2/3/4, Color and Quaternion");

public:
    ValueTweener() : TweenNode(Kind::Tweener) {}

    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{};
    T endValue{};
    bool fromGiven = false;

protected:
    void Startup() override {
        if (!fromGiven && getter) startValue = getter();
        // Until here endValue holds an offset; it is overwritten with the absolute end, so running
        // this twice would add the start again.
        if (relative) {
            if constexpr (std::is_same_v<T, Quaternion>)
                endValue = startValue * endValue;
            else
                endValue = startValue + endValue;
        }
    }
    void ApplyAt(double loopPos, int loopIndex, bool) override {
        // The setter may write into the linked object, so nothing is applied once that has died.
        if (!setter || Dead()) return;
        const int lap = loopType == LoopType::Incremental ? loopIndex : 0;
        setter(TweenLerp(startValue, endValue, Progress(loopPos, loopIndex), lap));
    }
    void Release() override {
        // Dropping the closures also frees whatever they captured.
        getter = nullptr;
        setter = nullptr;
        TweenNode::Release();
    }
};

}  // namespace engine::detail

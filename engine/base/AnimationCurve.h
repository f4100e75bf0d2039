#pragma once
// A float curve over time made of keyframes with tangents, for tuning values designers edit
// (easing, falloff, speed over time). Between keys it is a cubic Hermite spline; before the first
// key and after the last it holds their values.
#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key (value per unit of time)
    float outTangent = 0.0f;  // slope leaving the key; an infinite tangent makes a step

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // S-shaped ease from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat curve at `value` between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts a key keeping the keys sorted. Returns its index, or -1 when a key already sits at
    // that time. The two-number form gives the key tangents that follow its neighbours.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    // Replaces key `index` (the curve stays sorted); returns the key's new index or -1.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Replaces all keys; they are sorted by time (stable for equal times).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

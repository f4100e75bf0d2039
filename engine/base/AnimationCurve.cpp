/*
 * Stores keys sorted by time and evaluates the cubic Hermite segment around a given time. Every
 * way of adding keys keeps that order, which the binary searches in Evaluate and AddKey rely on.
 * Keys with a NaN time are kept out, since they would break the ordering. The factories build one
 * or two keys and pass them through SetKeys.
 */
#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

namespace {
bool TimeLess(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so they give a single key.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // From (0, 1) to (2, 5) the slope is 4 / 2 = 2; using it at both inner ends makes the cubic a
    // straight line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The two-number keys have zero tangents, which gives the flat ends.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN would fail both range tests below and reach the search, so it reads as the first key's
    // time.
    if (std::isnan(time)) time = keys_.front().time;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the segment starts just before it. Its span is > 0.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), TimeLess);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // An infinite tangent on either side holds the left value until the next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    const float span = k1.time - k0.time;
    // Position in the segment from 0 to 1; tangents are scaled by the span to match. Between flat
    // keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;
    // Finds the first key not earlier than the new one, the only place where an equal time can
    // show up.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, TimeLess);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    Keyframe key(time, value);
    const int index = AddKey(key);
    if (index < 0) return index;
    // Tangent along the line through the neighbours (or towards the only neighbour).
    const Keyframe* prev = index > 0 ? &keys_[static_cast<size_t>(index - 1)] : nullptr;
    const Keyframe* next = index + 1 < length() ? &keys_[static_cast<size_t>(index + 1)] : nullptr;
    float slope = 0.0f;
    if (prev && next) {
        // Between (0, 0) and (4, 8) the slope is 2, whatever value the new key has. The neighbours
        // keep their own tangents.
        slope = (next->value - prev->value) / (next->time - prev->time);
    } else if (prev) {
        slope = (value - prev->value) / (time - prev->time);
    } else if (next) {
        slope = (next->value - value) / (next->time - time);
    }
    keys_[static_cast<size_t>(index)].inTangent = slope;
    keys_[static_cast<size_t>(index)].outTangent = slope;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve::MoveKey index");
    // A copy, because the erase below would invalidate a reference.
    const Keyframe old = keys_[static_cast<size_t>(index)];
    // Removed before adding, so a key that keeps its time does not clash with itself.
    keys_.erase(keys_.begin() + index);
    const int moved = AddKey(key);
    if (moved < 0) {
        // Another key holds that time: put the old key back and report it.
        keys_.insert(keys_.begin() + index, old);
    }
    return moved;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve::RemoveKey index");
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // A key without a real time cannot be ordered; data with one is reported and the key dropped.
    const auto bad =
        std::remove_if(keys.begin(), keys.end(), [](const Keyframe& k) { return std::isnan(k.time); });
    if (bad != keys.end()) {
        Log::Warningf("AnimationCurve: dropped {} key(s) whose time is NaN", keys.end() - bad);
        keys.erase(bad, keys.end());
    }
    keys_ = std::move(keys);
    // Equal times are allowed here, unlike in AddKey. With keys at 0, 1, 1 and 2, time 1 reads the
    // later of the pair, as Evaluate searches past both.
    std::stable_sort(keys_.begin(), keys_.end(), TimeLess);
}

}  // namespace engine

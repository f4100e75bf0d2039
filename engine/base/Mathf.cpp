/*
 * Rounds floats to whole numbers and eases values towards a target with a damped spring. The
 * integer conversions round in floating point first, then share one saturating cast. The spring
 * keeps no state of its own: the caller holds the velocity and passes it back on the next call.
 */
#include "engine/base/Mathf.h"

#include <algorithm>

namespace engine::Mathf {

float Round(float f) {
    // Work in double so the comparison with one half is exact for every float.
    const double v = f;
    const double lower = std::floor(v);
    const double diff = v - lower;
    double result = lower;
    if (diff > 0.5) {
        result = lower + 1.0;
    } else if (diff == 0.5) {
        // fmod keeps the sign, so odd negatives give -1, not 0: -2.5 has lower -3 and goes up to
        // -2.
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return static_cast<float>(result);
}

namespace {
int ToIntSaturated(double v) {
    // Casting NaN or an out-of-range double to int is undefined, so these cases are settled before
    // the cast.
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}
}  // namespace

int RoundToInt(float f) {
    return ToIntSaturated(Round(f));
}
int FloorToInt(float f) {
    return ToIntSaturated(std::floor(static_cast<double>(f)));
}
int CeilToInt(float f) {
    return ToIntSaturated(std::ceil(static_cast<double>(f)));
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // The negated test also catches a NaN deltaTime.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap, accurate approximation of exp(-x) for the spring's decay.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Moves the working target so that a capped distance remains; the real one stays in
    // originalTarget.
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Both directions land here: rising past the target gives true == true, falling to or
        // below it false == false.
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // From 350 to 10 the delta is 20, so the spring aims at 370 and the result may leave 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine::Mathf

/*
 * Turns the min/max settings of a particle value into one number or colour, and stores them. The
 * constructor chooses the mode, and Evaluate reads just the fields of that mode. The random factor
 * comes from the caller, so the same factor repeats the same pick.
 */
#include "engine/particles/MinMaxCurve.h"

#include "engine/data/Archive.h"

#include <algorithm>

namespace engine {

// Fills both ends, so a later switch to TwoConstants still gives this value.
MinMaxCurve::MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}

MinMaxCurve::MinMaxCurve(float min, float max)
    : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve curve)
    : mode(ParticleSystemCurveMode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
    : mode(ParticleSystemCurveMode::TwoCurves),
      curveMin(std::move(min)),
      curveMax(std::move(max)),
      curveMultiplier(multiplier) {}

float MinMaxCurve::Evaluate(float time, float lerpFactor) const {
    // Clamped so that a factor outside 0..1 cannot go beyond min or max.
    const float k = std::clamp(lerpFactor, 0.0f, 1.0f);
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constantMax;
        case ParticleSystemCurveMode::TwoConstants:
            // Min 2, max 6 and a factor of 0.25 give 3. The multiplier applies to curves only.
            return constantMin + (constantMax - constantMin) * k;
        case ParticleSystemCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves: {
            const float a = curveMin.Evaluate(time);
            const float b = curveMax.Evaluate(time);
            // Curve values 1 and 3 with factor 0.5 and multiplier 2 give 4.
            return (a + (b - a) * k) * curveMultiplier;
        }
    }
    // Reached only when mode holds a number that is no enumerator.
    return constantMax;
}

Color MinMaxGradient::Evaluate(float lerpFactor) const {
    if (mode == ParticleSystemGradientMode::Color) return colorMax;
    return Color::Lerp(colorMin, colorMax, lerpFactor);
}

}  // namespace engine

namespace engine {

// The modules start their curves and gradients at values of their own (a start lifetime of 5),
// so the fields have no common default and are always written (the curves only when used).
void MinMaxCurve::Serialize(Archive& ar) {
    ar.Field("_mode", mode);
    ar.Field("_constantMin", constantMin);
    ar.Field("_constantMax", constantMax);
    ar.Field("_curveMin", curveMin, AnimationCurve());
    ar.Field("_curveMax", curveMax, AnimationCurve());
    ar.Field("_curveMultiplier", curveMultiplier);
}

void MinMaxGradient::Serialize(Archive& ar) {
    ar.Field("_mode", mode);
    ar.Field("_colorMin", colorMin);
    ar.Field("_colorMax", colorMax);
}

}  // namespace engine

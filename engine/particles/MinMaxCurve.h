#pragma once
// Particle values that are a constant, a random pick between two constants, a curve over the
// system's duration, or a random pick between two curves; and colours that are one colour or a
// random pick between two.
#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/data/EnumNames.h"

namespace engine {
class Archive;
}

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
inline std::span<const engine::EnumName<ParticleSystemCurveMode>> EnumNames(ParticleSystemCurveMode) {
    static constexpr engine::EnumName<ParticleSystemCurveMode> names[] = {
        {ParticleSystemCurveMode::Constant, "Constant"},
        {ParticleSystemCurveMode::Curve, "Curve"},
        {ParticleSystemCurveMode::TwoCurves, "TwoCurves"},
        {ParticleSystemCurveMode::TwoConstants, "TwoConstants"}};
    return names;
}

struct MinMaxCurve {
    void Serialize(engine::Archive& ar);
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;  // the value in Constant mode
    AnimationCurve curveMin;
    AnimationCurve curveMax;  // the curve in Curve mode
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant);  // NOLINT: a plain number is the common case
    MinMaxCurve(float min, float max);
    MinMaxCurve(float multiplier, AnimationCurve curve);
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max);

    float constant() const { return constantMax; }
    void SetConstant(float v) {
        mode = ParticleSystemCurveMode::Constant;
        constantMax = v;
    }
    // `time` 0..1 along the curve; `lerpFactor` 0..1 picks between min and max.
    float Evaluate(float time, float lerpFactor = 0.5f) const;
};

enum class ParticleSystemGradientMode { Color = 0, TwoColors = 1 };
inline std::span<const engine::EnumName<ParticleSystemGradientMode>> EnumNames(ParticleSystemGradientMode) {
    static constexpr engine::EnumName<ParticleSystemGradientMode> names[] = {
        {ParticleSystemGradientMode::Color, "Color"}, {ParticleSystemGradientMode::TwoColors, "TwoColors"}};
    return names;
}

struct MinMaxGradient {
    void Serialize(engine::Archive& ar);
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white;
    Color colorMax = Color::white;  // the colour in Color mode

    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMax(c) {}  // NOLINT
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    const Color& color() const { return colorMax; }
    Color Evaluate(float lerpFactor) const;
};

}  // namespace engine

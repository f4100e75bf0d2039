#pragma once
// Ease curves of the tween engine. The numbering is the one settings and templates store:
// 0 unset, 1 linear, 2..31 the in / out / in-out forms of sine, quad, cubic, quart, quint, expo,
// circ, elastic, back and bounce, 32..35 the flash forms, 36 zero, 37 custom (a curve given with
// the tween).
#include <functional>

namespace engine {

enum class Ease : int {
    Unset = 0,  // resolves to kDefaultEase
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    // The value strokes back and forth between start and end; the stroke count is the
    // overshoot parameter (default 3: end, back to start, end again). An even count ends at the
    // start. Each stroke is linear (Flash), accelerating (InFlash), decelerating (OutFlash) or
    // both (InOutFlash).
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    // Always the end value: the tween jumps to its end at its first update.
    INTERNAL_Zero = 36,
    // The tween's custom curve (SetEase with a function); linear when none was given.
    INTERNAL_Custom = 37,
};

// What Ease::Unset (0) means.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Normalised time 0..1 in, eased progress out (may leave 0..1 for elastic and back).
using EaseFunction = std::function<float(float)>;

// Parameters left at their default (negative) take each family's usual value: back overshoot
// 1.70158 (in-out: times 1.525), elastic amplitude 1 and period 0.3 (in-out: 0.45), 3 flashes.
struct EaseParams {
    float overshootOrAmplitude = -1.0f;
    float period = -1.0f;
};

// Eased progress at normalised time t (clamped to 0..1). INTERNAL_Custom without a function is
// linear here; the tween passes its own curve.
float EaseValue(Ease ease, float t, EaseParams params = {});

// An ease number read from data: out of range logs a warning and gives the default.
Ease EaseFromNumber(int number);
const char* EaseName(Ease ease);

}  // namespace engine

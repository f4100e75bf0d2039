/*
 * Turns normalised time into eased progress for each curve. EaseValue clamps the time, fills in
 * default parameters and picks a formula; the helpers above it hold the shapes shared by several
 * curves. Out forms are mostly the In form mirrored, 1 - f(1 - t), and in-out forms join two
 * half-size curves at 0.5. EaseFromNumber and EaseName rely on the enum's contiguous numbering.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at 1. With n = d * d, the first reaches 1 at t = 1/d; each later one is
// centred on its lowest point, e.g. 0.75 at t = 1.5/d, and at 0.5/d from there adds 0.25 to touch
// 1 again. Changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Elastic around the end value; `a` amplitude (>= 1 keeps the curve through 0 and 1), `p` period.
float InElastic(float t, float a, float p) {
    // The formula only comes near 0 at the start, as 2^-10 is not zero, so both ends are returned
    // exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s;
    // An amplitude below 1 is raised to 1, since asin(1 / a) has no real value there; p / 4 is the
    // phase shift for exactly 1.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // This shift makes the curve arrive at 1: at the end the sine term is 1 / a, which the
        // amplitude a multiplies back to 1.
        s = p / kTwoPi * std::asin(1.0f / a);
    }
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}
float OutElastic(float t, float a, float p) {
    return 1.0f - InElastic(1.0f - t, a, p);
}

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}
float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
float InOutPow(float t, int n) {
    // The second half mirrors the first: for n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? Pow(2.0f * t, n) * 0.5f : 1.0f - Pow(2.0f - 2.0f * t, n) * 0.5f;
}

// Strokes between 0 and 1: stroke k goes up when k is even, down when odd; `shape` eases one
// stroke (0 linear, 1 in, 2 out, 3 in-out).
float FlashValue(float t, float strokes, int shape) {
    // Rounded to a whole number of strokes, at least one: 2.5 becomes 3 and 0 becomes 1.
    const int n = std::max(1, static_cast<int>(std::lround(strokes)));
    if (t >= 1.0f) return (n % 2 == 1) ? 1.0f : 0.0f;
    const float scaled = t * static_cast<float>(n);
    // With 3 strokes, t = 0.4 scales to 1.2: stroke 1, 0.2 of the way along, going down, so a
    // linear shape gives 0.8. The min keeps k on the last stroke if the product rounds up to n.
    const int k = std::min(n - 1, static_cast<int>(scaled));
    float local = scaled - static_cast<float>(k);
    switch (shape) {
        case 1:
            local = local * local;
            break;
        case 2:
            local = 1.0f - (1.0f - local) * (1.0f - local);
            break;
        case 3:
            local = InOutPow(local, 2);
            break;
        default:
            break;
    }
    return (k % 2 == 0) ? local : 1.0f - local;
}
}  // namespace

float EaseValue(Ease ease, float t, EaseParams params) {
    // The circular curves need this range: beyond it their square roots would take negative
    // numbers.
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Unset) ease = kDefaultEase;
    const float over = params.overshootOrAmplitude;
    // One parameter serves three families, and only a negative value means default. An explicit 0
    // is kept here, which turns InBack into a plain cubic.
    const float back = over >= 0.0f ? over : kBackOvershoot;
    const float amplitude = over >= 0.0f ? over : 1.0f;
    const float strokes = over >= 0.0f ? over : 3.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // At t = 0 the power is still about 0.001, so the start is forced to 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 0.5f * (2.0f - std::pow(2.0f, -20.0f * t + 10.0f));
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) * 0.5f;
        case Ease::InElastic:
            return InElastic(t, amplitude, params.period > 0.0f ? params.period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, amplitude, params.period > 0.0f ? params.period : 0.3f);
        case Ease::InOutElastic: {
            const float p = params.period > 0.0f ? params.period : 0.45f;
            return t < 0.5f ? 0.5f * InElastic(2.0f * t, amplitude, p)
                            : 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, amplitude, p);
        }
        case Ease::InBack:
            // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
            return t * t * ((back + 1.0f) * t - back);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((back + 1.0f) * u + back) + 1.0f;
        }
        case Ease::InOutBack: {
            // The same widened overshoot must be used in both halves; each gives 0.5 at the
            // midpoint.
            const float s = back * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(2.0f * t) * 0.5f : OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
        case Ease::Flash:
            return FlashValue(t, strokes, 0);
        case Ease::InFlash:
            return FlashValue(t, strokes, 1);
        case Ease::OutFlash:
            return FlashValue(t, strokes, 2);
        case Ease::InOutFlash:
            return FlashValue(t, strokes, 3);
        case Ease::INTERNAL_Zero:
            // Holds even at t = 0, so the end value applies straight away.
            return 1.0f;
        case Ease::INTERNAL_Custom:
            return t;
        case Ease::Unset:
            break;
    }
    return t;
}

Ease EaseFromNumber(int number) {
    // INTERNAL_Custom must stay the last enumerator, as it is the upper bound here and in
    // EaseName. Number 0 passes through as Unset and is resolved later by EaseValue.
    if (number < 0 || number > static_cast<int>(Ease::INTERNAL_Custom)) {
        Log::Warningf("Ease number {} is unknown; using the default ease {}", number, EaseName(kDefaultEase));
        return kDefaultEase;
    }
    return static_cast<Ease>(number);
}

const char* EaseName(Ease ease) {
    // Indexed by the enum value, so the order must match the enum exactly.
    static const char* const kNames[] = {
        "Unset",         "Linear",         "InSine",  "OutSine",  "InOutSine",  "InQuad",
        "OutQuad",       "InOutQuad",      "InCubic", "OutCubic", "InOutCubic", "InQuart",
        "OutQuart",      "InOutQuart",     "InQuint", "OutQuint", "InOutQuint", "InExpo",
        "OutExpo",       "InOutExpo",      "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
        "OutElastic",    "InOutElastic",   "InBack",  "OutBack",  "InOutBack",  "InBounce",
        "OutBounce",     "InOutBounce",    "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
        "INTERNAL_Zero", "INTERNAL_Custom"};
    const int i = static_cast<int>(ease);
    return (i >= 0 && i <= static_cast<int>(Ease::INTERNAL_Custom)) ? kNames[i] : "?";
}

}  // namespace engine

/*
 * Computes fog on the CPU from its arguments alone: the mode picks a curve over distance, and the
 * result is clamped to 0..1.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FogFactor(const FogParams& fog, float distance) {
    if (!fog.enabled) return 1.0f;
    const float d = std::max(distance, 0.0f);
    float f = 1.0f;
    switch (fog.mode) {
        case FogMode::Linear: {
            const float span = fog.endDistance - fog.startDistance;
            // A zero or negative span is a hard edge at the end distance.
            f = std::abs(span) > 1e-6f ? (fog.endDistance - d) / span : (d < fog.endDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            f = std::exp(-fog.density * d);
            break;
        case FogMode::ExponentialSquared: {
            // With density 0.01, d = 100 gives x = 1 and f of about 0.37; d = 200 gives about
            // 0.02.
            const float x = fog.density * d;
            f = std::exp(-x * x);
            break;
        }
    }
    return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace engine

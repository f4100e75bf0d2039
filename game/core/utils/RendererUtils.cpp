/*
 * Reads the engine's fog into a record and writes records back, at once or through a tween. A
 * blend takes one snapshot of the present fog, then sends an interpolated record through the
 * immediate ApplyFog at each tween step.
 */
#include "game/core/utils/RendererUtils.h"

#include "engine/base/Mathf.h"
#include "engine/tween/Tweens.h"

namespace Quorvin {

FogConfiguration RendererUtils::CurrentFogConfiguration() {
    FogConfiguration c;
    c.IsFog = engine::RenderSettings::Fog();
    c.Color = engine::RenderSettings::FogColor();
    c.Mode = engine::RenderSettings::FogMode();
    c.Density = engine::RenderSettings::FogDensity();
    c.Start = engine::RenderSettings::FogStartDistance();
    c.End = engine::RenderSettings::FogEndDistance();
    return c;
}

void RendererUtils::ApplyFog(const FogConfiguration& configuration) {
    engine::RenderSettings::SetFog(configuration.IsFog);
    // With fog off, the engine keeps its earlier colour, mode and distances.
    if (!configuration.IsFog) return;
    engine::RenderSettings::SetFogColor(configuration.Color);
    engine::RenderSettings::SetFogMode(configuration.Mode);
    engine::RenderSettings::SetFogDensity(configuration.Density);
    engine::RenderSettings::SetFogStartDistance(configuration.Start);
    engine::RenderSettings::SetFogEndDistance(configuration.End);
}

void RendererUtils::Apply(const FogConfiguration& configuration, float time) {
    // The negated test also sends a time that is not a number down the immediate path. A change of
    // the on/off state has no in-between value to blend.
    if (!(time > 0.0f) || engine::RenderSettings::Fog() != configuration.IsFog) {
        ApplyFog(configuration);
        return;
    }
    const FogConfiguration from = CurrentFogConfiguration();
    // The tween outlives this call, so both records are captured by value.
    engine::Tweens::Float(0.0f, 1.0f, time, [from, configuration](float t) {
        // Starting from the target means Mode, which cannot be blended, switches at the first
        // step. Density going from 0.01 to 0.03 is 0.02 at t = 0.5.
        FogConfiguration step = configuration;
        step.Color = engine::Color::LerpUnclamped(from.Color, configuration.Color, t);
        step.Density = engine::Mathf::LerpUnclamped(from.Density, configuration.Density, t);
        step.Start = engine::Mathf::LerpUnclamped(from.Start, configuration.Start, t);
        step.End = engine::Mathf::LerpUnclamped(from.End, configuration.End, t);
        ApplyFog(step);
    }).SetEase(engine::Ease::Linear);
}

}  // namespace Quorvin

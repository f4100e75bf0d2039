#pragma once
// A location's fog record and how it is applied to the engine's fog: at once, or blended from
// the present fog over a time (when the fog's on/off state does not change).
#include "engine/base/Color.h"
#include "engine/data/Archive.h"
#include "engine/render/RenderSettings.h"

namespace Quorvin {

struct FogConfiguration {
    bool IsFog = false;
    engine::Color Color{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode Mode = engine::FogMode::ExponentialSquared;
    float Density = 0.01f;
    float Start = 0.0f;
    float End = 300.0f;

    void Serialize(engine::Archive& ar) {
        ar.Field("IsFog", IsFog, false);
        ar.Field("Color", Color);
        ar.Field("Mode", Mode, engine::FogMode::ExponentialSquared);
        ar.Field("Density", Density, 0.01f);
        ar.Field("Start", Start, 0.0f);
        ar.Field("End", End, 300.0f);
    }
};

struct RendererUtils {
    // The engine's present fog settings.
    static FogConfiguration CurrentFogConfiguration();
    // With time > 0 and the fog already switched as the record wants: colour, density, start and
    // end blend linearly from the present settings over `time` seconds. Otherwise at once.
    static void Apply(const FogConfiguration& configuration, float time);
    static void ApplyFog(const FogConfiguration& configuration, float time) { Apply(configuration, time); }
    // Switches the fog; only when on, also sets colour, mode, density, start and end.
    static void ApplyFog(const FogConfiguration& configuration);
};

}  // namespace Quorvin

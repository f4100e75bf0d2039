#pragma once
// Scene-wide look of the world: ambient light, fog and the skybox. One set for the whole program
// (a location applies its own when a level is created); the renderer reads it every frame.
#include "engine/render/Material.h"

#include "engine/base/MathTypes.h"

#include <memory>

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct FogParams {
    bool enabled = false;
    engine::FogMode mode = engine::FogMode::ExponentialSquared;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;       // exponential modes, per world unit
    float startDistance = 0.0f;  // linear mode, world units from the camera
    float endDistance = 300.0f;  // linear mode
};

// Share of a surface's own colour left at `distance` in front of the camera: 1 means no fog,
// 0 means all fog colour. The shaders compute the same.
float FogFactor(const FogParams& fog, float distance);

struct EnvironmentSettings {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    FogParams fog;
    std::shared_ptr<Material>
        skybox;  // a Skybox-shader material; empty: cameras set to skybox clear with colour
};

class RenderSettings {
public:
    static Color AmbientLight() { return env_.ambientLight; }
    static void SetAmbientLight(Color c) { env_.ambientLight = c; }

    static bool Fog() { return env_.fog.enabled; }
    static void SetFog(bool on) { env_.fog.enabled = on; }
    static engine::FogMode FogMode() { return env_.fog.mode; }
    static void SetFogMode(engine::FogMode m) { env_.fog.mode = m; }
    static Color FogColor() { return env_.fog.color; }
    static void SetFogColor(Color c) { env_.fog.color = c; }
    static float FogDensity() { return env_.fog.density; }
    static void SetFogDensity(float d) { env_.fog.density = d; }
    static float FogStartDistance() { return env_.fog.startDistance; }
    static void SetFogStartDistance(float d) { env_.fog.startDistance = d; }
    static float FogEndDistance() { return env_.fog.endDistance; }
    static void SetFogEndDistance(float d) { env_.fog.endDistance = d; }

    static const std::shared_ptr<Material>& Skybox() { return env_.skybox; }
    static void SetSkybox(std::shared_ptr<Material> m) { env_.skybox = std::move(m); }

    static const EnvironmentSettings& Current() { return env_; }
    static void Set(const EnvironmentSettings& e) { env_ = e; }
    // Back to the defaults above (tests and a fresh application start here).
    static void Reset() { env_ = EnvironmentSettings{}; }

private:
    static inline EnvironmentSettings env_{};
};

}  // namespace engine

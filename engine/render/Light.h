#pragma once
// A directional light: colour and intensity, shining along its transform's forward axis. The
// first enabled light lights every lit material.
#include "engine/base/Color.h"
#include "engine/object/Component.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/RenderFrame.h"

#include <vector>

namespace engine {
class Archive;
}

namespace engine {

enum class LightType { Directional };

class Light : public Behaviour {
public:
    void Serialize(engine::Archive& ar);
    ~Light() override;

    static const std::vector<Light*>& AllLights();

    LightType Type() const { return LightType::Directional; }
    engine::Color Color() const { return color_; }
    void SetColor(const engine::Color& c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i < 0.0f ? 0.0f : i; }

    DirectionalLightData MakeLightData() const;

    // How the light was baked (data; lighting here is always real time).
    const LightBakingOutput& BakingOutput() const { return bakingOutput_; }
    void SetBakingOutput(const LightBakingOutput& output) { bakingOutput_ = output; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Color color_{1.0f, 0.96f, 0.84f, 1.0f};
    float intensity_ = 1.0f;
    LightBakingOutput bakingOutput_;
};

}  // namespace engine

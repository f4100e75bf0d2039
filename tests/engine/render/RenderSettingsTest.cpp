/*
 * Covers the rendering settings that need no device: fog factors, the global render settings,
 * material properties, and the screen and quality levels. The fog factors come from a table of
 * plain inputs. The global settings live outside the tests, so a test that changes them resets
 * them before it ends.
 */
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(Fog, FactorTable) {
    // Builds enabled fog; the row that needs it off clears the flag afterwards.
    const auto fog = [](FogMode mode, float density, float start, float end) {
        FogParams f;
        f.enabled = true;
        f.mode = mode;
        f.density = density;
        f.startDistance = start;
        f.endDistance = end;
        return f;
    };
    FogParams off = fog(FogMode::Linear, 1, 0, 1);
    off.enabled = false;
    // The expected value is the share of the object's own colour that remains: 1 means no fog, 0
    // means only fog.
    struct Case {
        const char* name;
        FogParams params;
        float distance;
        float expected;
    };
    // Linear at 20 between 10 and 30 gives (30 - 20) / 20 = 0.5. Exponential gives exp(-0.1 x 10)
    // and squared gives exp(-(0.1 x 20)²) = exp(-4). Equal start and end leave no span to divide
    // by, so the fog becomes a step at 10. A negative distance stays at 1, where the bare formula
    // would give exp(0.5), about 1.65.
    const Case cases[] = {
        {"off", off, 50, 1},
        {"linear before start", fog(FogMode::Linear, 0, 10, 30), 5, 1},
        {"linear middle", fog(FogMode::Linear, 0, 10, 30), 20, 0.5f},
        {"linear end", fog(FogMode::Linear, 0, 10, 30), 30, 0},
        {"linear beyond", fog(FogMode::Linear, 0, 10, 30), 90, 0},
        {"linear zero span near", fog(FogMode::Linear, 0, 10, 10), 9, 1},
        {"linear zero span far", fog(FogMode::Linear, 0, 10, 10), 11, 0},
        {"exp", fog(FogMode::Exponential, 0.1f, 0, 0), 10, std::exp(-1.0f)},
        {"exp2", fog(FogMode::ExponentialSquared, 0.1f, 0, 0), 20, std::exp(-4.0f)},
        {"behind the camera", fog(FogMode::Exponential, 0.1f, 0, 0), -5, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FogFactor(c.params, c.distance), c.expected, 1e-5f) << c.name;
}

TEST(RenderSettings, ResetRestoresDefaults) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetAmbientLight({1, 0, 0, 1});
    RenderSettings::SetSkybox(Material::CreateSkyboxColor({0, 0, 1, 1}));
    EXPECT_EQ(RenderSettings::Skybox()->Shader(), ShaderKind::Skybox);
    EXPECT_EQ(RenderSettings::Skybox()->GetColor("_TopColor"), Color(0, 0, 1, 1));
    RenderSettings::Reset();
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogMode(), FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

TEST(Materials, ShaderNamesPropertiesAndCopies) {
    LogCapture log;
    EXPECT_EQ(Material::Create("Unlit/Texture")->Shader(), ShaderKind::Unlit);
    EXPECT_EQ(Material::Create("Standard")->Shader(), ShaderKind::Lit);
    // An unknown shader name still yields a usable lit material, and the log names the shader that
    // was asked for.
    EXPECT_EQ(Material::Create("Toon/Fancy", "hat")->Shader(), ShaderKind::Lit);
    EXPECT_TRUE(log.Contains("unknown shader 'Toon/Fancy'"));

    Material m(ShaderKind::Lit, "m");
    m.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(m.Color(), Color(0, 1, 0, 1));
    m.SetFloat("_Glossiness", 0.5f);
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading a missing property gives a default colour, not an error.
    EXPECT_EQ(m.GetColor("_Missing"), Color());
    EXPECT_EQ(m.RenderQueue(), 2000);
    // Changing the blend mode also moves the material from queue 2000 to queue 3000.
    m.SetBlend(BlendMode::Transparent);
    EXPECT_EQ(m.RenderQueue(), 3000);

    Material copy = m;
    // Copies hold their own values: the source stays green, while the glossiness set before the
    // copy is carried over.
    copy.SetColor({1, 1, 1, 1});
    EXPECT_EQ(m.Color(), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(copy.GetFloat("_Glossiness"), 0.5f);
}

TEST(ScreenAndQuality, SafeAreaResolutionAndLevels) {
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeArea({0, 40, 540, 880});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 540, 880}));
    int hooked = 0;
    // Packs both numbers into one so a single comparison checks their order too: 720 x 10000 +
    // 1280 = 7201280.
    Screen::SetResizeHook([&](int w, int h) { hooked = w * 10000 + h; });
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(hooked, 7201280);
    EXPECT_EQ(Screen::Width(), 720);
    LogCapture log;
    // A zero width is refused as a whole, so the earlier 720 remains.
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_TRUE(log.Contains("not usable"));
    Screen::Reset();

    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::Names().size(), 3u);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // There are three levels, so 7 is brought down to the last one, 2.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(log.Contains("clamped"));
    QualitySettings::Reset();
}

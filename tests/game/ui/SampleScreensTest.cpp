// The sample pages from their templates: the screens manager comes from its own template with
// the list of pages, and the sample flow shows the menu, opens the settings popup with its tween,
// closes it and switches to the level screen, with a click on the sound-effect channel for every
// press, all at time scale 0. The picture test renders the same flow offscreen at a quarter of
// 1080 x 1920 and checks colours where each page must be (written as sample-screens-*.png in the
// build folder); it is skipped where no OpenGL context can be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Render.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/core/CoreTypes.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/screens/ScreensManager.h"
#include "game/ui/CommonUniversalScreen.h"
#include "game/ui/UiTypes.h"
#include "game/ui/sample/SampleScreens.h"

using namespace Quorvin;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

int PlayingVoices() {
    return static_cast<int>(engine::AudioSystem::CurrentDevice().PlayingVoices().size());
}

class SampleScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        GuidMapper::Reset();
        engine::RegisterEngineComponents();
        RegisterCoreTypes();
        RegisterUiTypes();
    }
    void TearDown() override {
        GuidMapper::Reset();
        engine::Screen::Reset();
    }
    void Install(engine::Application& app) {
        app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
        engine::TweenSystem::Install(app);
        ui::UISystem::Install(app);
    }
    SampleScreensFlow* StartFlow() {
        auto* flow = GameObject::Create("SampleScreensFlow")->AddComponent<SampleScreensFlow>();
        flow->_stepSeconds = 1.0f;
        flow->_loop = false;
        return flow;
    }
    static void Seconds(engine::Application& app, float s) {
        app.RunFrames(static_cast<int>(s * 60.0f + 0.5f));
    }
};

TEST_F(SampleScreensTest, FlowShowsPopsClosesAndSwitchesFromTemplates) {
    engine::Application app;
    Install(app);
    engine::Screen::UpdateSize(1080, 1920);
    engine::Time::SetTimeScale(0.0f);  // the UI runs in real time
    StartFlow();
    app.Step();
    ScreensManager* m = ScreensManager::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->GetUniversalScreen<UniversalScreen>(), nullptr);
    ASSERT_NE(m->Blocker(), nullptr);
    auto* menu = m->GetCurrentScreen<SampleMenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_FALSE(m->UniversalScreen()->IsActive());
    EXPECT_EQ(PlayingVoices(), 0);

    Seconds(app, 1.05f);  // settings pressed
    auto* popup = m->GetScreen<SampleSettingsPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(m->ShowedPopups().size(), 1u);
    EXPECT_EQ(m->ShowedPopups()[0], popup);
    EXPECT_EQ(PlayingVoices(), 1) << "the button's click";
    DynamicUiElement* panel = popup->_panel.Get();
    ASSERT_NE(panel, nullptr);
    auto* group = panel->GetGameObject()->GetComponent<ui::CanvasGroup>();
    EXPECT_LT(group->Alpha(), 1.0f) << "the panel is still fading in";
    Seconds(app, 0.4f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_NEAR(panel->GetTransform()->LocalScale().x, 1.0f, 1e-4f);

    Seconds(app, 0.6f);  // close pressed: the panel tweens back before the popup hides
    EXPECT_TRUE(m->ShowedPopups().empty());
    EXPECT_TRUE(popup->IsActive());
    Seconds(app, 0.4f);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

    Seconds(app, 0.6f);  // play pressed
    auto* level = m->GetCurrentScreen<SampleLevelScreen>();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsActive());
    EXPECT_FALSE(menu->IsActive());
    EXPECT_TRUE(m->UniversalScreen()->IsActive()) << "the level screen shows the top bar";
    EXPECT_GT(m->UniversalScreen()->GetTransform()->GetSiblingIndex(),
              level->GetTransform()->GetSiblingIndex());
    EXPECT_EQ(engine::Time::GameTime(), 0.0f);
}

// --- the picture ---------------------------------------------------------------------------------

constexpr int kWidth = 270;
constexpr int kHeight = 480;

bool Near(glm::u8vec4 p, float r, float g, float b, int tol = 14) {
    auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - ch(r)) <= tol && std::abs(p.g - ch(g)) <= tol && std::abs(p.b - ch(b)) <= tol;
}

// A pixel given in reference units of the 1080 x 1920 layout, y up from the bottom.
glm::u8vec4 At(const engine::Image& img, float x, float y) {
    return img.Pixel(static_cast<int>(x * kWidth / 1080.0f), static_cast<int>(y * kHeight / 1920.0f));
}

TEST_F(SampleScreensTest, PicturesOfTheFlowShowEachPage) {
    engine::Application app;
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = kWidth;
    o.height = kHeight;
    o.noFallback = true;
    engine::RenderSystem* render = &engine::render::Install(app, o);
    if (render->Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    Install(app);
    GameObject* cam = GameObject::Create("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::black);
    auto capture = [&](const std::string& name) {
        engine::Image picture;
        render->CaptureNextFrame([&](const engine::Image& img) { picture = img; });
        app.Step();
        EXPECT_TRUE(picture.WritePng("sample-screens-" + name + ".png"));
        return picture;
    };
    StartFlow();
    app.Step();

    const engine::Image menu = capture("menu");
    ASSERT_FALSE(menu.Empty());
    EXPECT_TRUE(Near(At(menu, 100, 1000), 0.10f, 0.14f, 0.30f)) << "menu background";
    EXPECT_TRUE(Near(At(menu, 540, 960 - 450 - 80), 0.95f, 0.55f, 0.15f)) << "settings button";
    EXPECT_TRUE(Near(At(menu, 300, 960 - 150), 0.20f, 0.70f, 0.30f)) << "play button";

    Seconds(app, 1.6f);  // the popup is open and its tween has ended
    const engine::Image popup = capture("popup");
    EXPECT_TRUE(Near(At(popup, 540, 960 + 200), 0.82f, 0.27f, 0.36f)) << "settings panel";
    EXPECT_TRUE(Near(At(popup, 40, 1000), 0.045f, 0.063f, 0.135f, 10)) << "the menu dimmed behind";
    EXPECT_EQ(At(popup, 40, 1000).a, 255) << "the picture is opaque";
    EXPECT_TRUE(Near(At(popup, 540, 960 - 300 + 60), 0.96f, 0.93f, 0.88f)) << "close button";

    Seconds(app, 2.0f);  // closed, then play pressed
    const engine::Image level = capture("level");
    EXPECT_TRUE(Near(At(level, 100, 1000), 0.12f, 0.36f, 0.18f)) << "level background";
    EXPECT_TRUE(Near(At(level, 20, 1920 - 20), 0.10f, 0.12f, 0.28f)) << "top bar";
    EXPECT_TRUE(Near(At(level, 300, 960 - 500), 0.30f, 0.45f, 0.90f)) << "menu button";
}

}  // namespace

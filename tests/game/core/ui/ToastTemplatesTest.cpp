// A toast through the game's own templates: the screens manager from its template finds the toast
// popup in its page list, the popup takes its element from the pool, the element's animator fades
// it in and, on "Hide", out, and the toast leaves on time, all in real time at time scale 0. The
// picture test draws the toast offscreen at a quarter of 1080 x 1920 and checks its panel and
// its text (written as toast-template.png in the test output); it is skipped where no OpenGL
// context can be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/ScriptableObject.h"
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
#include "game/core/ui/Toasts.h"
#include "game/ui/UiTypes.h"
#include "support/TestOutput.h"

using namespace Quorvin;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

class ToastTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        GuidMapper::Reset();
        engine::RegisterEngineComponents();
        RegisterCoreTypes();
        RegisterUiTypes();  // the pages the screens manager's template names
    }
    void TearDown() override {
        GuidMapper::Reset();
        engine::Screen::Reset();
    }
    static void Install(engine::Application& app) {
        engine::TweenSystem::Install(app);
        engine::AnimatorSystem::Install(app);
        ui::UISystem::Install(app);
    }
    // The toast manager displays through the textual implementation, which finds the popup
    // through the screens manager on first use.
    static TextualToastInfo* ShowNoNetwork() {
        auto* toast = engine::ScriptableObject::CreateInstance<TextualToastInfo>();
        toast->Text = "No network";
        ToastManager::Instance()->AddImplementation(std::make_unique<TextualToastImplementation>());
        ToastManager::Instance()->ShowToast(toast);
        return toast;
    }
    static ToastUiElement* ElementOnScreen(ToastPopup* popup) {
        for (ToastUiElement* e : popup->GetGameObject()->GetComponentsInChildren<ToastUiElement>(false))
            if (e->_animator && e->_animator->GetGameObject()->ActiveInHierarchy()) return e;
        return nullptr;
    }
    static bool OnStack(ScreensManager* m, ToastPopup* popup) {
        const std::vector<PopupBase*> shown = m->ShowedPopups();
        return std::find(shown.begin(), shown.end(), popup) != shown.end();
    }
    static void Seconds(engine::Application& app, float s) {
        app.RunFrames(static_cast<int>(s * 60.0f + 0.5f));
    }
};

TEST_F(ToastTemplatesTest, ToastFromTheTemplatesFadesInAndLeavesOnTimeAtTimeScaleZero) {
    engine::Application app;
    Install(app);
    engine::Screen::UpdateSize(1080, 1920);
    engine::Time::SetTimeScale(0.0f);
    ScreensManager* m = ScreensManager::Instance();
    ASSERT_NE(m, nullptr);
    TextualToastInfo* toast = ShowNoNetwork();

    auto* popup = m->GetScreen<ToastPopup>();
    ASSERT_NE(popup, nullptr) << "the page list holds the toast popup";
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(OnStack(m, popup));
    EXPECT_EQ(popup->CurrentToast(), toast);
    ToastUiElement* element = ElementOnScreen(popup);
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->_text, nullptr);
    EXPECT_EQ(element->_text->GetText(), "No network");
    EXPECT_GE(element->_text->FontSize(), 48.0f) << "readable on a portrait phone";
    auto* group = element->_animator->GetGameObject()->GetComponent<ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    Seconds(app, 0.1f);
    EXPECT_GT(group->Alpha(), 0.1f);
    EXPECT_LT(group->Alpha(), 0.9f) << "fading in";
    Seconds(app, 0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Seconds(app, 0.65f);  // 1.25 s: half-way through the hide animation
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f) << "fading out";
    EXPECT_EQ(popup->CurrentToast(), toast);
    Seconds(app, 0.2f);  // 1.45 s: not yet gone
    EXPECT_EQ(ElementOnScreen(popup), element);
    Seconds(app, 0.1f);  // 1.55 s
    EXPECT_EQ(ElementOnScreen(popup), nullptr);
    EXPECT_EQ(popup->CurrentToast(), nullptr);
    EXPECT_FALSE(OnStack(m, popup));
    EXPECT_FALSE(popup->IsActive()) << "the popup closes after its last toast";
    EXPECT_EQ(engine::Time::GameTime(), 0.0f);

    // The pooled element comes back faded in from the start.
    ToastManager::Instance()->ShowToast(toast);
    ToastUiElement* again = ElementOnScreen(popup);
    ASSERT_NE(again, nullptr);
    app.Step();
    EXPECT_LT(again->_animator->GetGameObject()->GetComponent<ui::CanvasGroup>()->Alpha(), 0.5f);
}

// --- the picture ---------------------------------------------------------------------------------

constexpr int kWidth = 270;
constexpr int kHeight = 480;

TEST_F(ToastTemplatesTest, PictureShowsTheToastPanelWithItsText) {
    engine::Application app;
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = kWidth;
    o.height = kHeight;
    o.noFallback = true;
    engine::RenderSystem* render = &engine::render::Install(app, o);
    if (render->Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    Install(app);
    engine::Time::SetTimeScale(0.0f);
    auto* camera = GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.9f, 0.5f, 0.2f, 1.0f));
    ASSERT_NE(ScreensManager::Instance(), nullptr);
    ShowNoNetwork();
    Seconds(app, 0.5f);  // faded in

    engine::Image picture;
    render->CaptureNextFrame([&](const engine::Image& img) { picture = img; });
    app.Step();
    ASSERT_FALSE(picture.Empty());
    EXPECT_TRUE(picture.WritePng(test::OutputFile("toast-template.png")));
    // The panel sits at 70 % of the height, 920 x 180 reference units; the text is white on it.
    const int y = static_cast<int>(0.7f * kHeight);
    auto dark = [](glm::u8vec4 p) { return p.r < 60 && p.g < 60 && p.b < 80; };
    EXPECT_TRUE(dark(picture.Pixel(kWidth / 2 - 100, y + 10))) << "panel left of the text";
    EXPECT_TRUE(dark(picture.Pixel(kWidth / 2 + 100, y - 10))) << "panel right of the text";
    const glm::u8vec4 outside = picture.Pixel(kWidth / 2, y + 40);
    EXPECT_GT(outside.r, 200) << "the camera's colour above the panel";
    int bright = 0;
    for (int x = kWidth / 2 - 60; x < kWidth / 2 + 60; ++x)
        for (int dy = -6; dy <= 6; ++dy)
            if (const glm::u8vec4 p = picture.Pixel(x, y + dy); p.r > 200 && p.g > 200 && p.b > 200) ++bright;
    EXPECT_GT(bright, 20) << "white letters in the middle of the panel";
}

}  // namespace

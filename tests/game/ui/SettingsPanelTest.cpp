// The settings panel from its template inside a page: created closed at once, opened with its
// toggles scaling in one after another and closed with all of them shrinking together, in game
// time; its toggles switch the music and effects channels and haptics, and the switches come
// back after a restart. The picture test renders the open panel offscreen (written as
// test-output/settings-panel-*.png) and checks its colours; it is skipped where no OpenGL
// context can be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceServices.h"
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
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/haptics/TapticManager.h"
#include "game/core/screens/ScreenBase.h"
#include "game/ui/UiTypes.h"
#include "game/ui/widgets/AnimatedSettingsComponent.h"
#include "support/TempDataFolder.h"
#include "support/TestOutput.h"

using namespace Quorvin;
using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr const char* kTemplate = "UI/Settings/AnimatedSettingsPanel";

// Calls go in the order Start, MakePage, ShowPage. The page, the services and the panel pointers
// handed to tests belong to the current application, so after Restart they have to be fetched
// again.
class SettingsPanel : public ::testing::Test {
protected:
    // Screen and GuidMapper hold state that outlives a single test, so they are reset on both
    // sides of it. The types are registered before the template is loaded, which needs them to
    // build its components.
    SettingsPanel() {
        engine::Screen::Reset();
        GuidMapper::Reset();
        engine::RegisterEngineComponents();
        RegisterCoreTypes();
        RegisterUiTypes();
    }
    ~SettingsPanel() override {
        // The application goes first, while the mapper and the screen are still as the test left
        // them. Left to the member's own destruction, it would end only after both resets.
        app.reset();
        GuidMapper::Reset();
        engine::Screen::Reset();
    }
    // A run of the game: a fresh application; with `render`, an offscreen picture of w x h.
    void Start(engine::RenderSystem** render = nullptr, int w = 0, int h = 0) {
        // Assigning over a live application would build the new one while the old one still
        // exists, so Restart empties the pointer before it calls this.
        app = std::make_unique<engine::Application>();
        if (render) {
            engine::RenderDeviceOptions o;
            o.mode = engine::RenderMode::Offscreen;
            o.width = w;
            o.height = h;
            o.noFallback = true;
            *render = &engine::render::Install(*app, o);
        }
        app->AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
        services = &app->AddSystem<engine::DeviceServices>(engine::DeviceOptions{});
        engine::TweenSystem::Install(*app);
        ui::UISystem::Install(*app);
        // Without a renderer the screen gets the reference size by hand, which makes the canvas
        // scale 1. With one, the size is left to the picture.
        if (!render) engine::Screen::UpdateSize(1080, 1920);
    }
    void Restart() {
        // The old application must be gone before the folder is reopened, so that the new run sees
        // only what was really saved.
        app.reset();
        saves.Reopen();
        Start();
    }
    // A page holding the panel, created (the panel closes at once) but not shown yet.
    AnimatedSettingsComponent* MakePage() {
        GameObject* object = ui::CreateUIObject("MenuScreen");
        auto* canvas = object->AddComponent<ui::Canvas>();
        auto* raycaster = object->AddComponent<ui::GraphicRaycaster>();
        auto* scaler = object->AddComponent<ui::CanvasScaler>();
        scaler->SetUiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(engine::Vector2(1080.0f, 1920.0f));
        page = object->AddComponent<ScreenBase>();
        page->SetScreenCanvas(canvas);
        page->SetRaycaster(raycaster);
        GameObject* original = engine::Resources::Load<GameObject>(kTemplate);
        // A function that returns a value cannot use ASSERT_NE, so the failure is recorded here,
        // null is returned and the calling test stops on its own assertion.
        EXPECT_NE(original, nullptr) << kTemplate;
        if (!original) return nullptr;
        // The panel is placed under the page before Create, so that creating the page also takes
        // in the panel and closes it.
        GameObject* panel = engine::Instantiate(original, object->GetTransform());
        page->Create();
        return panel->GetComponent<AnimatedSettingsComponent>();
    }
    void ShowPage() {
        page->Initialize(std::make_shared<ScreenBaseShowInfo>());
        page->Show();
    }
    // Steps the game frame by frame. The counts in the tests assume 60 frames a second, so the
    // quarter-second scaling takes 15 of them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app->Step();
    }
    static float Scale(const engine::Ref<SwitchableUiImage>& button) {
        return button->GetTransform()->LocalScale().x;
    }
    // The label of a button, used to read its state. The cast is unchecked, so this may be called
    // only for references that really hold a SwitchableUiButton.
    static std::string State(const engine::Ref<SwitchableUiImage>& button) {
        return static_cast<SwitchableUiButton*>(button.Get())->_text->GetText();
    }
    static void Press(const engine::Ref<SwitchableUiImage>& button) { button->GetButton()->Press(); }

    // Declared before the application and therefore destroyed after it, so the folder outlasts
    // whatever still uses it.
    test::TempDataFolder saves;
    std::unique_ptr<engine::Application> app;
    engine::DeviceServices* services = nullptr;
    ScreenBase* page = nullptr;
};

TEST_F(SettingsPanel, OpensOneButtonAfterAnotherAndClosesThemTogether) {
    Start();
    AnimatedSettingsComponent* panel = MakePage();
    ASSERT_NE(panel, nullptr);
    GameObject* root = panel->_buttonsRoot.Get();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(panel->_animatedShowButtons.size(), 3u);
    const auto& buttons = panel->_animatedShowButtons;
    // Created closed, at once.
    EXPECT_FALSE(panel->IsOpen());
    // No frame has run yet, so these values come from the immediate close and not from a tween.
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(panel->_background->FillAmount(), 0.0f);
    EXPECT_EQ(Scale(buttons[0]), 0.0f);

    // Showing the closed panel plays the closing run once more: full size down to nothing.
    ShowPage();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(Scale(buttons[2]), 1.0f);
    // 6 frames are 0.1 s of the 0.25 s run, so the scale must lie strictly between the ends. The
    // 12 that follow bring it to 0.3 s, just past the end.
    Frames(6);
    EXPECT_GT(Scale(buttons[2]), 0.0f);
    EXPECT_LT(Scale(buttons[2]), 1.0f);
    Frames(12);  // past the quarter second
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(Scale(buttons[2]), 0.0f);
    EXPECT_EQ(State(panel->_settingsButtons[0]), "Settings");

    Press(panel->_settingsButtons[0]);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(State(panel->_settingsButtons[0]), "Close") << "the button follows the state after its click";
    // 8 frames are about 0.13 s. With starts 0.08 s apart, the first button has had all of that,
    // the second about 0.05 s, and the third is not due until 0.16 s.
    Frames(8);
    EXPECT_GT(Scale(buttons[0]), Scale(buttons[1])) << "one after another";
    EXPECT_GT(Scale(buttons[1]), Scale(buttons[2]));
    EXPECT_GT(panel->_background->FillAmount(), 0.0f);
    EXPECT_LT(panel->_background->FillAmount(), 1.0f);
    // The last button ends at 0.25 + 2 x 0.08 = 0.41 s; 8 + 30 frames make about 0.63 s.
    Frames(30);  // a quarter second plus two steps of 0.08
    for (const auto& b : buttons)
        EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_FLOAT_EQ(panel->_background->FillAmount(), 1.0f);

    Press(panel->_settingsButtons[0]);
    EXPECT_FALSE(panel->IsOpen());
    Frames(6);
    EXPECT_LT(Scale(buttons[0]), 1.0f);
    // Closing has no stagger, so the first and the last button must have the same scale in the
    // middle of the run.
    EXPECT_FLOAT_EQ(Scale(buttons[0]), Scale(buttons[2])) << "all together";
    // The root has to stay active while the buttons shrink, or the closing would not be seen.
    EXPECT_TRUE(root->ActiveSelf());
    Frames(12);
    EXPECT_FALSE(root->ActiveSelf()) << "the root goes after the scaling duration";
    EXPECT_EQ(panel->_background->FillAmount(), 0.0f);

    // Hiding the page closes an open panel.
    panel->SwitchSettingsAvailability();
    Frames(40);
    ASSERT_TRUE(root->ActiveSelf());
    page->Hide(ScreenBaseHideInfo{false, false, true});
    EXPECT_FALSE(panel->IsOpen());
    // The closing run goes on after the page was hidden and still deactivates the root at its end.
    Frames(20);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(SettingsPanel, AReopenStopsThePendingCloseAndItsTweens) {
    Start();
    AnimatedSettingsComponent* panel = MakePage();
    ASSERT_NE(panel, nullptr);
    ShowPage();
    // Lets the closing run that ShowPage starts finish, so that only the close made below can be
    // pending.
    Frames(20);
    panel->SetIsOpen(true);
    Frames(40);
    panel->SetIsOpen(false);
    // 5 frames are about 0.08 s, a third of the closing run: the buttons are partly shrunk and the
    // step that deactivates the root is still to come.
    Frames(5);
    panel->SetIsOpen(true);  // before the close step would deactivate the root
    // 40 frames, about 0.67 s, cover both the old close step and the whole new opening. A leftover
    // step would have switched the root off by then, and a leftover tween could have spoiled a
    // final scale.
    Frames(40);
    EXPECT_TRUE(panel->_buttonsRoot->ActiveSelf());
    for (const auto& b : panel->_animatedShowButtons)
        EXPECT_FLOAT_EQ(Scale(b), 1.0f);
    EXPECT_FLOAT_EQ(panel->_background->FillAmount(), 1.0f);
}

TEST_F(SettingsPanel, TogglesSwitchTheChannelsAndHapticsAndTheSwitchesSurviveARestart) {
    Start();
    AnimatedSettingsComponent* panel = MakePage();
    ASSERT_NE(panel, nullptr);
    ShowPage();
    EXPECT_EQ(State(panel->_trackButton), "ON");
    EXPECT_EQ(State(panel->_sfxButton), "ON");
    EXPECT_EQ(State(panel->_tapticButton), "ON");
    panel->SetIsOpen(true);
    Frames(40);

    Press(panel->_trackButton);
    EXPECT_FALSE(MusicAudioSystem::Instance()->IsAudioEnabled());
    // The channels are independent: switching the music off must not touch the effects.
    EXPECT_TRUE(SfxAudioSystem::Instance()->IsAudioEnabled());
    EXPECT_EQ(State(panel->_trackButton), "OFF") << "the look follows the channel's new state";
    Press(panel->_sfxButton);
    Press(panel->_tapticButton);
    EXPECT_FALSE(SfxAudioSystem::Instance()->IsAudioEnabled());
    EXPECT_FALSE(TapticPlugin::TapticManager::Instance()->IsTapticEnabled());
    // Goes through the manager but is counted at the device, so the switch has to hold the impact
    // back and not just change its label.
    TapticPlugin::TapticManager::Instance()->Impact(TapticPlugin::ImpactFeedback::Heavy);
    EXPECT_EQ(services->GetHaptics().Count(engine::HapticImpact::Heavy), 0) << "haptics really off";
    auto* toggleImage = panel->_trackButton->GetGameObject()->GetComponent<ui::Image>();
    // The colour is copied because the image it came from is destroyed by the restart.
    const engine::Color offColour = toggleImage->GetColor();

    Restart();
    panel = MakePage();
    ASSERT_NE(panel, nullptr);
    ShowPage();
    EXPECT_FALSE(MusicAudioSystem::Instance()->IsAudioEnabled());
    EXPECT_FALSE(SfxAudioSystem::Instance()->IsAudioEnabled());
    EXPECT_FALSE(TapticPlugin::TapticManager::Instance()->IsTapticEnabled());
    EXPECT_EQ(State(panel->_trackButton), "OFF");
    EXPECT_EQ(State(panel->_sfxButton), "OFF");
    EXPECT_EQ(State(panel->_tapticButton), "OFF");
    // Green is the channel in which the two looks differ most, 0.78 when on against 0.54 when off
    // in the picture test, so it is enough to tell them apart.
    EXPECT_EQ(panel->_trackButton->GetGameObject()->GetComponent<ui::Image>()->GetColor().g, offColour.g);

    panel->SetIsOpen(true);
    Frames(40);
    // The second round checks the other direction: a stored off must be replaced by on, while the
    // effects, not pressed again, stay off.
    Press(panel->_trackButton);
    EXPECT_TRUE(MusicAudioSystem::Instance()->IsAudioEnabled());
    Restart();
    panel = MakePage();
    ASSERT_NE(panel, nullptr);
    ShowPage();
    EXPECT_TRUE(MusicAudioSystem::Instance()->IsAudioEnabled());
    EXPECT_EQ(State(panel->_trackButton), "ON");
    EXPECT_FALSE(SfxAudioSystem::Instance()->IsAudioEnabled());
}

// --- the picture ---------------------------------------------------------------------------------

constexpr int kWidth = 360;
// Both sides are a third of the 1080 x 1920 layout, which keeps its proportions. A change to one
// needs the same change to the other.
constexpr int kHeight = 640;

// Turns each 0..1 value into a byte by rounding, so 0.95 becomes 242, and allows tol steps either
// way for blending and rounding. Alpha is not compared.
bool Near(glm::u8vec4 p, float r, float g, float b, int tol = 16) {
    auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - ch(r)) <= tol && std::abs(p.g - ch(g)) <= tol && std::abs(p.b - ch(b)) <= tol;
}

// A pixel given in reference units of the 1080 x 1920 layout, measured from the top-right corner.
glm::u8vec4 FromTopRight(const engine::Image& img, float left, float down) {
    // The distances are turned round because pixels count from the left and from the bottom: 150
    // and 60 become 930 x 360 / 1080 = 310 and 1860 x 640 / 1920 = 620. Both must be above 0,
    // since 0 would land one pixel outside the picture.
    return img.Pixel(static_cast<int>((1080.0f - left) * kWidth / 1080.0f),
                     static_cast<int>((1920.0f - down) * kHeight / 1920.0f));
}

TEST_F(SettingsPanel, PictureOfTheOpenPanelShowsItsToggles) {
    engine::RenderSystem* render = nullptr;
    Start(&render, kWidth, kHeight);
    if (render->Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    GameObject* cam = GameObject::Create("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    AnimatedSettingsComponent* panel = MakePage();
    ASSERT_NE(panel, nullptr);
    ShowPage();
    // The picture is filled in during the Step, so each capture also moves the game on by a frame.
    // If no frame is delivered the image stays empty, which the first use checks for.
    auto capture = [&](const std::string& name) {
        engine::Image picture;
        render->CaptureNextFrame([&](const engine::Image& img) { picture = img; });
        app->Step();
        EXPECT_TRUE(picture.WritePng(test::OutputFile("settings-panel-" + name + ".png")));
        return picture;
    };
    // Outlasts the closing run that showing the page starts, so the closed picture has no
    // half-shrunk toggles in it.
    Frames(30);
    const engine::Image closed = capture("closed");
    ASSERT_FALSE(closed.Empty());
    // The panel's column: 240 wide, 30 from the right and top edges; its centre is 150 from the right.
    EXPECT_TRUE(Near(FromTopRight(closed, 150, 60), 0.95f, 0.55f, 0.15f)) << "settings button, above its label";
    EXPECT_TRUE(Near(FromTopRight(closed, 150, 360), 0.2f, 0.2f, 0.2f)) << "no toggles while closed";

    Press(panel->_settingsButtons[0]);
    Frames(40);
    // Pressed just before the capture, whose own frame is enough to show the new colour.
    Press(panel->_sfxButton);  // effects off: its toggle turns grey
    const engine::Image open = capture("open");
    EXPECT_TRUE(Near(FromTopRight(open, 150, 60), 0.80f, 0.36f, 0.10f)) << "settings button, open";
    // The toggles sit 200 apart, at 360, 560 and 760 from the top; the samples are taken 50 higher
    // to miss the labels.
    EXPECT_TRUE(Near(FromTopRight(open, 150, 360 - 50), 0.30f, 0.78f, 0.40f)) << "music toggle, on";
    EXPECT_TRUE(Near(FromTopRight(open, 150, 560 - 50), 0.52f, 0.54f, 0.60f)) << "sound toggle, off";
    EXPECT_TRUE(Near(FromTopRight(open, 150, 760 - 50), 0.30f, 0.78f, 0.40f)) << "haptics toggle, on";
    // The background between two toggles: the dark panel over the grey clear colour.
    EXPECT_TRUE(Near(FromTopRight(open, 150, 460), 0.11f, 0.13f, 0.25f, 22)) << "panel background";
    // The column covers 30 to 270 from the right edge, so at 600 only the clear colour may show.
    EXPECT_TRUE(Near(FromTopRight(open, 600, 900), 0.2f, 0.2f, 0.2f)) << "nothing left of the panel";
}

}  // namespace

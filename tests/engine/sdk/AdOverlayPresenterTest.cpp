// The ad stand-in's placeholders drawn by the offscreen renderer: a full-screen ad covers the
// screen with its "AD" badge, can only be closed once its countdown ends, closes through an
// injected tap on its close button, and its notifications arrive in order. The pictures are
// written to the build folder (ad-interstitial.png, ad-rewarded.png, ad-banner.png) for a person
// to look at. Skipped where no OpenGL context can be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/sdk/ads/AdOverlayPresenter.h"
#include "engine/ui/UI.h"
#include "support/TestOutput.h"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;

const std::string kUnit = "fullscreen-unit";
const std::string kPlacement = "after_round";

bool Near(glm::u8vec4 p, int r, int g, int b, int tol) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}
// The panel's colour (opaque).
bool IsPanel(glm::u8vec4 p) {
    return Near(p, 12, 15, 22, 10);
}

// Screen pixels of a point given in canvas units from the top-left corner (540 x 960 screen: half scale).
Vector2 FromTopLeft(float x, float y) {
    return Vector2(x * 0.5f, 960.0f - y * 0.5f);
}

class AdOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        RenderDeviceOptions o;
        o.mode = RenderMode::Offscreen;
        o.noFallback = true;
        render = &render::Install(app, o);
        if (render->Mode() != RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
        DeviceOptions device;
        device.ads.loadDelaySeconds = 0.1;
        device.ads.adDurationSeconds = 3.0;
        services = &devices::Install(app, device);
        ui::UISystem::Install(app);
        overlay = devices::AttachAdOverlay(app);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(devices::AttachAdOverlay(app), overlay);
        ads = &services->StandInAds();
        ads->InitializeSdk();
        app.RunFrames(4);
        ASSERT_TRUE(ads->IsInitialized());
    }
    void TearDown() override { Screen::Reset(); }

    Image Capture(const std::string& file) {
        Image picture;
        render->CaptureNextFrame([&](const Image& img) { picture = img; });
        app.Step();
        EXPECT_TRUE(picture.WritePng(test::OutputFile(file)));
        return picture;
    }

    void Tap(Vector2 at) {
        Input::InjectTouch(0, TouchPhase::Began, at);
        app.Step();
        Input::InjectTouch(0, TouchPhase::Ended, at);
        app.Step();
    }

    void Watch(FullscreenAdEvents& e) {
        auto add = [this](std::string what) {
            return [this, what](const std::string& id, const AdInfo&) { lines.push_back(what + " " + id); };
        };
        e.OnAdDisplayed.Subscribe(add("Displayed"));
        e.OnAdRevenuePaid.Subscribe(add("Revenue"));
        e.OnAdClicked.Subscribe(add("Clicked"));
        e.OnAdHidden.Subscribe(add("Hidden"));
    }

    Lines lines;  // before the app: handlers may still run while it tears down
    Application app;
    RenderSystem* render = nullptr;
    DeviceServices* services = nullptr;
    AdMediationStandIn* ads = nullptr;
    AdOverlayPresenter* overlay = nullptr;
};

struct FullscreenCase {
    AdFormat format;
    const char* file;
    const char* kind;
    const char* countdownAtStart;
    const char* countdownAtEnd;
    Lines expected;
};

class AdOverlayFullscreen : public AdOverlay, public ::testing::WithParamInterface<FullscreenCase> {};

TEST_P(AdOverlayFullscreen, ShowsCountsDownAndClosesThroughItsCloseButton) {
    const FullscreenCase& c = GetParam();
    const bool rewarded = c.format == AdFormat::Rewarded;
    Watch(rewarded ? static_cast<FullscreenAdEvents&>(ads->Rewarded) : ads->Interstitial);
    ads->Rewarded.OnAdReceivedReward.Subscribe(
        [this](const std::string& id, const AdReward&, const AdInfo&) { lines.push_back("Reward " + id); });
    EXPECT_EQ(ads->Settings().autoCloseSeconds, 0.0);  // the player closes ads in a window
    // Game UI (with its own event system) underneath, which the ad must cover.
    ui::BuildTestScreen();

    rewarded ? ads->LoadRewardedAd(kUnit) : ads->LoadInterstitial(kUnit);
    app.RunFrames(8);
    rewarded ? ads->ShowRewardedAd(kUnit, kPlacement) : ads->ShowInterstitial(kUnit, kPlacement);
    ASSERT_TRUE(ads->IsShowing());
    app.Step();

    const Image picture = Capture(c.file);
    ASSERT_FALSE(picture.Empty());
    ASSERT_NE(overlay->AdPanel(), nullptr);
    EXPECT_TRUE(overlay->AdPanel()->ActiveInHierarchy());
    EXPECT_EQ(overlay->KindText()->GetText(), c.kind);
    EXPECT_EQ(overlay->CountdownText()->GetText(), c.countdownAtStart);
    // The dark panel covers the screen's middle, between the texts.
    for (int x = 40; x < 540; x += 50)
        EXPECT_TRUE(IsPanel(picture.Pixel(x, 350))) << "x " << x;
    EXPECT_TRUE(IsPanel(picture.Pixel(20, 20)));
    // The yellow "AD" badge above the centre (480 x 300 units at 330 up), with dark letters on it.
    EXPECT_TRUE(Near(picture.Pixel(160, 645), 255, 204, 38, 12));
    int ink = 0, badge = 0;
    for (int y = 575; y < 715; ++y)
        for (int x = 155; x < 385; ++x) {
            const glm::u8vec4 p = picture.Pixel(x, y);
            if (Near(p, 255, 204, 38, 12)) ++badge;
            if (p.r < 100 && p.g < 100) ++ink;
        }
    EXPECT_GT(badge, 10000);
    EXPECT_GT(ink, 2000);
    // The kind and placement are written as light text on the panel.
    int light = 0;
    for (int y = 400; y < 540; ++y)
        for (int x = 20; x < 520; ++x)
            if (picture.Pixel(x, y).r > 120) ++light;
    EXPECT_GT(light, 500);

    const Vector2 closeAt = FromTopLeft(1080 - 50 - 70, 80 + 70);
    Tap(closeAt);  // not yet closable: nothing happens
    EXPECT_TRUE(ads->IsShowing());
    EXPECT_FALSE(overlay->CloseButton()->Interactable());
    Tap(FromTopLeft(540, 1500));  // the panel below the texts: a click on the ad
    EXPECT_TRUE(ads->IsShowing());

    app.RunFrames(180);  // the countdown ends
    EXPECT_TRUE(overlay->CloseButton()->Interactable());
    EXPECT_EQ(overlay->CountdownText()->GetText(), c.countdownAtEnd);
    EXPECT_TRUE(ads->IsShowing());  // still waits for the player
    Tap(closeAt);
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_FALSE(overlay->AdPanel()->ActiveInHierarchy());
    app.RunFrames(2);
    EXPECT_EQ(lines, c.expected);

    // Nothing of the ad is drawn any more: the game's screen shows again.
    const Image after = Capture(std::string("after-") + c.file);
    EXPECT_FALSE(Near(after.Pixel(160, 645), 255, 204, 38, 12));
    EXPECT_FALSE(IsPanel(after.Pixel(270, 350)));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AdOverlayFullscreen,
    ::testing::Values(FullscreenCase{AdFormat::Interstitial, "ad-interstitial.png", "Interstitial",
                                     "Close in 3", "",
                                     Lines{"Displayed " + kUnit, "Revenue " + kUnit, "Clicked " + kUnit,
                                           "Hidden " + kUnit}},
                      FullscreenCase{AdFormat::Rewarded, "ad-rewarded.png", "Rewarded video",
                                     "Reward in 3\u2026", "Reward earned",
                                     Lines{"Displayed " + kUnit, "Revenue " + kUnit, "Clicked " + kUnit,
                                           "Reward " + kUnit, "Hidden " + kUnit}}),
    [](const auto& info) {
        return std::string(info.param.kind == std::string("Interstitial") ? "Interstitial" : "Rewarded");
    });

TEST_F(AdOverlay, BannerIsAStripOfItsColourAndHeightAtItsPosition) {
    ads->CreateBanner("banner-unit", BannerPosition::BottomCenter);
    ads->SetBannerBackgroundColor("banner-unit", Color(0.1f, 0.3f, 0.9f, 1.0f));
    ads->ShowBanner("banner-unit");
    int clicks = 0;
    ads->Banner.OnAdClicked.Subscribe([&](const std::string&, const AdInfo&) { ++clicks; });
    app.RunFrames(8);
    ASSERT_NE(overlay->BannerStrip("banner-unit"), nullptr);
    EXPECT_TRUE(overlay->BannerStrip("banner-unit")->ActiveInHierarchy());

    const Image picture = Capture("ad-banner.png");
    ASSERT_FALSE(picture.Empty());
    // 50 dp on a 360 dp screen: 150 canvas units, 75 pixels, across the whole bottom.
    const float height = ads->GetAdaptiveBannerHeight() * 1080.0f / 360.0f * 0.5f;
    EXPECT_TRUE(Near(picture.Pixel(530, 5), 26, 77, 230, 12));
    EXPECT_TRUE(Near(picture.Pixel(530, static_cast<int>(height) - 3), 26, 77, 230, 12));
    EXPECT_FALSE(Near(picture.Pixel(530, static_cast<int>(height) + 3), 26, 77, 230, 12));
    int badge = 0;  // the "AD" badge on its left
    for (int y = 20; y < 56; ++y)
        for (int x = 5; x < 85; ++x)
            badge += Near(picture.Pixel(x, y), 255, 204, 38, 12);
    EXPECT_GT(badge, 400);

    Tap(Vector2(400, 30));
    app.Step();
    EXPECT_EQ(clicks, 1);
    ads->HideBanner("banner-unit");
    EXPECT_FALSE(overlay->BannerStrip("banner-unit")->ActiveInHierarchy());
}

TEST(AdOverlayWiring, PlainHeadlessRunsKeepEndingAdsByThemselves) {
    Application app;
    render::Install(app, RenderMode::Headless);
    DeviceOptions device;
    device.ads.adDurationSeconds = 2.0;
    DeviceServices& services = devices::Install(app, device);
    ui::UISystem::Install(app);
    EXPECT_EQ(devices::AttachAdOverlay(app), nullptr);
    EXPECT_EQ(services.StandInAds().Settings().autoCloseSeconds, 2.0);
}

}  // namespace

// The top bar from its template: counter texts (plain and short), the real-time count-up, the
// key icons, the coin flights to a counter with their callbacks, bounce, throttled sound and
// tap, and input block, and the currency reward element that starts a flight. Everything runs at time scale 0, since the bar animates in real time.
// The picture test renders the bar with coins in flight offscreen at a quarter of 1080 x 1920
// (top-bar-*.png in the build's test-output folder); it is skipped where no OpenGL context exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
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
#include "game/GameTypes.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/rewards/CurrencyRewards.h"
#include "game/core/screens/ScreensManager.h"
#include "game/ui/CommonUniversalScreen.h"
#include "game/ui/CurrencyRewardUIElement.h"
#include "support/TempDataFolder.h"
#include "support/TestOutput.h"

using namespace Quorvin;
using ResourcesFramework::Demo::KeysCurrencyHandler;
using ResourcesFramework::Demo::MainMoneyHandler;
using ResourcesFramework::Demo::PremiumMoneyHandler;

namespace {

// Runs the top bar inside a complete application and checks its texts, icons, coins and callbacks
// frame by frame. Tests on this fixture create their own Application, call Install, then ShowBar,
// and advance with Step or Seconds; the balances come from shared currency handlers, which the bar
// follows. Coin flights are observed from outside, by counting active coins under the fly root and
// recording the callbacks. The picture test adds an offscreen renderer before the other systems
// and samples pixels of the captured frames.
class TopBarTest : public ::testing::Test {
protected:
    // Screen and GuidMapper hold static state that outlives an Application, so both are reset
    // before the types are registered and the bar is loaded.
    void SetUp() override {
        engine::Screen::Reset();
        GuidMapper::Reset();
        engine::RegisterEngineComponents();
        RegisterGameTypes();
    }
    // The Application is local to the test body, so it is already destroyed when these resets run.
    void TearDown() override {
        GuidMapper::Reset();
        engine::Screen::Reset();
    }
    void Install(engine::Application& app) {
        // The null output lets the coin sounds be requested on a machine without an audio device.
        app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
        engine::DeviceOptions options;
        options.dataDir = data.Path();
        devices = &app.AddSystem<engine::DeviceServices>(options);
        // Haptics are declared supported so that taps are recorded. The throttle test counts those
        // records.
        devices->GetHaptics().SetSupported(true);
        engine::TweenSystem::Install(app);
        engine::ui::UISystem::Install(app);
        // Fixes the layout to the template's reference size, whatever the real display or the
        // offscreen picture measures.
        engine::Screen::UpdateSize(1080, 1920);
        // Stops game time for the whole test. Anything that still moves must run on real time, and
        // several tests confirm this by finding GameTime at exactly 0.
        engine::Time::SetTimeScale(0.0f);
    }
    // The bar from its template, shown with these balances.
    UniversalScreen* ShowBar(float main, float premium, float keys) {
        // The balances are saved, so set them whatever an earlier run of the test left.
        MainMoneyHandler::Instance()->AddResource(main - MainMoneyHandler::Instance()->Balance());
        // AddResource takes a change, not a target, so the difference is added: with 40 saved and
        // 25 wanted it adds -15.
        PremiumMoneyHandler::Instance()->AddResource(premium - PremiumMoneyHandler::Instance()->Balance());
        KeysCurrencyHandler::Instance()->AddResource(keys - KeysCurrencyHandler::Instance()->Balance());
        ScreensManager* m = ScreensManager::Instance();
        // GoogleTest's ASSERT macros need a void function, so failures are recorded with EXPECT
        // and a null pointer is returned. Callers must stop on null with their own ASSERT_NE.
        EXPECT_NE(m, nullptr);
        auto* bar = m ? m->GetUniversalScreen<UniversalScreen>() : nullptr;
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        bar->Initialize(nullptr);
        bar->Show();
        return bar;
    }
    static std::string TextOf(UniversalScreen* bar, const std::string& type) {
        CustomCurrencyAnimateInfo* info = bar->FindInfo(type);
        return info && info->CurrencyText.Get() ? info->CurrencyText->GetText() : "<none>";
    }
    // Converts seconds to whole frames at 60 per second, rounding to the nearest: 0.25 s gives 15
    // frames and 0.1 s gives 6.
    static void Seconds(engine::Application& app, float s) { app.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Coins of the bar's fly root that are still out.
    static int CoinsInFlight(UniversalScreen* bar) {
        // Expects the bar to have its "Main" counter with a controller and a fly root; nothing
        // here is checked for null.
        CurrencyAnimationControllerBase* c = bar->FindInfo("Main")->CurrencyAnimationController.Get();
        int n = 0;
        engine::Transform* root = c->spawnCurrencyRoot.Get();
        for (int i = 0; i < root->ChildCount(); ++i) {
            engine::GameObject* child = root->GetChild(i)->GetGameObject();
            // Coins returned to the pool may stay under the root as inactive children, so only
            // active ones count. The component check skips children that are not coins.
            if (child->ActiveSelf() && child->GetComponent<CurrencyUiObject>()) ++n;
        }
        return n;
    }
    static CurrencyAnimationSpawnInfo Coins(int count, bool block = false) {
        CurrencyAnimationSpawnInfo info;
        info.IsAnchoredPosition = true;  // the middle of the screen
        // The override flag and the count go together, so the test picks the number of coins,
        // including 0, instead of the settings asset.
        info.ShouldOverrideSpawnCount = true;
        info.OverridenSpawnCount = count;
        info.ShouldBlockUi = block;
        return info;
    }

    test::TempDataFolder data;
    // Owned by the Application passed to Install, so it is valid only while that Application
    // lives.
    engine::DeviceServices* devices = nullptr;
};

TEST(CounterTextTest, PlainAndShortForms) {
    // Plain text cuts the fraction toward zero, so 1234.7 gives 1234 and -5.9 gives -5, not -6.
    // Short text starts at a thousand, with one decimal for K and two for M.
    const struct {
        float amount;
        bool simplify;
        const char* text;
    } cases[] = {{1234.7f, false, "1234"}, {1234.7f, true, "1.2K"}, {999.0f, true, "999"},
                 {0.0f, false, "0"},       {-5.9f, false, "-5"},    {2500000.0f, true, "2.50M"}};
    for (const auto& c : cases)
        EXPECT_EQ(CommonUniversalScreen::CurrencyTextOf(c.amount, c.simplify), c.text)
            << c.amount << (c.simplify ? " short" : " plain");
}

TEST_F(TopBarTest, ShowWritesBalancesShortOrPlain) {
    engine::Application app;
    Install(app);
    UniversalScreen* bar = ShowBar(1234.7f, 25.0f, 0.0f);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TextOf(bar, "Main"), "1.2K") << "the template writes the main counter short";
    EXPECT_EQ(TextOf(bar, "Premium"), "25");
    // Changing the setting does not rewrite the text; the refresh does. Its false argument asks
    // for no count-up, so the full number can be read without running a frame.
    bar->FindInfo("Main")->ShouldSimplifyText = false;
    bar->RefreshMainCurrencyCount(false);
    EXPECT_EQ(TextOf(bar, "Main"), "1234");
}

TEST_F(TopBarTest, BalanceChangeCountsUpInRealTimeWhilePaused) {
    engine::Application app;
    Install(app);
    UniversalScreen* bar = ShowBar(100.0f, 0.0f, 0.0f);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TextOf(bar, "Main"), "100");
    MainMoneyHandler::Instance()->AddResource(50.0f);
    EXPECT_EQ(TextOf(bar, "Main"), "100") << "the count-up starts with the next frame";
    app.Step();
    // About 16 frames have run since the change. The checks ask only for a value strictly between
    // 100 and 150, so they do not depend on the easing curve.
    Seconds(app, 0.25f);
    const int halfway = std::atoi(TextOf(bar, "Main").c_str());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 150);
    // Brings the total to about 0.57 s, by which time the counter must have stopped at exactly the
    // new balance.
    Seconds(app, 0.3f);
    EXPECT_EQ(TextOf(bar, "Main"), "150");
    EXPECT_EQ(engine::Time::GameTime(), 0.0f);
}

TEST_F(TopBarTest, HiddenBarKeepsItsValueUntilShownAgain) {
    engine::Application app;
    Install(app);
    UniversalScreen* bar = ShowBar(10.0f, 0.0f, 0.0f);
    ASSERT_NE(bar, nullptr);
    // Hiding without animation takes effect at once, so the balance change below reaches a bar
    // that is already hidden.
    bar->Hide(ScreenBaseHideInfo{.ShouldHideWithAnimation = false});
    MainMoneyHandler::Instance()->AddResource(90.0f);
    Seconds(app, 1.0f);
    EXPECT_EQ(TextOf(bar, "Main"), "10");
    bar->Initialize(nullptr);
    // No frame runs between Show and the check, so a count-up from 10 would still be visible as
    // something other than 100.
    bar->Show();
    EXPECT_EQ(TextOf(bar, "Main"), "100") << "set without a count-up";
}

TEST_F(TopBarTest, KeyIconsLightAndBounceAtTheLastLitIcon) {
    const struct {
        float keys;
        std::vector<bool> lit;
        // The bounce belongs to the icon at index keys - 1. Two keys bounce icon 1; five keys
        // would need index 4, which the row of three lacks, and zero keys leave none to bounce.
        int bouncedIcon;  // -1: none
    } cases[] = {{2.0f, {true, true, false}, 1}, {5.0f, {true, true, true}, -1}, {0.0f, {false, false, false}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case gets its own Application, so no bounce or lit icon carries over. ShowBar
        // brings the saved keys back to 0.
        engine::Application app;
        Install(app);
        UniversalScreen* bar = ShowBar(0.0f, 0.0f, 0.0f);
        ASSERT_NE(bar, nullptr);
        KeysRow* row = bar->keysRow.Get();
        ASSERT_NE(row, nullptr);
        // Must hold before the loops below, which index elements 0 to 2.
        ASSERT_EQ(row->CurrentCount(), 3);
        KeysCurrencyHandler::Instance()->AddResource(c.keys);  // an animated change
        for (int i = 0; i < 3; ++i) {
            auto* icon = dynamic_cast<KeyIconElement*>(row->Element(i));
            ASSERT_NE(icon, nullptr);
            // Read before any frame runs: icons light as soon as the balance changes, while the
            // bounce takes time.
            EXPECT_EQ(icon->IsOn(), c.lit[static_cast<std::size_t>(i)]) << "icon " << i;
            EXPECT_EQ(icon->_litObject->ActiveSelf(), c.lit[static_cast<std::size_t>(i)]);
        }
        CurrencyAnimationControllerBase* keys = bar->FindInfo("Key")->CurrencyAnimationController.Get();
        EXPECT_EQ(keys->IsBouncing(), c.bouncedIcon >= 0);
        // The scale is read in mid-bounce, when the chosen icon is larger than 1.01. With
        // bouncedIcon at -1 no index matches, so all three must be at rest.
        Seconds(app, 0.1f);  // halfway through the bounce
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row->Element(i)->GetTransform()->LocalScale().x > 1.01f, i == c.bouncedIcon) << "icon " << i;
        Seconds(app, 0.3f);
        EXPECT_FALSE(keys->IsBouncing());
        if (c.bouncedIcon >= 0) {
            EXPECT_NEAR(row->Element(c.bouncedIcon)->GetTransform()->LocalScale().x, 1.0f, 1e-3f)
                << "the bounce curve returns to the start";
        }
    }
}

TEST_F(TopBarTest, FirstCoinCreditsAndLastCoinCompletes) {
    // With one coin, the same coin is first and last, and both callbacks must still arrive in that
    // order. Ten coins separate the two events.
    for (int count : {1, 10}) {
        SCOPED_TRACE(count);
        engine::Application app;
        Install(app);
        UniversalScreen* bar = ShowBar(0.0f, 0.0f, 0.0f);
        ASSERT_NE(bar, nullptr);
        std::vector<std::string> calls;
        // Starts at -1 so that a first callback that never ran cannot be mistaken for a count of
        // coins.
        int inFlightAtFirst = -1;
        bar->PlayCurrencyAnimation(
            "Main", Coins(count), [&] { calls.push_back("complete"); },
            [&] {
                calls.push_back("first");
                inFlightAtFirst = CoinsInFlight(bar);
                // The test credits the money itself from the callback; the flight only reports the
                // landing. The counter then counts up to 100 while the remaining coins fly.
                MainMoneyHandler::Instance()->AddResource(100.0f);
            });
        // The coins are already out when the call returns, before the first frame.
        EXPECT_EQ(CoinsInFlight(bar), count);
        app.Step();
        EXPECT_TRUE(calls.empty());
        Seconds(app, 3.0f);
        // Comparing the whole list proves the order and also that neither callback ran twice.
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "complete"}));
        // Coin 0 is still on its way back to the pool; the others are flying.
        EXPECT_EQ(inFlightAtFirst, count) << "credited when coin 0 lands, before the others";
        EXPECT_EQ(CoinsInFlight(bar), 0) << "every coin went back to its pool";
        EXPECT_EQ(TextOf(bar, "Main"), "100");
        EXPECT_EQ(engine::Time::GameTime(), 0.0f);
    }
}

TEST_F(TopBarTest, ArrivalsWithinTheThrottlePlayOneTapAndOneBounce) {
    engine::Application app;
    Install(app);
    UniversalScreen* bar = ShowBar(0.0f, 0.0f, 0.0f);
    ASSERT_NE(bar, nullptr);
    CustomCurrencyAnimateInfo* main = bar->FindInfo("Main");
    // Works on a copy, so the shorter delay and longer throttle do not leak into the settings
    // asset the bar refers to. The test destroys the copy at the end.
    auto* settings = engine::Instantiate(dynamic_cast<CurrencyCustomFlyAnimationSettings*>(main->AnimationInfo.Get()));
    ASSERT_NE(settings, nullptr);
    settings->DelayBetweenPushObjects = 1.0f / 60.0f;  // the second coin lands one frame later
    // Arrivals 1/60 s apart fall well within this half second, so the second one must not start
    // another tap or bounce.
    settings->TargetInteractDuration = 0.5f;
    CurrencyAnimationControllerBase* controller = main->CurrencyAnimationController.Get();
    int arrived = 0;
    bool bouncingAtSecond = false;
    // This overload takes the completion callback before the first-coin callback, so arrived
    // counts the first landing only, not both coins.
    bar->PlayCurrencyAnimation("Main", Coins(2), settings, nullptr, [&] { ++arrived; });
    const engine::Transform* counter = controller->targetCurrencyPoint.Get();
    int taps = 0, bounces = 0;
    bool wasBouncing = false;
    for (int frame = 0; frame < 120; ++frame) {
        app.Step();
        // Counts changes from resting to bouncing. Counting the frames that bounce would give many
        // for a single bounce.
        if (controller->IsBouncing() && !wasBouncing) ++bounces;
        wasBouncing = controller->IsBouncing();
        // Once the first coin has landed and none are left out, the second has landed as well. A
        // bounce still running then covers both arrivals, and the flag keeps that result after the
        // bounce ends.
        if (arrived && CoinsInFlight(bar) == 0 && !bouncingAtSecond) bouncingAtSecond = controller->IsBouncing();
    }
    taps = static_cast<int>(devices->GetHaptics().Records().size());
    EXPECT_EQ(taps, 1) << "one tap for two arrivals 1/60 s apart";
    EXPECT_EQ(bounces, 1);
    EXPECT_TRUE(bouncingAtSecond) << "the second coin landed during the first bounce";
    // Overlapping arrivals must not leave the counter enlarged, so its scale has to be back at 1.
    EXPECT_NEAR(counter->LocalScale().x, 1.0f, 1e-3f);
    engine::Object::Destroy(settings);
}

TEST_F(TopBarTest, NoCoinsCompletesAtOnceAndUnblocks) {
    engine::Application app;
    Install(app);
    UniversalScreen* bar = ShowBar(0.0f, 0.0f, 0.0f);
    ASSERT_NE(bar, nullptr);
    ScreensManager* m = ScreensManager::Instance();
    std::vector<std::string> calls;
    // With nothing to fly there is no landing to wait for, so both callbacks run inside this call,
    // still first before complete. Otherwise a caller that credits on the first coin would never
    // pay.
    bar->PlayCurrencyAnimation("Main", Coins(0, true), [&] { calls.push_back("complete"); },
                               [&] { calls.push_back("first"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "complete"}));
    app.Step();
    EXPECT_FALSE(m->Blocker()->IsActive()) << "the block was released";

    calls.clear();
    // A real flight with the same block request shows that the blocker does engage, so its idle
    // state above means more than a blocker that never works. The first-coin callback may be null.
    bar->PlayCurrencyAnimation("Main", Coins(3, true), [&] { calls.push_back("complete"); }, nullptr);
    app.Step();
    EXPECT_TRUE(m->Blocker()->IsActive()) << "input is blocked while the coins fly";
    Seconds(app, 3.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_FALSE(m->Blocker()->IsActive());
}

TEST_F(TopBarTest, ACurrencyRewardElementCreditsOnceWhenTheFirstCoinLands) {
    engine::Application app;
    Install(app);
    UniversalScreen* bar = ShowBar(0.0f, 0.0f, 0.0f);
    ASSERT_NE(bar, nullptr);
    auto* reward = engine::ScriptableObject::CreateInstance<ResourcesFramework::Demo::MainCurrencyRewardSO>();
    // Each paid collect adds 50, so the balance shows how many were paid: 50 after the double tap
    // and 100 at the end.
    reward->amountToAdd = 50.0f;
    engine::GameObject* root = engine::GameObject::Create("Reward");
    auto* element = root->AddComponent<CurrencyRewardUIElement>();
    element->_rewardImage = engine::GameObject::Create("Picture", root->GetTransform())->AddComponent<engine::ui::Image>();
    int collected = 0;
    element->OnCollected.Subscribe([&](ResourcesFramework::RewardUIElementBase*) { ++collected; });

    element->Initialize(reward);
    // Collect(true) starts the flight and leaves payment to the first landing, so the balance is
    // still 0 after both calls.
    element->Collect(true);
    element->Collect(true);  // a second tap while the coins fly credits nothing
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 0.0f) << "nothing before the first coin lands";
    Seconds(app, 3.0f);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 50.0f);
    // The collected event follows the same once-only rule as the payment, although Collect was
    // called twice.
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(CoinsInFlight(bar), 0);

    // A dismissal completes at once and pays nothing; a new Initialize allows one more collect.
    element->Initialize(reward);
    // No frame runs before the next check, so the event must fire inside this call. Initialize
    // just before it lifted the limit of one collect.
    element->Collect(false);
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 50.0f);
    element->Initialize(reward);
    element->Collect(true);
    engine::Object::Destroy(root);  // the screen goes while the coins fly: the reward still lands
    Seconds(app, 3.0f);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 100.0f);
    engine::Object::Destroy(reward);
}

// --- the picture ---------------------------------------------------------------------------------

constexpr int kWidth = 270;
constexpr int kHeight = 480;

bool Near(glm::u8vec4 p, float r, float g, float b, int tol = 16) {
    auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - ch(r)) <= tol && std::abs(p.g - ch(g)) <= tol && std::abs(p.b - ch(b)) <= tol;
}

// A pixel given in reference units of the 1080 x 1920 layout, y up from the bottom.
glm::u8vec4 At(const engine::Image& img, float x, float y) {
    // Scales each axis to the picture and drops the fraction: the layout's middle, (540, 960),
    // reads pixel (135, 240).
    return img.Pixel(static_cast<int>(x * kWidth / 1080.0f), static_cast<int>(y * kHeight / 1920.0f));
}

// Some pixel within `reach` picture pixels of (x, y) has that colour (thin shapes such as a key).
bool AnyNear(const engine::Image& img, float x, float y, float r, float g, float b, int reach = 8) {
    // Searches a square of 17 by 17 pixels at the default reach. Eight pixels are 32 layout units,
    // and neighbouring keys lie 106 units apart, so the search areas around two keys do not
    // overlap.
    const int cx = static_cast<int>(x * kWidth / 1080.0f), cy = static_cast<int>(y * kHeight / 1920.0f);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (Near(img.Pixel(cx + dx, cy + dy), r, g, b, 30)) return true;
    return false;
}

TEST_F(TopBarTest, PicturesOfTheBarAndOfCoinsInFlight) {
    engine::Application app;
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = kWidth;
    o.height = kHeight;
    // Without a fallback, a machine that cannot render offscreen ends up in another mode, and the
    // check below turns that into a skipped test.
    o.noFallback = true;
    engine::RenderSystem* render = &engine::render::Install(app, o);
    if (render->Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no offscreen OpenGL here";
    Install(app);
    auto* camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // The checks for empty areas compare with pure black, so they depend on this clear colour.
    camera->SetBackgroundColor(engine::Color::black);
    auto capture = [&](const std::string& name) {
        engine::Image picture;
        // The callback is registered first and the following Step renders the frame that fills the
        // picture, so every capture also advances the application by one frame. If no frame
        // arrives, the picture stays empty.
        render->CaptureNextFrame([&](const engine::Image& img) { picture = img; });
        app.Step();
        EXPECT_TRUE(picture.WritePng(test::OutputFile("top-bar-" + name + ".png")));
        return picture;
    };
    UniversalScreen* bar = ShowBar(1234.7f, 25.0f, 2.0f);
    ASSERT_NE(bar, nullptr);
    // ShowBar changes the key balance, which may start a bounce, and an enlarged key would shift
    // the sampled pixels.
    Seconds(app, 0.5f);  // the key bounce has ended

    const engine::Image still = capture("counters");
    ASSERT_FALSE(still.Empty());
    EXPECT_TRUE(Near(At(still, 20, 1920 - 20), 0.10f, 0.12f, 0.28f)) << "the bar";
    EXPECT_TRUE(Near(At(still, 130, 1920 - 100), 0.98f, 0.77f, 0.16f, 30)) << "coin icon";
    // Keys 2 of 3: gold keys, then a grey one (the row is centred in the keys counter).
    EXPECT_TRUE(AnyNear(still, 770, 1920 - 100, 0.98f, 0.78f, 0.20f)) << "key 1 lit";
    EXPECT_TRUE(AnyNear(still, 876, 1920 - 100, 0.98f, 0.78f, 0.20f)) << "key 2 lit";
    EXPECT_TRUE(AnyNear(still, 982, 1920 - 100, 0.35f, 0.35f, 0.43f)) << "key 3 unlit";
    // Finding grey somewhere nearby does not rule out gold beside it, so the absence of gold is
    // checked separately.
    EXPECT_FALSE(AnyNear(still, 982, 1920 - 100, 0.98f, 0.78f, 0.20f)) << "key 3 not gold";
    EXPECT_TRUE(Near(At(still, 540, 960), 0.0f, 0.0f, 0.0f)) << "nothing below the bar";

    // Coins held at the middle of the screen (no spread) before they leave.
    CustomCurrencyAnimateInfo* main = bar->FindInfo("Main");
    auto* settings = engine::Instantiate(dynamic_cast<CurrencyCustomFlyAnimationSettings*>(main->AnimationInfo.Get()));
    ASSERT_NE(settings, nullptr);
    // With no spread or rotation all five coins stack on the spawn point, so a single sample
    // position is enough.
    settings->SpreadOutRadius = 0.0f;
    settings->SpreadOutRotation = 0.0f;
    // The coins wait half a second before leaving, so the capture about 0.2 s after the start
    // still finds them in the middle.
    settings->DelayBeforePush = 0.5f;
    bool completed = false;
    bar->PlayCurrencyAnimation("Main", Coins(5), settings, [&] { completed = true; }, nullptr);
    Seconds(app, 0.2f);
    const engine::Image flying = capture("coins-in-flight");
    // Samples 25 units right of the centre, on the coin's body. The same point is read again after
    // the flight, when it must be black.
    EXPECT_TRUE(Near(At(flying, 565, 960), 0.98f, 0.77f, 0.16f, 30)) << "coins at the spawn point";
    EXPECT_TRUE(Near(At(flying, 540, 700), 0.0f, 0.0f, 0.0f)) << "nowhere else";
    Seconds(app, 2.0f);
    EXPECT_TRUE(completed);
    const engine::Image after = capture("after-flight");
    EXPECT_TRUE(Near(At(after, 565, 960), 0.0f, 0.0f, 0.0f)) << "the coins have gone";
    engine::Object::Destroy(settings);
}

}  // namespace

// The way from a finished level back to the menu through the finish screens of the project's
// templates: the interstitial before the win screen and after the lose screen (a failed one still
// leads on), the win coins credited once when the player leaves (x5 after a watched video, nothing
// for a failed one), the multiplied-reward offer every third win and held back by a win that
// completes a skin, the rate-us prompt, and the skins' rewarded videos through the ads facade.
// The ad network is a fake the test drives; frames are 1/60 s of the manual clock.
#include <memory>
#include <string>
#include <vector>

#include "../services/AdsTestSupport.h"
#include "FlowFixture.h"
#include "engine/net/Reachability.h"
#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/ui/CommonTransitionPopup.h"
#include "game/flow/CommonStartGameInitializeEntity.h"
#include "game/flow/FinishScreens.h"
#include "game/flow/GameSettings.h"
#include "game/flow/LocalGameInitializeEntity.h"
#include "game/flow/LocalGameStateManager.h"
#include "game/flow/MenuScreen.h"
#include "game/flow/WinRewardSettings.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/StatisticsManager.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/RateManagerConfig.h"
#include "game/services/RatePopup.h"
#include "game/skins/ProgressSkins.h"
#include "game/skins/RewardedVideo.h"
#include "game/skins/SkinCategories.h"

using namespace Quorvin;

namespace {

// A win pays this once. The levels here are ended as soon as they start, so this row applies to
// each win, and the expected sums are multiples of it, such as 5 * 100 = 500 for a watched video.
constexpr float kRowCoins = 100.0f;  // the shipped table's row for a level that took under 30 s

struct FinishFlow : flowtest::FlowFixture {
    // The probe answers for the machine's own network, so the ads code sees a connection wherever
    // the tests run.
    FinishFlow() : probe([] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; }) {
        rate = engine::ScriptableObject::CreateInstance<RateManagerConfig>();
        // Lets the rate prompt open. Tests that are not about the prompt switch it off first, so
        // that it does not cover the finish screen.
        rate->TestShow = true;
        game->AddGameConfig(rate);
        ads = engine::ScriptableObject::CreateInstance<AdvertisementManagerConfig>();
        fakeSettings = engine::ScriptableObject::CreateInstance<adstest::FakeAdvertisementSettings>();
        // The same fake sits in both platform slots, so whichever one the manager picks is the one
        // the test drives.
        ads->PlatformSettings = MultiPlatformAdvertisementSettings(fakeSettings, fakeSettings);
        // With no level count and no pause between ads, nothing but the fake's readiness decides
        // whether an interstitial runs, and two finishes in a row can both ask for one.
        ads->LevelsCountToShowInters = 0;
        ads->TimeBetweenAds = 0.0f;
        AdvertisementManager::SetConfig(ads);
        (void)AdvertisementManager::Instance();
        fake = fakeSettings->Fake();
        // The network's initialization is ended by hand, before the start-up steps run.
        fake->FinishInitialize();

        auto* common = engine::ScriptableObject::CreateInstance<GameLoading::CommonStartGameInitializeEntity>();
        auto* local = engine::ScriptableObject::CreateInstance<GameLoading::LocalGameInitializeEntity>();
        // The game step waits for the common one, so the services exist before the menu state is
        // entered. The three frames below let both steps end.
        local->AddAwaitEntity(common);
        common->TryLoad();
        local->TryLoad();
        app.RunFrames(3);
        states = LocalGameStateManager::Local();
        screens = ScreensManager::Instance();
        states->OnGameStateChanged.Subscribe([this](GameState s) { seen.push_back(s); });
        // Each test starts from a settled menu. This is an EXPECT because the ASSERT macros return
        // from the function, which a constructor does not allow.
        EXPECT_TRUE(RunUntil([&] { return MenuShown(); }));
    }
    // The config is held statically and would outlive the test that made it. This runs before the
    // base destructor, while the application still exists.
    ~FinishFlow() override { AdvertisementManager::SetConfig(nullptr); }

    // A curtain that is playing its hide animation still counts as present, and so does a missing
    // one, which makes the wait time out instead of passing.
    bool CurtainGone() {
        TransitionPopup* c = screens->GetScreen<TransitionPopup>();
        return c && !c->IsActive() && !c->IsHidePending();
    }
    // The menu page becomes active while the curtain still covers it, so the page alone does not
    // prove that the transition is over.
    bool MenuShown() {
        auto* menu = screens->GetCurrentScreen<MenuScreen>();
        return menu && menu->IsActive() && CurtainGone();
    }
    // Returns null for another page, and also for the right page while it is not active yet, so
    // one call serves as both the wait condition and the getter.
    template <typename T>
    T* Shown() {
        auto* page = screens->GetCurrentScreen<T>();
        return page && page->IsActive() ? page : nullptr;
    }
    static float Coins() { return ResourcesFramework::Demo::MainMoneyHandler::Instance()->Balance(); }
    // Raises the click directly, past hit testing and the input blocker. Taps therefore reach a
    // screen that is already leaving, and it is the screen's own guard that has to ignore them.
    static void Tap(engine::ui::Button* button) { button->OnClick().Raise(); }
    // Null when there is no skin in progress, so callers check it.
    Skins::ISkinReward* LegsSkin() {
        return dynamic_cast<Skins::ISkinReward*>(Skins::LegsResourceHandler::Instance()->GetProgressSkin());
    }

    // From the menu into a level that ends at once with `won`; true once the game is in Finish.
    bool FinishLevel(bool won) {
        states->ShowTransition(GameState::Game);
        CommonLevelsManager* levels = CommonLevelsManager::Instance();
        // Under the curtain the level is only initialized. Finishing it has to wait for Started,
        // which comes once the curtain has gone.
        if (!RunUntil([&] { return levels->CurrentLevel() && levels->CurrentLevel()->CurrentState() ==
                                                                 CommonLevelState::Started; }))
            return false;
        levels->CurrentLevel()->FinishLevel(won);
        // No frame runs after FinishLevel, so this also requires the state to change within that
        // call.
        return states->GetGameState() == GameState::Finish;
    }
    // Gives the screen half a second (30 frames) to open and returns null otherwise. With an
    // interstitial pending the screen does not open, so tests with a ready interstitial call
    // FinishLevel and wait for the ad themselves.
    FinishWinScreen* Win() {
        if (!FinishLevel(true)) return nullptr;
        RunUntil([&] { return Shown<FinishWinScreen>() != nullptr; }, 30);
        return Shown<FinishWinScreen>();
    }
    // Leaves the win screen by Next and waits for the menu.
    bool NextToMenu(FinishScreenBase* page) {
        Tap(page->_nextButton.Get());
        return RunUntil([&] { return MenuShown(); });
    }

    engine::ScopedReachabilityProbe probe;
    RateManagerConfig* rate = nullptr;
    AdvertisementManagerConfig* ads = nullptr;
    adstest::FakeAdvertisementSettings* fakeSettings = nullptr;
    adstest::FakeAdvertisement* fake = nullptr;
    LocalGameStateManager* states = nullptr;
    ScreensManager* screens = nullptr;
    // The states entered, in order. A test that compares the list clears it first.
    std::vector<GameState> seen;
};

}  // namespace

TEST_F(FinishFlow, TheOfferShowsOnEveryThirdWinAndEachWinPaysItsRowOnce) {
    rate->TestShow = false;
    std::vector<int> offered;
    for (int win = 1; win <= 9; ++win) {
        // A win that completes a skin does not advance the offer counter, which would shift the
        // expected 3, 6, 9.
        if (Skins::ISkinReward* skin = LegsSkin()) skin->ResetProgressSkin();  // no win completes a skin here
        const float before = Coins();
        FinishWinScreen* page = Win();
        ASSERT_NE(page, nullptr) << "win " << win;
        if (page->IsOfferOn()) offered.push_back(win);
        EXPECT_EQ(static_cast<float>(page->_rewardController->RewardInfo().RewardValue), kRowCoins);
        EXPECT_EQ(Coins(), before) << "nothing is credited before the player leaves";
        ASSERT_TRUE(NextToMenu(page)) << "win " << win;
        EXPECT_EQ(Coins(), before + kRowCoins) << "win " << win;
    }
    EXPECT_EQ(offered, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(StatisticsManager::Instance()->RewardButtonLevelNumber(), 9);
}

// A frequency of 3 offers on multiples of 3, and -1 offers on every number. A remainder by 0 is
// undefined in C++, so frequency 0 needs its own case: it offers on number 0 alone.
TEST_F(FinishFlow, TheOfferRuleByFrequency) {
    const struct {
        int frequency;
        std::vector<int> shownFor;  // of the numbers 0..6
    } cases[] = {{3, {0, 3, 6}}, {-1, {0, 1, 2, 3, 4, 5, 6}}, {0, {0}}, {2, {0, 2, 4, 6}}};
    for (const auto& c : cases) {
        std::vector<int> shown;
        for (int n = 0; n <= 6; ++n)
            if (FinishWinScreen::IsOfferShown(n, c.frequency)) shown.push_back(n);
        EXPECT_EQ(shown, c.shownFor) << "frequency " << c.frequency;
    }
}

TEST_F(FinishFlow, AWinThatCompletesASkinHoldsTheOfferBackToTheNextWin) {
    // The coming win would be number 3, for which the offer is due, so only the completed skin can
    // hold it back.
    StatisticsManager::Instance()->SetRewardButtonLevelNumber(2);
    Skins::ISkinReward* skin = LegsSkin();
    ASSERT_NE(skin, nullptr);
    // At 80 percent, the progress this win adds is enough to complete the skin.
    skin->Collect(Skins::SkinValue(80, Skins::SkinGetType::PercentProgress, "percent_progress"), false);
    const float before = Coins();
    FinishWinScreen* page = Win();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsOfferOn());
    EXPECT_EQ(StatisticsManager::Instance()->RewardButtonLevelNumber(), 2) << "the counter stays";
    EXPECT_EQ(StatisticsManager::Instance()->OpenedGettingSkinsScreenCount(), 0) << "the legs category is on show";
    EXPECT_EQ(screens->GetScreen<RatePopup>()->IsActive(), false) << "no rate prompt over a new skin";

    // The bar fills to the end and the new-skin popup opens; skipping it leaves the screen, paid once.
    auto* popup = dynamic_cast<Skins::CommonProgressSkinScreen*>(screens->GetScreenByName("ProgressSkinScreen"));
    ASSERT_NE(popup, nullptr);
    // The popup opens by itself after the bar has filled, hence the long limit of 600 frames, ten
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return popup->IsActive(); }, 600));
    popup->SkipClicked();
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }, 600));
    EXPECT_EQ(Coins(), before + kRowCoins);

    page = Win();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsOfferOn()) << "the held-back offer comes with the next win";
    EXPECT_EQ(StatisticsManager::Instance()->RewardButtonLevelNumber(), 3);
    EXPECT_TRUE(screens->GetScreen<RatePopup>()->IsActive()) << "the prompt's rule allows it on this win";
    // Next works with the rate prompt still open, because Tap does not go through the input
    // system.
    ASSERT_TRUE(NextToMenu(page));
}

TEST_F(FinishFlow, AFailedInterstitialStillLeadsOnFromBothScreens) {
    rate->TestShow = false;
    fake->interstitialReady = true;
    ASSERT_TRUE(FinishLevel(true));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(fake->interstitial); }, 30)) << "asked under the win screen";
    EXPECT_EQ(Shown<FinishWinScreen>(), nullptr) << "the win screen waits for the ad";
    fake->EndInterstitial(false);
    ASSERT_TRUE(RunUntil([&] { return Shown<FinishWinScreen>() != nullptr; }, 30));
    ASSERT_TRUE(NextToMenu(Shown<FinishWinScreen>()));

    ASSERT_TRUE(FinishLevel(false));
    ASSERT_TRUE(RunUntil([&] { return Shown<FinishLoseScreen>() != nullptr; }, 30));
    // Set only when the lose screen is up: on this path the ad belongs to leaving by Next, while
    // on a win it comes before the screen opens.
    fake->interstitialReady = true;
    Tap(Shown<FinishLoseScreen>()->_nextButton.Get());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(fake->interstitial); }, 120)) << "asked under the lose screen";
    fake->EndInterstitial(false);
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }));
    // The start event is sent for an ad that later fails too, so both placements are expected, one
    // for each finish.
    const auto placements = [&] {
        std::vector<std::string> out;
        for (const auto& e : devices->StandInAppAnalytics().Events())
            if (e.name == "video_ads_started") out.push_back(e.params.at("placement").get<std::string>());
        return out;
    }();
    EXPECT_EQ(placements, (std::vector<std::string>{"finish_win_screen", "finish_lose_screen"}));
}

TEST_F(FinishFlow, AFailedVideoPaysNothingAndAWatchedOnePaysTheMultiplierOnce) {
    rate->TestShow = false;
    // Makes the next win number 3, the one with the offer.
    StatisticsManager::Instance()->SetRewardButtonLevelNumber(2);
    const float before = Coins();
    FinishWinScreen* page = Win();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsOfferOn());

    fake->videoReady = true;
    Tap(page->_rewardButton.Get());
    ASSERT_TRUE(static_cast<bool>(fake->video));
    fake->EndVideo(false);
    // A second of frames gives a wrongly started exit time to show itself.
    Seconds(1.0f);
    EXPECT_EQ(Shown<FinishWinScreen>(), page) << "a failed video leaves the screen open";
    EXPECT_EQ(Coins(), before);

    fake->videoReady = true;
    Tap(page->_rewardButton.Get());
    fake->EndVideo(true);
    // Credited within the callback, before another frame runs. The multiplied sum replaces the
    // plain row: 500 in all, not 500 + 100.
    EXPECT_EQ(Coins(), before + 5 * kRowCoins);
    Tap(page->_nextButton.Get());  // too late: the screen is leaving
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }));
    EXPECT_EQ(Coins(), before + 5 * kRowCoins);
}

TEST_F(FinishFlow, ADoubleTapOnNextPaysAndLeavesOnce) {
    rate->TestShow = false;
    for (bool won : {true, false}) {
        // The second pass runs in the same fixture and would otherwise still hold the three states
        // of the first.
        seen.clear();
        const float before = Coins();
        ASSERT_TRUE(FinishLevel(won));
        FinishScreenBase* page = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The two screen types share only their base, so one side needs the cast for the
                // conditional expression to have a type.
                page = won ? static_cast<FinishScreenBase*>(Shown<FinishWinScreen>()) : Shown<FinishLoseScreen>();
                return page != nullptr;
            },
            30));
        Tap(page->_nextButton.Get());
        Tap(page->_nextButton.Get());
        // The reward button is a second way out of the win screen and has to be just as dead after
        // Next.
        if (won) Tap(static_cast<FinishWinScreen*>(page)->_rewardButton.Get());
        EXPECT_TRUE(page->IsLeaving());
        EXPECT_TRUE(screens->Blocker() && screens->Blocker()->IsActive()) << "input is blocked at once";
        app.Step();
        // Tapped once more a frame later, in case the guard holds only within the frame of the
        // first tap.
        Tap(page->_nextButton.Get());
        ASSERT_TRUE(RunUntil([&] { return MenuShown(); }));
        // Waits past the menu's return, so that a second payment or a second Menu transition would
        // be caught below.
        Seconds(1.0f);
        EXPECT_EQ(Coins(), before + (won ? kRowCoins : 0.0f)) << (won ? "win" : "loss");
        EXPECT_EQ(seen, (std::vector<GameState>{GameState::Game, GameState::Finish, GameState::Menu}));
    }
}

TEST_F(FinishFlow, SkinVideosGoThroughTheAdsFacade) {
    ASSERT_NE(Skins::RewardedVideo::Shower(), nullptr);
    std::vector<bool> results;
    fake->videoReady = true;
    Skins::RewardedVideo::Show("progress_skin_add", [&](bool watched) { results.push_back(watched); });
    ASSERT_TRUE(static_cast<bool>(fake->video));
    fake->EndVideo(true);
    // With no video ready, the callback gets false within the Show call itself: no frame runs
    // between that call and the check.
    fake->videoReady = false;
    Seconds(0.5f);
    Skins::RewardedVideo::Show("progress_skin_add", [&](bool watched) { results.push_back(watched); });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// The rate-us rules and prompt: when the prompt may show (in-game minutes before the first
// showing, UTC hours between showings, never after rating), what "rate_us" reports, and the
// prompt from its template: stars, the rate button, the not-rate fade and closing. Dates are
// pinned; the store page goes to a recording launcher, never to a real browser.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/SystemDate.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/core/analytics/AnalyticsImplementations.h"
#include "game/core/analytics/AnalyticsSettings.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/time/SessionManager.h"
#include "game/services/RateManager.h"
#include "game/services/RatePopup.h"
#include "support/TempDataFolder.h"

using namespace Quorvin;
using engine::ScriptableObject;
using namespace std::chrono_literals;

namespace {

constexpr const char* kAndroidLink = "https://store.example.com/app/android";

// Fixed base date for the whole fixture. A parse error is recorded as a test failure, but the
// function still returns, so callers get a value either way.
engine::DateTime Noon() {
    engine::DateTime t;
    EXPECT_TRUE(engine::ParseDateTime("2026-06-01T12:00:00Z", t));
    return t;
}

class RateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen and GuidMapper hold process-wide state, so they are reset here and again in
        // TearDown, and no test inherits another's values.
        engine::Screen::Reset();
        GuidMapper::Reset();
        engine::RegisterEngineComponents();
        RegisterGameTypes();
        engine::DeviceOptions options;
        options.dataDir = data.Path();
        // The launcher receives an argument list whose last entry is the link, so just that is
        // kept. Returning true reports the launch as successful.
        devices = &app.AddSystem<engine::DeviceServices>(options, [this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
        engine::TweenSystem::Install(app);
        engine::ui::UISystem::Install(app);
        engine::Screen::UpdateSize(1080, 1920);

        manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->CreateInitializeEntity();
        config = ScriptableObject::CreateInstance<RateManagerConfig>();
        // These two limits are the numbers behind the case tables below: 5 minutes of play before
        // the first showing, 24 hours between later ones.
        config->MinutesIngameBeforeFirstShow = 5;
        config->HoursBetweenShows = 24;
        config->_appLink = MultiPlatformStringInfo(kAndroidLink, "https://store.example.com/app/ios");
        manager->AddGameConfig(config);
        auto* analytics = ScriptableObject::CreateInstance<AnalyticsConfig>();
        analytics->AvailableAnalytics = {ScriptableObject::CreateInstance<AppmetricaAnalyticsSettings>()};
        manager->AddGameConfig(analytics);
        auto* key = ScriptableObject::CreateInstance<AppmetricaAnalyticsConfig>();
        key->_apiKey = "key";
        manager->AddGameConfig(key);
        // From here the date stands still until a test pins another one, which is why stored dates
        // can be compared for exact equality.
        engine::SystemDate::Pin(Noon());
    }
    void TearDown() override {
        // An empty value lifts the pin. Without this, later tests in the same process would keep
        // running at the fixture's date.
        engine::SystemDate::Pin(std::nullopt);
        GuidMapper::Reset();
        engine::Screen::Reset();
    }

    RateManager& Rate() { return *RateManager::Instance(); }
    // The key holds seconds, so 5 minutes is saved as 300 and 4.9 minutes as 294. Writing the
    // value straight to the store spares the tests from running a real session.
    void SetPlayedMinutes(float minutes) {
        engine::SaveStore::Global().Save(SessionManager::IngameTimeKey, minutes * 60.0f);
    }
    // The "rate_us" reports as (show_reason, rate_result).
    std::vector<std::pair<std::string, std::string>> RateEvents() {
        // Collects the events afresh on each call, oldest first, so back() is the latest report.
        // Events with other names are skipped.
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : devices->StandInAppAnalytics().Events())
            if (e.name == "rate_us") {
                EXPECT_EQ(e.params.begin().key(), "show_reason") << "parameters keep their order";
                // A missing parameter comes out as an empty string, which then fails the
                // comparison in the test rather than throwing here.
                out.emplace_back(e.params.value("show_reason", ""), e.params.value("rate_result", ""));
            }
        return out;
    }
    // Forces a showing whatever the rules say. TestShow is on just for the call and goes off again
    // at once, so later CanShow() checks test the real rules. The step lets the screen come up
    // before it is fetched. The result can be null, so callers assert on it.
    RatePopup* ShowPrompt() {
        config->TestShow = true;
        Rate().TryShowRatePopup();
        config->TestShow = false;
        app.Step();
        return ScreensManager::Instance()->GetScreen<RatePopup>();
    }
    // ASSERT_NE needs a void function and leaves only this helper, so after a null button the
    // calling test still runs its next lines.
    static void Press(engine::Ref<engine::ui::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button->OnClick().Raise();
    }
    // The index counts from 0, so index 2 is the third star. An index past the end throws from
    // at() instead of reading outside the list.
    static void PressStar(RatePopup* popup, int index) {
        RateStarUiElement* star = popup->Stars().at(static_cast<std::size_t>(index)).Get();
        ASSERT_NE(star, nullptr);
        star->_button->OnClick().Raise();
    }

    // Declared before app and therefore destroyed after it, so the data folder outlives the
    // systems that were given its path.
    test::TempDataFolder data;
    engine::Application app;
    // The raw pointers below are filled in SetUp and not deleted by the fixture. This one refers
    // to a system that app holds.
    engine::DeviceServices* devices = nullptr;
    std::vector<std::string> opened;
    GameManager* manager = nullptr;
    RateManagerConfig* config = nullptr;
};

}  // namespace

TEST_F(RateTest, FirstShowWaitsForInGameMinutes) {
    // The limit is inclusive: exactly 5.0 minutes allows the prompt and 4.9 does not. No showing
    // has been counted yet, so the rule for hours plays no part.
    const struct {
        float minutes;
        bool canShow;
    } cases[] = {{0.0f, false}, {4.9f, false}, {5.0f, true}, {30.0f, true}};
    for (const auto& c : cases) {
        SetPlayedMinutes(c.minutes);
        EXPECT_EQ(Rate().CanShow(), c.canShow) << c.minutes << " minutes";
    }
}

TEST_F(RateTest, LaterShowsWaitForUtcHoursUntilRated) {
    // Play time is far above the 5 minutes and one showing is counted, so only the hours since
    // that showing can decide the result.
    SetPlayedMinutes(60.0f);
    Rate().SetShowsCount(1);
    Rate().SetLastShowedRateDate(Noon());
    // The 24 hour limit is inclusive as well: 23 h 59 min is refused and 24 h is allowed.
    const struct {
        std::chrono::system_clock::duration sinceShow;
        bool canShow;
    } cases[] = {{0h, false}, {23h, false}, {23h + 59min, false}, {24h, true}, {200h, true},
                 // A clock set back before the last showing does not count as time passed.
                 {-48h, false}};
    for (const auto& c : cases) {
        // Only the current date moves; the stored showing stays at noon, so sinceShow is exactly
        // the time passed.
        engine::SystemDate::Pin(Noon() + c.sinceShow);
        EXPECT_EQ(Rate().CanShow(), c.canShow)
            << std::chrono::duration_cast<std::chrono::minutes>(c.sinceShow).count() << " min";
    }
    Rate().SetIsGameRated(true);
    // 10000 hours is far beyond the 24 needed, so a refusal here can come only from the rated
    // flag.
    engine::SystemDate::Pin(Noon() + 10000h);
    EXPECT_FALSE(Rate().CanShow()) << "never again after rating";
    // The test switch wins even over the rated flag, which is what lets ShowPrompt() work in any
    // state.
    config->TestShow = true;
    EXPECT_TRUE(Rate().CanShow());
}

TEST_F(RateTest, ShowCountWithoutAStoredDateCountsAsLongAgo) {
    Rate().SetShowsCount(1);  // an old save without the date
    // No play time is saved here, and with no showings counted that would mean a refusal. The true
    // result shows that the count alone selects the hours rule, with the absent date taken as long
    // past.
    EXPECT_TRUE(Rate().CanShow());
}

TEST_F(RateTest, PromptShowsOnlyWhenAllowedAndCountsItsShowings) {
    SetPlayedMinutes(1.0f);
    Rate().TryShowRatePopup();
    // A step runs before the check, so a prompt that needs a frame to come up would be noticed
    // too.
    app.Step();
    EXPECT_TRUE(ScreensManager::Instance()->ShowedPopups().empty());
    EXPECT_EQ(Rate().ShowsCount(), 0);

    SetPlayedMinutes(6.0f);
    Rate().TryShowRatePopup();
    app.Step();
    auto* popup = ScreensManager::Instance()->GetScreen<RatePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(ScreensManager::Instance()->ShowedPopups().size(), 1u);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(Rate().ShowsCount(), 1);
    EXPECT_EQ(Rate().LastShowedRateDate(), Noon());
    // The 6 minutes played no longer matter: with one showing counted at the pinned date, zero
    // hours have passed.
    EXPECT_FALSE(Rate().CanShow()) << "the next showing waits a day";

    ASSERT_EQ(popup->Stars().size(), 5u);
    for (const auto& star : popup->Stars()) {
        ASSERT_NE(star.Get(), nullptr);
        EXPECT_FALSE(star->IsLit());
        EXPECT_EQ(star->GetTransform()->Parent(), popup->_starsRoot.Get());
    }
    EXPECT_FALSE(popup->_rateButton->GetGameObject()->ActiveSelf()) << "no star chosen yet";
    EXPECT_TRUE(popup->_notRateButton->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->_notRatedGroup->Alpha(), 0.0f);
}

TEST_F(RateTest, RatingBelowFiveIsRememberedWithoutTheStore) {
    const struct {
        int star;  // index
        std::string reported;
        bool opensStore;
    } cases[] = {{2, "3", false}, {4, "5", true}};
    for (const auto& c : cases) {
        // The first round leaves the game marked as rated. Without clearing the flag, the
        // five-star round would open no store, and the IsGameRated() check would pass on the old
        // value.
        engine::SaveStore::Global().Save(RateManager::IsGameRatedKey, false);
        opened.clear();
        RatePopup* popup = ShowPrompt();
        ASSERT_NE(popup, nullptr);
        PressStar(popup, c.star);
        EXPECT_TRUE(popup->IsRated());
        EXPECT_TRUE(popup->_rateButton->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(popup->_notRateButton->GetGameObject()->ActiveSelf());
        // Choosing a star lights it and all before it: index 2 lights 0, 1 and 2, which is
        // reported as "3".
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(popup->Stars()[static_cast<std::size_t>(i)]->IsLit(), i <= c.star) << "star " << i;
        Press(popup->_rateButton);
        EXPECT_TRUE(Rate().IsGameRated());
        EXPECT_EQ(opened, c.opensStore ? std::vector<std::string>{kAndroidLink} : std::vector<std::string>{});
        EXPECT_TRUE(ScreensManager::Instance()->ShowedPopups().empty()) << "the prompt closes";
        // The report is read only after the close has had its frames to finish.
        app.RunFrames(60);
        ASSERT_FALSE(RateEvents().empty());
        EXPECT_EQ(RateEvents().back().second, c.reported);
    }
    // The flag from the last round is still set, and ShowPrompt() has switched TestShow off, so
    // this is the real rule refusing.
    EXPECT_FALSE(Rate().CanShow());
}

TEST_F(RateTest, ClosingReportsZeroWithTheShowReasonOfTheShowing) {
    for (int i = 0; i < 3; ++i) {
        RatePopup* popup = ShowPrompt();
        ASSERT_NE(popup, nullptr);
        ASSERT_FALSE(popup->CloseButtons().empty());
        Press(popup->CloseButtons()[0]);
        app.RunFrames(60);  // the close completes
    }
    using Event = std::pair<std::string, std::string>;
    // Only the first showing reports the plain reason; the second and third carry the repeat one.
    // A result of "0" means that no star was sent.
    EXPECT_EQ(RateEvents(), (std::vector<Event>{{"idle_show", "0"}, {"idle_show_repeat", "0"},
                                                {"idle_show_repeat", "0"}}));
    EXPECT_FALSE(Rate().IsGameRated()) << "closing is not rating";
    EXPECT_EQ(Rate().ShowsCount(), 3);
}

TEST_F(RateTest, NotRateFadesTheDeclineGroupOnceWhilePaused) {
    engine::Time::SetTimeScale(0.0f);  // the fade runs in real time
    RatePopup* popup = ShowPrompt();
    ASSERT_NE(popup, nullptr);
    Press(popup->_notRateButton);
    EXPECT_TRUE(popup->IsNotRatedFadeRunning());
    app.RunFrames(6);
    const float partway = popup->_notRatedGroup->Alpha();
    // A value strictly between 0 and 1 proves a gradual fade, not a jump to the end.
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    Press(popup->_notRateButton);  // ignored: the fade runs
    app.RunFrames(1);
    // A fade restarted by the second press would bring alpha back near 0, below partway.
    EXPECT_GE(popup->_notRatedGroup->Alpha(), partway) << "no second fade from the start";
    app.RunFrames(24);  // 0.4 s after the first press, plus the tween's start frame
    EXPECT_FLOAT_EQ(popup->_notRatedGroup->Alpha(), 1.0f);
    EXPECT_FALSE(popup->IsNotRatedFadeRunning());
    EXPECT_EQ(ScreensManager::Instance()->ShowedPopups().size(), 1u) << "the prompt stays open";
    // Declining alone reports nothing; the prompt is still open and may yet be rated or closed.
    EXPECT_TRUE(RateEvents().empty());
}

TEST_F(RateTest, EmptyStoreLinkStillMarksRated) {
    // Both links are empty, so the result does not depend on which platform's link is picked.
    config->_appLink = MultiPlatformStringInfo("", "");
    Rate().TryRateApp(false);
    EXPECT_TRUE(Rate().IsGameRated());
    EXPECT_TRUE(opened.empty());
    config->_appLink = MultiPlatformStringInfo(kAndroidLink, "");
    // The link is valid now, but the earlier call has already marked the game as rated, so false
    // opens nothing.
    Rate().TryRateApp(false);
    EXPECT_TRUE(opened.empty()) << "rated already";
    // Passing true opens the store even though the game is rated. The list holds exactly one link,
    // so the two earlier calls added none.
    Rate().TryRateApp(true);
    EXPECT_EQ(opened, std::vector<std::string>{kAndroidLink});
}

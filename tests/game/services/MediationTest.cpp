// The mediation implementation over the engine's ad stand-in, driven through the ads facade:
// first report wins, banners need a unit id longer than 10 characters, revenue of 0 or more goes
// to analytics, and the SDK key and unit ids never reach the log.
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/core/analytics/AnalyticsSettings.h"
#include "game/levels/StatisticsManager.h"

using namespace adstest;
using Quorvin::AdvertisementManager;
using Quorvin::ApplovinAdvertisement;

namespace {

// Callback captures this, so an Outcome must outlive the show it is handed to and must stay where
// it is. Counting calls as well as keeping the last value lets a test tell one report from two
// that happen to agree.
struct Outcome {
    int calls = 0;
    bool last = false;
    AdvertisementManager::ShowCallback Callback() {
        return [this](bool result) {
            ++calls;
            last = result;
        };
    }
};

// The facade over the stand-in with every full-screen ad loaded.
AdsRun& Loaded(AdsRun& r) {
    r.Start();
    r.Seconds(1.5f);  // the stand-in's load delay
    EXPECT_TRUE(r.Ads().CurrentAdvertisement()->IsVideoReady());
    EXPECT_TRUE(r.Ads().CurrentAdvertisement()->IsInterstitialReady());
    return r;
}

// The cast result is dereferenced without a check, so the run must use the mediation network; with
// another one the cast gives null.
ApplovinAdvertisement& Mediation(AdsRun& r) {
    return *dynamic_cast<ApplovinAdvertisement*>(r.Ads().CurrentAdvertisement());
}

}  // namespace

// Each case checks three results of the same show: the callback value, the released block and the
// single analytics event. In "hide then reward" the ad runs to its end, yet the result is false
// and "canceled", because the hide arrives first and settles the outcome before the reward comes.
TEST_F(AdsTest, ARewardedVideoReportsOnceAndTheFirstReportWins) {
    enum class End { RunToEnd, CloseEarly, FailToShow };
    struct Case {
        const char* name;
        engine::AdNotificationOrder order;
        End end;
        bool rewarded;
    };
    for (const Case& c :
         {Case{"reward then hide", engine::AdNotificationOrder::Standard, End::RunToEnd, true},
          Case{"hide then reward", engine::AdNotificationOrder::RewardAfterHidden, End::RunToEnd, false},
          Case{"closed before the reward", engine::AdNotificationOrder::Standard, End::CloseEarly, false},
          Case{"failed to display", engine::AdNotificationOrder::Standard, End::FailToShow, false}}) {
        SCOPED_TRACE(c.name);
        AdsRun& r = Loaded(Run(RunOptions().Net(Network::Mediation)));
        // The order and the failure switch are set after loading and before the show, so the ads
        // still load normally and only the display differs.
        r.StandIn().Settings().order = c.order;
        r.StandIn().Settings().failShows = c.end == End::FailToShow;
        Outcome outcome;
        r.Ads().ShowVideo(outcome.Callback(), "Shop");
        // A show that failed leaves no ad on screen, so there is nothing to finish or close in
        // that case.
        if (c.end != End::FailToShow) {
            EXPECT_TRUE(r.StandIn().IsShowing());
            r.Seconds(1.0f);
            if (c.end == End::RunToEnd)
                r.StandIn().FinishCurrentAd();
            else
                r.StandIn().CloseCurrentAd();
        }
        // This wait gives a late second notification time to arrive. Without it the count of one
        // below would also hold for code that reports twice.
        r.Seconds(1.0f);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.last, c.rewarded);
        EXPECT_FALSE(Mediation(r).HasPendingVideo());
        EXPECT_FALSE(r.Blocked());
        const auto watch = r.Events("video_ads_watch");
        ASSERT_EQ(watch.size(), 1u);
        EXPECT_EQ(watch[0].params["result"], c.rewarded ? "watched" : "canceled");
        // The show was asked for with "Shop"; the event carries the placement in lower case.
        EXPECT_EQ(watch[0].params["placement"], "shop");
    }
}

// A click changes only the analytics result, from "watched" to "clicked". The caller still gets
// true, because the ad ran to its end.
TEST_F(AdsTest, AClickedRewardedVideoIsReportedAsClicked) {
    AdsRun& r = Loaded(Run(RunOptions().Net(Network::Mediation)));
    Outcome outcome;
    r.Ads().ShowVideo(outcome.Callback(), "shop");
    r.Frames(2);
    r.StandIn().ClickCurrentAd();
    r.Frames(2);
    r.StandIn().FinishCurrentAd();
    r.Frames(2);
    EXPECT_TRUE(outcome.last);
    // The bounds-checked at(0) throws when no event was sent, which fails the test instead of
    // reading past the end.
    EXPECT_EQ(r.Events("video_ads_watch").at(0).params["result"], "clicked");
}

// An interstitial differs from a rewarded video in when it reports: the callback comes on display,
// while the ad is still up, and the later hide adds no second call. On a failed display the
// callback gets false and the block is lifted just the same.
TEST_F(AdsTest, AnInterstitialReportsWhenDisplayedAndNothingWhenHidden) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails to display" : "displayed");
        AdsRun& r = Loaded(Run(RunOptions().Net(Network::Mediation)));
        // Two completed levels matches LevelsCountToShowInters in the shipped settings, which the
        // last test of this file checks.
        Quorvin::StatisticsManager::Instance()->SetCompletedLevelsCount(2);
        r.StandIn().Settings().failShows = fails;
        Outcome outcome;
        r.Ads().ShowInterstitial("WinScreen", outcome.Callback());
        // Input is checked as blocked straight after the call, before a frame has run; the release
        // is expected within the next two frames.
        EXPECT_TRUE(r.Blocked());
        r.Frames(2);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.last, !fails);
        EXPECT_FALSE(r.Blocked());
        EXPECT_EQ(r.StandIn().IsShowing(), !fails) << "a displayed interstitial is still up when it reports";
        // This also runs in the failing case, where no ad is up, and the call count must stay at
        // one there too.
        r.StandIn().FinishCurrentAd();
        r.Frames(2);
        EXPECT_EQ(outcome.calls, 1);
        const auto watch = r.Events("video_ads_watch");
        ASSERT_EQ(watch.size(), 1u);
        EXPECT_EQ(watch[0].params["result"], fails ? "canceled" : "watched");
        EXPECT_EQ(watch[0].params["ad_type"], "interstitial");
    }
}

// The cases sit around the length limit. An empty id counts as no unit at all; "0" and the
// ten-character id count as a unit but make no banner; the eleven-character id is the first that
// does.
TEST_F(AdsTest, OnlyABannerUnitIdLongerThanTenCharactersMakesABanner) {
    struct Case {
        std::string id;
        bool hasUnit;
        bool created;
    };
    for (const Case& c : {Case{"", false, false}, Case{"0", true, false}, Case{"0123456789", true, false},
                          Case{"0123456789a", true, true}}) {
        SCOPED_TRACE("'" + c.id + "'");
        AdsRun& r = Run(RunOptions().Mediation([&](Quorvin::ApplovinSettings& s) {
            s.BannerAdUnitId = c.id;
            s.BannerLoadingDelay = 0.5f;
            s.ShouldShowBannerOnLoad = true;
        }));
        r.Start();
        // Three seconds covers the 0.5 second banner delay plus the 1.5 seconds that Loaded allows
        // for a load, 2.0 in total, so a missing banner is not merely a late one.
        r.Seconds(3.0f);
        EXPECT_EQ(Mediation(r).HasBannerUnit(), c.hasUnit);
        EXPECT_EQ(Mediation(r).IsBannerCreated(), c.created);
        EXPECT_EQ(r.StandIn().GetBanner(c.id) != nullptr, c.created);
        EXPECT_EQ(Mediation(r).IsBannerReady(), c.created);
        // A banner that loaded is shown because the settings ask for it.
        EXPECT_EQ(r.Ads().CurrentBannerInfo().IsActive, c.created);
        // GetBanner gives null for an id without a banner, so its fields are read only when one
        // was created. Hiding keeps the banner object and clears its visible flag.
        if (c.created) {
            EXPECT_TRUE(r.StandIn().GetBanner(c.id)->visible);
            r.Ads().HideBanner();
            EXPECT_FALSE(r.StandIn().GetBanner(c.id)->visible);
        }
    }
}

// Zero is the boundary: it still makes a record, while -1.0 makes none.
TEST_F(AdsTest, RevenueOfZeroOrMoreGoesToAnalyticsAndNegativeRevenueDoesNot) {
    for (double revenue : {0.0, 0.25, -1.0}) {
        SCOPED_TRACE(revenue);
        AdsRun& r = Loaded(
            Run(RunOptions().Net(Network::Mediation).StandIn([&](engine::AdMediationStandInSettings& s) {
                s.interstitialRevenue = revenue;
                s.countryCode = "DE";
            })));
        Quorvin::StatisticsManager::Instance()->SetCompletedLevelsCount(2);
        r.Ads().ShowInterstitial("WinScreen", nullptr);
        r.Frames(2);
        const auto& records = r.revenue->Recorder()->records;
        // A negative revenue leaves no record, so the loop moves on before the field checks index
        // the first one.
        if (revenue < 0.0) {
            EXPECT_TRUE(records.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_DOUBLE_EQ(records[0].Value, revenue);
        EXPECT_EQ(records[0].Currency, "USD");
        EXPECT_EQ(records[0].Location, "DE");
        EXPECT_EQ(records[0].NetworkName, "StandIn Network");
        EXPECT_EQ(records[0].AdUnitIdentifier, "inter-unit-secret");
    }
}

// The debug switch follows the consent value, so two runs cover both settings: true shows the
// debugger once, false not at all.
TEST_F(AdsTest, ConsentTheSdkKeyAndTheDebuggerReachTheSdk) {
    for (bool consent : {true, false}) {
        AdsRun& r = Run(RunOptions().Mediation([&](Quorvin::ApplovinSettings& s) { s.UseDebug = consent; }));
        // Consent is set before Start, so that it is already there when the SDK is started.
        Quorvin::StatisticsManager::Instance()->IsAcceptedConsentFlow = consent;
        r.Start();
        EXPECT_EQ(r.StandIn().HasUserConsent(), consent);
        EXPECT_EQ(r.StandIn().SdkKey(), "sdk-key-secret-0001");
        EXPECT_EQ(r.StandIn().DebuggerShownCount(), consent ? 1 : 0);
        EXPECT_EQ(r.Ads().GdprStatus(), Gdpr::GdprStatus::None);
    }
}

TEST_F(AdsTest, TheSdkKeyAndUnitIdsNeverReachTheLog) {
    // The capture is declared outside the inner block, so it spans the whole run from its setup to
    // the shutdown in EndRun.
    engine::LogCapture log;
    {
        AdsRun& r = Run(RunOptions().Mediation([](Quorvin::ApplovinSettings& s) {
            s.BannerLoadingDelay = 0.5f;
            s.ShouldShowBannerOnLoad = true;
        }));
        // The log back end too, which writes every event it gets.
        r.game->GetConfig<Quorvin::AnalyticsConfig>()->AvailableAnalytics.emplace_back(
            engine::ScriptableObject::CreateInstance<Quorvin::EditorAnalyticsSettings>());
        // The extra analytics back end has to be in the list before this call, because Loaded
        // starts the run.
        Loaded(r);
        Quorvin::StatisticsManager::Instance()->SetCompletedLevelsCount(2);
        r.Ads().ShowVideo(nullptr, "shop");
        r.Frames(2);
        r.StandIn().FinishCurrentAd();
        r.Seconds(2.0f);
        r.Ads().ShowBanner("menu");
        // From here shows and loads both fail, after a video has already succeeded, so messages
        // from both kinds of path are captured.
        r.StandIn().Settings().failShows = true;
        r.StandIn().Settings().failLoads = true;
        // 31 seconds is just over the 30 seconds that the shipped settings keep between ads.
        r.Seconds(31.0f);
        r.Ads().ShowInterstitial("WinScreen", nullptr);
        r.Ads().ShowVideo(nullptr, "shop");
        r.Seconds(6.0f);
        // An empty capture would let the search below pass without testing anything.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_TRUE(log.Contains("failed to display")) << "the failure paths ran";
    }
    // The run ends before the search, so lines written during shutdown are searched too. The SDK
    // key and unit id that other tests here compare against contain the searched word, so one
    // search covers them.
    EndRun();
    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
}

// This test uses no fixture: it builds its own application and registers the game types before
// loading the asset, and it checks the real settings instead of test values.
TEST(AdsAssets, TheShippedSettingsGiveEachPlatformAMediationNetworkWithABanner) {
    engine::Application app;
    Quorvin::RegisterGameTypes();
    engine::LogCapture log;
    auto* step = engine::Resources::Load<GameLoading::AdvertisementGameInitializeEntity>("Startup/AdvertisementStep");
    ASSERT_NE(step, nullptr);
    Quorvin::AdvertisementManagerConfig* config = step->_config.Get();
    ASSERT_NE(config, nullptr);
    EXPECT_FLOAT_EQ(config->TimeBetweenAds, 30.0f);
    EXPECT_EQ(config->LevelsCountToShowInters, 2);
    for (const auto& settings : {config->PlatformSettings.AndroidValue(), config->PlatformSettings.IosValue()}) {
        auto* mediation = dynamic_cast<Quorvin::ApplovinSettings*>(settings.Get());
        ASSERT_NE(mediation, nullptr);
        // The comparison is strict, as in the banner test, where ten characters fail and eleven
        // pass.
        EXPECT_GT(mediation->BannerAdUnitId.size(), ApplovinAdvertisement::AdUnitMinLength);
        EXPECT_FALSE(mediation->RewardedAdUnitId.empty());
        EXPECT_FALSE(mediation->InterstitialAdUnitId.empty());
        EXPECT_FALSE(mediation->ApplovingSdkKey.empty());
        EXPECT_EQ(mediation->BannerHeightLocation, Quorvin::CommonBannerHeightLocation::Bottom);
        EXPECT_EQ(mediation->BannerPosition, engine::BannerPosition::BottomCenter);
        EXPECT_FLOAT_EQ(mediation->BannerBackgroundColor.a, 1.0f);
    }
    // Loading the assets may log, but nothing at warning level or above.
    for (const engine::LogLine& line : log.Lines())
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

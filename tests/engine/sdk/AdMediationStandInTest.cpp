#include "engine/sdk/ads/AdMediationStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

using engine::AdFormat;
using engine::AdInfo;
using engine::AdMediationStandIn;
using engine::AdNotificationOrder;

namespace {
constexpr double kFrame = 1.0 / 60.0;
const std::string kInter = "inter-unit";
const std::string kRewarded = "rewarded-unit";
const std::string kBanner = "banner-unit-0001";

// Subscribes to every notification and writes one line per raise: "Rewarded.Displayed rewarded-unit".
struct Recorder {
    std::vector<std::string> lines;
    // Kept beside the lines because the text leaves out the placement, amount and network.
    std::vector<AdInfo> revenues;

    void Watch(engine::FullscreenAdEvents& e, const std::string& tag) {
        // The handlers outlive this call, so the tag is captured by copy. They also hold the
        // recorder's address, which means a recorder must stay where it is once it is watching.
        e.OnAdLoaded.Subscribe(
            [=, this](const std::string& id, const AdInfo&) { Add(tag + ".Loaded " + id); });
        e.OnAdLoadFailed.Subscribe([=, this](const std::string& id, const engine::AdError& err) {
            Add(tag + ".LoadFailed " + id + " " + std::to_string(err.code));
        });
        e.OnAdDisplayFailed.Subscribe([=, this](const std::string& id, const engine::AdError&,
                                                const AdInfo&) { Add(tag + ".DisplayFailed " + id); });
        e.OnAdDisplayed.Subscribe(
            [=, this](const std::string& id, const AdInfo&) { Add(tag + ".Displayed " + id); });
        e.OnAdClicked.Subscribe(
            [=, this](const std::string& id, const AdInfo&) { Add(tag + ".Clicked " + id); });
        e.OnAdHidden.Subscribe(
            [=, this](const std::string& id, const AdInfo&) { Add(tag + ".Hidden " + id); });
        e.OnAdRevenuePaid.Subscribe([=, this](const std::string& id, const AdInfo& info) {
            Add(tag + ".Revenue " + id);
            revenues.push_back(info);
        });
    }
    void Watch(AdMediationStandIn& ads) {
        ads.OnSdkInitialized.Subscribe([this](const engine::SdkConfiguration& c) {
            Add("Initialized " + c.countryCode + (c.hasUserConsent ? " consent" : " no-consent"));
        });
        Watch(ads.Interstitial, "Inter");
        Watch(ads.Rewarded, "Rewarded");
        // The reward event exists on the rewarded format alone, so it is not part of the shared
        // full-screen subscriptions.
        ads.Rewarded.OnAdReceivedReward.Subscribe(
            [this](const std::string& id, const engine::AdReward& r, const AdInfo&) {
                Add("Rewarded.Reward " + id + " " + r.label + " x" + std::to_string(r.amount));
            });
        auto& b = ads.Banner;
        b.OnAdLoaded.Subscribe([this](const std::string& id, const AdInfo&) { Add("Banner.Loaded " + id); });
        b.OnAdLoadFailed.Subscribe(
            [this](const std::string& id, const engine::AdError&) { Add("Banner.LoadFailed " + id); });
        b.OnAdClicked.Subscribe(
            [this](const std::string& id, const AdInfo&) { Add("Banner.Clicked " + id); });
        b.OnAdExpanded.Subscribe(
            [this](const std::string& id, const AdInfo&) { Add("Banner.Expanded " + id); });
        b.OnAdCollapsed.Subscribe(
            [this](const std::string& id, const AdInfo&) { Add("Banner.Collapsed " + id); });
        b.OnAdRevenuePaid.Subscribe([this](const std::string& id, const AdInfo& info) {
            Add("Banner.Revenue " + id);
            revenues.push_back(info);
        });
    }
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Hands over the lines and empties the list, so the next comparison sees just what was raised
    // since. The clear is needed because a moved-from vector is not guaranteed to be empty.
    std::vector<std::string> Take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
};

using Lines = std::vector<std::string>;

// An initialised stand-in with interstitial and rewarded ads loaded.
class AdStandIn : public ::testing::Test {
protected:
    // The order matters: the recorder subscribes before initialisation so it sees that
    // notification, and consent is set first because the notification reports it. A failed
    // assertion here keeps the test body from running on a half-prepared object.
    void SetUp() override {
        ads.Settings().countryCode = "DE";
        rec.Watch(ads);
        ads.SetSdkKey("sdk-key");
        ads.SetHasUserConsent(true);
        ads.InitializeSdk();
        Frames(3);
        ASSERT_EQ(rec.Take(), Lines{"Initialized DE consent"});
        ads.LoadInterstitial(kInter);
        ads.LoadRewardedAd(kRewarded);
        // Sixty frames, just enough for the load delay. Taking the lines afterwards lets the tests
        // start with an empty recorder.
        Seconds(1.0);
        ASSERT_EQ(rec.Take(), (Lines{"Inter.Loaded " + kInter, "Rewarded.Loaded " + kRewarded}));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            ads.Tick(kFrame);
    }
    // Adding a half before the cut rounds to the nearest frame. Without it, a product that lands a
    // hair under 294 for 4.9 seconds would lose a frame, and tests that sit right on a limit would
    // fail.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    engine::LogCapture log;  // keeps the stand-in's info lines out of the test output
    AdMediationStandIn ads;
    Recorder rec;
};
}  // namespace

TEST(AdStandInStartup, InitializesAfterAFewFramesAndLoadsAfterARealTimeDelay) {
    engine::LogCapture log;
    AdMediationStandIn ads;
    Recorder rec;
    rec.Watch(ads);
    ads.InitializeSdk();
    EXPECT_TRUE(rec.lines.empty());  // never inside the call
    ads.Tick(kFrame);
    ads.Tick(kFrame);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(rec.lines.empty());
    // The third tick is the one that initialises, which is why the fixture runs three frames.
    ads.Tick(kFrame);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(rec.Take(), Lines{"Initialized US no-consent"});

    ads.LoadRewardedAd(kRewarded);
    ads.LoadRewardedAd(kRewarded);  // a second load while loading is ignored
    // 59 frames are just short of one second, so the ad must not be ready until the 60th tick
    // below.
    for (int i = 0; i < 59; ++i)
        ads.Tick(kFrame);
    EXPECT_FALSE(ads.IsRewardedAdReady(kRewarded));
    ads.Tick(kFrame);
    EXPECT_TRUE(ads.IsRewardedAdReady(kRewarded));
    EXPECT_FALSE(ads.IsInterstitialReady(kRewarded));  // ready per format
    // One line for two load calls shows that the second call did not queue another result.
    EXPECT_EQ(rec.Take(), Lines{"Rewarded.Loaded " + kRewarded});
}

TEST(AdStandInStartup, LoadsBeforeInitializationFail) {
    engine::LogCapture log;
    AdMediationStandIn ads;
    Recorder rec;
    rec.Watch(ads);
    ads.LoadInterstitial(kInter);
    // A single tick is enough: this refusal does not wait for the load delay.
    ads.Tick(kFrame);
    EXPECT_EQ(rec.Take(), Lines{"Inter.LoadFailed " + kInter + " -5202"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "before the SDK initialized"));
}

TEST_F(AdStandIn, InterstitialRaisesDisplayedRevenueClickedHidden) {
    ads.ShowInterstitial(kInter, "level_end");
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(ads.IsInterstitialReady(kInter));  // used up by the show
    // The show has taken the screen and the ad, but nothing is raised inside the call.
    EXPECT_TRUE(rec.lines.empty());
    ads.Tick(kFrame);
    EXPECT_EQ(rec.Take(), (Lines{"Inter.Displayed " + kInter, "Inter.Revenue " + kInter}));
    ASSERT_EQ(rec.revenues.size(), 1u);
    // The placement given to the show has to travel along to the revenue report.
    EXPECT_EQ(rec.revenues[0].placement, "level_end");
    EXPECT_DOUBLE_EQ(rec.revenues[0].revenue, 0.01);
    EXPECT_EQ(rec.revenues[0].networkName, "StandIn Network");

    // Both calls fall within one frame, so the next tick has two notifications to raise and must
    // keep the order of the calls.
    ads.ClickCurrentAd();
    ads.CloseCurrentAd();
    EXPECT_FALSE(ads.IsShowing());
    ads.Tick(kFrame);
    EXPECT_EQ(rec.Take(), (Lines{"Inter.Clicked " + kInter, "Inter.Hidden " + kInter}));
}

TEST_F(AdStandIn, RewardedAdRewardsOnlyWhenItRanToItsEnd) {
    struct Case {
        const char* name;
        AdNotificationOrder order;
        // The countdown lasts 5 seconds, so 5.0 reaches its end and earns the reward, while 2.0
        // leaves 3 seconds and earns none.
        double watchSeconds;
        bool finish;  // FinishCurrentAd rather than CloseCurrentAd
        Lines onClose;
    };
    const std::string reward = "Rewarded.Reward " + kRewarded + " reward x1";
    const std::string hidden = "Rewarded.Hidden " + kRewarded;
    const Case cases[] = {
        {"closed after the countdown", AdNotificationOrder::Standard, 5.0, false, {reward, hidden}},
        {"closed early", AdNotificationOrder::Standard, 2.0, false, {hidden}},
        {"finished by script", AdNotificationOrder::Standard, 0.0, true, {reward, hidden}},
        {"reward after hidden", AdNotificationOrder::RewardAfterHidden, 5.0, false, {hidden, reward}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads.Settings().order = c.order;
        // The first round uses the ad the fixture loaded. A show uses its ad up, so the later
        // rounds load again and wait out the delay.
        if (!ads.IsRewardedAdReady(kRewarded)) {
            ads.LoadRewardedAd(kRewarded);
            Seconds(1.0);
        }
        // Drops the "Loaded" line of a reload, which would otherwise land in the next comparison.
        rec.Take();
        ads.ShowRewardedAd(kRewarded, "double_coins");
        ads.Tick(kFrame);
        EXPECT_EQ(rec.Take(), (Lines{"Rewarded.Displayed " + kRewarded, "Rewarded.Revenue " + kRewarded}));
        Seconds(c.watchSeconds);
        EXPECT_TRUE(ads.IsShowing());  // nothing closes it by itself here
        if (c.finish)
            ads.FinishCurrentAd();
        else
            ads.CloseCurrentAd();
        ads.Tick(kFrame);
        EXPECT_EQ(rec.Take(), c.onClose);
    }
}

TEST_F(AdStandIn, RevenueCanComeBeforeDisplayed) {
    ads.Settings().order = AdNotificationOrder::RevenueBeforeDisplayed;
    ads.ShowInterstitial(kInter);
    ads.Tick(kFrame);
    EXPECT_EQ(rec.Take(), (Lines{"Inter.Revenue " + kInter, "Inter.Displayed " + kInter}));
}

TEST_F(AdStandIn, FailureModes) {
    // A show that is told to fail uses up the loaded ad.
    ads.Settings().failShows = true;
    ads.ShowInterstitial(kInter);
    ads.Tick(kFrame);
    EXPECT_EQ(rec.Take(), Lines{"Inter.DisplayFailed " + kInter});
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(ads.IsInterstitialReady(kInter));
    ads.Settings().failShows = false;

    // Showing what is not loaded fails too.
    ads.ShowInterstitial(kInter);
    ads.Tick(kFrame);
    EXPECT_EQ(rec.Take(), Lines{"Inter.DisplayFailed " + kInter});

    // Loads that are told to fail report no fill after the delay and can be tried again.
    ads.Settings().failLoads = true;
    ads.LoadInterstitial(kInter);
    Seconds(1.0);
    EXPECT_EQ(rec.Take(), Lines{"Inter.LoadFailed " + kInter + " 204"});
    EXPECT_FALSE(ads.IsInterstitialReady(kInter));
    ads.Settings().failLoads = false;
    ads.LoadInterstitial(kInter);
    Seconds(1.0);
    EXPECT_TRUE(ads.IsInterstitialReady(kInter));
    rec.Take();

    // One full-screen ad at a time.
    ads.ShowRewardedAd(kRewarded);
    ads.ShowInterstitial(kInter);
    ads.Tick(kFrame);
    EXPECT_EQ(rec.Take(), (Lines{"Rewarded.Displayed " + kRewarded, "Rewarded.Revenue " + kRewarded,
                                 "Inter.DisplayFailed " + kInter}));
    EXPECT_TRUE(ads.IsInterstitialReady(kInter));  // the refused show did not use it
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "another ad is on screen"));
}

TEST_F(AdStandIn, HeadlessShowsCloseThemselvesAfterTheSetRealTime) {
    ads.Settings().autoCloseSeconds = 5.0;
    ads.ShowRewardedAd(kRewarded);
    // 4.9 seconds are 294 frames, and the 6 frames after them reach the 300 that make up 5
    // seconds. The closing tick also raises its notifications, so no further tick is needed before
    // they are compared.
    Seconds(4.9);
    EXPECT_TRUE(ads.IsShowing());
    Seconds(0.1);
    EXPECT_FALSE(ads.IsShowing());
    // The show closes itself just as the countdown ends, so it counts as watched and brings the
    // reward.
    EXPECT_EQ(rec.Take(),
              (Lines{"Rewarded.Displayed " + kRewarded, "Rewarded.Revenue " + kRewarded,
                     "Rewarded.Reward " + kRewarded + " reward x1", "Rewarded.Hidden " + kRewarded}));
}

TEST_F(AdStandIn, HandlersThatShowAgainWaitForTheNextTick) {
    // The game reloads from inside the hidden handler; that load's result comes later, not re-entrantly.
    ads.Interstitial.OnAdHidden.Subscribe(
        [&](const std::string& id, const AdInfo&) { ads.LoadInterstitial(id); });
    ads.ShowInterstitial(kInter);
    ads.Tick(kFrame);
    ads.CloseCurrentAd();
    ads.Tick(kFrame);
    // Discards the lines of the show and the close. Had the reload reported within the same tick
    // as the hidden handler, its line would be lost here and the last check would fail.
    rec.Take();
    Seconds(1.0);
    EXPECT_EQ(rec.Take(), Lines{"Inter.Loaded " + kInter});
}

namespace {
// Stands in for the drawing side and can also be tracked, so one object serves as the presenter
// and as the owner whose lifetime bounds the link.
struct FakePresenter : engine::IAdPresenter, engine::Trackable {
    std::vector<std::string> calls;
    std::vector<engine::BannerPresentation> banners;
    // Starts at a value no countdown shows, so a test can tell that an update arrived.
    double lastLeft = -1;
    bool lastClosable = false;
    void BeginAd(const engine::AdPresentation& ad) override {
        calls.push_back(std::string("Begin ") + engine::ToString(ad.format) + " " + ad.adUnitId);
    }
    void UpdateAd(double left, bool closable) override {
        lastLeft = left;
        lastClosable = closable;
    }
    void EndAd() override { calls.push_back("End"); }
    void UpdateBanner(const engine::BannerPresentation& b) override { banners.push_back(b); }
};
}  // namespace

TEST_F(AdStandIn, PresenterDrawsTheCountdownAndItsCloseEndsTheAd) {
    FakePresenter presenter;
    ads.SetPresenter(&presenter, &presenter);
    ads.ShowRewardedAd(kRewarded);
    // No tick has run yet: the presenter is told inside the show call, unlike the subscribers.
    EXPECT_EQ(presenter.calls, (Lines{"Begin REWARDED " + kRewarded}));
    Seconds(2.0);
    // 5 seconds less 2 leaves 3. The tolerance covers the rounding that builds up over 120 steps
    // of 1/60.
    EXPECT_NEAR(presenter.lastLeft, 3.0, 1e-6);
    EXPECT_FALSE(presenter.lastClosable);
    Seconds(3.0);
    EXPECT_TRUE(presenter.lastClosable);
    ads.CloseCurrentAd();  // the presenter's close button
    // The end, too, reaches the presenter inside the close call, while the hidden notification
    // needs the tick below.
    EXPECT_EQ(presenter.calls.back(), "End");
    ads.Tick(kFrame);
    EXPECT_EQ(rec.lines.back(), "Rewarded.Hidden " + kRewarded);
}

TEST_F(AdStandIn, PresenterBoundToAnOwnerIsDroppedWithIt) {
    {
        auto presenter = std::make_unique<FakePresenter>();
        ads.SetPresenter(presenter.get(), presenter.get());
    }
    ads.ShowInterstitial(kInter);  // would touch freed memory if the link had outlived its owner
    ads.Tick(kFrame);
    ads.CloseCurrentAd();
    ads.Tick(kFrame);
    EXPECT_EQ(rec.lines.back(), "Inter.Hidden " + kInter);
}

TEST_F(AdStandIn, BannerLoadsShowsPaysOnceAndRefreshes) {
    FakePresenter presenter;
    ads.SetPresenter(&presenter, &presenter);
    ads.CreateBanner(kBanner, engine::BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(kBanner, engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    // Shown before its load has finished. The wish is remembered, so the banner appears and pays
    // as soon as the load is done.
    ads.ShowBanner(kBanner);
    // Must hold before the two checks below look into the result.
    ASSERT_TRUE(ads.GetBanner(kBanner));
    EXPECT_EQ(ads.GetBanner(kBanner)->position, engine::BannerPosition::BottomCenter);
    EXPECT_FLOAT_EQ(ads.GetBanner(kBanner)->backgroundColor.b, 0.3f);
    EXPECT_FALSE(presenter.banners.back().visible);  // not drawn before it has loaded

    Seconds(1.0);
    EXPECT_EQ(rec.Take(), (Lines{"Banner.Loaded " + kBanner, "Banner.Revenue " + kBanner}));
    EXPECT_TRUE(presenter.banners.back().visible);
    EXPECT_FLOAT_EQ(presenter.banners.back().heightDp, 56.0f);

    ads.HideBanner(kBanner);
    ads.ShowBanner(kBanner);  // the same load is not paid twice
    ads.Tick(kFrame);
    EXPECT_TRUE(rec.Take().empty());

    // Exactly one pair of lines is expected, so 30 seconds cover one refresh and its load, not
    // two.
    Seconds(30.0);  // a refresh while visible is a new load
    EXPECT_EQ(rec.Take(), (Lines{"Banner.Loaded " + kBanner, "Banner.Revenue " + kBanner}));

    ads.ClickBanner(kBanner);
    ads.Tick(kFrame);
    // A single click brings three notifications, as the banner opens and closes again without
    // further calls.
    EXPECT_EQ(rec.Take(), (Lines{"Banner.Clicked " + kBanner, "Banner.Expanded " + kBanner,
                                 "Banner.Collapsed " + kBanner}));
}

TEST_F(AdStandIn, BannerFailsToLoadWhenToldAndRetriesLater) {
    ads.Settings().failLoads = true;
    ads.CreateBanner(kBanner, engine::BannerPosition::TopCenter);
    // Creating the banner starts its load, with no show or load call needed.
    Seconds(1.0);
    EXPECT_EQ(rec.Take(), Lines{"Banner.LoadFailed " + kBanner});
    ads.Settings().failLoads = false;
    // The retry comes by itself from the refresh timing; the test makes no new request.
    Seconds(30.0);
    EXPECT_EQ(rec.Take(), Lines{"Banner.Loaded " + kBanner});  // not shown yet, so nothing paid
}

TEST(AdStandInBanner, AdaptiveHeightFollowsWidth) {
    AdMediationStandIn ads;
    // From 320 up the heights follow width times 50 / 320, held between 50 and 90: 480 gives 75,
    // while 728 would give 113.75 and is held at 90. 200 would give 31.25 and is raised to 50.
    const std::pair<float, float> cases[] = {{-1.0f, 56.0f},  {320.0f, 50.0f}, {200.0f, 50.0f},
                                             {480.0f, 75.0f}, {728.0f, 90.0f}, {1024.0f, 90.0f}};
    for (auto [width, height] : cases)
        EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(width), height) << width;
    // Without an argument the screen width from the settings is used. 411 times 50 / 320 is about
    // 64.2, and a whole 64 is expected.
    ads.Settings().screenWidthDp = 411.0f;
    EXPECT_FLOAT_EQ(ads.GetAdaptiveBannerHeight(), 64.0f);
}

TEST(AdStandInDebugger, OpeningTheDebuggerIsLogged) {
    engine::LogCapture log;
    AdMediationStandIn ads;
    ads.ShowMediationDebugger();
    EXPECT_EQ(ads.DebuggerShownCount(), 1);
    EXPECT_TRUE(log.Contains("mediation debugger"));
}

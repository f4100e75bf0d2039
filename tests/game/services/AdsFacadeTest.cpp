// The ads facade over a network the test drives: gates, lock, load loops, toasts, banner, the
// disabled flag, audio and UI while an ad shows, analytics, and the report of an ad cut short.
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/save/SaveStore.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/levels/StatisticsManager.h"
#include "game/services/DummyAdvertisement.h"
#include "game/services/NetworkManager.h"

using namespace adstest;
using Quorvin::AdType;
using Quorvin::AdvertisementManager;
using Quorvin::StatisticsManager;

namespace {

// Records what a show callback was told. `last` starts false, so a callback that never came looks
// like one that came with false; the tests read `calls` as well to tell the two apart and to catch
// a report made twice.
struct Outcome {
    int calls = 0;
    bool last = false;
    // The returned callback holds a raw `this`, so the Outcome must stay in place until the ad has
    // ended or the request was refused.
    AdvertisementManager::ShowCallback Callback() {
        return [this](bool result) {
            ++calls;
            last = result;
        };
    }
};

// Overwrites both counters, so leaving out `bonus` sets the bonus levels back to 0 rather than
// keeping an earlier number.
void Complete(int levels, int bonus = 0) {
    StatisticsManager::Instance()->SetCompletedLevelsCount(levels);
    StatisticsManager::Instance()->SetCompletedBonusLevelsCount(bonus);
}

// A looping tone playing on a channel.
Quorvin::AudioSystemAudioSource* PlayLoop(Quorvin::AudioSystemUnit*& unit, bool music) {
    // `unit` is an out parameter: the caller's pointer is replaced by the new unit, which is then
    // played through the music or the sound effects system.
    unit = engine::ScriptableObject::CreateInstance<Quorvin::AudioSystemUnit>();
    // 8000 mono samples at 8000 per second make one second of sound. The loop flag keeps the
    // source playing for tests that run longer than that.
    std::vector<std::int16_t> samples(8000, 400);
    unit->Clips.push_back(engine::AudioClip::FromSamples("tone", std::move(samples), 1, 8000));
    unit->IsLoop = true;
    return music ? Quorvin::MusicAudioSystem::Instance()->Play(unit)
                 : Quorvin::SfxAudioSystem::Instance()->Play(unit);
}

}  // namespace

// Holds the network's answer back to show that loading depends on it, then checks the order of the
// events and the first loads.
TEST_F(AdsTest, InitialisationWaitsForTheNetworkThenLoadsEveryKind) {
    AdsRun& r = Run();
    // Set before the first call of Ads(), so the facade finds the delay when it starts.
    r.fakeSettings->BannerLoadingDelay = 2.0f;
    int instanceEvents = 0;
    // Declared before `owner` on purpose: locals are destroyed in reverse order, so the static
    // subscription ends while the vector its lambda writes to still exists.
    std::vector<std::string> order;
    // The static event outlives the test: the subscription ends with this owner.
    engine::Trackable owner;
    AdvertisementManager::OnStaticInitialized().Subscribe(&owner, [&] { order.push_back("static"); });
    AdvertisementManager& ads = r.Ads();
    ads.OnInitialized.Subscribe([&] {
        ++instanceEvents;
        order.push_back("instance");
    });
    engine::Task<> loading = ads.LoadingAwait();
    // The fake only keeps the initialise callback, so ten frames pass without loading getting any
    // further.
    r.Frames(10);
    EXPECT_FALSE(loading.IsCompleted());
    EXPECT_EQ(r.Fake().loadVideoCalls, 0);
    r.Fake().FinishInitialize();
    r.Frames(1);
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_TRUE(ads.IsInitialized());
    // Listeners of the instance hear of the initialisation before those of the static event.
    EXPECT_EQ(order, (std::vector<std::string>{"instance", "static"}));
    EXPECT_EQ(r.Fake().loadInterstitialCalls, 1);
    EXPECT_EQ(r.Fake().loadVideoCalls, 1);
    EXPECT_EQ(r.Fake().loadBannerCalls, 1);
    // A banner load has already been asked for here, but the banner's own preparation is a
    // separate, later call.
    EXPECT_EQ(r.Fake().bannerInitializeCalls, 0);
    r.Seconds(2.0f);
    EXPECT_EQ(r.Fake().bannerInitializeCalls, 1) << "the banner is prepared after the settings' delay";
    EXPECT_EQ(instanceEvents, 1);
}

// Goes through the four combinations of success and click. For each it checks the state while the
// ad shows, the state after it ends and the exact events sent.
TEST_F(AdsTest, RewardedVideoPausesAudioBlocksTheUiAndReportsEveryOutcome) {
    AdsRun& r = Run();
    r.Start();
    Quorvin::AudioSystemUnit* musicUnit = nullptr;
    Quorvin::AudioSystemUnit* sfxUnit = nullptr;
    Quorvin::AudioSystemAudioSource* music = PlayLoop(musicUnit, true);
    Quorvin::AudioSystemAudioSource* sfx = PlayLoop(sfxUnit, false);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(sfx, nullptr);
    // A click decides the analytics result whatever the success flag says: with success false and
    // clicked true the event reads "clicked", while the caller still gets false.
    struct Case {
        bool success;
        bool clicked;
        const char* result;
    };
    // Rewarded videos follow each other at once: the ad lock never holds them back.
    for (const Case& c : {Case{true, false, "watched"}, Case{false, false, "canceled"},
                          Case{true, true, "clicked"}, Case{false, true, "clicked"}}) {
        SCOPED_TRACE(c.result);
        // Needed in each round, because the fake clears its ready flag when a video is shown.
        r.Fake().videoReady = true;
        r.Fake().videoClicked = c.clicked;
        Outcome outcome;
        // The event list grows over the rounds, so each round reads its own three events from this
        // offset: 0, 3, 6 and 9 if nothing was sent before the first.
        const std::size_t before = r.Events().size();
        // The placement is given in mixed case and comes back as "win_screen" in the statistics
        // and the events.
        r.Ads().ShowVideo(outcome.Callback(), "Win_Screen");
        EXPECT_TRUE(r.Blocked());
        EXPECT_TRUE(music->IsPaused());
        EXPECT_TRUE(sfx->IsPaused());
        EXPECT_EQ(StatisticsManager::Instance()->LastAdType(), AdType::Rewarded);
        EXPECT_EQ(StatisticsManager::Instance()->LastAdPlacement(), "win_screen");
        // A second of frames must neither end the ad nor release the UI; only EndVideo does.
        r.Seconds(1.0f);
        EXPECT_EQ(outcome.calls, 0);
        EXPECT_TRUE(r.Blocked());
        r.Fake().EndVideo(c.success);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.last, c.success);
        EXPECT_FALSE(r.Blocked());
        EXPECT_FALSE(music->IsPaused());
        EXPECT_FALSE(sfx->IsPaused());
        // Type and placement are cleared once the ad is reported. A value left here would be taken
        // for an ad cut short at the next start.
        EXPECT_EQ(StatisticsManager::Instance()->LastAdType(), AdType::None);
        EXPECT_EQ(StatisticsManager::Instance()->LastAdPlacement(), "");
        // The lock is on after each video, yet the next round shows another one straight away.
        EXPECT_TRUE(r.Ads().IsAdLocked());
        const auto events = r.Events();
        // An ASSERT, because the lines below index these three events and would read past the end
        // if one were missing.
        ASSERT_EQ(events.size(), before + 3);
        EXPECT_EQ(events[before].name, "video_ads_available");
        // Comparing the dumped text fixes the order of the fields as well as their values.
        EXPECT_EQ(events[before].params.dump(),
                  R"({"ad_type":"rewarded","placement":"win_screen","result":"success","connection":true})");
        EXPECT_EQ(events[before + 1].name, "video_ads_started");
        EXPECT_EQ(events[before + 1].params.dump(),
                  R"({"ad_type":"rewarded","placement":"win_screen","result":"start","connection":true})");
        EXPECT_EQ(events[before + 2].name, "video_ads_watch");
        // The watch event is checked field by field, since it also carries level fields whose
        // values don't matter here; their keys are compared below.
        EXPECT_EQ(events[before + 2].params["result"], c.result);
        EXPECT_EQ(events[before + 2].params["placement"], "win_screen");
        // The level fields follow, in their order.
        std::vector<std::string> keys;
        for (auto it = events[before + 2].params.begin(); it != events[before + 2].params.end(); ++it)
            keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"ad_type", "placement", "result", "connection",
                                                  "level_number", "level_name", "level_count", "level_diff",
                                                  "level_loop", "level_random", "level_type", "game_mode"}));
    }
}

TEST_F(AdsTest, RewardedWithoutNetworkShowsTheNoNetworkToastThenStaysSilent) {
    // Set before the run is built, so the facade sees no network from its first check on.
    reachability = engine::NetworkReachability::NotReachable;
    AdsRun& r = Run();
    r.Start();
    // The network has a video ready, so the refusal below can only come from the missing
    // connection.
    r.Fake().videoReady = true;
    const int loads = r.Fake().loadVideoCalls;
    Outcome outcome;
    r.Ads().ShowVideo(outcome.Callback(), "shop");
    // A refusal calls back within ShowVideo itself; no frame has to run.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.last);
    EXPECT_FALSE(r.Blocked());
    ASSERT_EQ(r.Events("video_ads_available").size(), 1u);
    EXPECT_EQ(r.Events("video_ads_available")[0].params.dump(),
              R"({"ad_type":"rewarded","placement":"shop","result":"not_available","connection":false})");
    EXPECT_EQ(r.shownToasts, (std::vector<std::string>{"no network"}));
    // Without a connection no load is requested, unlike the case of a video that is merely not
    // ready.
    EXPECT_EQ(r.Fake().loadVideoCalls, loads);
    // Availability needs the connection too: the fake's ready flag alone is not enough.
    EXPECT_FALSE(r.Ads().IsVideoAdAvailable());
}

// No frames run after Start, so the five-second load loop can't add to the counts and each extra
// load comes from a ShowVideo call.
TEST_F(AdsTest, AVideoNotReadyAsksForALoadOnceThenFailsSilentlyUntilOneIsReady) {
    AdsRun& r = Run();
    r.Start();
    const int loads = r.Fake().loadVideoCalls;
    Outcome first;
    r.Ads().ShowVideo(first.Callback(), "shop");
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(first.last);
    EXPECT_FALSE(r.Blocked());
    EXPECT_EQ(r.Fake().loadVideoCalls, loads + 1);
    EXPECT_EQ(r.shownToasts, (std::vector<std::string>{"no video"}));
    EXPECT_EQ(r.EventNames(), (std::vector<std::string>{"video_ads_available:not_available"}));

    // Still not ready: false at once, nothing sent, shown, blocked or loaded.
    Outcome second;
    r.Ads().ShowVideo(second.Callback(), "shop");
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.last);
    EXPECT_FALSE(r.Blocked());
    EXPECT_EQ(r.Fake().loadVideoCalls, loads + 1);
    EXPECT_EQ(r.shownToasts.size(), 1u);
    EXPECT_EQ(r.EventNames().size(), 1u);

    // A ready video clears the flag, so the next unavailable one is reported again.
    r.Fake().videoReady = true;
    Outcome third;
    r.Ads().ShowVideo(third.Callback(), "shop");
    // Showing the video cleared the fake's ready flag, so the fourth request finds nothing ready
    // again without further setup.
    r.Fake().EndVideo(true);
    EXPECT_TRUE(third.last);
    Outcome fourth;
    r.Ads().ShowVideo(fourth.Callback(), "shop");
    EXPECT_FALSE(fourth.last);
    EXPECT_EQ(r.shownToasts, (std::vector<std::string>{"no video", "no video"}));
    // The whole history in order: the second request left no trace, the third made three events
    // and the fourth is reported like the first.
    EXPECT_EQ(r.EventNames(),
              (std::vector<std::string>{"video_ads_available:not_available", "video_ads_available:success",
                                        "video_ads_started:start", "video_ads_watch:watched",
                                        "video_ads_available:not_available"}));
}

// The gate adds both counters and opens at 2: one level plus one bonus level passes, while a
// single level of either kind does not.
TEST_F(AdsTest, InterstitialsWaitForEnoughCompletedLevelsCountingBonusLevels) {
    struct Case {
        int levels;
        int bonus;
        bool shown;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true},
                          Case{2, 0, true}, Case{7, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.levels << " + " << c.bonus);
        // A new run for each case, since the ad lock left by a shown interstitial would refuse the
        // next one whatever its counts.
        AdsRun& r = Run();
        r.Start();
        Complete(c.levels, c.bonus);
        r.Fake().interstitialReady = true;
        Outcome outcome;
        r.Ads().ShowInterstitial("WinScreen", outcome.Callback());
        // A refused request has called back already; a shown one calls back when the ad ends.
        EXPECT_EQ(outcome.calls, c.shown ? 0 : 1);
        EXPECT_EQ(r.Blocked(), c.shown);
        EXPECT_EQ(r.Events("video_ads_available").size(), c.shown ? 1u : 0u);
        // Does nothing in the refused cases, as the fake holds no callback then. That is why the
        // count below is 1 for both.
        r.Fake().EndInterstitial(true);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.last, c.shown);
        EXPECT_FALSE(r.Blocked());
    }
}

// Steps to both sides of the limit: 29.5 seconds after the video the interstitial is refused, at
// 30.5 seconds it is shown.
TEST_F(AdsTest, TheAdLockHoldsInterstitialsForThirtyRealSecondsAfterAnyAdButNeverRewardedVideos) {
    AdsRun& r = Run();
    r.Start();
    // Enough levels to pass the level gate, so that only the lock can refuse.
    Complete(2);
    r.Fake().videoReady = true;
    // A null callback is accepted; the ad still counts for the lock.
    r.Ads().ShowVideo(nullptr, "shop");
    // Had the lock started at the show, 3 + 29.5 = 32.5 seconds would have passed by the next
    // request and it would no longer be held.
    r.Seconds(3.0f);  // the lock starts when the ad ends
    r.Fake().EndVideo(true);

    r.Fake().interstitialReady = true;
    Outcome held;
    r.Seconds(29.5f);
    r.Ads().ShowInterstitial("WinScreen", held.Callback());
    EXPECT_EQ(held.calls, 1);
    EXPECT_FALSE(held.last);
    // The single event counted here belongs to the video shown before.
    EXPECT_TRUE(r.Events("video_ads_available").size() == 1u) << "a refused interstitial sends nothing";

    r.Seconds(1.0f);
    EXPECT_FALSE(r.Ads().IsAdLocked());
    Outcome shown;
    // The interstitial is still ready: the refused request never reached the fake, which clears
    // the flag only when it shows one.
    r.Ads().ShowInterstitial("WinScreen", shown.Callback());
    r.Fake().EndInterstitial(true);
    EXPECT_TRUE(shown.last);

    // After the interstitial: interstitials are held again, a rewarded video is not.
    Outcome again;
    r.Fake().interstitialReady = true;
    r.Ads().ShowInterstitial("LoseScreen", again.Callback());
    EXPECT_FALSE(again.last);
    r.Fake().videoReady = true;
    Outcome video;
    r.Ads().ShowVideo(video.Callback(), "shop");
    r.Fake().EndVideo(true);
    EXPECT_TRUE(video.last);
}

// Unlike a rewarded placement, "WinScreen" keeps its capitals in the statistics and in the events.
TEST_F(AdsTest, AnInterstitialKeepsItsPlacementAndReportsItsRealOutcome) {
    AdsRun& r = Run();
    r.Start();
    Complete(2);
    // Not ready: a load request, false, no toast.
    const int loads = r.Fake().loadInterstitialCalls;
    Outcome notReady;
    r.Ads().ShowInterstitial("WinScreen", notReady.Callback());
    EXPECT_EQ(notReady.calls, 1);
    EXPECT_FALSE(notReady.last);
    EXPECT_EQ(r.Fake().loadInterstitialCalls, loads + 1);
    EXPECT_TRUE(r.shownToasts.empty());
    EXPECT_FALSE(r.Blocked());

    // Ready but failing to display: "canceled" to analytics and false to the caller.
    r.Fake().interstitialReady = true;
    Outcome failed;
    r.Ads().ShowInterstitial("WinScreen", failed.Callback());
    EXPECT_EQ(StatisticsManager::Instance()->LastAdPlacement(), "WinScreen");
    r.Fake().EndInterstitial(false);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_FALSE(failed.last);
    EXPECT_FALSE(r.Blocked());
    const auto watch = r.Events("video_ads_watch");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(watch[0].params["ad_type"], "interstitial");
    EXPECT_EQ(watch[0].params["placement"], "WinScreen");
    EXPECT_EQ(watch[0].params["result"], "canceled");
    // Index 0 is the request that found nothing ready, index 1 the one that was shown and then
    // failed. Being available and being watched are reported apart.
    EXPECT_EQ(r.Events("video_ads_available")[0].params["placement"], "WinScreen");
    EXPECT_EQ(r.Events("video_ads_available")[1].params["result"], "success");
}

// Pointers to members let one body check both loops. Each kind gets a fresh run, so the first load
// is counted from zero.
TEST_F(AdsTest, LoadLoopsAskEveryFiveRealSecondsWhileNothingIsReady) {
    struct Kind {
        const char* name;
        bool FakeAdvertisement::*ready;
        int FakeAdvertisement::*loads;
    };
    for (const Kind& k : {Kind{"video", &FakeAdvertisement::videoReady, &FakeAdvertisement::loadVideoCalls},
                          Kind{"interstitial", &FakeAdvertisement::interstitialReady,
                               &FakeAdvertisement::loadInterstitialCalls}}) {
        SCOPED_TRACE(k.name);
        AdsRun& r = Run();
        r.Start();
        // A loop that waited on scaled time would never come round here. The run's destructor sets
        // the scale back to 1.
        engine::Time::SetTimeScale(0.0f);  // real time goes on while the game stands still
        FakeAdvertisement& fake = r.Fake();
        const int start = fake.*k.loads;
        EXPECT_EQ(start, 1) << "the forced load at initialisation";
        r.Seconds(4.5f);
        EXPECT_EQ(fake.*k.loads, start);
        // 4.5 + 10 = 14.5 seconds have now passed, which covers the turns at 5 and 10 seconds.
        r.Seconds(10.0f);
        EXPECT_EQ(fake.*k.loads, start + 2);
        fake.*k.ready = true;
        // Up to 24.5 seconds: the turns at 15 and 20 find the ad ready and ask for nothing.
        r.Seconds(10.0f);
        EXPECT_EQ(fake.*k.loads, start + 2) << "a ready ad is not loaded again";
        fake.*k.ready = false;
        // Up to 29.5 seconds: one turn, at 25, finds the ad gone and asks again.
        r.Seconds(5.0f);
        EXPECT_EQ(fake.*k.loads, start + 3) << "the loop went on meanwhile";
    }
}

TEST_F(AdsTest, RegainingTheNetworkForcesALoadOfAllThreeKinds) {
    AdsRun& r = Run();
    r.Start();
    FakeAdvertisement& fake = r.Fake();
    // With all three ready the regular loops ask for nothing, so the loads counted at the end come
    // from the returning network. It forces them even though ads are ready.
    fake.videoReady = fake.interstitialReady = fake.bannerReady = true;
    const int video = fake.loadVideoCalls, inter = fake.loadInterstitialCalls, banner = fake.loadBannerCalls;
    reachability = engine::NetworkReachability::NotReachable;
    // The facade notices a change only as frames run, so both changes of reachability are followed
    // by at least a second.
    r.Seconds(1.5f);
    EXPECT_FALSE(r.Ads().HasInternet());
    EXPECT_EQ(fake.loadVideoCalls, video);
    // Mobile data counts as a connection just as the local network does.
    reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    r.Seconds(1.0f);
    EXPECT_TRUE(r.Ads().HasInternet());
    EXPECT_EQ(fake.loadVideoCalls, video + 1);
    EXPECT_EQ(fake.loadInterstitialCalls, inter + 1);
    EXPECT_EQ(fake.loadBannerCalls, banner + 1);
}

TEST_F(AdsTest, ABannerThatIsNotReadyIsRetriedEveryFiveSecondsAndHidingEndsTheRetries) {
    AdsRun& r = Run();
    // With this on, a fresh load would show the banner by itself, which gives the check after the
    // hide its meaning.
    r.fakeSettings->ShouldShowBannerOnLoad = true;
    r.Start();
    std::vector<std::pair<bool, float>> states;
    r.Ads().OnBannerStateChanged.Subscribe(
        [&](const Quorvin::BannerShowInfo& info) { states.emplace_back(info.IsActive, info.Height); });
    FakeAdvertisement& fake = r.Fake();
    const int loads = fake.loadBannerCalls;
    r.Ads().ShowBanner("menu");
    EXPECT_EQ(fake.loadBannerCalls, loads + 1);
    EXPECT_TRUE(states.empty());
    // The first retry comes 5 seconds after the show; the extra half second keeps the checks clear
    // of the exact moment.
    r.Seconds(5.5f);
    EXPECT_EQ(fake.loadBannerCalls, loads + 2);
    fake.bannerReady = true;
    // At 10.5 seconds the second retry has come round. It finds the banner ready and shows it, so
    // the number of loads stays as it was.
    r.Seconds(5.0f);
    EXPECT_EQ(fake.showBannerCalls, 1);
    ASSERT_EQ(states.size(), 1u);
    // A tenth of the 1920 pixel screen height, not the 50 the fake itself answers.
    EXPECT_EQ(states[0], std::make_pair(true, 192.0f));
    EXPECT_TRUE(r.Ads().CurrentBannerInfo().IsActive);
    r.Seconds(10.0f);
    EXPECT_EQ(fake.loadBannerCalls, loads + 2) << "no retries once shown";

    // Showing again while shown raises the state again without a second SDK show.
    r.Ads().ShowBanner("menu");
    EXPECT_EQ(fake.showBannerCalls, 1);
    EXPECT_EQ(states.size(), 2u);

    r.Ads().HideBanner();
    EXPECT_EQ(fake.hideBannerCalls, 1);
    ASSERT_EQ(states.size(), 3u);
    // A hidden banner reports height 0, so a listener can give its space back from the event
    // alone.
    EXPECT_EQ(states[2], std::make_pair(false, 0.0f));
    fake.BannerLoaded();
    EXPECT_EQ(states.size(), 3u) << "after a hide, a load shows nothing until the next show";

    // A hide while retrying stops the retries.
    fake.bannerReady = false;
    r.Ads().ShowBanner("menu");
    r.Ads().HideBanner();
    // Read after the show, which asks for one load at once. The 12 seconds that follow would hold
    // two retries if the hide had not ended them.
    const int now = fake.loadBannerCalls;
    r.Seconds(12.0f);
    EXPECT_EQ(fake.loadBannerCalls, now);
}

// ShowBanner is never called here: the load event alone decides, together with the setting.
TEST_F(AdsTest, AFreshBannerLoadShowsTheBannerOnlyWhenTheSettingsAsk) {
    for (bool ask : {true, false}) {
        SCOPED_TRACE(ask);
        AdsRun& r = Run();
        r.fakeSettings->ShouldShowBannerOnLoad = ask;
        r.Start();
        r.Fake().BannerLoaded();
        EXPECT_EQ(r.Ads().CurrentBannerInfo().IsActive, ask);
        EXPECT_EQ(r.Fake().showBannerCalls, ask ? 1 : 0);
    }
}

// A tenth of the height: 1000 gives 100 and 1920 gives 192, while 400 would give 40 and is raised
// to 50. The width plays no part in these cases.
TEST_F(AdsTest, BannerHeightIsAShareOfTheScreenAndAtLeastFiftyPixels) {
    AdsRun& r = Run();
    r.Start();
    for (auto [height, expected] :
         {std::pair{1000, 100.0f}, std::pair{400, 50.0f}, std::pair{1920, 192.0f}}) {
        engine::Screen::UpdateSize(600, height);
        EXPECT_FLOAT_EQ(r.Ads().BannerHeight(), expected) << height;
    }
}

TEST_F(AdsTest, DisablingAdsHidesTheBannerThenTellsAndKeepsInterstitialsAndBannersAway) {
    AdsRun& r = Run();
    r.Start();
    // Past the level gate, so the interstitial below is refused for the disabled flag and nothing
    // else.
    Complete(3);
    r.Fake().bannerReady = true;
    r.Ads().ShowBanner("menu");
    ASSERT_TRUE(r.Ads().CurrentBannerInfo().IsActive);
    std::vector<std::string> order;
    // Subscribed after the banner is up, so the recorded order starts with the hide.
    r.Ads().OnBannerStateChanged.Subscribe([&](const Quorvin::BannerShowInfo& info) {
        order.push_back(std::string("banner ") + (info.IsActive ? "on " : "off ") +
                        std::to_string(int(info.Height)));
    });
    r.Ads().OnAdsDisablingChanged.Subscribe(
        [&](bool disabled) { order.push_back(disabled ? "disabled" : "enabled"); });
    r.Ads().SetIsAdsDisabled(true);
    EXPECT_EQ(order, (std::vector<std::string>{"banner off 0", "disabled"}));
    EXPECT_TRUE(r.Ads().IsAdsDisabled());
    EXPECT_FALSE(r.Ads().CanShowAd());
    // The fake's banner is still ready, so the flag is what keeps it away.
    r.Ads().ShowBanner("menu");
    EXPECT_FALSE(r.Ads().CurrentBannerInfo().IsActive);
    r.Fake().interstitialReady = true;
    Outcome inter;
    r.Ads().ShowInterstitial("WinScreen", inter.Callback());
    EXPECT_FALSE(inter.last);
    EXPECT_TRUE(r.Events("video_ads_available").empty());

    // Saved: the next run starts with ads disabled; setting it back shows no banner by itself.
    EndRun();
    AdsRun& next = Run();
    next.Start();
    EXPECT_TRUE(next.Ads().IsAdsDisabled());
    next.Ads().SetIsAdsDisabled(false);
    EXPECT_FALSE(next.Ads().CurrentBannerInfo().IsActive);
    // The fallback passed is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(engine::SaveStore::Global().Load(AdvertisementManager::AdsDisabledKey, true));
}

// The type and placement saved when an ad starts survive the run, and the next start turns them
// into the missing watch event.
TEST_F(AdsTest, AnAdCutShortByTheEndOfTheRunIsReportedAsCanceledAtTheNextStart) {
    {
        AdsRun& r = Run();
        r.Start();
        r.Fake().videoReady = true;
        r.Ads().ShowVideo(nullptr, "Shop_Chest");
        // The video is left open: EndVideo is never called, so nothing reports its end in this
        // run.
        r.Seconds(1.0f);
        EXPECT_TRUE(r.Events("video_ads_watch").empty());
    }
    EndRun();
    AdsRun& next = Run();
    // Read before Start, while the saved ad is still waiting. Start makes the facade, which
    // reports and clears it.
    EXPECT_EQ(StatisticsManager::Instance()->LastAdType(), AdType::Rewarded);
    next.Start();
    const auto watch = next.Events("video_ads_watch");
    ASSERT_EQ(watch.size(), 1u);
    EXPECT_EQ(watch[0].params["ad_type"], "rewarded");
    EXPECT_EQ(watch[0].params["placement"], "shop_chest");
    EXPECT_EQ(watch[0].params["result"], "canceled");
    EXPECT_EQ(StatisticsManager::Instance()->LastAdType(), AdType::None);
    EXPECT_EQ(StatisticsManager::Instance()->LastAdPlacement(), "");
    // Reported once: a third run finds nothing.
    EndRun();
    AdsRun& third = Run();
    third.Start();
    EXPECT_TRUE(third.Events("video_ads_watch").empty());
}

TEST_F(AdsTest, OneAdAtATimeAndAStartLockHoldsInterstitials) {
    // The lock's length goes in through the options, so it is set before the facade exists.
    AdsRun& r = Run(
        RunOptions().Config([](Quorvin::AdvertisementManagerConfig& c) { c.StartAdLockDuration = 10.0f; }));
    r.Start();
    Complete(2);
    r.Fake().interstitialReady = true;
    Outcome early;
    r.Ads().ShowInterstitial("WinScreen", early.Callback());
    EXPECT_FALSE(early.last);
    // Together with the frames of Start this passes the 10 seconds.
    r.Seconds(10.0f);
    Outcome shown;
    r.Ads().ShowInterstitial("WinScreen", shown.Callback());
    EXPECT_EQ(shown.calls, 0);
    // A second request while the interstitial is up is refused instead of taking over its report.
    r.Fake().videoReady = true;
    Outcome second;
    r.Ads().ShowVideo(second.Callback(), "shop");
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.last);
    // The refusal must not release the blocker, which still belongs to the interstitial on screen.
    EXPECT_TRUE(r.Blocked());
    // The first caller's callback is intact and gets the result of its own ad.
    r.Fake().EndInterstitial(true);
    EXPECT_EQ(shown.calls, 1);
    EXPECT_TRUE(shown.last);
    EXPECT_FALSE(r.Blocked());
}

TEST_F(AdsTest, PausesReachTheNetwork) {
    AdsRun& r = Run();
    r.Start();
    // Both directions are passed on, in order and once each.
    r.app.Pause(true);
    r.app.Pause(false);
    EXPECT_EQ(r.Fake().pauses, (std::vector<bool>{true, false}));
}

TEST_F(AdsTest, WithoutAPlatformSettingsAssetTheDummyNetworkAnswers) {
    // There are no fake settings in this run, so Fake() must not be used; loading completes
    // without a scripted answer.
    AdsRun& r = Run(RunOptions().Net(Network::None));
    engine::Task<> loading = r.Ads().LoadingAwait();
    r.Frames(3);
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_NE(dynamic_cast<Quorvin::DummyAdvertisement*>(r.Ads().CurrentAdvertisement()), nullptr);
    // The dummy asks for the consent popup, where the test's fake answers None.
    EXPECT_EQ(r.Ads().GdprStatus(), Gdpr::GdprStatus::ShowPopup);
    const Quorvin::BannerShowInfo& banner = r.Ads().CurrentBannerInfo();
    EXPECT_FALSE(banner.IsActive);
    EXPECT_EQ(banner.HeightLocation, Quorvin::CommonBannerHeightLocation::Bottom);
    EXPECT_EQ(banner.Color, engine::Color());
    EXPECT_FLOAT_EQ(r.Ads().BannerHeight(), 192.0f);
    Outcome video;
    r.Ads().ShowVideo(video.Callback(), "shop");
    EXPECT_FALSE(video.last);
    EXPECT_EQ(r.shownToasts, (std::vector<std::string>{"no video"}));
    // Above the level gate, so it is the dummy's lack of an ad that refuses the interstitial.
    Complete(5);
    Outcome inter;
    r.Ads().ShowInterstitial("WinScreen", inter.Callback());
    EXPECT_EQ(inter.calls, 1);
    EXPECT_FALSE(inter.last);
}

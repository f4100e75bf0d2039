// The device services as the app installs them: options from the command line, then the SDK
// stand-ins driven by the application's frames.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Application.h"
#include "support/TempFolder.h"

using engine::DeviceOptions;

TEST(DeviceOptions, ReadsOurOptionsAndIgnoresTheRest) {
    engine::LogCapture log;
    const auto o = DeviceOptions::FromArgs({"--headless",
                                            "--autoplay",
                                            "3",
                                            "--platform",
                                            "ios",
                                            "--lang=ru",
                                            "--deeplink",
                                            "free_skin",
                                            "--deeplink=coins",
                                            "--data-dir",
                                            "/tmp/qb",
                                            "--offline",
                                            "--safe-area",
                                            "0,88,0,34",
                                            "--memory-mb",
                                            "3000",
                                            "--ads-fail-loads",
                                            "--ads-country",
                                            "BR",
                                            "--ads-order",
                                            "reward-after-hidden",
                                            "--ads-close-after",
                                            "2.5",
                                            "--seed",
                                            "7"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.platform, engine::BuildPlatform::IOS);
    EXPECT_EQ(o.language, "ru");
    EXPECT_EQ(o.deepLinks, (std::vector<std::string>{"free_skin", "coins"}));
    EXPECT_EQ(o.dataDir, "/tmp/qb");
    EXPECT_TRUE(o.offline);
    ASSERT_TRUE(o.safeArea);
    EXPECT_FLOAT_EQ(o.safeArea->top, 88);
    EXPECT_EQ(o.memoryMB, 3000);
    EXPECT_TRUE(o.ads.failLoads);
    EXPECT_FALSE(o.ads.failShows);
    EXPECT_EQ(o.ads.countryCode, "BR");
    EXPECT_EQ(o.ads.order, engine::AdNotificationOrder::RewardAfterHidden);
    EXPECT_TRUE(o.adsCloseAfterSet);
    EXPECT_DOUBLE_EQ(o.ads.autoCloseSeconds, 2.5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DeviceOptions, BadValuesWarnAndKeepDefaults) {
    engine::LogCapture log;
    const auto o = DeviceOptions::FromArgs({"--platform", "windows", "--memory-mb", "lots", "--safe-area",
                                            "1,2", "--ads-country", "Brazil", "--lang"});
    EXPECT_FALSE(o.headless);  // windowed unless asked
    EXPECT_EQ(o.platform, engine::BuildPlatform::Android);
    EXPECT_EQ(o.memoryMB, 0);
    EXPECT_FALSE(o.safeArea);
    EXPECT_EQ(o.ads.countryCode, "US");
    EXPECT_TRUE(log.Contains("--platform 'windows'"));
    EXPECT_TRUE(log.Contains("--memory-mb 'lots'"));
    EXPECT_TRUE(log.Contains("--safe-area '1,2'"));
    EXPECT_TRUE(log.Contains("--ads-country 'Brazil'"));
    EXPECT_TRUE(log.Contains("--lang needs a value"));
}

namespace {
// An installed app in a fresh data folder; puts the process-wide device facts back afterwards.
class InstalledApp : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = temp_.Path() / "data";  // made by the install
        options_ = DeviceOptions::FromArgs({"--headless", "--platform", "ios", "--lang", "ru", "--deeplink",
                                            "double_coins", "--memory-mb", "3000", "--offline", "--data-dir",
                                            dataDir_.string()});
    }
    void TearDown() override {
        engine::SystemInfo::SetPlatform(engine::BuildPlatform::Android);
        engine::SystemInfo::SetSystemMemorySizeOverride(0);
        engine::Reachability::SetProbe({});
    }
    test::TempFolder temp_{"qb-install"};
    std::filesystem::path dataDir_;
    DeviceOptions options_;
    engine::LogCapture log_;
};
}  // namespace

TEST_F(InstalledApp, InstallAppliesTheOptionsAndAddsTheSystems) {
    engine::Application app;
    auto& services = engine::devices::Install(app, options_);
    EXPECT_EQ(engine::DeviceServices::Current(), &services);
    ASSERT_NE(engine::AudioSystem::Current(), nullptr);
    EXPECT_TRUE(engine::AudioSystem::Current()->Device().IsNull());
    EXPECT_EQ(engine::SystemInfo::Platform(), engine::BuildPlatform::IOS);
    EXPECT_EQ(engine::SystemInfo::SystemMemorySize(), 3000);
    EXPECT_EQ(engine::Reachability::Current(), engine::NetworkReachability::NotReachable);
    EXPECT_EQ(services.Language().language, engine::SystemLanguage::Russian);
    EXPECT_EQ(services.StandInAppAnalytics().File(), dataDir_ / "analytics" / "app_analytics.jsonl");

    EXPECT_EQ(&engine::devices::Install(app, options_), &services);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "already installed"));
}

TEST_F(InstalledApp, StandInsRunOnTheApplicationsFrames) {
    engine::Application app;
    auto& services = engine::devices::Install(app, options_);
    std::vector<std::string> seen;
    auto& ads = services.Ads();
    ads.OnSdkInitialized.Subscribe(
        [&](const engine::SdkConfiguration& c) { seen.push_back("init " + c.countryCode); });
    ads.Rewarded.OnAdLoaded.Subscribe(
        [&](const std::string&, const engine::AdInfo&) { seen.push_back("loaded"); });
    ads.Rewarded.OnAdDisplayed.Subscribe(
        [&](const std::string&, const engine::AdInfo&) { seen.push_back("displayed"); });
    ads.Rewarded.OnAdRevenuePaid.Subscribe(
        [&](const std::string&, const engine::AdInfo&) { seen.push_back("revenue"); });
    ads.Rewarded.OnAdReceivedReward.Subscribe([&](const std::string&, const engine::AdReward&,
                                                  const engine::AdInfo&) { seen.push_back("reward"); });
    ads.Rewarded.OnAdHidden.Subscribe(
        [&](const std::string&, const engine::AdInfo&) { seen.push_back("hidden"); });
    services.Attribution().OnDeepLink.Subscribe(
        [&](const engine::DeepLinkResult& r) { seen.push_back("deeplink " + r.deepLinkValue); });

    ads.InitializeSdk();
    app.RunFrames(3);
    ads.LoadRewardedAd("rewarded");
    app.RunFrames(60);
    ads.ShowRewardedAd("rewarded");
    app.RunFrames(299);
    EXPECT_TRUE(services.StandInAds().IsShowing());
    engine::Time::SetTimeScale(0.0f);  // a paused game does not hold up the ad's real-time countdown
    app.RunFrames(1);
    EXPECT_FALSE(services.StandInAds().IsShowing());

    services.Attribution().Initialize("dev-key", "app-id");
    services.Attribution().Start();
    bool online = false;
    services.OnlineServices().Initialize({"production"},
                                         [&](const engine::OnlineServicesResult& r) { online = r.ok; });
    app.RunFrames(1);
    EXPECT_TRUE(online);
    EXPECT_EQ(seen, (std::vector<std::string>{"init US", "loaded", "displayed", "revenue", "reward", "hidden",
                                              "deeplink double_coins"}));

    services.AppAnalytics().Activate("key");
    services.AppAnalytics().ReportEvent("level_start", {{"level", 1}});
    EXPECT_TRUE(std::filesystem::exists(services.StandInAppAnalytics().File()));
}

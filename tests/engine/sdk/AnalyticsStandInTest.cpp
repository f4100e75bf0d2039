#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/base/Log.h"
#include "engine/sdk/analytics/AppAnalyticsStandIn.h"
#include "engine/sdk/analytics/AttributionStandIn.h"
#include "engine/sdk/analytics/SocialSdkStandIn.h"
#include "support/TempFolder.h"

using engine::AnalyticsParams;
using engine::AppAnalyticsStandIn;

namespace {
using test::TempFolder;

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A clock that moves a second per read.
AppAnalyticsStandIn::Clock Ticking(double start) {
    return [t = start]() mutable { return t++; };
}
}  // namespace

TEST(AppAnalyticsStandIn, WritesOneJsonLinePerEventWithParametersInOrder) {
    TempFolder data;
    const auto file = data.Path() / "analytics" / "events.jsonl";
    engine::LogCapture log;
    AppAnalyticsStandIn analytics(file, Ticking(1767000000.5));
    analytics.Activate("api-key");
    analytics.ReportEvent("level_start",
                          AnalyticsParams{{"level_number", 3}, {"level_name", "Arena"}, {"attempt", 1}});
    analytics.ReportEvent("rate_us");
    analytics.ReportEvent("skin_unlock", AnalyticsParams{{"zeta", true}, {"alpha", 0.5}});

    const std::vector<std::string> expected = {
        R"({"name":"level_start","params":{"level_number":3,"level_name":"Arena","attempt":1},"time":1767000000.5})",
        R"({"name":"rate_us","params":{},"time":1767000001.5})",
        R"({"name":"skin_unlock","params":{"zeta":true,"alpha":0.5},"time":1767000002.5})",
    };
    EXPECT_EQ(analytics.Lines(), expected);
    EXPECT_EQ(ReadLines(file), expected);  // written at once, not only on flush
    ASSERT_EQ(analytics.Events().size(), 3u);
    EXPECT_EQ(analytics.Events()[0].params["level_name"], "Arena");
    analytics.SendEventsBuffer();
    EXPECT_EQ(analytics.FlushCount(), 1);
}

TEST(AppAnalyticsStandIn, EventsBeforeActivationAreWrittenWhenItActivatesAndRunsAppend) {
    TempFolder data;
    const auto file = data.Path() / "events.jsonl";
    {
        engine::LogCapture log;
        AppAnalyticsStandIn analytics(file, Ticking(10));
        analytics.ReportEvent("early");
        EXPECT_FALSE(std::filesystem::exists(file));
        analytics.Activate("k");
        analytics.ReportEvent("late");
    }
    {
        engine::LogCapture log;
        AppAnalyticsStandIn next(file, Ticking(20));
        next.Activate("k");
        next.ReportEvent("second_run");
    }
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("name":"early")"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("name":"late")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("name":"second_run")"), std::string::npos);
}

TEST(AppAnalyticsStandIn, BadParametersAndUnwritableFilesDoNotStopReporting) {
    TempFolder data;
    std::filesystem::create_directories(data.Path());
    const auto blocked = data.Path() / "file-not-folder";
    std::ofstream(blocked) << "x";
    engine::LogCapture log;
    AppAnalyticsStandIn analytics(blocked / "events.jsonl", Ticking(0));
    analytics.Activate("k");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "events are kept in memory only"));
    analytics.ReportEvent("list_params", AnalyticsParams::array({1, 2}));
    analytics.ReportEvent("bad_text", AnalyticsParams{{"name", std::string("caf\xc3")}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "parameters of 'list_params' are not an object"));
    ASSERT_EQ(analytics.Lines().size(), 2u);
    EXPECT_EQ(analytics.Lines()[0], R"({"name":"list_params","params":{},"time":0.0})");
    EXPECT_NE(analytics.Lines()[1].find("caf\xef\xbf\xbd"), std::string::npos);  // replaced, not thrown
}

TEST(AttributionStandIn, ReportsConversionThenCommandLineDeepLinksOnTheNextTick) {
    engine::LogCapture log;
    engine::AttributionStandIn attribution({"double_coins", "free_skin"});
    std::vector<std::string> seen;
    attribution.OnConversionDataSuccess.Subscribe(
        [&](const std::string& json) { seen.push_back("conversion " + json); });
    attribution.OnDeepLink.Subscribe([&](const engine::DeepLinkResult& r) {
        seen.push_back(std::string(r.status == engine::DeepLinkStatus::Found ? "found " : "other ") +
                       r.deepLinkValue);
    });

    attribution.Start();  // before Initialize: refused
    EXPECT_FALSE(attribution.IsStarted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Start before Initialize"));

    attribution.Initialize("dev-key", "app-id");
    attribution.Start();
    EXPECT_TRUE(seen.empty());
    attribution.Tick(1.0 / 60);
    EXPECT_EQ(
        seen,
        (std::vector<std::string>{
            R"(conversion {"af_status":"Non-organic","is_first_launch":true,"media_source":"deeplink","deep_link_value":"double_coins"})",
            "found double_coins", "found free_skin"}));
    attribution.OpenDeepLink("later");
    attribution.Tick(1.0 / 60);
    EXPECT_EQ(seen.back(), "found later");
}

TEST(AttributionStandIn, WithoutDeepLinksTheInstallIsOrganic) {
    engine::LogCapture log;
    engine::AttributionStandIn attribution;
    std::string conversion;
    int links = 0;
    attribution.OnConversionDataSuccess.Subscribe([&](const std::string& json) { conversion = json; });
    attribution.OnDeepLink.Subscribe([&](const engine::DeepLinkResult&) { ++links; });
    attribution.Initialize("dev-key", "app-id");
    attribution.Start();
    attribution.Tick(1.0 / 60);
    EXPECT_EQ(conversion, R"({"af_status":"Organic","is_first_launch":true})");
    EXPECT_EQ(links, 0);
}

TEST(SocialSdkStandIn, InitializesOnTheNextTickThenActivates) {
    engine::LogCapture log;
    engine::SocialSdkStandIn social;
    social.ActivateApp();
    EXPECT_EQ(social.ActivationCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "before the SDK initialized"));

    bool initializedInCallback = false;
    int callbacks = 0;
    social.Init([&] {
        ++callbacks;
        initializedInCallback = social.IsInitialized();
        if (initializedInCallback) social.ActivateApp();
    });
    EXPECT_EQ(callbacks, 0);
    social.Tick(1.0 / 60);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(initializedInCallback);
    EXPECT_EQ(social.ActivationCount(), 1);
    social.Tick(1.0 / 60);
    EXPECT_EQ(callbacks, 1);
}

TEST(SocialSdkStandIn, FailedInitializationStillCallsBack) {
    engine::SocialSdkStandIn social;
    social.SetFailInitialization(true);
    bool called = false;
    social.Init([&] { called = true; });
    social.Tick(1.0 / 60);
    EXPECT_TRUE(called);
    EXPECT_FALSE(social.IsInitialized());
}

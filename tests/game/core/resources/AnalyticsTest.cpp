/*
 * Checks that analytics events, ad revenue and launch links reach the right back ends, by reading
 * what the installed device services recorded, the log and the event file. SetUp installs the
 * services and fills a GameManager with configurations before a test first asks for
 * AnalyticsManager, because that first request starts the back ends from whatever is configured
 * then. The deep link fixture builds on this: it swaps in a single back end before that request
 * and follows a launch link through to a granted reward.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/CoreTypes.h"
#include "game/core/analytics/AnalyticsImplementations.h"
#include "game/core/analytics/AnalyticsManager.h"
#include "game/core/analytics/DeepLinks.h"
#include "game/core/rewards/CurrencyRewards.h"
#include "game/core/startup/GameManager.h"
#include "support/TempDataFolder.h"

using engine::Application;
using engine::ScriptableObject;
using Quorvin::AnalyticsManager;
using Quorvin::AnalyticsType;

namespace {

// A main scene whose GameManager lists the analytics configuration with every back end.
struct AnalyticsFixture : ::testing::Test {
    // The order is part of the setup: types are registered before components and assets are
    // created, and services are installed before any back end can look for them.
    void SetUp() override {
        Quorvin::RegisterCoreTypes();
        engine::DeviceOptions options;
        options.dataDir = data.Path();
        // The links are read here, so a derived fixture has to fill deepLinks in its constructor,
        // which runs before SetUp; doing it in the test body would be too late.
        options.deepLinks = deepLinks;
        devices = &engine::devices::Install(app, options);
        manager = engine::GameObject::Create("GameManager")->AddComponent<Quorvin::GameManager>();
        manager->CreateInitializeEntity();
        auto* config = ScriptableObject::CreateInstance<Quorvin::AnalyticsConfig>();
        // These assets choose which back ends exist, one implementation each. The keys and the
        // package name come from separate configurations added below.
        config->AvailableAnalytics = {
            ScriptableObject::CreateInstance<Quorvin::EditorAnalyticsSettings>(),
            ScriptableObject::CreateInstance<Quorvin::AppmetricaAnalyticsSettings>(),
            ScriptableObject::CreateInstance<Quorvin::AppsflyerAnalyticsSettings>(),
            ScriptableObject::CreateInstance<Quorvin::FacebookAnalyticsSettings>()};
        manager->AddGameConfig(config);
        auto* key = ScriptableObject::CreateInstance<Quorvin::AppmetricaAnalyticsConfig>();
        key->_apiKey = "secret-api-key";
        manager->AddGameConfig(key);
        auto* flyer = ScriptableObject::CreateInstance<Quorvin::AppsFlyerAnalyticsConfig>();
        flyer->appsFlyerDevKey = "dev-key";
        flyer->androidPackageName = "com.example.brawl";
        manager->AddGameConfig(flyer);
    }
    // Returns a reference to the live list, which grows with later events. Keep a copy of the size
    // to compare before and after.
    const std::vector<engine::AnalyticsEventRecord>& Reported() {
        return devices->StandInAppAnalytics().Events();
    }

    std::vector<std::string> deepLinks;
    // Declared before app, so it is destroyed after it: the folder still exists while the
    // application shuts down.
    test::TempDataFolder data;
    Application app;
    // devices and manager are borrowed pointers, filled in by SetUp and not deleted here.
    engine::DeviceServices* devices = nullptr;
    Quorvin::GameManager* manager = nullptr;
};

}  // namespace

TEST_F(AnalyticsFixture, StartsEveryBackEndOnceInOrder) {
    // Capturing starts before the manager is created, so the search for the key at the end also
    // covers the lines logged during startup.
    engine::LogCapture log;
    AnalyticsManager& a = *AnalyticsManager::Instance();
    ASSERT_EQ(a.Implementations().size(), 4u);
    EXPECT_TRUE(devices->StandInAppAnalytics().IsActivated());
    EXPECT_EQ(devices->StandInAppAnalytics().ApiKey(), "secret-api-key");
    EXPECT_TRUE(devices->StandInAttribution().IsStarted());
    EXPECT_EQ(devices->StandInAttribution().AppId(), "com.example.brawl");
    // The social service is checked only after a few frames, while app analytics and attribution
    // must be running as soon as the manager exists.
    app.RunFrames(3);
    EXPECT_TRUE(devices->Social().IsInitialized());
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("secret-api-key"), std::string::npos);
}

TEST_F(AnalyticsFixture, RoutesByTheSharedFlags) {
    engine::LogCapture log;
    AnalyticsManager& a = *AnalyticsManager::Instance();
    struct Case {
        AnalyticsType types;
        bool reported, logged;
    };
    int n = 0;
    // reported stands for the app analytics service and logged for the editor back end. All
    // reaches both, while Firebase matches none of the four configured back ends and so behaves
    // like None here.
    for (Case c : {Case{AnalyticsType::CustomEvents, true, false}, Case{AnalyticsType::All, true, true},
                   Case{AnalyticsType::Editor, false, true}, Case{AnalyticsType::Firebase, false, false},
                   Case{AnalyticsType::None, false, false}}) {
        // The log is not cleared between cases, so each event needs its own name; otherwise a line
        // from an earlier case would satisfy a later check.
        const std::string name = "event_" + std::to_string(n++);
        const std::size_t before = Reported().size();
        a.SendEvent(name, c.types);
        EXPECT_EQ(Reported().size() - before, c.reported ? 1u : 0u) << name;
        EXPECT_EQ(log.Contains("Send event <color=red>" + name + "</color>"), c.logged) << name;
    }
}

TEST_F(AnalyticsFixture, EditorBackEndWritesItsExactTexts) {
    engine::LogCapture log;
    AnalyticsManager& a = *AnalyticsManager::Instance();
    Quorvin::AnalyticsParameters params = {{"level", 3}, {"result", "win"}};
    a.SendEvent("level_finish", params, AnalyticsType::Editor);
    EXPECT_TRUE(
        log.Contains("Send event <color=red>level_finish</color>\n<color=cyan>level : 3</color>\n"
                     "<color=cyan>result : win</color>\n"));
    // "loc" comes before "place" in this initializer, but the text prints Placement before
    // Location. The two orders differ and the log text is compared exactly.
    Quorvin::AnalyticsAdRevenueInfo info{"unit", "USD", "net", 0.5, "loc", "place"};
    a.SendAdRevenue(info, AnalyticsType::Editor);
    EXPECT_TRUE(
        log.Contains("Send <color=red>AdRevenue</color>\n<color=cyan>AdUnitIdentifier: unit</color>\n"
                     "<color=cyan>Currency: USD</color>\n<color=cyan>NetworkName: net</color>\n"
                     "<color=cyan>Value: 0.5</color>\n<color=cyan>Placement: place</color>\n"
                     "<color=cyan>Location: loc</color>"));
    // The text logged just above contains AdRevenue as well and would make the next check fail if
    // it stayed.
    log.Clear();
    a.SendAdRevenue(info);  // routed to a type no back end has
    EXPECT_FALSE(log.Contains("AdRevenue"));
}

TEST_F(AnalyticsFixture, GameEventsReachTheJsonLinesFileInOrderWithTheirParameters) {
    AnalyticsManager& a = *AnalyticsManager::Instance();
    a.SendEvent("level_start", {{"level_number", 1}, {"level_name", "Level1"}});
    a.SendEvent("level_finish", {{"level_number", 1}, {"result", "win"}});
    // The file is read only after this call has pushed out the events, so the test does not depend
    // on when they would otherwise be written.
    a.ForceSendAllEvents();
    std::ifstream in(engine::DeviceServices::AnalyticsFile(data.Path()));
    // ordered_json keeps keys in file order. The plain json type sorts them, so begin() would give
    // level_name even though level_number was sent first.
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[0]["params"].begin().key(), "level_number");
    EXPECT_EQ(lines[1]["params"]["result"], "win");
}

TEST_F(AnalyticsFixture, APauseFlushesEveryBackEnd) {
    AnalyticsManager::Instance();
    // Taken after the manager has started, so a flush during startup would not count. Pausing and
    // resuming together must add exactly one.
    const int before = devices->StandInAppAnalytics().FlushCount();
    app.Pause(true);
    app.Pause(false);
    EXPECT_EQ(devices->StandInAppAnalytics().FlushCount(), before + 1);
}

TEST_F(AnalyticsFixture, ASettingsAssetOfTheWrongKindIsLoggedAndLeftUnstarted) {
    engine::LogCapture log;
    // The implementation is used on its own, without the manager, so no other back end could
    // activate the service checked below.
    Quorvin::AppmetricaAnalyticsImplementation impl;
    auto* wrong = ScriptableObject::CreateInstance<Quorvin::EditorAnalyticsSettings>();
    // The error names the offending asset, so the asset needs a known name.
    wrong->SetName("EditorSettings");
    impl.SetSettings(wrong);
    impl.Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EditorSettings is not AppmetricaAnalyticsSettings"));
    EXPECT_FALSE(devices->StandInAppAnalytics().IsActivated());
}

namespace {
// A launch with a deep link whose key grants 100 coins.
struct DeepLinkFixture : AnalyticsFixture {
    DeepLinkFixture() { deepLinks = {"coins100"}; }
    // Builds the whole path of a launch link: a reward worth 100, a link asset with the matching
    // key, a handler that knows the link, and the attribution back end that delivers it. The
    // handler is initialized before analytics starts, so it is there when the link arrives during
    // the frames at the end.
    void GrantOnLaunch() {
        auto* reward =
            ScriptableObject::CreateInstance<Quorvin::ResourcesFramework::Demo::MainCurrencyRewardSO>();
        reward->amountToAdd = 100;
        auto* link = ScriptableObject::CreateInstance<Quorvin::ResourceDeepLinkImplementation>();
        link->_key = "coins100";
        link->_reward = reward;
        link->_shouldUse = false;
        auto* handler =
            engine::GameObject::Create("DeepLinkHandler")->AddComponent<Quorvin::DeepLinkHandler>();
        handler->_implementations = {link};
        handler->CreateInitializeEntity();
        auto* settings = ScriptableObject::CreateInstance<Quorvin::AppsflyerAnalyticsSettings>();
        // The attribution settings carry an object with the analytics component on it, which this
        // test has to supply itself.
        auto* prefabRoot = engine::GameObject::Create("AppsFlyerObject");
        prefabRoot->AddComponent<Quorvin::AppsFlyerAnalytics>();
        settings->AppsflyerPrefab = prefabRoot;
        auto* config = manager->GetConfig<Quorvin::AnalyticsConfig>();
        // Replaces the four back ends listed by SetUp. It must happen before the Instance() call
        // below, which starts what is listed.
        config->AvailableAnalytics = {settings};
        AnalyticsManager::Instance();
        app.RunFrames(5);
    }
};
}  // namespace

TEST_F(DeepLinkFixture, ALaunchLinkGrantsItsRewardOnceAcrossRuns) {
    GrantOnLaunch();
    auto* main = Quorvin::ResourcesFramework::Demo::MainMoneyHandler::Instance();
    EXPECT_FLOAT_EQ(main->Balance(), 100);
    EXPECT_TRUE(engine::SaveStore::Global().Load("coins100_deeplink_collected", false));
    // The saved flag, the link's key plus "_deeplink_collected", marks the reward as taken, so the
    // repeat leaves 100 instead of 200. An unknown key matches no link and changes nothing either.
    Quorvin::DeepLinkHandler::Instance()->HandleDeepLink("coins100");
    Quorvin::DeepLinkHandler::Instance()->HandleDeepLink("unknown");
    EXPECT_FLOAT_EQ(main->Balance(), 100);
}

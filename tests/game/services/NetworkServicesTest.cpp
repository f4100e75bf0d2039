// Reachability, remote texts over a loopback server, remote records, online services and links.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/Reachability.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/GameTypes.h"
#include "game/services/NetworkManager.h"
#include "game/services/OnlineServicesManager.h"
#include "game/services/RemoteManager.h"
#include "game/services/RemoteUtils.h"
#include "game/services/UrlConfig.h"
#include "support/TempDataFolder.h"

using engine::NetworkReachability;
using Quorvin::GeoDataInfo;
using Quorvin::RemoteManager;

namespace {

// An application with device services (links go to a recorder, not to a program) and a
// reachability the test sets.
class ServicesRun : public ::testing::Test {
protected:
    // The launcher passed here records the argument list and returns true, so a link counts as
    // opened without a program being started.
    ServicesRun() {
        Quorvin::RegisterGameTypes();
        app.AddSystem<engine::DeviceServices>(engine::DeviceOptions{},
                                              [this](const std::vector<std::string>& argv) {
                                                  launched.push_back(argv);
                                                  return true;
                                              });
    }
    // The platform is global and outlives the fixture. The links test switches it to iOS, so it is
    // set back to Android here for whichever test runs next.
    ~ServicesRun() override { engine::SystemInfo::SetPlatform(engine::BuildPlatform::Android); }
    // Converts seconds to frames at 60 per second; the added 0.5 rounds to the nearest frame, so
    // 0.25 seconds gives 15.
    void Seconds(float s) { app.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    engine::DeviceServices& Devices() { return *engine::DeviceServices::Current(); }

    // Members are destroyed in reverse order of declaration. The application comes last so that it
    // goes first, while the probe, the reachability value and the launch list that its callbacks
    // use still exist.
    test::TempDataFolder data;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // The probe reads the field on each call, so a test changes the network simply by assigning to
    // reachability.
    engine::ScopedReachabilityProbe probe{[this] { return reachability; }};
    std::vector<std::vector<std::string>> launched;
    engine::Application app;
};

}  // namespace

TEST_F(ServicesRun, ReachabilityIsReadEverySecondAndEveryChangeIsRaised) {
    // Set before the manager is first asked for, so that it starts out offline and the first step
    // is a real change.
    reachability = NetworkReachability::NotReachable;
    Quorvin::NetworkManager& network = *Quorvin::NetworkManager::Instance();
    EXPECT_FALSE(network.HasNetwork());
    std::vector<bool> raised;
    network.OnNetworkReachabilityChanged.Subscribe([&](bool reachable) { raised.push_back(reachable); });
    // The list raisedAfter is the whole history up to that step, not just the new events. A move
    // from local network to carrier data raises true again, although HasNetwork stays true
    // throughout.
    struct Step {
        NetworkReachability next;
        std::vector<bool> raisedAfter;
    };
    const std::vector<Step> steps = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, {true}},
        {NetworkReachability::ReachableViaCarrierDataNetwork,
         {true, true}},  // one reachable kind to the other
        {NetworkReachability::ReachableViaCarrierDataNetwork, {true, true}},  // no change, no event
        {NetworkReachability::NotReachable, {true, true, false}},
        {NetworkReachability::ReachableViaCarrierDataNetwork, {true, true, false, true}},
    };
    // Each step below lasts 0.25 + 0.5 + 0.25 = 1.0 second, so this half-second offset holds for
    // every step: the change is made at x.5, checked as unseen at x.75, read at the whole second
    // and checked again a quarter second after it.
    Seconds(0.5f);  // the reads fall at whole seconds, the changes between them
    std::size_t before = 0;
    for (const Step& step : steps) {
        reachability = step.next;
        Seconds(0.25f);
        EXPECT_EQ(raised.size(), before) << "read once a second, not at once";
        Seconds(0.5f);
        EXPECT_EQ(network.NetworkReachability(), step.next);
        EXPECT_EQ(network.HasNetwork(), step.next != NetworkReachability::NotReachable);
        EXPECT_EQ(raised, step.raisedAfter);
        before = raised.size();
        Seconds(0.25f);
    }
}

// Text that is not a JSON object gives the whole fallback. Once there is an object, a field that
// is missing or has the wrong type becomes empty and is not taken from the fallback: a numeric
// status with country "PT" gives an empty status and "PT".
TEST_F(ServicesRun, RemoteRecordsReadTheirTextOrFallBackToTheDefault) {
    const GeoDataInfo fallback{"fallback", "XX"};
    struct Case {
        const char* text;
        GeoDataInfo expected;
    };
    engine::LogCapture log;
    for (const Case& c : {Case{"", fallback}, Case{"<html><body>Bad gateway</body></html>", fallback},
                          Case{"[1, 2]", fallback}, Case{"42", fallback},
                          Case{R"({"status":"success","country":"DE"})", GeoDataInfo{"success", "DE"}},
                          Case{R"({"country":"FR","extra":1})", GeoDataInfo{"", "FR"}},
                          Case{R"({"status":7,"country":"PT"})", GeoDataInfo{"", "PT"}}}) {
        EXPECT_EQ(Quorvin::RemoteUtils::ReadRecord(c.text, fallback), c.expected) << c.text;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not valid JSON"));
    EXPECT_TRUE((GeoDataInfo{"success", "DE"}.IsSuccess()));
    EXPECT_EQ(GeoDataInfo({"success", "DE"}).ToString(), "Country: DE, Success: True");
    EXPECT_EQ(GeoDataInfo({"fail", ""}).ToString(), "Country: , Success: False");
}

namespace {

// A loopback server counting the GETs of each path; "/slow" answers once released.
class RemoteRun : public ServicesRun {
protected:
    // The handlers run on the server's threads while the test steps frames on its own, which is
    // why the counters and the release flag are atomic.
    void SetUp() override {
        server.Get("/geo", [this](const httplib::Request&, httplib::Response& res) {
            ++geoHits;
            res.set_content(R"({"status":"success","country":"NL"})", "application/json");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++slowHits;
            // Holds the reply back until the test sets the flag, so a download can be kept open
            // for as long as the test needs.
            while (!released.load())
                std::this_thread::yield();
            res.set_content(R"({"status":"success","country":"SE"})", "application/json");
        });
        // The body is a valid record on purpose: only the 404 status can make the client turn it
        // down.
        server.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++missingHits;
            res.status = 404;
            res.set_content(R"({"status":"success","country":"NO"})", "application/json");
        });
        // The opposite case of the 404 page: the status is a success, but the text is not a
        // record.
        server.Get("/portal", [this](const httplib::Request&, httplib::Response& res) {
            ++portalHits;
            res.set_content("<html>Sign in to the network</html>", "text/html");
        });
        server.set_keep_alive_max_count(1);  // no idle connection keeps the server from stopping
        // Binding happens here, before the thread starts, so the port chosen by the system is
        // known before any address is built from it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The test goes on only once the server is running; otherwise an early request could be
        // refused.
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_TRUE(server.is_running());
    }
    void TearDown() override {
        // The release comes first, because a handler still spinning in "/slow" would never return
        // and the server thread could not finish. The join must come before the fixture is
        // destroyed, since destroying a joinable std::thread terminates the program.
        released = true;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Steps frames (the manual clock) until `done` holds or a generous real-time limit passes.
    template <typename Done>
    bool StepUntil(Done done) {
        // The limit uses real time because the server works in real time, whatever the frame clock
        // says. The condition is tested before the first step, so one that already holds costs no
        // frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app.Step();
            std::this_thread::yield();
        }
        return true;
    }
    Quorvin::LocationRemoteSettings* Settings(const std::string& path) {
        auto* s = engine::ScriptableObject::CreateInstance<Quorvin::LocationRemoteSettings>();
        s->Uri = Url(path);
        // The country "default" is sent by none of the handlers, so seeing it proves that the
        // default was used.
        s->DefaultValue = GeoDataInfo{"", "default"};
        return s;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> released{false};
    std::atomic<int> geoHits{0}, slowHits{0}, missingHits{0}, portalHits{0};
};

}  // namespace

// Three requests for one address share a single download, and the callbacks run in the order in
// which they were asked for.
TEST_F(RemoteRun, TwoRequestsBeforeTheDownloadEndsMakeOneGetAndBothAreAnsweredInOrder) {
    RemoteManager& remote = *RemoteManager::Instance();
    std::vector<std::string> answers;
    remote.GetRemoteInfo(Url("/slow"), [&](const std::string& text) { answers.push_back("first " + text); });
    remote.GetRemoteInfo(Url("/slow"), nullptr);  // a request without a callback waits too
    remote.GetRemoteInfo(Url("/slow"), [&](const std::string& text) { answers.push_back("second " + text); });
    EXPECT_TRUE(remote.IsDownloading(Url("/slow")));
    // Waits until the GET has reached the server, so the empty answer list below shows a download
    // in progress and not one that has yet to start.
    ASSERT_TRUE(StepUntil([&] { return slowHits.load() == 1; }));
    app.RunFrames(3);
    EXPECT_TRUE(answers.empty());
    released = true;
    // Two answers are expected from three requests, because the one without a callback has nothing
    // to add.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    const std::string body = R"({"status":"success","country":"SE"})";
    EXPECT_EQ(answers, (std::vector<std::string>{"first " + body, "second " + body}));
    EXPECT_EQ(slowHits.load(), 1);
    EXPECT_EQ(remote.DownloadsStarted(), 1);
    EXPECT_FALSE(remote.IsDownloading(Url("/slow")));

    // From the cache: at once, inside the call, with no download, also while offline.
    reachability = NetworkReachability::NotReachable;
    std::string cached;
    remote.GetRemoteInfo(Url("/slow"), [&](const std::string& text) { cached = text; });
    EXPECT_EQ(cached, body);
    EXPECT_EQ(remote.DownloadsStarted(), 1);
}

TEST_F(RemoteRun, OfflineAnswersTheEmptyTextAtOnceAndTheRecordIsTheDefault) {
    // Offline, the callback runs inside the call itself, so the text is checked without stepping a
    // frame. The typed request gets the same empty text, which ReadRecord turns into the default.
    reachability = NetworkReachability::NotReachable;
    std::optional<std::string> text;
    RemoteManager::Instance()->GetRemoteInfo(Url("/geo"), [&](const std::string& t) { text = t; });
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "");
    std::optional<GeoDataInfo> geo;
    Quorvin::RemoteUtils::GetRemoteInfo<GeoDataInfo>(Settings("/geo"),
                                                     [&](const GeoDataInfo& g) { geo = g; });
    ASSERT_TRUE(geo.has_value());
    EXPECT_EQ(geo->country, "default");
    // A few frames are run so that a download started late would still show up in the counts.
    app.RunFrames(5);
    EXPECT_EQ(geoHits.load(), 0);
    EXPECT_EQ(RemoteManager::Instance()->DownloadsStarted(), 0);
}

// Caching follows the download and not the record. The portal page arrives with a success status,
// so its text is cached and the second round makes no GET, although both rounds give the default.
// The missing page is not cached, so its count goes from 1 to 2.
TEST_F(RemoteRun, OnlyA2xxJsonReplyGivesTheRecordAndOnlySuccessIsCached) {
    engine::LogCapture log;  // the failed downloads and the portal page are logged
    struct Case {
        const char* path;
        std::string country;
        bool cached;
        std::atomic<int>* hits;
    };
    for (const Case& c :
         {Case{"/geo", "NL", true, &geoHits}, Case{"/missing", "default", false, &missingHits},
          Case{"/portal", "default", true, &portalHits}}) {
        SCOPED_TRACE(c.path);
        for (int round = 1; round <= 2; ++round) {
            // Declared inside the round so that it starts empty each time; a value kept from round
            // one would end the second wait at once.
            std::optional<GeoDataInfo> geo;
            Quorvin::RemoteUtils::GetRemoteInfo<GeoDataInfo>(Settings(c.path),
                                                             [&](const GeoDataInfo& g) { geo = g; });
            ASSERT_TRUE(StepUntil([&] { return geo.has_value(); }));
            EXPECT_EQ(geo->country, c.country);
            EXPECT_EQ(c.hits->load(), c.cached ? 1 : round) << "a failed download is tried again next time";
        }
        EXPECT_EQ(RemoteManager::Instance()->CachedText(Url(c.path)) != nullptr, c.cached);
    }
}

namespace {

class OnlineRun : public ServicesRun {
protected:
    void StartStep(bool fails) {
        // The outcome is chosen before TryLoad, which begins the start of the services.
        Devices().StandInOnlineServices().SetFailInitialization(fails);
        auto* step =
            engine::ScriptableObject::CreateInstance<GameLoading::OnlineServicesGameInitializeEntity>();
        step->TryLoad();
        // The step must not be finished inside TryLoad; it completes during the frames run next.
        EXPECT_FALSE(step->IsFinished());
        app.RunFrames(3);
        EXPECT_TRUE(step->IsFinished()) << "loading goes on whatever the outcome";
        EXPECT_EQ(Devices().OnlineServices().EnvironmentName(), "production");
        EXPECT_EQ(Devices().OnlineServices().State(),
                  fails ? engine::OnlineServicesState::Failed : engine::OnlineServicesState::Initialized);
        // A wait that begins after the start is complete at once, with no further frame, and this
        // holds for a failed start too.
        engine::Task<> again = Quorvin::OnlineServicesManager::Instance()->LoadingAwait();
        EXPECT_TRUE(again.IsCompleted()) << "the manager has started once, for every later wait";
    }
};

}  // namespace

TEST_F(OnlineRun, TheOnlineServicesStepFinishesOnceTheServicesWereAskedToStart) {
    StartStep(false);
}

TEST_F(OnlineRun, AFailedOnlineServicesStartDoesNotHoldLoading) {
    StartStep(true);
}

// The first string is the Android address and the second the iOS one. The address travels as one
// element of the argument list, so the ampersand in it stays part of the address.
TEST_F(ServicesRun, LinksOpenTheAddressOfThePlatformThroughTheSafeOpener) {
    auto* url = engine::ScriptableObject::CreateInstance<Quorvin::UrlConfig>();
    url->_link = Quorvin::MultiPlatformStringInfo("https://play.example.org/app?id=qb&lang=en",
                                                  "https://apps.example.org/app/id123");
    EXPECT_TRUE(url->OpenLink());
    engine::SystemInfo::SetPlatform(engine::BuildPlatform::IOS);
    EXPECT_TRUE(url->OpenLink());
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-open", "https://play.example.org/app?id=qb&lang=en"}));
    EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", "https://apps.example.org/app/id123"}));

    // An empty link opens nothing; an address that is not a web address is refused by the opener.
    engine::LogCapture log;
    // The platform is still iOS, so the empty second string decides: the filled Android address is
    // not used in its place.
    url->_link = Quorvin::MultiPlatformStringInfo("https://play.example.org/x", "");
    EXPECT_FALSE(url->OpenLink());
    url->_link = Quorvin::MultiPlatformStringInfo("", "file:///etc/passwd; rm -rf ~");
    EXPECT_FALSE(url->OpenLink());
    // Still the two launches from before, so neither refused link reached the launcher.
    EXPECT_EQ(launched.size(), 2u);

    // The button opens its link when clicked.
    url->_link = Quorvin::MultiPlatformStringInfo("", "https://example.org/privacy");
    auto* button = engine::GameObject::Create("Privacy")->AddComponent<Quorvin::OpenUrlButton>();
    button->_url = url;
    button->Click();
    ASSERT_EQ(launched.size(), 3u);
    // Element 0 is the program name, so the address is at index 1.
    EXPECT_EQ(launched[2][1], "https://example.org/privacy");
}

/*
 * Checks that asynchronous resource loads finish on a later frame than the one that asked, whether
 * the answer comes by callback, by an awaited task or through the request object. The fixture
 * writes one settings asset and one prefab, and no file for Config/Nowhere. Requester starts its
 * loads from inside a running frame, while the second test starts them from outside and moves time
 * on with RunFrames.
 */
#include "AssetTestSupport.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"

using namespace assettest;
using engine::Resources;
using nlohmann::json;

namespace {
// The request is taken by value, so the suspended coroutine holds its own share of it. The two
// result pointers are not owned: what they point to must outlive the task.
engine::Task<> AwaitBoth(std::shared_ptr<engine::ResourceRequest> request, Settings** awaited,
                         bool* finished) {
    *awaited = co_await Resources::LoadTask<Settings>("Config/Game");
    co_await *request;
    *finished = true;
}
}  // namespace

class AsyncLoadTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        Write("Resources/Config/Game.asset.json", json{{"$type", "Settings"}, {"_speed", 4}});
        Write("Resources/Prefabs/Thing.prefab.json",
              json{{"root", {{"components", json::array({{{"$type", "Weapon"}}})}}}});
    }
};

namespace {
// Asks for loads from its first Update and notes the frame of each answer.
class Requester : public engine::MonoBehaviour {
public:
    std::int64_t askedAt = -1, settingsAt = -1, weaponAt = -1, missingAt = -1;
    Settings* settings = nullptr;
    Weapon* weapon = nullptr;
    int calls = 0;
    void Update() override {
        // Lets the first Update through and stops the later ones, without which `calls` would grow
        // past 1.
        if (askedAt >= 0) return;
        askedAt = engine::Time::FrameCount();
        // The callbacks capture `this`, so the component must live until the loads are answered.
        Resources::LoadAsync<Settings>("Config/Game", [this](Settings* s) {
            settings = s;
            settingsAt = engine::Time::FrameCount();
            ++calls;
        });
        Resources::LoadAsync<Weapon>("Prefabs/Thing", [this](Weapon* w) {
            weapon = w;
            weaponAt = engine::Time::FrameCount();
        });
        Resources::LoadAsync<Settings>("Config/Nowhere", [this](Settings* s) {
            // Set on a null answer alone, so a value here proves both that the callback ran and
            // that nothing was found.
            if (!s) missingAt = engine::Time::FrameCount();
        });
    }
};
}  // namespace

TEST_F(AsyncLoadTest, CallbackLoadsCompleteOnALaterFrame) {
    auto* r = engine::GameObject::Create("Requester")->AddComponent<Requester>();
    app.RunFrames(5);
    ASSERT_GE(r->askedAt, 1);
    // A load asked for in frame 1 must be answered in frame 2.
    EXPECT_EQ(r->settingsAt, r->askedAt + 1);
    EXPECT_EQ(r->weaponAt, r->askedAt + 1);
    EXPECT_EQ(r->missingAt, r->askedAt + 1);  // a load that finds nothing still completes
    EXPECT_EQ(r->calls, 1);
    ASSERT_NE(r->settings, nullptr);
    EXPECT_EQ(r->settings->_speed, 4.0f);
    EXPECT_NE(r->weapon, nullptr);
}

TEST_F(AsyncLoadTest, RequestsReportProgressAndCanBeAwaited) {
    auto request = Resources::LoadAsync<Settings>("Config/Game");
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Progress(), 0.0f);
    Settings* awaited = nullptr;
    bool finished = false;
    engine::Task<> task = AwaitBoth(request, &awaited, &finished);
    app.RunFrames(2);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->AssetAs<Settings>(), Resources::Load<Settings>("Config/Game"));
    app.RunFrames(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(awaited, request->Asset());
    EXPECT_TRUE(task.IsCompleted());
    // Subscribing after the end is answered at once.
    bool late = false;
    // No frame runs between this call and the check, so the callback has to run inside
    // OnCompleted.
    request->OnCompleted([&](engine::AsyncOperation&) { late = true; });
    EXPECT_TRUE(late);
}

/*
 * Follows a link from its GUID to a loaded asset. The fixture writes a prefab, a data asset and a
 * GUID list into a project folder; a link looks up its path there, derives resource path, name and
 * kind from it, and loads on request. Loading by call, by callback and by task share one loaded
 * state and one OnLoaded event. Asynchronous loads finish only as frames run, so those tests step
 * the application themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/assetlinks/ResourceAssetLink.h"
#include "support/ProjectFolder.h"

using engine::GameObject;
using Quorvin::GuidMapper;
using Quorvin::ResourceAssetLink;

namespace {
constexpr const char* kScreen = "11111111111111111111111111111111";
constexpr const char* kTwice = "22222222222222222222222222222222";
constexpr const char* kNoDot = "33333333333333333333333333333333";
constexpr const char* kOutside = "44444444444444444444444444444444";
constexpr const char* kConfig = "55555555555555555555555555555555";
// Left out of the GUID list in SetUp(), so its path comes back empty.
constexpr const char* kMissing = "66666666666666666666666666666666";

class MenuScreen : public engine::MonoBehaviour {};
class LinkConfig : public engine::ScriptableObject {};

class ResourceAssetLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The JSON below names its types as strings, so both classes are registered before a load
        // has to create them.
        engine::ComponentRegistry::Register<MenuScreen>();
        engine::TypeRegistry<engine::ScriptableObject>::Register<LinkConfig>();
        GuidMapper::Reset();
        // On disk the asset has an extra .json after its own extension; the GUID list and the
        // links use the path without it.
        project.Write(
            "Resources/UI/MenuScreen.prefab.json",
            {{"$guid", kScreen}, {"root", {{"$id", 1}, {"components", {{{"$type", "MenuScreen"}}}}}}});
        project.Write("Resources/Config/Link.asset.json", {{"$type", "LinkConfig"}, {"$guid", kConfig}});
        // The entries mix "assets/" and "Assets/"; FullPath() must return each just as written.
        project.WriteGuids(std::string(kScreen) + "assets/Resources/UI/MenuScreen.prefab\n" + kTwice +
                           "Assets/Resources/A/Resources/B.png\n" + kNoDot + "Assets/Resources/NoDotAtAll\n" +
                           kOutside + "assets/Pictures/Back.png\n" + kConfig +
                           "assets/Resources/Config/Link.asset\n");
    }
    void TearDown() override { GuidMapper::Reset(); }

    // Declared before the application, so it is built first and destroyed last: the folder still
    // exists while the application shuts down.
    test::ProjectFolder project;
    engine::Application app;
};
}  // namespace

TEST_F(ResourceAssetLinkTest, DerivedValuesOfAProjectPath) {
    // The resource path is what follows the first "Resources/", without the extension:
    // "A/Resources/B.png" becomes "A/Resources/B". The name is the last part of the path without
    // its extension, so a file outside Resources has a name but no resource path.
    const struct {
        const char* guid;
        const char* fullPath;
        const char* resourcePath;
        const char* name;
        bool isTemplate;
    } cases[] = {
        {kScreen, "assets/Resources/UI/MenuScreen.prefab", "UI/MenuScreen", "MenuScreen", true},
        {kTwice, "Assets/Resources/A/Resources/B.png", "A/Resources/B", "B",
         false},                                                 // the first "Resources/"
        {kNoDot, "Assets/Resources/NoDotAtAll", "", "", false},  // no extension: nothing
        {kOutside, "assets/Pictures/Back.png", "", "Back", false},
        {kMissing, "", "", "", false},
    };
    for (const auto& c : cases) {
        ResourceAssetLink link(c.guid);
        EXPECT_EQ(link.FullPath(), c.fullPath) << c.guid;
        EXPECT_EQ(link.ResourcePath(), c.resourcePath) << c.guid;
        EXPECT_EQ(link.IsResource(), std::string(c.resourcePath) != "") << c.guid;
        EXPECT_EQ(link.Name(), c.name) << c.guid;
        EXPECT_EQ(link.AssetType() == engine::AssetKind::Template, c.isTemplate) << c.guid;
        // A link is empty only when it has no GUID. The missing GUID gives no path, yet its link
        // is not empty.
        EXPECT_FALSE(link.IsEmpty());
    }
    ResourceAssetLink empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.FullPath(), "");
}

TEST_F(ResourceAssetLinkTest, SynchronousLoadRaisesOnLoadedOnce) {
    ResourceAssetLink link(kScreen);
    int loaded = 0;
    link.OnLoaded.Subscribe([&] { ++loaded; });
    EXPECT_FALSE(link.IsLoaded());
    // Nothing has been loaded up to here; asking for the asset loads it on the spot, then finds
    // the component on the loaded object.
    MenuScreen* screen = link.GetLoadedAssetAs<MenuScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(link.IsLoaded());
    link.Load();  // loaded already: nothing, no second OnLoaded
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(dynamic_cast<GameObject*>(link.LoadedAsset()), screen->GetGameObject());
}

TEST_F(ResourceAssetLinkTest, AnAssetOfAnotherKindIsNoComponent) {
    ResourceAssetLink link(kConfig);
    EXPECT_NE(dynamic_cast<LinkConfig*>(link.LoadedAsset()), nullptr);
    // The asset is loaded but is no GameObject, so there is no component to find and the answer is
    // null, not a wrong cast.
    EXPECT_EQ(link.GetLoadedAssetAs<MenuScreen>(), nullptr);
    // Unloading a data asset takes it out of memory; the next request loads it again.
    link.Unload();
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_NE(link.LoadedAsset(), nullptr);
}

TEST_F(ResourceAssetLinkTest, AsynchronousLoadsCompleteOnALaterFrameAndAtOnceWhenLoaded) {
    ResourceAssetLink link(kScreen);
    int loaded = 0, callbacks = 0;
    link.OnLoaded.Subscribe([&] { ++loaded; });
    link.LoadAsync([&] { ++callbacks; });
    // The callback must not run inside LoadAsync() when the asset still has to be loaded.
    EXPECT_EQ(callbacks, 0);
    app.RunFrames(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(link.IsLoaded());
    link.LoadAsync([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);  // at once, without OnLoaded
    // With the asset in memory there is nothing to wait for, so the task is complete on return and
    // no frame is needed.
    engine::Task<> again = link.LoadAsyncTask();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(loaded, 1);
}

TEST_F(ResourceAssetLinkTest, AwaitedLoadRaisesOnLoadedThenCompletes) {
    ResourceAssetLink link(kScreen);
    int loaded = 0;
    link.OnLoaded.Subscribe([&] { ++loaded; });
    engine::Task<> task = link.LoadAsyncTask();
    // Before a frame has run the task must be open; one already complete here would mean the load
    // had blocked the caller.
    EXPECT_FALSE(task.IsCompleted());
    app.RunFrames(3);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(link.IsLoaded());
}

TEST_F(ResourceAssetLinkTest, ALinkThatCannotLoadCompletesWithNothingAndLogsOnce) {
    engine::LogCapture log;
    // The two GUIDs fail for different reasons: one has no path at all, the other has a path that
    // lies outside Resources.
    for (const char* guid : {kMissing, kOutside}) {
        ResourceAssetLink link(guid);
        int loaded = 0, callbacks = 0;
        link.OnLoaded.Subscribe([&] { ++loaded; });
        EXPECT_EQ(link.LoadedAsset(), nullptr);  // OnLoaded is raised even so
        link.LoadAsync([&] { ++callbacks; });
        engine::Task<> task = link.LoadAsyncTask();
        app.RunFrames(2);
        EXPECT_EQ(callbacks, 1) << guid;
        EXPECT_TRUE(task.IsCompleted()) << guid;
        // One each for the synchronous request, the callback and the task. A failed load leaves
        // nothing in memory, so every request goes through the whole load again.
        EXPECT_EQ(loaded, 3) << guid;
        EXPECT_FALSE(link.IsLoaded());
    }
    // Three attempts per link but one message: the link logs its failure the first time only.
    EXPECT_EQ(log.Count("is not in the GUID map"), 1);
    EXPECT_EQ(log.Count("is not under a Resources folder"), 1);
}

TEST_F(ResourceAssetLinkTest, DestroyedLinkIgnoresItsPendingLoad) {
    auto* link = new ResourceAssetLink(kScreen);
    bool called = false;
    link->LoadAsync([&] { called = true; });
    // No frame has run since the request, so the load is still pending when the link goes.
    delete link;
    app.RunFrames(3);  // the completion must not touch the freed link
    EXPECT_FALSE(called);

    // The awaited form: the load task never resumes into the freed link and ends as cancelled.
    link = new ResourceAssetLink(kScreen);
    int raised = 0;
    link->OnLoaded.Subscribe([&] { ++raised; });
    engine::Task<> task = link->LoadAsyncTask();
    EXPECT_FALSE(task.IsCompleted());
    delete link;
    app.RunFrames(3);
    EXPECT_EQ(raised, 0);
    // The task outlives the link and must still end, or whoever awaits it would wait forever; the
    // cancelled state tells this end from a finished load.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(ResourceAssetLinkTest, ReadsItsGuidFromData) {
    nlohmann::json node = {{"AssetGuid", kScreen}};
    engine::ReadContext ctx("test");
    engine::Archive ar(ctx, node);
    // Built without a GUID, so the name checked below can only come from the GUID read by
    // Serialize().
    ResourceAssetLink link;
    link.Serialize(ar);
    EXPECT_EQ(link.AssetGuid, kScreen);
    EXPECT_EQ(link.Name(), "MenuScreen");
}

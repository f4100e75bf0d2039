/*
 * Loads and unloads small scenes through SceneLoader and checks the objects, the active scene and
 * the log. The fixture writes two scenes, a template and the build list before each test.
 * Asynchronous calls return an operation that moves on only as the app runs frames, so the tests
 * step the app before they look for a result. Counters on Health show how many components woke or
 * were destroyed, which tells whether a scene's objects came to life or went away.
 */
#include "AssetTestSupport.h"
#include "engine/assets/SceneLoader.h"

using namespace assettest;
using engine::GameObject;
using engine::SceneLoader;
using nlohmann::json;

class SceneLoadTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // The template's _max is 30 and Main overrides it to 60, so the value found later tells
        // which of the two won.
        Write("Resources/Parts/Guard.prefab.json",
              json::parse(R"({"root": {"components": [{"$type": "Health", "$id": 2, "_max": 30}]}})"));
        Write("Scenes/Loading.scene.json", json::parse(R"({"roots": [{"name": "LoadingGameEntryPoint",
                                                                       "components": [{"$type": "Health"}]}]})"));
        // GameManager refers forward to objects written after it: id 3 is the inactive World, and
        // [5, 2] is the Health inside template instance 5. Both need every object to exist before
        // references are resolved.
        Write("Scenes/Main.scene.json", json::parse(R"({
          "$guid": "cccccccccccccccccccccccccccccccc",
          "roots": [
            {"$id": 1, "name": "GameManager", "components": [{"$type": "Health", "$id": 2, "_target": {"$ref": 3},
                                                              "_friend": {"$ref": [5, 2]}}]},
            {"$id": 3, "name": "World", "active": false},
            {"$id": 5, "$template": {"$path": "Parts/Guard"}, "name": "Guard", "overrides": {"2": {"_max": 60}}}
          ]
        })"));
        // Position in this list is the build index: Loading is 0 and Main is 1.
        Write("SceneList.json", json{{"scenes", {"Scenes/Loading.scene.json", "Scenes/Main.scene.json"}}});
    }
};

TEST_F(SceneLoadTest, TheBuildListGivesIndicesAndNames) {
    EXPECT_EQ(SceneLoader::SceneCountInBuildSettings(), 2);
    // A scene can be looked up by its bare name or by its listed path; one that is not in the list
    // gives -1.
    EXPECT_EQ(SceneLoader::BuildIndexOf("Main"), 1);
    EXPECT_EQ(SceneLoader::BuildIndexOf("Scenes/Loading.scene.json"), 0);
    EXPECT_EQ(SceneLoader::BuildIndexOf("Credits"), -1);
    engine::LogCapture log;
    EXPECT_EQ(SceneLoader::LoadSceneAsync(7, engine::LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(log.Contains("build index 7 is not in the build list"));
}

TEST_F(SceneLoadTest, AdditiveLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    engine::Scene* loading = SceneLoader::LoadScene(0);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(app.Scenes().GetActiveScene(), loading);
    // LoadScene finishes within the call: the entry point's Health has woken with no frame
    // stepped.
    EXPECT_EQ(Health::awakeCount, 1);

    auto op = SceneLoader::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Set before the first frame, otherwise the scene could activate during the six frames below.
    op->SetAllowSceneActivation(false);
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
        app.Step();
        seen.push_back(op->Progress());
    }
    EXPECT_GT(seen[0], 0.0f);
    EXPECT_LT(seen[0], 0.9f);            // it reports progress on the way
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);  // and holds at 0.9
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::Find("GameManager"), nullptr);  // nothing made yet
    EXPECT_EQ(Health::awakeCount, 1);

    bool completed = false;
    // Added while the load is held at 0.9, so the callback can only fire once activation is
    // allowed.
    op->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
    op->SetAllowSceneActivation(true);
    app.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(op->Progress(), 1.0f);

    engine::Scene* main = app.Scenes().GetSceneByBuildIndex(1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(app.Scenes().GetActiveScene(), loading);  // additive leaves the active scene alone
    GameObject* manager = GameObject::Find("GameManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetScene(), main);
    auto* health = manager->GetComponent<Health>();
    // Main sets no _max for GameManager, so it wakes with the default of 100.
    EXPECT_EQ(health->maxAtAwake, 100.0f);
    EXPECT_TRUE(health->targetAtAwake);  // the inactive "World" was already there when it woke
    GameObject* guard = GameObject::Find("Guard");
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(health->_friend.Get(), guard->GetComponent<Health>());
    EXPECT_EQ(guard->GetComponent<Health>()->_max, 60.0f);
    EXPECT_EQ(main->RootCount(), 3);
    // One from Loading, then GameManager and Guard from Main. World has no Health.
    EXPECT_EQ(Health::awakeCount, 3);
    EXPECT_TRUE(app.Scenes().SetActiveScene(main));
}

TEST_F(SceneLoadTest, UnloadDestroysTheScenesObjects) {
    SceneLoader::LoadScene(0);
    SceneLoader::LoadScene(1, engine::LoadSceneMode::Additive);
    // Ref turns false once its object is destroyed, so it can be tested after the unload, where a
    // raw pointer would dangle.
    engine::Ref<GameObject> manager(GameObject::Find("GameManager"));
    engine::Ref<GameObject> entry(GameObject::Find("LoadingGameEntryPoint"));
    ASSERT_TRUE(manager);
    auto op = SceneLoader::UnloadSceneAsync("Loading");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(entry);  // on a later frame
    app.RunFrames(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(entry);
    EXPECT_TRUE(manager);
    // Only the Health in Loading is gone; the two in Main live on.
    EXPECT_EQ(Health::destroyCount, 1);
    EXPECT_EQ(app.Scenes().GetSceneByName("Loading"), nullptr);
    // Loading was the active scene, so its unload has to pass that role to the scene that is left.
    EXPECT_EQ(app.Scenes().GetActiveScene(), manager->GetScene());

    engine::LogCapture log;
    EXPECT_EQ(SceneLoader::UnloadSceneAsync("Loading"), nullptr);
    EXPECT_TRUE(log.Contains("not loaded"));
}

TEST_F(SceneLoadTest, SingleLoadReplacesTheOtherScenes) {
    SceneLoader::LoadScene(0);
    GameObject* keeper = GameObject::Create("Keeper");
    app.Scenes().DontDestroyOnLoad(keeper);
    engine::Ref<GameObject> entry(GameObject::Find("LoadingGameEntryPoint"));
    // No mode is given here, and the default replaces the loaded scenes.
    auto op = SceneLoader::LoadSceneAsync("Main");
    app.RunFrames(3);
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(entry);
    // Keeper survives the load, but whatever holds it is not counted as a scene.
    EXPECT_EQ(app.Scenes().SceneCount(), 1);
    EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "Main");
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(SceneLoadTest, ABrokenSceneFileIsLoggedAndTheLoadEnds) {
    // Overwrites the good file from SetUp with JSON that ends before its closing brackets. The
    // build list still names it, so the failure comes at reading, not at lookup.
    WriteText("Scenes/Main.scene.json", "{\"roots\": [ {\"name\": \"x\"} ");
    engine::LogCapture log;
    auto op = SceneLoader::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    app.RunFrames(3);
    // Done means that the load has ended, not that it worked. Code waiting on the operation gets
    // free, and the missing scene below shows the failure.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(log.Contains("Scenes/Main.scene.json"));
    EXPECT_EQ(app.Scenes().GetSceneByBuildIndex(1), nullptr);
}

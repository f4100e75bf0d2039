/*
 * Runs start-up steps that are read from project files instead of being built in code. SetUp
 * writes a service template, the guid list that leads to it, three step assets and a settings
 * asset that lists them. The first test loads a scene whose GameManager points at that list; the
 * others start a single step with TryLoad and check an early unload and a link to the wrong kind
 * of asset. The files must be written before the code that loads them runs.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/CoreTypes.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/singletons/SingletonMonoBehaviourResource.h"
#include "game/core/startup/AssetGameInitializeEntity.h"
#include "game/core/startup/DummyGameInitializeEntity.h"
#include "game/core/startup/GameManager.h"
#include "support/ProjectFolder.h"

using engine::GameObject;
using nlohmann::json;

namespace {
// The same guid has to appear in the template file, in the guid list and in the link of the State
// step; a mismatch in one of them breaks the lookup.
constexpr const char* kStateTemplate = "abcdefabcdefabcdefabcdefabcdef01";

// A service made only from its template, the way a template step brings one in.
class StateService : public Quorvin::SingletonMonoBehaviourResource<StateService> {
public:
    void Initialize() override { ++initializeCount; }
    int initializeCount = 0;
};

class StepsFromDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files name their types in "$type", so the types are registered before anything is
        // loaded.
        Quorvin::RegisterCoreTypes();
        engine::ComponentRegistry::Register<StateService>();
        // The mapper is reached through static calls and outlives the fixture. It is reset here
        // and in TearDown, so one test's guid list does not serve another.
        Quorvin::GuidMapper::Reset();
        project.Write("Resources/Prefabs/StateService.prefab.json",
                      {{"$guid", kStateTemplate},
                       {"root", {{"$id", 1}, {"components", {{{"$type", "StateService"}}}}}}});
        // A line of the list is the guid with the path straight after it, without a separator and
        // without the ".json" ending of the file on disk.
        project.WriteGuids(std::string(kStateTemplate) + "assets/Resources/Prefabs/StateService.prefab\n");
        project.Write("Resources/Startup/Dummy.asset.json", {{"$type", "DummyGameInitializeEntity"},
                                                             {"_name", "Dummy"},
                                                             {"_dummyDelay", 50},
                                                             {"_weight", 2}});
        project.Write("Resources/Startup/State.asset.json",
                      {{"$type", "AssetGameInitializeEntity"},
                       {"_asset", {{"AssetGuid", kStateTemplate}}},
                       {"_awaitEntities", {{{"$path", "Startup/Dummy"}}}}});
        project.Write("Resources/Startup/Empty.asset.json", {{"$type", "AssetGameInitializeEntity"}});
        // State is listed ahead of the Dummy step it awaits, so the run also covers a wait for a
        // step further down the list.
        project.Write(
            "Resources/Startup/MainSteps.asset.json",
            {{"$type", "GameInitializeSettings"},
             {"InitializeEntities",
              {{{"$path", "Startup/State"}}, {{"$path", "Startup/Dummy"}}, {{"$path", "Startup/Empty"}}}}});
    }
    void TearDown() override { Quorvin::GuidMapper::Reset(); }

    test::ProjectFolder project;
};
}  // namespace

TEST_F(StepsFromDataTest, AMainSceneRunsItsStepListFromAssets) {
    // Only the main scene is loaded, so the GameManager has to start the loading on its own first
    // run.
    project.Write("Scenes/Main.scene.json", json::parse(R"({"roots": [{"name": "GameManager", "components": [
        {"$type": "GameManager", "_isLogAvailable": true,
         "_initializeSettings": [{"$path": "Startup/MainSteps"}]}]}]})"));
    project.Write("SceneList.json", {{"scenes", {"Scenes/Main.scene.json"}}});
    engine::Application app;
    engine::LogCapture log;
    ASSERT_NE(engine::SceneLoader::LoadScene(0), nullptr);
    // The 50 ms delay takes about three frames, so 20 leave ample room, and the loop ends once the
    // total is logged.
    for (int i = 0; i < 20 && !log.Contains("Game Loaded"); ++i)
        app.Step();

    Quorvin::GameManager* manager = Quorvin::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Dummy sets 2 in its file; State and Empty set nothing and count 1 each.
    EXPECT_FLOAT_EQ(manager->LoadingWeight(), 4.0f);
    StateService* state = StateService::Instance();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Name(), "StateService(Clone)");
    EXPECT_EQ(state->initializeCount, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameLoading: Game Loaded. Time:"));
    EXPECT_TRUE(log.Contains("Dummy.\tWeight:2. Time: 0.0"));
    // The line carries the name of the service from the template, not "State", the name of the
    // step asset.
    EXPECT_TRUE(log.Contains("StateService.\tWeight:1. Time: "));
    // The empty link is a data error that still lets loading end.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Asset is empty in Empty"));
}

TEST_F(StepsFromDataTest, AStepUnloadedWhileItWaitsIsNotTouchedAgain) {
    engine::Application app;
    auto* step = engine::Resources::Load<GameLoading::DummyGameInitializeEntity>("Startup/Dummy");
    ASSERT_NE(step, nullptr);
    // Starts the 50 ms wait, which is still pending when the asset is unloaded on the next line.
    step->TryLoad();
    engine::Resources::UnloadAsset(step);
    app.RunFrames(10);  // the pending wait ends after the asset is gone
    // With the step gone there is no state left to compare; the test passes if the frames above
    // run through.
    SUCCEED();
}

TEST_F(StepsFromDataTest, ALinkToSomethingOtherThanATemplateStillFinishes) {
    project.Write("Resources/Config/Plain.asset.json",
                  {{"$type", "GameInitializeSettings"}, {"$guid", "0000000000000000000000000000000a"}});
    // The guid is listed and its file exists, so the link does lead to an asset and the failure is
    // about its kind.
    project.WriteGuids("0000000000000000000000000000000aassets/Resources/Config/Plain.asset\n");
    engine::Application app;
    auto* step = engine::ScriptableObject::CreateInstance<GameLoading::AssetGameInitializeEntity>();
    step->SetName("WrongKind");
    step->SetAsset(Quorvin::ResourceAssetLink("0000000000000000000000000000000a"));
    engine::LogCapture log;
    step->TryLoad();
    app.RunFrames(3);
    // The error is logged and the step still finishes, so a wrong link cannot hold up the steps
    // that await it.
    EXPECT_TRUE(step->IsFinished());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a template"));
}

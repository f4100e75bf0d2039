#include <gtest/gtest.h>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/startup/DummyGameInitializeEntity.h"
#include "game/core/startup/GameManager.h"

using engine::GameObject;
using engine::ScriptableObject;
using Quorvin::GameManager;

namespace {
class LocationsSettings : public ScriptableObject {};
class AudioConfig : public ScriptableObject {};
class SpecialAudioConfig : public AudioConfig {};

template <typename T>
T* MakeAsset(const std::string& name) {
    T* asset = ScriptableObject::CreateInstance<T>();
    asset->SetName(name);
    return asset;
}

// The scene object "GameManager", configured before it wakes.
GameManager* PlaceGameManager(const std::vector<ScriptableObject*>& configs, bool log = false) {
    GameObject* g = GameObject::Create("GameManager");
    g->SetActive(false);
    auto* manager = g->AddComponent<GameManager>();
    for (auto* c : configs)
        manager->AddGameConfig(c);
    manager->SetLogAvailable(log);
    g->SetActive(true);
    return manager;
}
}  // namespace

TEST(GameManager, GetConfigByExactTypeAndNameContainingTheKey) {
    engine::Application app;
    auto* music = MakeAsset<AudioConfig>("MusicAudioConfig");
    auto* sounds = MakeAsset<AudioConfig>("SoundsAudioConfig");
    auto* locations = MakeAsset<LocationsSettings>("Locations");
    auto* special = MakeAsset<SpecialAudioConfig>("SpecialMusic");
    GameManager* manager = PlaceGameManager({special, music, locations, sounds});
    const struct {
        std::string_view key;
        AudioConfig* expected;
    } cases[] = {
        {"Sounds", sounds},              // only the second contains it
        {GameManager::EmptyKey, music},  // the empty key matches the first
        {"Nothing", music},              // none contains it: the first
        {"Audio", music},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager->GetConfig<AudioConfig>(c.key), c.expected) << c.key;
    // One asset of a type: whatever the key.
    EXPECT_EQ(manager->GetConfig<LocationsSettings>("Unrelated"), locations);
    // Exact type: the subclass is its own type and does not answer for its base.
    EXPECT_EQ(manager->GetConfig<SpecialAudioConfig>(), special);
    EXPECT_EQ(manager->GetConfig<ScriptableObject>(), nullptr);
}

TEST(GameManager, GetConfigSeesConfigsAddedLaterAndSkipsDestroyedOnes) {
    engine::Application app;
    auto* music = MakeAsset<AudioConfig>("MusicAudioConfig");
    GameManager* manager = PlaceGameManager({music});
    EXPECT_EQ(manager->GetConfig<AudioConfig>(), music);
    EXPECT_EQ(manager->GetConfig<LocationsSettings>(), nullptr);

    // Added after the first lookup: found.
    auto* locations = MakeAsset<LocationsSettings>("Locations");
    auto* sounds = MakeAsset<AudioConfig>("SoundsAudioConfig");
    manager->AddGameConfig(locations);
    manager->AddGameConfig(sounds);
    EXPECT_EQ(manager->GetConfig<LocationsSettings>(), locations);
    EXPECT_EQ(manager->GetConfig<AudioConfig>("Sounds"), sounds);

    // The first of the type destroyed: the fallback is the first live one.
    engine::Object::DestroyImmediate(music);
    for (std::string_view key :
         {GameManager::EmptyKey, std::string_view("Music"), std::string_view("Nothing")})
        EXPECT_EQ(manager->GetConfig<AudioConfig>(key), sounds) << key;
    engine::Object::DestroyImmediate(sounds);
    EXPECT_EQ(manager->GetConfig<AudioConfig>(), nullptr);
}

TEST(GameManager, OpenedWithoutALoadingSceneItStartsItsOwnLoading) {
    engine::Application app;
    engine::LogCapture log;
    auto* step = MakeAsset<GameLoading::DummyGameInitializeEntity>("Dummy");
    step->SetStepName("Dummy");
    auto* list = ScriptableObject::CreateInstance<GameLoading::GameInitializeSettings>();
    list->InitializeEntities.emplace_back(step);
    GameObject* g = GameObject::Create("GameManager");
    g->SetActive(false);
    auto* manager = g->AddComponent<GameManager>();
    manager->AddInitializeSettings(list);
    manager->SetLogAvailable(true);
    g->SetActive(true);
    int starts = 0;
    GameManager::OnStartEvent().Subscribe([&] { ++starts; });
    EXPECT_FALSE(GameManager::HasInstance());
    app.Step();  // first run of the component
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_TRUE(step->IsFinished());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameLoading: Game Loaded. Time:"));
    EXPECT_TRUE(log.Contains("Dummy.\tWeight:1. Time: 0.00000"));
    // One-shot: handlers that come after the loaded moment are never called.
    int late = 0;
    manager->OnLoadedEvent.Subscribe([&] { ++late; });
    app.RunFrames(3);
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(GameManager::OnStartEvent().HasSubscribers());
}

TEST(GameManager, WhenTheLoadingStageMadeTheInstanceTheFirstRunOnlyRaisesTheEvent) {
    engine::Application app;
    GameManager* manager = PlaceGameManager({});
    bool started = false;
    // The loading stage listens for the main scene and reads the instance itself.
    GameManager::OnStartEvent().Subscribe([&] {
        started = true;
        EXPECT_EQ(GameManager::Instance(), manager);
    });
    int loaded = 0;
    manager->OnLoadedEvent.Subscribe([&] { ++loaded; });
    app.Step();
    EXPECT_TRUE(started);
    EXPECT_EQ(loaded, 0);  // the loading stage starts the loading, not the first run
}

TEST(GameManager, MainSceneLoadingInfoIsLoggedOnlyWithTheLogOn) {
    engine::Application app;
    GameManager* manager = PlaceGameManager({}, true);
    manager->AddMainSceneLoadingInfo(0.5f);
    EXPECT_EQ(manager->LoadingData(), "Main scene loaded for time:0.5\n");
}

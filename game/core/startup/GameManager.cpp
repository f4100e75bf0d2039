/*
 * Raises the main scene's start event, starts loading, and finds settings assets by exact type.
 * Serialize and AddGameConfig change the asset list and clear _configsBuilt, and the next
 * FindConfig call rebuilds the type map from that list before it searches.
 */
#include "game/core/startup/GameManager.h"

#include "engine/base/Format.h"
#include "game/core/singletons/detail/SingletonRegistry.h"

namespace Quorvin {

engine::Event<>& GameManager::OnStartEvent() {
    static engine::Event<> event;
    static bool tracked = false;
    if (!tracked) {
        // The class-wide event belongs to one run.
        tracked = true;
        // The callback drops the subscribers and resets the flag, so the next OnStartEvent call
        // registers a new callback.
        detail::SingletonRegistry::Track([] {
            event.Clear();
            tracked = false;
        });
    }
    return event;
}

void GameManager::Serialize(engine::Archive& ar) {
    GameEntryPointBase<GameManager>::Serialize(ar);
    ar.Field("_gameConfigs", _gameConfigs);
    _configsBuilt = false;
}

void GameManager::AddGameConfig(engine::ScriptableObject* config) {
    _gameConfigs.emplace_back(config);
    _configsBuilt = false;  // the map is rebuilt at the next lookup
}

engine::ScriptableObject* GameManager::FindConfig(std::type_index type, std::string_view key) {
    if (!_configsBuilt) {
        _configsBuilt = true;
        // Cleared first, or a rebuild would add the assets already in the map a second time.
        // Buckets keep list order, which decides what "first" means below.
        _configsDictionary.clear();
        for (const auto& config : _gameConfigs)
            if (engine::ScriptableObject* asset = config.Get())
                _configsDictionary[std::type_index(typeid(*asset))].push_back(config);
    }
    auto it = _configsDictionary.find(type);
    if (it == _configsDictionary.end()) return nullptr;
    // Destroyed assets are passed over: the key match and the fallback are live ones.
    engine::ScriptableObject* firstLive = nullptr;
    for (const auto& config : it->second) {
        engine::ScriptableObject* asset = config.Get();
        if (!asset) continue;
        if (!firstLive) firstLive = asset;
        // With assets "A1" and "B1", key "B" returns B1, while key "C" matches neither and falls
        // back to A1.
        if (asset->Name().find(key) != std::string::npos) return asset;
    }
    return firstLive;
}

void GameManager::AddMainSceneLoadingInfo(float time) {
    if (_isLogAvailable) AddLoadingData(engine::Format("Main scene loaded for time:{0}", time));
}

void GameManager::Start() {
    GameEntryPointBase<GameManager>::Start();
    engine::Event<>& onStart = OnStartEvent();
    // Raised before the instance check, so listeners run before StartLoading is called below.
    if (onStart.HasSubscribers()) onStart.RaiseAndClear();
    if (HasInstance()) return;
    // The main scene was opened on its own.
    if (GameManager* manager = Instance()) manager->StartLoading();
}

}  // namespace Quorvin

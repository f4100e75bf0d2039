#pragma once
// The main scene's entry point (the scene object "GameManager") and the configuration registry:
// every settings asset game code reads is listed in `_gameConfigs` and fetched by exact type.
//
//   auto* settings = GameManager::Instance()->GetConfig<CommonLocationsSettings>();
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "game/core/startup/GameEntryPointBase.h"

namespace Quorvin {

class GameManager : public GameEntryPointBase<GameManager> {
public:
    static constexpr std::string_view EmptyKey = "";

    // Class-wide one-shot: raised when the GameManager component first runs (if anyone listens).
    static engine::Event<>& OnStartEvent();

    void Serialize(engine::Archive& ar);

    // The settings asset of exactly type T (a subclass asset does not count), nullptr when none is
    // listed. With several of that type: the first whose name contains `key` (the empty key
    // matches the first), else the first. Destroyed assets are passed over.
    template <typename T>
    T* GetConfig(std::string_view key = EmptyKey) {
        return dynamic_cast<T*>(FindConfig(typeid(T), key));
    }

    // With the log on: "Main scene loaded for time:<seconds>".
    void AddMainSceneLoadingInfo(float time);

    // First run: raises OnStartEvent; when the main scene was opened without the loading scene
    // (no instance yet), creates the singleton and starts loading without a callback.
    void Start() override;

    void AddGameConfig(engine::ScriptableObject* config);

private:
    engine::ScriptableObject* FindConfig(std::type_index type, std::string_view key);

    std::vector<engine::Ref<engine::ScriptableObject>> _gameConfigs;
    std::unordered_map<std::type_index, std::vector<engine::Ref<engine::ScriptableObject>>>
        _configsDictionary;
    bool _configsBuilt = false;
};

}  // namespace Quorvin

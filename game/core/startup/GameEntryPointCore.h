#pragma once
// The work of a start-up driver (see GameEntryPointBase): gather the steps of the step lists,
// start them all at once, count their finishes and report when every listing has finished, with
// an optional timing log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "game/core/startup/GameInitializeSettings.h"

namespace Quorvin {

class GameEntryPointCore {
public:
    static constexpr std::string_view Tag = "GameLoading: ";

    using FinishCallback = std::function<void(GameLoading::GameInitializeEntityBase*)>;

    explicit GameEntryPointCore(const engine::Trackable* owner) : _owner(owner) {}
    virtual ~GameEntryPointCore() = default;

    // One-shot: raised when every step has finished, then cleared.
    engine::Event<> OnLoadedEvent;

    // Starts every gathered step; `finishInitialize` (may be empty) runs with each finished step.
    // With no steps at all, loading is over at once.
    void StartLoading(FinishCallback finishInitialize = {});
    // A negative index appends the text as a line; otherwise it is inserted at that character.
    void AddLoadingData(std::string_view text, int index = -1);
    // Whether some listed step is a Step whose LoadingInfo contains `key`.
    template <typename Step>
    bool HasInitializeEntity(std::string_view key) const {
        for (const auto& list : _initializeSettings)
            if (list)
                for (const auto& step : list->InitializeEntities)
                    if (auto* typed = dynamic_cast<const Step*>(step.Get());
                        typed && typed->LoadingInfo().find(key) != std::string::npos)
                        return true;
        return false;
    }

    float LoadingWeight() const { return _loadingWeight; }
    // Seconds added to the logged total time.
    float LoadingTimeOffset = 0.0f;
    int AwaitEntitiesCount() const { return _awaitEntites; }
    const std::vector<engine::Ref<GameLoading::GameInitializeEntityBase>>& InitializeEntities() const {
        return _initializeEntities;
    }
    const std::string& LoadingData() const { return _loadingData; }
    bool IsLogAvailable() const { return _isLogAvailable; }

    // Set up in code (tests); scenes set them through SerializeEntryPoint.
    void SetLogAvailable(bool value) { _isLogAvailable = value; }
    void AddInitializeSettings(GameLoading::GameInitializeSettings* settings) {
        _initializeSettings.emplace_back(settings);
    }

protected:
    // Gathers the steps of every list, list by list, keeping duplicates, and sums their weights.
    void GatherEntities();
    void SerializeEntryPoint(engine::Archive& ar);

    bool _isLogAvailable = false;
    std::vector<engine::Ref<GameLoading::GameInitializeSettings>> _initializeSettings;
    std::vector<engine::Ref<GameLoading::GameInitializeEntityBase>> _initializeEntities;
    int _awaitEntites = 0;
    float _startLoadingTime = 0.0f;
    FinishCallback _finishInitializeEntityCallback;
    std::string _loadingData;

private:
    void EntityOnLoaded(GameLoading::GameInitializeEntityBase* step);
    void FinishAll();

    const engine::Trackable* _owner;
    float _loadingWeight = 0.0f;
};

}  // namespace Quorvin

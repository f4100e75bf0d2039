/*
 * Drives start-up: the steps of the lists are flattened into one vector, then started in order,
 * each with a subscription that reports back here. A counter set to the number of listings falls
 * by one per report, and at zero the optional timing log is written and OnLoadedEvent is raised.
 * GatherEntities has to run before StartLoading, which works from the gathered vector and not from
 * the lists.
 */
#include "game/core/startup/GameEntryPointCore.h"

#include <unordered_map>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "game/core/startup/detail/AwaitGraph.h"

namespace Quorvin {

using GameLoading::GameInitializeEntityBase;

void GameEntryPointCore::SerializeEntryPoint(engine::Archive& ar) {
    ar.Field("_isLogAvailable", _isLogAvailable, false);
    ar.Field("_initializeSettings", _initializeSettings);
}

void GameEntryPointCore::GatherEntities() {
    _loadingWeight = 0.0f;
    _initializeEntities.clear();
    for (const auto& list : _initializeSettings) {
        if (!list) continue;
        for (const auto& step : list->InitializeEntities)
            if (step) _initializeEntities.push_back(step);
    }
    // Duplicates count each time: a step of weight 2 listed twice adds 4.
    for (const auto& step : _initializeEntities)
        _loadingWeight += step->Weight();
}

void GameEntryPointCore::StartLoading(FinishCallback finishInitialize) {
    _finishInitializeEntityCallback = std::move(finishInitialize);
    std::vector<GameInitializeEntityBase*> stage;
    for (const auto& step : _initializeEntities)
        if (step) stage.push_back(step.Get());
    // The full count is set before the first start because a step may finish inside TryLoad;
    // counting up along the way could reach zero after the first step.
    _awaitEntites = static_cast<int>(stage.size());
    _startLoadingTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (stage.empty()) {
        engine::Log::Warning(std::string(Tag) + "no start-up steps are listed; loading is over at once");
        FinishAll();
        return;
    }
    // Awaits that can never end are worked out before anything starts.
    GameLoading::detail::ReportBlockedAwaits(stage);
    std::unordered_map<const GameInitializeEntityBase*, GameInitializeEntityBase::StepSet> blocked;
    for (GameInitializeEntityBase* step : stage)
        if (!blocked.count(step)) blocked[step] = GameLoading::detail::FindBlockedAwaits(stage, *step);

    engine::LifeWeak alive = _owner ? _owner->Lifetime() : engine::LifeWeak();
    for (GameInitializeEntityBase* step : stage) {
        // Subscribed before TryLoad, since a step that finishes within that call raises and clears
        // its event at once, and a later subscriber would miss it.
        step->OnLoaded.Subscribe(_owner,
                                 [this](GameInitializeEntityBase* finished) { EntityOnLoaded(finished); });
        step->TryLoad(blocked[step]);
        if (_owner && alive.expired()) return;  // a finishing step destroyed the entry point
    }
}

void GameEntryPointCore::EntityOnLoaded(GameInitializeEntityBase* step) {
    if (_finishInitializeEntityCallback) _finishInitializeEntityCallback(step);
    --_awaitEntites;
    // Added before the zero check, so the last step's line is in the text FinishAll prints.
    if (_isLogAvailable) AddLoadingData(step->ToString());
    if (_awaitEntites > 0) return;
    FinishAll();
}

void GameEntryPointCore::FinishAll() {
    if (_isLogAvailable) {
        const float total =
            static_cast<float>(engine::Time::RealtimeSinceStartup()) - _startLoadingTime + LoadingTimeOffset;
        AddLoadingData(engine::Format("Game Loaded. Time:{0}\n", total), 0);
        engine::Log::Info(engine::Format("{0}{1}", Tag, _loadingData));
    }
    OnLoadedEvent.RaiseAndClear();
}

void GameEntryPointCore::AddLoadingData(std::string_view text, int index) {
    if (index < 0) {
        _loadingData.append(text);
        _loadingData.push_back('\n');
        return;
    }
    // Clamped to the end of the text: index 50 in 10 characters appends. No line break is added
    // here.
    _loadingData.insert(std::min(static_cast<std::size_t>(index), _loadingData.size()), text);
}

}  // namespace Quorvin

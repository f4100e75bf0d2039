/*
 * Runs one step from request to finish: TryLoad picks the awaits still open, a routine sits them
 * out when there are any, StartWork stamps the clock and calls the virtual Load, and the base Load
 * ends in FinishLoading, which completes the signal and raises OnLoaded.
 */
#include "game/core/startup/GameInitializeEntityBase.h"

#include "engine/base/Format.h"
#include "engine/runtime/Time.h"

namespace GameLoading {

void GameInitializeEntityBase::Serialize(engine::Archive& ar) {
    ar.Field("_weight", _weight, 1.0f);
    ar.Field("_name", _name, std::string());
    ar.Field("_awaitEntities", _awaitEntities);
}

std::string GameInitializeEntityBase::ToString() const {
    return engine::Format("{0}.\tWeight:{1}. Time: {2}", LoadingInfo(), _weight,
                          engine::FormatNumber(_loadingTime, "F5"));
}

engine::Task<> GameInitializeEntityBase::Load() {
    // Finishes in the call (an already finished await continues at once).
    engine::Task<> done = engine::Task<>::Completed();
    co_await done;
    FinishLoading();
}

void GameInitializeEntityBase::TryLoad(const StepSet& ignoredAwaits) {
    if (_isStarted) {
        // Listed again: the work is done once, the finish is reported for this listing as well.
        if (IsFinished()) OnLoaded.RaiseAndClear(this);
        return;
    }
    _isStarted = true;
    std::vector<engine::Ref<GameInitializeEntityBase>> awaits;
    for (const auto& step : _awaitEntities)
        if (step && !ignoredAwaits.count(step.Get()) && !step->IsFinished()) awaits.push_back(step);
    if (awaits.empty()) {
        StartWork();
        return;
    }
    engine::StartRoutine(AwaitThenLoad(std::move(awaits)), this);
}

engine::Routine GameInitializeEntityBase::AwaitThenLoad(
    std::vector<engine::Ref<GameInitializeEntityBase>> awaits) {
    // Waiting one after another adds no time, as the awaited steps run on meanwhile: finishes at 2
    // s and 5 s release this step after 5 s, in either order.
    for (const auto& step : awaits) {
        GameInitializeEntityBase* awaited = step.Get();
        if (!awaited || awaited->IsFinished()) continue;
        engine::Task<> signal = awaited->CompletionSignal();
        co_await signal;
    }
    StartWork();
}

void GameInitializeEntityBase::StartWork() {
    // Stamped after the awaits, so the reported time covers only this step's own work.
    _startLoadingTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    (void)Load();  // not awaited: the step reports its own finish
}

void GameInitializeEntityBase::FinishLoading() {
    if (IsFinished()) return;
    // Time and signal are set before the event, because handlers may read LoadingTime, ToString or
    // IsFinished.
    _loadingTime = static_cast<float>(engine::Time::RealtimeSinceStartup()) - _startLoadingTime;
    _entityTask.TrySetResult();
    OnLoaded.RaiseAndClear(this);
}

}  // namespace GameLoading

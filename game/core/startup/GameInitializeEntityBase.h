#pragma once
// One start-up step: a data asset listed in step lists. Every step of an entry point starts at
// once (TryLoad); it first waits for the steps it names in `_awaitEntities`, then does its work
// (Load) and finishes: its completion signal completes (releasing the steps that wait for it, on
// a later pass of the main loop) and OnLoaded fires once, inside the finishing call.
//
// A step runs at most once per run. Listed again (twice in one list, or by a later stage) it does
// no work again, but reports its finish for that listing too, so every listing is counted.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"

namespace GameLoading {

class GameInitializeEntityBase : public engine::ScriptableObject {
public:
    using StepSet = std::unordered_set<const GameInitializeEntityBase*>;

    // One-shot: raised with the finished step, then cleared.
    engine::Event<GameInitializeEntityBase*> OnLoaded;

    void Serialize(engine::Archive& ar) override;

    // "<LoadingInfo>.\tWeight:<weight>. Time: <seconds with five decimals>", whatever the locale.
    virtual std::string ToString() const;
    virtual std::string LoadingInfo() const { return _name; }
    // The work of the step; a derived step does its work, then runs the base Load, which finishes.
    virtual engine::Task<> Load();

    // Called by the entry point and not awaited. Awaited steps in `ignoredAwaits` are not waited
    // for (the entry point found that they can never finish).
    void TryLoad(const StepSet& ignoredAwaits = {});

    float Weight() const { return _weight; }
    float LoadingTime() const { return _loadingTime; }
    const std::vector<engine::Ref<GameInitializeEntityBase>>& AwaitEntities() const { return _awaitEntities; }
    // Completes when the step has finished.
    engine::Task<> CompletionSignal() const { return _entityTask.GetTask(); }
    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _entityTask.IsCompleted(); }

    // Set up in code (tests, generated step lists); data sets them through Serialize.
    void SetWeight(float weight) { _weight = weight; }
    void SetStepName(std::string name) { _name = std::move(name); }
    void AddAwaitEntity(GameInitializeEntityBase* step) { _awaitEntities.emplace_back(step); }

protected:
    void FinishLoading();

    float _weight = 1.0f;
    std::string _name;
    std::vector<engine::Ref<GameInitializeEntityBase>> _awaitEntities;
    float _startLoadingTime = 0.0f;
    float _loadingTime = 0.0f;
    engine::TaskCompletionSource<> _entityTask;

private:
    engine::Routine AwaitThenLoad(std::vector<engine::Ref<GameInitializeEntityBase>> awaits);
    void StartWork();

    bool _isStarted = false;
};

}  // namespace GameLoading

/*
 * Asks for the services from a routine and ties loading to a task which that routine completes.
 * The manager's own loading wait joins this task to the base one, and the start-up step waits for
 * both before running its base step.
 */
#include "game/services/OnlineServicesManager.h"

#include "engine/device/DeviceServices.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

OnlineServicesManager::~OnlineServicesManager() {
    _startRoutine.Stop();
}

void OnlineServicesManager::Initialize() {
    Singleton<OnlineServicesManager>::Initialize();
    _startTask = engine::TaskCompletionSource<>();
    // Without a DelayManager no routine would complete the task, so it is completed here;
    // otherwise loading would wait forever. The services are not asked to start in that case.
    if (DelayManager* delays = DelayManager::Instance())
        _startRoutine = delays->ExecuteRoutine(StartRoutine(_startTask));
    else
        _startTask.TrySetResult();
}

engine::Routine OnlineServicesManager::StartRoutine(engine::TaskCompletionSource<> started) {
    if (engine::DeviceServices* devices = engine::DeviceServices::Current())
        devices->OnlineServices().Initialize(engine::OnlineServicesOptions{EnvironmentName});
    co_await engine::NextFrame{};
    started.TrySetResult();
}

engine::Task<> OnlineServicesManager::LoadingAwait() {
    engine::Task<> base = Singleton<OnlineServicesManager>::LoadingAwait();
    co_await base;
    engine::Task<> started = _startTask.GetTask();
    co_await started;
}

}  // namespace Quorvin

namespace GameLoading {

engine::Task<> OnlineServicesGameInitializeEntity::Load() {
    engine::Task<> ready = Quorvin::OnlineServicesManager::Instance()->LoadingAwait();
    co_await ready;
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading

#pragma once
// Starts the platform's online services during loading (environment "production"). Loading waits
// one frame after asking, not for the outcome: a failed start is not reported and loading goes on.
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "game/core/singletons/Singleton.h"
#include "game/core/startup/GameInitializeEntityBase.h"

namespace Quorvin {

class OnlineServicesManager : public Singleton<OnlineServicesManager> {
public:
    static constexpr const char* EnvironmentName = "production";

    ~OnlineServicesManager() override;
    void Initialize() override;
    // Ends when the start routine has ended.
    engine::Task<> LoadingAwait() override;

private:
    static engine::Routine StartRoutine(engine::TaskCompletionSource<> started);

    engine::TaskCompletionSource<> _startTask;
    engine::RoutineHandle _startRoutine;
};

}  // namespace Quorvin

namespace GameLoading {

// Start-up step: waits until the online services have been asked to start.
class OnlineServicesGameInitializeEntity : public GameInitializeEntityBase {
public:
    engine::Task<> Load() override;
};

}  // namespace GameLoading

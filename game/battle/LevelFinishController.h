#pragma once
// The finish sequence of a battle level: the win or lose time scale, a wait in real seconds, the
// outcome sound, then the stored callback. The wait belongs to this component: a level destroyed
// during it never finishes. A second TryFinishLevel replaces the stored callback (the first wait
// then finishes with the second outcome). The fatality branch is kept but nothing connects it.
#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "game/core/time/TimeChangeInfo.h"
#include "game/core/utils/GameObjectsSwitcher.h"

namespace Quorvin {

class AudioSystemUnit;
class Level;

struct WinLoseFinishInfo {
    TimeChangeInfo FinishTime;
    float Duration = 0.0f;  // real seconds
    engine::Ref<AudioSystemUnit> SoundName;

    void Serialize(engine::Archive& ar);
};

// A timing-meter result, as the fatality handler reads it.
struct SuccessfulActionInfo {
    int ActionType = 0;  // 1: Perfect
};

class LevelFinishController : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    void Initialize();
    void Dispose() {}
    void TryFinishLevel(bool isWin, Callback callback);
    void FinishLevel();
    bool CanShowFatality() const { return false; }
    void ScreenOnOnSuccessfulAction(const SuccessfulActionInfo& info);

    bool IsFatality = false;
    bool IsFatalityCompleted = false;
    engine::Transform* SpawnObjectsRoot() const { return _spawnObjectsRoot.Get(); }
    // Pending finish waits (for tests and the debug view).
    bool IsFinishPending() const;

    void Serialize(engine::Archive& ar);

    engine::Ref<Level> _level;
    WinLoseFinishInfo _winInfo;
    WinLoseFinishInfo _loseInfo;
    TimeChangeInfo _fatalityFinishTime;
    TimeChangeInfo _fatalityEndTime;
    GameObjectsSwitcher _fatalitySwitcher;
    float _delayAfterSuccessfulAction = 0.0f;  // real seconds
    bool _shouldForceShowFatality = false;
    engine::Ref<engine::Transform> _spawnObjectsRoot;

private:
    Callback _finishCallback;
    std::vector<engine::RoutineHandle> _pending;
};

}  // namespace Quorvin

/*
 * Ends a fight in two phases that share the stored callback. TryFinishLevel stores it and starts a
 * real-time wait, and FinishLevel, reached from that wait or from the action handler, runs
 * whichever callback is stored at that moment. The handles in _pending let IsFinishPending tell
 * whether a wait is still running.
 */
#include "game/battle/LevelFinishController.h"

#include "game/battle/Level.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/services/DelayManager.h"
#include "game/core/time/TimeManager.h"

namespace Quorvin {

void WinLoseFinishInfo::Serialize(engine::Archive& ar) {
    ar.Field("FinishTime", FinishTime);
    ar.Field("Duration", Duration, 0.0f);
    ar.Field("SoundName", SoundName);
}

// Level::Initialize performs these same two steps on the controller directly, so keep both places
// in step.
void LevelFinishController::Initialize() {
    _fatalitySwitcher.SwitchActivity(false);
    IsFatalityCompleted = false;
}

void LevelFinishController::TryFinishLevel(bool isWin, Callback callback) {
    _finishCallback = std::move(callback);
    const WinLoseFinishInfo& info = isWin ? _winInfo : _loseInfo;
    TimeManager::Instance()->SetTimeScale(info.FinishTime);
    // Copied into the delayed callback, so each wait plays the sound of its own outcome even after
    // a second call.
    engine::Ref<AudioSystemUnit> sound = info.SoundName;
    // Real time, bound to this component: a level destroyed meanwhile never finishes.
    _pending.push_back(DelayManager::Instance()->ExecuteInTimeUnscaled(
        info.Duration,
        [this, sound] {
            // A missing sound or audio system skips only the sound; the level still finishes.
            if (AudioSystemUnit* unit = sound.Get())
                if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(unit);
            FinishLevel();
        },
        this));
}

void LevelFinishController::FinishLevel() {
    if (!_finishCallback) return;
    // Assigning to a std::function while it runs would destroy the lambda being executed, hence
    // the local copy.
    Callback callback = _finishCallback;  // it may replace the stored one
    callback();
}

bool LevelFinishController::IsFinishPending() const {
    for (const engine::RoutineHandle& handle : _pending)
        if (handle.IsRunning()) return true;
    return false;
}

void LevelFinishController::ScreenOnOnSuccessfulAction(const SuccessfulActionInfo& info) {
    DelayManager::Instance()->ExecuteInTimeUnscaled(
        _delayAfterSuccessfulAction,
        [this, info] {
            if (info.ActionType == 1) {
                _fatalitySwitcher.SwitchActivity(true);
                if (Level* level = _level.Get()) level->Dispose();
                // Comes after the level's Dispose, which asks for the default scale with a switch
                // duration, so that the immediate change has the last word.
                TimeManager::Instance()->SetDefaultImmediate();
                return;
            }
            TimeManager::Instance()->SetTimeScale(_fatalityEndTime);
            FinishLevel();
        },
        this);
}

void LevelFinishController::Serialize(engine::Archive& ar) {
    ar.Field("_level", _level);
    ar.Field("_winInfo", _winInfo);
    ar.Field("_loseInfo", _loseInfo);
    ar.Field("_fatalityFinishTime", _fatalityFinishTime);
    ar.Field("_fatalityEndTime", _fatalityEndTime);
    ar.Field("_fatalitySwitcher", _fatalitySwitcher);
    ar.Field("_delayAfterSuccessfulAction", _delayAfterSuccessfulAction, 0.0f);
    ar.Field("_shouldForceShowFatality", _shouldForceShowFatality, false);
    ar.Field("_spawnObjectsRoot", _spawnObjectsRoot);
}

}  // namespace Quorvin

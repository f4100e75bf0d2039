#pragma once
// Haptic impacts through the device's haptics facility, played only while the player's saved
// switch ("is_taptic_enabled", on by default) is on and the device supports them; plus repeating
// impacts, at most one per kind, timed in game seconds.
#include <map>

#include "engine/device/Haptics.h"
#include "engine/runtime/Routine.h"
#include "game/core/haptics/ImpactFeedback.h"
#include "game/core/singletons/Singleton.h"

namespace TapticPlugin {

class TapticManager : public Quorvin::Singleton<TapticManager> {
public:
    static constexpr const char* TapticEnabledKey = "is_taptic_enabled";

    TapticManager();
    ~TapticManager() override;

    // Reads the save store on every call; the setter writes it and the switch in memory.
    bool IsTapticEnabled() const;
    void SetIsTapticEnabled(bool enabled);
    bool CanPlayTaptic() const;

    void Impact(ImpactFeedback kind);
    // Restarts the loop of that kind with one impact now.
    void StartImpactLoop(const LoopImpactInfo& info);
    void StopImpactLoop(const LoopImpactInfo& info);
    void SwitchTapticAvailability();
    // The device's plain vibration, without any switch check.
    void Vibrate();

    bool IsLooping(ImpactFeedback kind) const { return _loopImpacts.count(kind) > 0; }

private:
    void LoopStep(LoopImpactInfo info);

    engine::Haptics* currentInvoker = nullptr;
    // Used when the run has no device services (plain tests, tools).
    engine::Haptics _fallbackInvoker;
    std::map<ImpactFeedback, engine::RoutineHandle> _loopImpacts;
    bool _isTapticEnabled = true;
};

}  // namespace TapticPlugin

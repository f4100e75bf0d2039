/*
 * Gates haptic impacts on a switch kept in memory and on device support, and repeats them through
 * delayed calls. A loop is a chain: LoopStep plays one impact, then schedules itself and stores
 * the new handle under the impact's kind. Stopping a loop cancels that handle and drops the entry,
 * which is also what IsLooping looks at.
 */
#include "game/core/haptics/TapticManager.h"

#include "engine/device/DeviceServices.h"
#include "engine/save/SaveStore.h"
#include "game/core/services/DelayManager.h"

namespace TapticPlugin {

TapticManager::TapticManager() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    // Falls back to the member invoker, so the pointer is never null and the calls below need no
    // check.
    currentInvoker = services ? &services->GetHaptics() : &_fallbackInvoker;
    _isTapticEnabled = IsTapticEnabled();
}

TapticManager::~TapticManager() {
    for (auto& [kind, handle] : _loopImpacts)
        if (Quorvin::DelayManager::HasInstance())
            if (auto* delays = Quorvin::DelayManager::Instance()) delays->StopExecuter(handle);
}

bool TapticManager::IsTapticEnabled() const {
    return engine::SaveStore::Global().Load(TapticEnabledKey, true);
}

void TapticManager::SetIsTapticEnabled(bool enabled) {
    engine::SaveStore::Global().Save(TapticEnabledKey, enabled);
    _isTapticEnabled = enabled;
}

bool TapticManager::CanPlayTaptic() const {
    return _isTapticEnabled && currentInvoker->IsSupported();
}

void TapticManager::Impact(ImpactFeedback kind) {
    if (!CanPlayTaptic() || kind == ImpactFeedback::None) return;
    // The number is passed on unchanged, so the values of ImpactFeedback have to line up with
    // those of the engine's enum.
    currentInvoker->Impact(static_cast<engine::HapticImpact>(static_cast<int>(kind)));
}

void TapticManager::StartImpactLoop(const LoopImpactInfo& info) {
    // Without this the old chain would keep running beside the new one, with its handle
    // overwritten and no way to stop it.
    StopImpactLoop(info);
    LoopStep(info);
}

// The record is taken by value, since the scheduled call outlasts the caller's. With a Delay of
// 0.5, impacts come at 0, 0.5 and 1 second of game time. Turning the switch off silences them but
// leaves the chain running, so they resume when it is turned on.
void TapticManager::LoopStep(LoopImpactInfo info) {
    Impact(info.ImpactFeedback);
    // Bound to this manager, so a loop never outlives the run's instance.
    _loopImpacts[info.ImpactFeedback] = Quorvin::DelayManager::Instance()->ExecuteInTime(
        info.Delay, [this, info] { LoopStep(info); }, this);
}

void TapticManager::StopImpactLoop(const LoopImpactInfo& info) {
    auto it = _loopImpacts.find(info.ImpactFeedback);
    if (it == _loopImpacts.end()) return;
    Quorvin::DelayManager::Instance()->StopExecuter(it->second);
    _loopImpacts.erase(it);
}

void TapticManager::SwitchTapticAvailability() {
    engine::SaveStore& store = engine::SaveStore::Global();
    store.Save(TapticEnabledKey, !_isTapticEnabled);
    // Read back from the store, with the value from before the flip as the default.
    _isTapticEnabled = store.Load(TapticEnabledKey, !_isTapticEnabled);
}

void TapticManager::Vibrate() {
    currentInvoker->Vibrate();
}

}  // namespace TapticPlugin

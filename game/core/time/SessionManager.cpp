/*
 * Adds up play time in the save store by writing the time passed since the last write. Pausing and
 * reading both go through RememberIngameTime, so a read also saves. The mark starts at 0, so the
 * first write counts from application start.
 */
#include "game/core/time/SessionManager.h"

#include "engine/runtime/Time.h"
#include "engine/save/SaveStore.h"
#include "game/core/services/MainGameMonoBehavour.h"

namespace Quorvin {

void SessionManager::Initialize() {
    MainGameMonoBehavour* relay = MainGameMonoBehavour::Instance();
    relay->ApplicationPauseEvent.Subscribe(this, &SessionManager::OnApplicationPause);
    relay->ApplicationQuitEvent.Subscribe(this, &SessionManager::OnApplicationQuit);
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused) RememberIngameTime();
}

void SessionManager::RememberIngameTime() {
    engine::SaveStore& store = engine::SaveStore::Global();
    const float now = SessionTime();
    const float stored = store.Load(IngameTimeKey, 0.0f);
    // With 100 stored, the mark at 30 and now at 50, this saves 120. Moving the mark to 50 keeps
    // those 20 seconds from being added again.
    store.Save(IngameTimeKey, stored + (now - _lastWroteTime));
    _lastWroteTime = now;
}

float SessionManager::IngameTimeSeconds() {
    RememberIngameTime();
    return engine::SaveStore::Global().Load(IngameTimeKey, 0.0f);
}

float SessionManager::IngameTimeMinutes() {
    return IngameTimeSeconds() / 60.0f;
}

float SessionManager::SessionTime() const {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

}  // namespace Quorvin

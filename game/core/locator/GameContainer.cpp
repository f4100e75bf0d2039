/*
 * Answers questions about the current scene by forwarding them to a level source kept in one
 * static pointer shared by all containers. CurrentLevel filters that pointer, so the camera, spawn
 * root and centre getters have a single null case to handle. The source is not owned: whoever
 * registers it must clear it before it is destroyed. Initialize copies the weak-device flag out of
 * the chosen tier, and the analytics answer takes its own path through the levels and statistics
 * managers.
 */
#include "game/core/locator/GameContainer.h"

#include "game/core/camera/CameraController.h"
#include "game/core/singletons/detail/SingletonRegistry.h"
#include "game/levels/CommonLevelsManager.h"
#include "game/levels/StatisticsManager.h"

namespace Quorvin {

namespace {
ILevelSceneSource*& Source() {
    // Returned by reference, so the same function serves for reading and for assigning the
    // pointer.
    static ILevelSceneSource* source = nullptr;
    return source;
}
ILevelSceneSource* CurrentLevel() {
    ILevelSceneSource* s = Source();
    return s && s->HasCurrentLevel() ? s : nullptr;
}
}  // namespace

void GameContainer::SetLevelSource(ILevelSceneSource* source) {
    static bool tracked = false;
    if (!tracked) {
        tracked = true;
        // The flag keeps this to one callback however often the source changes. The callback
        // lowers the flag again, so the next SetLevelSource after a reset registers a new one.
        detail::SingletonRegistry::Track([] {
            Source() = nullptr;
            tracked = false;
        });
    }
    Source() = source;
}

ILevelSceneSource* GameContainer::LevelSource() {
    return Source();
}

void GameContainer::Initialize() {
    // With no settings or an empty table the flag keeps its value, false unless SetIsWeakDevice
    // changed it; with a tier, an earlier SetIsWeakDevice is overwritten.
    if (DeviceSpecificSettingsStorage* settings = DeviceSpecificSettings())
        if (const DeviceSpecificInfo* tier = settings->CurrentDeviceSpecific())
            _isWeakDevice = tier->ShouldConsiderWeak;
}

CameraController* GameContainer::GetCameraController() const {
    ILevelSceneSource* level = CurrentLevel();
    return level ? level->CurrentCameraController() : nullptr;
}

engine::Camera* GameContainer::MainCamera() const {
    // Goes through the virtual getter, so a subclass that overrides GetCameraController changes
    // the main camera as well.
    CameraController* rig = GetCameraController();
    return rig ? rig->CurrentCamera() : nullptr;
}

engine::Transform* GameContainer::DefaultSpawnObjectsRoot() const {
    ILevelSceneSource* level = CurrentLevel();
    return level ? level->CurrentSpawnObjectsRoot() : nullptr;
}

engine::Transform* GameContainer::PlayableGameCenterPoint() const {
    ILevelSceneSource* level = CurrentLevel();
    return level ? level->CurrentPlayableGameCenterPoint() : nullptr;
}

CurrentLevelAnalyticsInfo GameContainer::GetCurrentLevelAnalyticsInfo() const {
    if (CommonLevelsManager::HasInstance())
        if (CommonLevelsManager* levels = CommonLevelsManager::Instance(); levels && levels->CurrentLevel())
            return levels->CurrentLevelAnalytics();
    return StatisticsManager::Instance()->LastLevelAnalyticsInfo();
}

void GameContainer::Serialize(engine::Archive& ar) {
    ar.Field("_textsSettings", _textsSettings);
    ar.Field("_deviceSpecificSettings", _deviceSpecificSettings);
    ar.Field("_shouldChangeFixedDeltaTimeInTimeManager", _shouldChangeFixedDeltaTimeInTimeManager, true);
}

}  // namespace Quorvin

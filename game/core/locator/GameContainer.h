#pragma once
// Scene service locator: the current level's camera rig, main camera, spawn root and playable
// centre, the shared texts, the device tier and the switch that lets the time-scale service scale
// the physics step. Made from the template "Prefabs/GameContainer" (the game's carries
// LocalGameContainer). The level answers come from the levels manager through ILevelSceneSource;
// without a current level they are none.
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "game/core/locator/DeviceSpecificSettingsStorage.h"
#include "game/core/locator/ILevelSceneSource.h"
#include "game/core/locator/TextsSettings.h"
#include "game/core/singletons/SingletonMonoBehaviourResource.h"
#include "game/levels/LevelRecords.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Quorvin {

class CameraController;

class GameContainer : public SingletonMonoBehaviourResource<GameContainer> {
public:
    void Initialize() override;

    virtual engine::Camera* MainCamera() const;
    virtual engine::Transform* DefaultSpawnObjectsRoot() const;
    virtual engine::Transform* PlayableGameCenterPoint() const;
    virtual CameraController* GetCameraController() const;
    // The current level's analytics record, else the statistics store's last saved one. (The
    // locator is the one core service allowed to reach into the levels subsystem.)
    virtual CurrentLevelAnalyticsInfo GetCurrentLevelAnalyticsInfo() const;

    TextsSettings* GetTextsSettings() const { return _textsSettings.Get(); }
    DeviceSpecificSettingsStorage* DeviceSpecificSettings() const {
        return _deviceSpecificSettings.Value().Get();
    }
    bool ShouldChangeFixedDeltaTimeInTimeManager() const { return _shouldChangeFixedDeltaTimeInTimeManager; }
    bool IsWeakDevice() const { return _isWeakDevice; }
    void SetIsWeakDevice(bool weak) { _isWeakDevice = weak; }

    // The levels manager's hook; nullptr clears it.
    static void SetLevelSource(ILevelSceneSource* source);
    static ILevelSceneSource* LevelSource();

    void Serialize(engine::Archive& ar);

    engine::Ref<TextsSettings> _textsSettings;
    MultiPlatformDeviceSpecificSettingsStorage _deviceSpecificSettings;
    bool _shouldChangeFixedDeltaTimeInTimeManager = true;

private:
    bool _isWeakDevice = false;
};

class LocalGameContainer : public GameContainer {};

}  // namespace Quorvin

#pragma once
// Base of every playable level: its five-state lifecycle, descriptive strings, play clock and
// finish record. FinishLevel acts once: listeners of OnLevelFinished still see the state Started.
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace engine {
class Transform;
}

namespace Quorvin {

class CameraController;
class CommonLevelChildLoader;
class IWorldObjectConnector;
template <typename T>
class WorldObjectConnectorBase;

enum class CommonLevelState : int { None = 0, Initialized = 1, Started = 2, Finished = 3, Disposed = 4 };

namespace LevelTypes {
inline constexpr const char* Normal = "Normal";
inline constexpr const char* Bonus = "Bonus";
inline constexpr const char* Boss = "Boss";
inline constexpr const char* Start = "Start";
inline constexpr const char* Finish = "Finish";
}  // namespace LevelTypes

namespace LevelTutorialTypes {
inline constexpr const char* None = "None";
inline constexpr const char* Default = "Default";
inline constexpr const char* EightInput = "EightInput";
inline constexpr const char* TapInput = "TapInput";
}  // namespace LevelTutorialTypes

namespace FinishTypes {
inline constexpr const char* Default = "Default";
}

class CommonLevelFinishInfo {
public:
    bool IsWin = false;
    std::string FinishType;
};

class CommonLevel : public engine::MonoBehaviour {
public:
    engine::Event<CommonLevelState> OnLevelStateChanged;
    engine::Event<> OnLevelDisposed;
    engine::Event<const CommonLevelFinishInfo&> OnLevelFinished;
    engine::Event<> OnLevelStarted;

    virtual float Progress() const { return _defaultProgress; }
    virtual engine::Transform* SpawnObjectsRoot() const { return _spawnObjectsRoot.Get(); }
    virtual bool IsLevelFinished() const { return _currentState == CommonLevelState::Finished; }
    virtual engine::Transform* PlayableGameCenterPoint() const;
    virtual std::shared_ptr<CommonLevelFinishInfo> DefaultFinishInfo() const {
        return std::make_shared<CommonLevelFinishInfo>();
    }
    virtual void Initialize();
    virtual void Dispose();
    virtual void StartLevel();
    virtual void FinishLevel(bool isWin);
    // The level's marker targets of connector type `type`, whatever their target type; none in
    // the base. A level with markers overrides it.
    virtual IWorldObjectConnector* FindWorldObjectConnector(const std::string& /*type*/) const {
        return nullptr;
    }
    // The connector of that type over targets of type T; none when the level has none of it.
    template <typename T>
    WorldObjectConnectorBase<T>* GetWorldObjectConnector(const std::string& type) const {
        return dynamic_cast<WorldObjectConnectorBase<T>*>(FindWorldObjectConnector(type));
    }
    void Update() override { LevelUpdate(); }
    // The per-frame work while the level object is active; empty in the base.
    virtual void LevelUpdate() {}

    float PlayTime() const;
    CommonLevelState CurrentState() const { return _currentState; }
    CommonLevelFinishInfo& FinishInfo();
    bool IsTutorial();
    const std::string& LevelType() const { return _levelType; }
    const std::string& LevelDifficulty() const { return _levelDifficulty; }
    const std::string& LevelGameMode() const { return _levelGameMode; }
    const std::string& TutorialType() const { return _tutorialType; }
    CameraController* GetCameraController() const { return _cameraController.Get(); }
    CommonLevelChildLoader* LevelChildLoader() const { return _levelChildLoader.Get(); }
    void SetLevelChildLoader(CommonLevelChildLoader* loader);

    void Serialize(engine::Archive& ar);

    std::string _levelType = LevelTypes::Normal;
    std::string _levelDifficulty = "normal";
    std::string _levelGameMode = "classic";
    std::string _tutorialType = LevelTutorialTypes::None;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<engine::Transform> _spawnObjectsRoot;
    engine::Ref<CommonLevelChildLoader> _levelChildLoader;

    bool IsBossLevel = false;
    bool IsNormalLevel = false;
    bool IsBonusLevel = false;
    int LevelIndex = 0;

protected:
    void SetCurrentState(CommonLevelState state);

    float _defaultProgress = 0.0f;

private:
    std::shared_ptr<CommonLevelFinishInfo> _finishInfo;
    CommonLevelState _currentState = CommonLevelState::None;
    std::optional<bool> _isTutorial;
    float _timeStart = 0.0f;
};

}  // namespace Quorvin

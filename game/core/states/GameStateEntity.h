#pragma once
// A scene object that exists for one game state: switched on in the late pass of the frame in
// which the game enters its state (only if the game is still in it then), switched off at once
// when it leaves. While shown it may move the level's camera rig to a preset and a follow target;
// hiding gives the rig back the target this entity replaced. Made from the template
// "Prefabs/<Class>" on first use; it must exist before the change it should react to.
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "game/core/camera/CameraController.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/services/DelayManager.h"
#include "game/core/singletons/SingletonMonoBehaviourResource.h"
#include "game/core/states/GameStateManager.h"

namespace Quorvin {

template <typename T>
class GameStateEntity : public SingletonMonoBehaviourResource<T> {
public:
    void Initialize() override {
        SingletonMonoBehaviourResource<T>::Initialize();
        if (GameStateManager* states = GameStateManager::Instance())
            states->OnGameStateChanged.Subscribe(this, &GameStateEntity::ApplyNewState);
        SwitchActivity(false, true);
    }

    virtual void Show() {
        SwitchActivity(true, false);
        CameraController* rig = Rig();
        if (!rig || !_shouldChangeCamera) return;
        if (!_cameraType.empty() &&
            (!rig->CurrentCameraInfo() || rig->CurrentCameraInfo()->Type != _cameraType))
            rig->SetNewCameraInfo(_cameraType);
        if (_cameraPoint) {
            _prevCameraPoint = rig->CurrentTarget();
            _replacedTarget = true;
            rig->SetCurrentTarget(_cameraPoint.Get());
        }
    }

    virtual void Hide() {
        SwitchActivity(false, false);
        CameraController* rig = Rig();
        if (_cameraPoint && rig && _replacedTarget) rig->SetCurrentTarget(_prevCameraPoint.Get());
        _replacedTarget = false;
    }

    virtual void SwitchActivity(bool isActive, bool /*isInitialize*/) {
        _isActive = isActive;
        if (engine::GameObject* state = _stateObject.Get()) state->SetActive(isActive);
    }

    bool IsActive() const { return _isActive; }
    GameState State() const { return _gameState; }

    void Serialize(engine::Archive& ar) {
        ar.Field("_stateObject", _stateObject);
        ar.Field("_gameState", _gameState, GameState::None);
        ar.Field("_shouldChangeCamera", _shouldChangeCamera, true);
        ar.Field("_cameraPoint", _cameraPoint);
        ar.Field("_cameraType", _cameraType, std::string());
    }

    engine::Ref<engine::GameObject> _stateObject;
    GameState _gameState = GameState::None;
    bool _shouldChangeCamera = true;
    engine::Ref<engine::Transform> _cameraPoint;
    std::string _cameraType;

protected:
    void ApplyNewState(GameState state) {
        if (state == _gameState) {
            if (_isActive) return;
            DelayManager::Instance()->ExecuteBeforeLateUpdate(
                [this] {
                    GameStateManager* states = GameStateManager::Instance();
                    if (!_isActive && states && states->GetGameState() == _gameState) Show();
                },
                this);
        } else if (_isActive) {
            Hide();
        }
    }

private:
    static CameraController* Rig() {
        GameContainer* container = GameContainer::Instance();
        return container ? container->GetCameraController() : nullptr;
    }

    bool _isActive = false;
    engine::Ref<engine::Transform> _prevCameraPoint;
    bool _replacedTarget = false;
};

}  // namespace Quorvin

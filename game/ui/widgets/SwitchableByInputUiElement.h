#pragma once
// An object that hides while the player touches the screen: while its page is shown, a finger
// down hides the root at once and lifting it shows the root again after `_delayToShow` seconds
// of game time (with a delay of 0 or less it stays hidden until the page shows again). A show
// starts from `_shouldShowOnDefault`.
#include <memory>

#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/services/Timer.h"

namespace Quorvin {

class SwitchableByInputUiElement : public engine::MonoBehaviour, public IScreenComponent {
public:
    float Order() const override { return 0.0f; }
    void Create() override {}
    void Initialize(ScreenShowRecord /*record*/) override {}
    void Show() override;
    void Hide() override;
    virtual void SwitchActivity(bool isActive);

    bool IsWaitingToShow() const { return _delayTimer && _delayTimer->IsRunning(); }

    engine::Ref<engine::GameObject> _rootObject;
    float _delayToShow = 0.0f;  // seconds of game time
    engine::Ref<CommonInputReader> _inputReader;
    bool _shouldShowOnDefault = true;

    void Serialize(engine::Archive& ar) {
        ar.Field("_rootObject", _rootObject);
        ar.Field("_delayToShow", _delayToShow, 0.0f);
        ar.Field("_inputReader", _inputReader);
        ar.Field("_shouldShowOnDefault", _shouldShowOnDefault, true);
    }
    void OnDestroy() override;

private:
    void OnPointerDown(engine::Vector2 position);
    void OnPointerUp();
    void StopTimer();
    void Unsubscribe();

    std::unique_ptr<CustomUpdate::Timer> _delayTimer;
    engine::Ref<CommonInputReader> _subscribedReader;
    engine::EventToken _downToken = 0;
    engine::EventToken _upToken = 0;
    engine::EventToken _completeToken = 0;
};

}  // namespace Quorvin

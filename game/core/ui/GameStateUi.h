#pragma once
// Screen parts that follow the game state: a button that sets a state, and a controller that keeps
// the elements under it active only in the states each lists. An element that starts inactive is
// warmed up once, far off screen, for one frame, so the engine has set it up before it is needed.
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/states/GameState.h"

namespace Quorvin {

class ChangeGameStateButton : public engine::MonoBehaviour, public IScreenComponent {
public:
    void Create() override {}
    void Initialize(ScreenShowRecord) override {}
    void Show() override;
    void Hide() override;
    GameState SwitchState() const { return _switchState; }
    void Serialize(engine::Archive& ar) {
        ar.Field("_button", _button);
        ar.Field("_switchState", _switchState, GameState::None);
    }

    engine::Ref<engine::ui::Button> _button;
    GameState _switchState = GameState::None;

private:
    void OnClick();
    bool _listening = false;
};

class GameStateSwitchableUiElement : public engine::MonoBehaviour {
public:
    static constexpr float WarmUpOffset = 100000.0f;

    virtual void ApplyNewState(GameState state);
    virtual void CreateInitialize();
    virtual void SwitchActivity(bool isActive);
    bool IsActive() const { return _isActive; }
    bool IsInitialized() const { return _isInitialized; }

    void Serialize(engine::Archive& ar) { ar.Field("_activeStates", _activeStates); }

    std::vector<GameState> _activeStates;

private:
    bool _isActive = false;
    bool _isInitialized = true;
};

class GameStateSwitchableController : public engine::MonoBehaviour, public IScreenComponent {
public:
    void Create() override;
    void Initialize(ScreenShowRecord) override {}
    void Show() override;
    void Hide() override;
    void OnDestroy() override { Hide(); }
    const std::vector<engine::Ref<GameStateSwitchableUiElement>>& Elements() const {
        return _switchableUiElements;
    }

private:
    void ApplyState(GameState state);

    std::vector<engine::Ref<GameStateSwitchableUiElement>> _switchableUiElements;
    bool _isStatesInitialized = false;
    bool _subscribed = false;
};

}  // namespace Quorvin

#pragma once
// The page over a running level. It plays the fight sound when the game enters Game (it is shown
// under the curtain just before), and carries the draw plane: the game area whose presses reach
// the fighter's input reader as event-bus keys.
#include <string>

#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "game/core/screens/ScreenBase.h"
#include "game/core/states/GameState.h"

namespace Quorvin {

class AudioSystemUnit;
class ButtonListener;

class GameScreen : public ScreenBase {
public:
    void Initialize(ScreenShowRecord record) override;
    void Hide(ScreenHideRecord record) override;

    engine::ui::RectTransform* DrawPlane() const { return _drawPlane.Get(); }

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::ui::RectTransform> _drawPlane;
    engine::Ref<AudioSystemUnit> _fightSound;

private:
    void OnGameStateChanged(GameState state);
    void StopListening();

    engine::EventToken _stateToken = 0;
};

// A keyed button: sends `_downKey` over the event bus when its element is pressed and `_upKey`
// when the press ends, while enabled.
class PointerKeysSender : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Serialize(engine::Archive& ar);

    engine::Ref<ButtonListener> _listener;
    std::string _downKey;
    std::string _upKey;

private:
    engine::Ref<ButtonListener> _listened;
    engine::EventToken _downToken = 0;
    engine::EventToken _upToken = 0;
};

}  // namespace Quorvin

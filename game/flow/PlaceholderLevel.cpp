/*
 * Measures how long the current press has lasted and uses it to settle the level's result when the
 * play time runs out.
 */
#include "game/flow/PlaceholderLevel.h"

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"

namespace Quorvin {

void PlaceholderLevel::LevelUpdate() {
    if (CurrentState() != CommonLevelState::Started) {
        _heldSeconds = 0.0f;
        return;
    }
    const bool held = engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0);
    _heldSeconds = held ? _heldSeconds + engine::Time::DeltaTime() : 0.0f;
    // With the defaults, a press held from 0.8 to 2 seconds lasts about 1.2, not below 1, so the
    // level is lost. Letting go at 1.9 resets it to 0 and wins.
    if (PlayTime() >= _finishAfterSeconds) FinishLevel(_heldSeconds < _holdToLoseSeconds);
}

void PlaceholderLevel::Serialize(engine::Archive& ar) {
    CommonLevel::Serialize(ar);
    ar.Field("_finishAfterSeconds", _finishAfterSeconds, 2.0f);
    ar.Field("_holdToLoseSeconds", _holdToLoseSeconds, 1.0f);
}

}  // namespace Quorvin

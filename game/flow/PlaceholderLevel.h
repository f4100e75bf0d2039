#pragma once
// A stand-in arena for the flow between menu and level while the battle levels are not in the
// game: once started it finishes itself after `_finishAfterSeconds` of game time, as a win, or
// as a loss when a finger has been held down for the last `_holdToLoseSeconds` of it (the way a
// scripted run without a fight loses; a tap never does).
#include "game/levels/CommonLevel.h"

namespace Quorvin {

class PlaceholderLevel : public CommonLevel {
public:
    void LevelUpdate() override;

    void Serialize(engine::Archive& ar);

    float _finishAfterSeconds = 2.0f;  // game seconds after the start
    float _holdToLoseSeconds = 1.0f;   // game seconds

private:
    float _heldSeconds = 0.0f;
};

}  // namespace Quorvin

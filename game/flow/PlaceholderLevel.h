#pragma once
// A stand-in arena for the flow between menu and level while the battle levels are not in the
// game: once started it finishes itself, as a win, after `_finishAfterSeconds` of game time.
#include "game/levels/CommonLevel.h"

namespace Quorvin {

class PlaceholderLevel : public CommonLevel {
public:
    void LevelUpdate() override;

    void Serialize(engine::Archive& ar);

    float _finishAfterSeconds = 2.0f;  // game seconds after the start
};

}  // namespace Quorvin

#pragma once
// The game's menu page, and the play button on it that takes the player into the level through
// the transition curtain (one press per visit: the curtain's blocker takes the taps that follow).
#include "game/core/components/ButtonBase.h"
#include "game/core/screens/ScreenBase.h"

namespace Quorvin {

class MenuScreen : public ScreenBase {};

class MenuPlayButton : public ButtonBase {
public:
    void Click() override;
};

}  // namespace Quorvin

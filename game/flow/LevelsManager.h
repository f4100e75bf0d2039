#pragma once
// The game's levels manager: after the common finish work (result, analytics, counters) it puts
// the game into Finish and, one frame later, goes on from the finished level. Until the finish
// screens are in the game, going on means back to the menu through the transition curtain,
// which makes the next level. Lives on the template "Prefabs/CommonLevelsManager".
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

class LevelsManager : public CommonLevelsManager {
public:
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) override;

    void Serialize(engine::Archive& /*ar*/) {}
};

}  // namespace Quorvin

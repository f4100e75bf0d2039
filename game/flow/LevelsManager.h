#pragma once
// The game's levels manager: after the common finish work (result, analytics, counters) it puts
// the game into Finish and, one frame later, shows the lose screen, or, for a win, picks the
// progress skin on offer, asks for an interstitial under the win screen's name and shows the win
// screen when the ad flow has reported back, whatever its outcome. Lives on the template
// "Prefabs/CommonLevelsManager".
#include "game/levels/CommonLevelsManager.h"

namespace Quorvin {

namespace Skins {
class ISkinReward;
}

class LevelsManager : public CommonLevelsManager {
public:
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) override;

    // The progress skin a win offers: the legs category's, else the sets category's, else none.
    // It records which category is on show in the opened-skin-screens count (0 legs, 1 sets).
    static Skins::ISkinReward* ChooseProgressSkin();

    void Serialize(engine::Archive& /*ar*/) {}

private:
    void ShowLoseScreen();
    void ShowWinScreen();
};

}  // namespace Quorvin

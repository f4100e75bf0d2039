/*
 * Takes a finished level to its result screen. The finish handler sets the Finish state and defers
 * the choice of screen by a frame; a win then passes through the skin choice and an interstitial
 * before its page opens, while a loss opens its page directly.
 */
#include "game/flow/LevelsManager.h"

#include <memory>

#include "game/core/screens/ScreensManager.h"
#include "game/core/services/DelayManager.h"
#include "game/core/states/GameStateManager.h"
#include "game/flow/FinishScreens.h"
#include "game/levels/StatisticsManager.h"
#include "game/services/AdvertisementManager.h"
#include "game/skins/SkinCategories.h"

namespace Quorvin {

void LevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& info) {
    CommonLevelsManager::CurrentLevelOnOnLevelFinished(info);
    if (GameStateManager* states = GameStateManager::Instance()) states->SetGameState(GameState::Finish);
    // Copied out because the delayed call runs after this method has returned, when the `info`
    // reference may no longer be valid.
    const bool won = info.IsWin;
    DelayManager::Instance()->ExecuteInOneFrame(
        [this, won] {
            if (won)
                ShowWinScreen();
            else
                ShowLoseScreen();
        },
        this);
}

Skins::ISkinReward* LevelsManager::ChooseProgressSkin() {
    StatisticsManager* stats = StatisticsManager::Instance();
    if (auto* legs = dynamic_cast<Skins::ISkinReward*>(Skins::LegsResourceHandler::Instance()->GetProgressSkin())) {
        // Only the other category's mark is rewritten: with legs on offer a count of 1 becomes 0,
        // while a count of 2 stays as it is.
        if (stats->OpenedGettingSkinsScreenCount() == 1) stats->SetOpenedGettingSkinsScreenCount(0);
        return legs;
    }
    if (auto* sets = dynamic_cast<Skins::ISkinReward*>(Skins::SetsSkinResourceHandler::Instance()->GetProgressSkin())) {
        if (stats->OpenedGettingSkinsScreenCount() == 0) stats->SetOpenedGettingSkinsScreenCount(1);
        return sets;
    }
    return nullptr;
}

void LevelsManager::ShowLoseScreen() {
    if (ScreensManager* screens = ScreensManager::Instance()) screens->ShowScreen<FinishLoseScreen>();
}

void LevelsManager::ShowWinScreen() {
    // The skin is picked before the ad is requested, and the callback shares ownership of `info`,
    // so the choice survives until the page is shown.
    auto info = std::make_shared<FinishWinScreenInfo>();
    info->SetReward(ChooseProgressSkin());
    ScreensManager* screens = ScreensManager::Instance();
    FinishWinScreen* win = screens ? screens->GetScreen<FinishWinScreen>() : nullptr;
    if (!win) return;
    // The page may be destroyed while the ad runs, so the callback holds a Ref and checks it
    // before use.
    engine::Ref<FinishWinScreen> page(win);
    AdvertisementManager::Instance()->ShowInterstitial(win->SnakeCaseScreenName(), [page, info](bool) {
        if (!page) return;
        if (ScreensManager* s = ScreensManager::Instance()) s->ShowScreen(page.Get(), info);
    });
}

}  // namespace Quorvin

/*
 * Carries out the changes between menu and level. ShowTransition raises the curtain and, once it
 * covers the screen, OnScreenCovered runs CoveredWork, begins lifting the curtain and sets the new
 * state; LiftedWork follows when the curtain has gone. ToMenu prepares a level that stays switched
 * off and uninitialized until a transition to Game wakes it. CreateLevelInfo is shared by these
 * steps: ToMenu reads it and the end of a transition clears it.
 */
#include "game/flow/LocalGameStateManager.h"

#include "engine/base/Log.h"
#include "engine/data/EnumNames.h"
#include "engine/object/GameObject.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/ui/CommonTransitionPopup.h"
#include "game/flow/GameScreen.h"
#include "game/flow/MenuScreen.h"

namespace Quorvin {

namespace {
// Shop pages are named, not typed: the shops plug into the screens list as data.
constexpr const char* kSkinsShopScreen = "SkinsShopScreen";
constexpr const char* kHairsShopScreen = "HairsShopScreen";

// Does nothing when there is no screens manager or no page of that name, so a state whose shop is
// absent opens no page.
void ShowScreenNamed(const char* className) {
    ScreensManager* screens = ScreensManager::Instance();
    if (!screens) return;
    if (ScreenBase* page = screens->GetScreenByName(className)) screens->ShowScreen(page, nullptr);
}
}  // namespace

void LocalGameStateManager::Initialize() {
    GameStateManager::Initialize();
    RegisterState(GameState::Menu, GameState::None, [this] { ToMenu(); });
    RegisterState(GameState::Shop, {GameState::Menu, GameState::Guns},
                  [] { ShowScreenNamed(kSkinsShopScreen); });
    // The Guns state opens the hairs shop page. Skins and hairs shops can be reached from each
    // other as well as from the menu.
    RegisterState(GameState::Guns, {GameState::Menu, GameState::Shop},
                  [] { ShowScreenNamed(kHairsShopScreen); });
    // One line per change, so a run's log tells the way it took.
    OnGameStateChanged.Subscribe(this, [](GameState state) {
        engine::Log::Info(std::string("Game state: ") + std::string(engine::EnumToName(state)));
    });
}

void LocalGameStateManager::ShowTransition(GameState nextState) {
    ScreensManager* screens = ScreensManager::Instance();
    if (!screens) return;
    auto info = std::make_shared<CommonTransitionPopupShowInfo>();
    // The popup keeps the callback and may call it after this manager is destroyed, so the
    // lifetime token is checked before `this` is used.
    const engine::LifeWeak alive = Lifetime();
    info->ShowCallback = [this, alive, nextState] {
        if (!alive.expired()) OnScreenCovered(nextState);
    };
    if (!screens->ShowPopup<TransitionPopup>(info)) {
        // Without a curtain the change still happens, uncovered.
        engine::Log::Warning("LocalGameStateManager: no transition popup; changing state uncovered");
        // Runs the same steps the curtain would have triggered. OnScreenCovered copes with a
        // missing curtain by doing the lifted work straight away.
        OnScreenCovered(nextState);
    }
}

void LocalGameStateManager::OnScreenCovered(GameState nextState) {
    // Must come before SetGameState below: GameScreen is shown here and listens for the change to
    // Game, so announcing the state first would leave the fight sound unplayed.
    CoveredWork(nextState);
    ScreensManager* screens = ScreensManager::Instance();
    TransitionPopup* curtain = screens ? screens->GetScreen<TransitionPopup>() : nullptr;
    if (curtain && curtain->IsActive()) {
        // OnHide is one-shot: this runs once, when the uncovering has finished.
        curtain->OnHide.Subscribe(this, [this, nextState] {
            LiftedWork(nextState);
            CreateLevelInfo = nullptr;
        });
        // Called after the subscription above, so the end of the uncovering cannot be missed,
        // however soon it comes.
        screens->HidePopup(curtain);
    } else {
        LiftedWork(nextState);
        CreateLevelInfo = nullptr;
    }
    SetGameState(nextState);
}

void LocalGameStateManager::CoveredWork(GameState nextState) {
    switch (nextState) {
        case GameState::Menu:
            ToMenu();
            break;
        case GameState::Game: {
            CommonLevelsManager* levels = CommonLevelsManager::Instance();
            if (CommonLevel* level = levels ? levels->CurrentLevel() : nullptr) {
                // The level was left inactive by ToMenu, so its object is switched on before
                // Initialize loads its child templates.
                SwitchLevelActivity(true);
                level->Initialize();
            }
            if (ScreensManager* screens = ScreensManager::Instance()) {
                screens->ShowScreen<GameScreen>();
                screens->UnBlockUi();
            }
            break;
        }
        default:
            break;
    }
}

void LocalGameStateManager::LiftedWork(GameState nextState) {
    // Only Game has work to do after the curtain; for other states the lift just ends the
    // transition.
    if (nextState != GameState::Game) return;
    CommonLevelsManager* levels = CommonLevelsManager::Instance();
    if (levels && levels->CurrentLevel()) levels->StartLevel();
}

void LocalGameStateManager::ToMenu() {
    // A request placed in CreateLevelInfo wins over the default one, which lets a caller decide
    // which level the next menu visit prepares.
    std::shared_ptr<CommonCreateLevelInfo> request =
        CreateLevelInfo ? CreateLevelInfo : CommonCreateLevelInfo::Default();
    // Sets every option except initialization, replacing whatever Config the request carried. The
    // level is thus made now, but Initialize waits for CoveredWork on the way into Game.
    request->Config = ~CommonLevelCreateConfig::InitializeLevel;
    if (CommonLevelsManager* levels = CommonLevelsManager::Instance()) {
        // Not awaited: a synchronous request has made the level when the call returns.
        engine::Task<bool> creating = levels->CreateLevel(request);
        (void)creating;
        // Relies on the level already existing at this point. If creation were still pending,
        // there would be no new level to switch off and it would show behind the menu.
        SwitchLevelActivity(false);
    }
    ScreensManager* screens = ScreensManager::Instance();
    if (!screens) return;
    const engine::LifeWeak alive = Lifetime();
    // The menu is brought up from the callback, after the old page has been hidden, and input is
    // unblocked only then. The token guards against this manager being destroyed while the page
    // hides.
    screens->HideCurrentScreen(
        [this, alive] {
            if (alive.expired()) return;
            ShowMenuState();
            if (ScreensManager* s = ScreensManager::Instance()) s->UnBlockUi();
        },
        ScreenBaseHideInfo{false, false, true});
}

void LocalGameStateManager::ShowMenuState() {
    // The menu's factory state brings up the menu screen; until the factory is in the game the
    // menu screen is shown here.
    if (ScreensManager* screens = ScreensManager::Instance()) screens->ShowScreen<MenuScreen>();
}

void LocalGameStateManager::SwitchLevelActivity(bool active) {
    CommonLevelsManager* levels = CommonLevelsManager::Instance();
    if (CommonLevel* level = levels ? levels->CurrentLevel() : nullptr)
        level->GetGameObject()->SetActive(active);
}

}  // namespace Quorvin

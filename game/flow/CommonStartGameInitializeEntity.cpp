#include "game/flow/CommonStartGameInitializeEntity.h"

#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "game/core/currencies/CurrencyHandler.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/states/GameStateManager.h"
#include "game/core/time/SessionManager.h"
#include "game/core/ui/Toasts.h"
#include "game/flow/AdsRewardedVideoShower.h"
#include "game/levels/CommonLevelsManager.h"

namespace GameLoading {

engine::Task<> CommonStartGameInitializeEntity::Load() {
    engine::Input::SetMultiTouchEnabled(false);
    if (engine::Application* app = engine::Application::Current()) app->SetTargetFrameRate(TargetFrameRate);
    engine::QualitySettings::SetVSyncCount(0);

    // In this order: later services may read earlier ones when they initialize. The reachability
    // and rate-us services join the list where they stand (after the levels manager, after the
    // screens manager) once the game has them.
    (void)Quorvin::CommonLevelsManager::Instance();
    (void)Quorvin::SessionManager::Instance();
    (void)Quorvin::GameStateManager::Instance();
    (void)Quorvin::GameContainer::Instance();
    (void)Quorvin::ResourcesFramework::Demo::MainMoneyHandler::Instance();
    (void)Quorvin::ToastManager::Instance();
    (void)Quorvin::ScreensManager::Instance();
    // The skin screens reach rewarded videos through the ads facade.
    Quorvin::AdsRewardedVideoShower::Install();

    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading

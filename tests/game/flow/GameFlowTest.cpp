// The game's main loop under the real transition curtain: menu -> level -> finished level ->
// menu, with the covered and lifted work of each transition and the one-shot level request.
#include <memory>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/input/NewInputInfo.h"
#include "game/core/services/EventKeys.h"
#include "game/flow/GameScreen.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/EventsManager.h"
#include "game/core/ui/CommonTransitionPopup.h"
#include "game/flow/CommonStartGameInitializeEntity.h"
#include "game/flow/FinishScreens.h"
#include "game/flow/LocalGameInitializeEntity.h"
#include "game/flow/LocalGameStateManager.h"
#include "game/flow/MenuScreen.h"
#include "game/flow/PlaceholderLevel.h"
#include "game/levels/CommonLevelsManager.h"

using namespace Quorvin;

namespace {

struct GameFlow : flowtest::FlowFixture {
    GameFlow() {
        auto* common =
            engine::ScriptableObject::CreateInstance<GameLoading::CommonStartGameInitializeEntity>();
        auto* local = engine::ScriptableObject::CreateInstance<GameLoading::LocalGameInitializeEntity>();
        local->AddAwaitEntity(common);
        common->TryLoad();
        local->TryLoad();
        app.RunFrames(3);
        EXPECT_TRUE(local->IsFinished());
        states = LocalGameStateManager::Local();
        EXPECT_NE(states, nullptr);
        states->OnGameStateChanged.Subscribe([this](GameState s) { seen.push_back(s); });
        screens = ScreensManager::Instance();
    }
    TransitionPopup* Curtain() { return screens->GetScreen<TransitionPopup>(); }
    bool CurtainGone() {
        TransitionPopup* c = Curtain();
        return c && !c->IsActive() && !c->IsHidePending();
    }
    CommonLevel* Level() { return CommonLevelsManager::Instance()->CurrentLevel(); }
    bool MenuShown() {
        auto* menu = screens->GetCurrentScreen<MenuScreen>();
        return menu && menu->IsActive() && CurtainGone();
    }

    LocalGameStateManager* states = nullptr;
    ScreensManager* screens = nullptr;
    std::vector<GameState> seen;
};

}  // namespace

TEST_F(GameFlow, TheRealCurtainCoversCallsBackAndHidesOnTheManualClock) {
    TransitionPopup* curtain = Curtain();
    ASSERT_NE(curtain, nullptr);
    ASSERT_FALSE(curtain->Animators().empty()) << "the template plays its covering animation";
    std::vector<std::string> log;
    auto info = std::make_shared<CommonTransitionPopupShowInfo>();
    info->ShowCallback = [&] {
        log.push_back("covered");
        curtain->OnHide.Subscribe([&] { log.push_back("hidden"); });
        screens->HidePopup(curtain);
        log.push_back("hiding");
    };
    screens->ShowPopup(curtain, info);
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_TRUE(screens->Blocker() && screens->Blocker()->IsActive());
    app.Step();
    EXPECT_TRUE(log.empty()) << "the screen is covered by the end of the animation, not at once";
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }, 120));
    EXPECT_EQ(log, (std::vector<std::string>{"covered", "hiding"}));
    EXPECT_TRUE(curtain->IsHidePending());
    ASSERT_TRUE(RunUntil([&] { return log.size() == 3; }, 120));
    EXPECT_EQ(log.back(), "hidden");
    EXPECT_FALSE(curtain->IsActive());
    EXPECT_FALSE(screens->Blocker()->IsActive());
    EXPECT_EQ(EventsManager::Instance()->HandlersCount(CommonTransitionPopup::AnimationShowedKey), 0u);

    // At time scale 0 (a slowed finish) it still runs: the curtain's clock is real time.
    engine::Time::SetTimeScale(0.0f);
    log.clear();
    screens->ShowPopup(curtain, info);
    ASSERT_TRUE(RunUntil([&] { return log.size() == 3; }, 240));
}

TEST_F(GameFlow, PlayStartsTheLevelOnlyAfterTheCurtainHasGoneAndAFinishedLevelReturnsToOneNewLevel) {
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }));
    CommonLevel* menuLevel = Level();
    ASSERT_NE(menuLevel, nullptr);
    seen.clear();

    states->ShowTransition(GameState::Game);
    // Covered: the level is live and initialized, the state still Menu, nothing started yet.
    ASSERT_TRUE(RunUntil([&] { return states->GetGameState() == GameState::Game; }, 120));
    EXPECT_TRUE(menuLevel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(menuLevel->CurrentState(), CommonLevelState::Initialized);
    EXPECT_EQ(EventCount("level_start"), 0);
    EXPECT_FALSE(CurtainGone());
    ASSERT_TRUE(RunUntil([&] { return EventCount("level_start") == 1; }, 120));
    EXPECT_TRUE(CurtainGone()) << "level_start went out before the curtain had fully hidden";
    EXPECT_EQ(menuLevel->CurrentState(), CommonLevelState::Started);

    // The placeholder finishes itself and its win screen is left by Next; the way back makes
    // exactly one new level: the one made under the curtain (its hide starts after the covered
    // work, before the state is set).
    CommonLevel* madeUnderCurtain = nullptr;
    Curtain()->OnStartHide.Subscribe([&] { madeUnderCurtain = Level(); });
    std::vector<CommonLevel*> made;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Level() && (made.empty() || made.back() != Level())) made.push_back(Level());
            if (auto* win = screens->GetCurrentScreen<FinishWinScreen>(); win && win->IsActive() && !win->IsLeaving())
                win->_nextButton->OnClick().Raise();
            return EventCount("level_finish") == 1 && MenuShown();
        },
        600));
    EXPECT_EQ(made.size(), 2u) << "the played level, then the one new level";
    EXPECT_NE(Level(), menuLevel);
    EXPECT_EQ(Level(), madeUnderCurtain) << "entering Menu from Finish made another level";
    EXPECT_FALSE(Level()->GetGameObject()->ActiveSelf());
    EXPECT_EQ((std::vector<GameState>{GameState::Game, GameState::Finish, GameState::Menu}), seen);
    EXPECT_EQ(EventCount("level_start"), 1);
    EXPECT_EQ(states->GetGameState(), GameState::Menu);
}

TEST_F(GameFlow, ALevelRequestIsUsedForOneReturnToTheMenuThenClearedWhenTheCurtainHasLifted) {
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }));
    // A chosen entry that links the same arena under its own name.
    CommonLevelInfo chosen = locations->LocationInfos().front().LevelInfos.front();
    chosen.Name = "Chosen";
    auto request = std::make_shared<CommonCreateLevelInfo>();
    request->LocationInfo = &locations->LocationInfos().front();
    request->LevelInfo = &chosen;
    states->CreateLevelInfo = request;

    states->ShowTransition(GameState::Menu);
    ASSERT_TRUE(RunUntil([&] { return CommonLevelsManager::Instance()->CurrentLevelInfo == &chosen; }, 120));
    EXPECT_NE(states->CreateLevelInfo, nullptr) << "kept while the curtain is up";
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }, 120));
    EXPECT_EQ(states->CreateLevelInfo, nullptr);
    EXPECT_EQ(request->Config, ~CommonLevelCreateConfig::InitializeLevel);
    EXPECT_EQ(static_cast<int>(request->Config), -33);

    states->ShowTransition(GameState::Menu);
    ASSERT_TRUE(RunUntil(
        [&] { return MenuShown() && CommonLevelsManager::Instance()->CurrentLevelInfo != &chosen; }, 240));
    EXPECT_EQ(CommonLevelsManager::Instance()->CurrentLevelInfo->Name, "PlaceholderArena");
    CommonLevelsManager::Instance()->DestroyCurrentLevel();  // before `chosen` goes
}

// During a level the game screen is up, and its draw plane turns a press anywhere on it into the
// game-area keys: a mouse press and drag (the mouse is finger 0) becomes the input reader's drag,
// the way a fighter is steered, and the release ends it.
TEST_F(GameFlow, TheGameScreenTurnsAMouseDragIntoTheReadersDrag) {
    app.AddSystem<engine::InputSystem>().SetPumpEvents(false);
    ASSERT_TRUE(RunUntil([&] { return MenuShown(); }));
    auto* reader = engine::GameObject::Create("Reader")->AddComponent<CommonInputReader>();
    reader->_downEventKey = std::string(EventKeys::GameDefaultInputDown);
    reader->_upEventKey = std::string(EventKeys::GameDefaultInputUp);
    std::vector<engine::Vector2> directions;
    int ups = 0;
    reader->OnDrag.Subscribe([&](const NewInputInfo& i) { directions.push_back(i.FrameDelta); });
    reader->OnPointerUpEvent.Subscribe([&] { ++ups; });
    reader->Initialize();

    states->ShowTransition(GameState::Game);
    ASSERT_TRUE(RunUntil([&] { return EventCount("level_start") == 1; }, 240));
    auto* page = screens->GetCurrentScreen<GameScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsActive());
    ASSERT_NE(page->DrawPlane(), nullptr);

    engine::Input::InjectMouseMove(engine::Vector2(300, 900));
    engine::Input::InjectMouseButton(0, true, engine::Vector2(300, 900));
    app.RunFrames(2);
    ASSERT_TRUE(reader->IsDrag()) << "the press did not reach the reader";
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectMouseMove(engine::Vector2(300.0f + 40.0f * i, 900));
        app.Step();
    }
    ASSERT_FALSE(directions.empty());
    EXPECT_GT(directions.back().x, 0.99f);  // right on the screen
    engine::Input::InjectMouseButton(0, false, engine::Vector2(700, 900));
    app.RunFrames(2);
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(ups, 1);
    reader->Dispose();
}

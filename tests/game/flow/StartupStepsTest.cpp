// The game's two start-up steps: frame pacing and the core services, then the warm-up copies,
// the Menu state with its first level and the menu screen.
#include <memory>

#include "FlowFixture.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "game/core/locator/GameContainer.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/states/GameStateManager.h"
#include "game/core/time/SessionManager.h"
#include "game/core/ui/Toasts.h"
#include "game/flow/CommonStartGameInitializeEntity.h"
#include "game/flow/LevelsManager.h"
#include "game/flow/LocalGameInitializeEntity.h"
#include "game/flow/LocalGameStateManager.h"
#include "game/flow/MenuScreen.h"
#include "game/levels/CommonLevelsManager.h"

using namespace Quorvin;
using engine::GameObject;
using GameLoading::CommonStartGameInitializeEntity;
using GameLoading::LocalGameInitializeEntity;

namespace {

struct StartupFixture : flowtest::FlowFixture {
    // Loads one step and gives it two frames to finish. The step is returned so that a test can go
    // on to inspect it.
    template <typename Step>
    Step* Run(Step* step) {
        step->TryLoad();
        app.RunFrames(2);
        EXPECT_TRUE(step->IsFinished());
        return step;
    }
    CommonStartGameInitializeEntity* CommonStart() {
        return Run(engine::ScriptableObject::CreateInstance<CommonStartGameInitializeEntity>());
    }
    GameObject* Template(const std::string& name) { return GameObject::Create(name); }
    // Counts active root objects at the warm-up depth. The template shares the name but stays at
    // its own position, so it is not counted. The name is matched as a prefix, so no template's
    // name may begin another's: "x1" would also count copies of "x10".
    int CopiesBelow(const std::string& name) {
        int n = 0;
        for (GameObject* root : app.Scenes().GetActiveScene()->GetRootGameObjects())
            if (root->Name().rfind(name, 0) == 0 && root->ActiveSelf() &&
                root->GetTransform()->Position().y == -LocalGameInitializeEntity::WarmUpDepth)
                ++n;
        return n;
    }
};

}  // namespace

TEST_F(StartupFixture, CommonStartPacesFramesTracksOneTouchAndBringsUpTheServices) {
    // All three settings start at values the step has to change, so the checks below cannot pass
    // on defaults.
    engine::Input::SetMultiTouchEnabled(true);
    app.SetTargetFrameRate(144);
    engine::QualitySettings::SetVSyncCount(1);
    CommonStart();
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(app.TargetFrameRate(), 60);
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
    EXPECT_TRUE(CommonLevelsManager::HasInstance());
    EXPECT_TRUE(SessionManager::HasInstance());
    EXPECT_TRUE(GameContainer::HasInstance());
    EXPECT_TRUE(ToastManager::HasInstance());
    EXPECT_TRUE(ScreensManager::HasInstance());
    // The templates carry the game's own managers.
    EXPECT_NE(LocalGameStateManager::Local(), nullptr);
    // The cast tells the game's own class from the common base, which HasInstance alone would not.
    EXPECT_NE(dynamic_cast<LevelsManager*>(CommonLevelsManager::Instance()), nullptr);
}

TEST_F(StartupFixture, WarmUpShowsOneCopyOfEachRecordForThreeGameSecondsAndPrewarmsOnlyWhenAsked) {
    struct Case {
        const char* name;
        std::vector<bool> prewarm;  // one record per entry
    };
    const Case cases[] = {
        {"no records", {}}, {"prewarm off", {false}}, {"prewarm on and off", {true, false}}};
    for (const Case& c : cases) {
        // Names the case in the message of any failure inside the loop.
        SCOPED_TRACE(c.name);
        auto* step = engine::ScriptableObject::CreateInstance<LocalGameInitializeEntity>();
        std::vector<GameObject*> templates;
        for (std::size_t i = 0; i < c.prewarm.size(); ++i) {
            // Case name plus index keeps the names apart, since templates of earlier cases stay in
            // the scene.
            GameObject* t = Template(std::string(c.name) + std::to_string(i));
            templates.push_back(t);
            PoolInitializeInfo info;
            info.ShouldInitializeFromPool = c.prewarm[i];
            // The count is 4 even when prewarming is off, so the 0 expected there shows that the
            // flag decides.
            info.PoolInitializeCount = 4;
            info.PoolObject = t;
            step->InitializeInfos().push_back(info);
        }
        // The step runs here without the common one and waits for nothing.
        Run(step);
        EXPECT_EQ(step->WarmUpCopiesCount(), c.prewarm.size());
        for (std::size_t i = 0; i < templates.size(); ++i) {
            EXPECT_EQ(CopiesBelow(templates[i]->Name()), 1) << i;
            // The pool still has all 4 objects available while a copy is on show, so the visible
            // copy is not one of them.
            EXPECT_EQ(PoolManager::Instance()->PoolForObject(templates[i])->AvailableObjectsCount(),
                      c.prewarm[i] ? 4 : 0)
                << i;
        }
        // Game time: a paused game keeps them.
        engine::Time::SetTimeScale(0.0f);
        // Five seconds of frames, longer than the copies' three-second life, pass with game time
        // standing still.
        Seconds(5.0f);
        EXPECT_EQ(step->WarmUpCopiesCount(), c.prewarm.size());
        engine::Time::SetTimeScale(1.0f);
        // Run has already used 2 frames, and 2.9 s adds 174, which makes 176 of the 180 frames in
        // three seconds. The 12 frames of the next wait bring it to 188, past the end.
        Seconds(2.9f);
        EXPECT_EQ(step->WarmUpCopiesCount(), c.prewarm.size());
        Seconds(0.2f);
        EXPECT_EQ(step->WarmUpCopiesCount(), 0u);
        for (GameObject* t : templates)
            EXPECT_EQ(CopiesBelow(t->Name()), 0);
    }
}

TEST_F(StartupFixture, GameStepEntersTheMenuWithItsFirstLevelWaitingInactiveBehindTheMenuScreen) {
    // The game step is not told to await the common one here, so the order of these calls is what
    // brings the managers up first.
    CommonStart();
    auto* step = engine::ScriptableObject::CreateInstance<LocalGameInitializeEntity>();
    Run(step);
    EXPECT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Menu);
    CommonLevel* level = CommonLevelsManager::Instance()->CurrentLevel();
    ASSERT_NE(level, nullptr);
    // The level is made ahead but stays switched off and in state None. Initializing it belongs to
    // the transition into the game.
    EXPECT_FALSE(level->GetGameObject()->ActiveSelf());
    EXPECT_EQ(level->CurrentState(), CommonLevelState::None) << "the menu's level is not initialized";
    auto* menu = ScreensManager::Instance()->GetCurrentScreen<MenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsActive());
}

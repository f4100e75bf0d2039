/*
 * Drives the game state machine, and an entity bound to one of its states, and checks what runs,
 * what is reported and what is shown on a change. SetGameState runs the switch registered for the
 * pair of states, if there is one, and then raises OnGameStateChanged, which the fixture records
 * in order. An entity hides at once but shows only in the late pass of a frame, so the entity
 * tests call app.Step() before they expect it to be active.
 */
#include "engine/assets/ComponentRegistry.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/CoreTypes.h"
#include "game/core/states/GameStateEntity.h"
#include "game/core/states/GameStateManager.h"

using engine::Application;
using engine::GameObject;
using Quorvin::GameState;
using Quorvin::GameStateManager;

namespace {

struct StatesFixture : ::testing::Test {
    void SetUp() override {
        Quorvin::RegisterCoreTypes();
        // The project's template carries the game's subclass; the core machine is tested bare.
        engine::ComponentRegistry::Register<GameStateManager>("LocalGameStateManager");
        // The first request builds the manager from its template, so both registrations above have
        // to come before it.
        states = GameStateManager::Instance();
        ASSERT_NE(states, nullptr) << "the GameStateManager template must exist";
        states->OnGameStateChanged.Subscribe([this](GameState s) { events.push_back(s); });
    }
    // A member, so the application already exists when SetUp asks for the manager.
    Application app;
    GameStateManager* states = nullptr;
    std::vector<GameState> events;
};

// Counts the calls and then forwards them. Without the base calls the entity's active flag and its
// state object would not follow the state.
class ShopEntity : public Quorvin::GameStateEntity<ShopEntity> {
public:
    int shows = 0, hides = 0;
    void Show() override {
        ++shows;
        GameStateEntity::Show();
    }
    void Hide() override {
        ++hides;
        GameStateEntity::Hide();
    }
};

// Marks the moment of the frame's update hook.
class UpdateMarker : public engine::MonoBehaviour {
public:
    ShopEntity* entity = nullptr;
    // Starts as true, so reading false after a step proves both that Update ran and that the
    // entity was still inactive then.
    bool activeInUpdate = true;
    void Update() override { activeInUpdate = entity->IsActive(); }
};

}  // namespace

TEST_F(StatesFixture, StartsInNoneAndIgnoresTheCurrentStateAgain) {
    EXPECT_EQ(states->GetGameState(), GameState::None);
    EXPECT_EQ(states->PrevState(), GameState::None);
    // None is already the current state, so this raises no event. The second Menu below is ignored
    // as well and leaves PrevState at None; had it counted as a change, PrevState would be Menu.
    states->SetGameState(GameState::None);
    states->SetGameState(GameState::Menu);
    states->SetGameState(GameState::Menu);
    EXPECT_EQ(events, (std::vector<GameState>{GameState::Menu}));
    EXPECT_EQ(states->PrevState(), GameState::None);
}

TEST_F(StatesFixture, RunsOnlyTheFirstSwitchRegisteredForThePair) {
    std::vector<std::string> runs;
    // The first argument is the state being entered, the second the one being left.
    states->RegisterState(GameState::Shop, GameState::Menu, [&] { runs.push_back("shop<-menu"); });
    states->RegisterState(GameState::Shop, GameState::Menu, [&] { runs.push_back("shop<-menu second"); });
    states->RegisterState(GameState::Shop, GameState::Guns, [&] { runs.push_back("shop<-guns"); });
    states->RegisterState(GameState::Menu, {GameState::Shop, GameState::Game},
                          [&] { runs.push_back("menu"); });
    states->RegisterState(GameState::Game, GameState::Menu, nullptr);  // an empty callback is allowed

    struct Step {
        GameState to;
        std::vector<std::string> runs;
    };
    // The steps form one continuous walk, so each pair depends on the step before: step 5 enters
    // Shop from Game, which has no entry, although Shop has entries for Menu and Guns.
    const Step steps[] = {
        {GameState::Menu, {}},              // from None: nothing registered
        {GameState::Shop, {"shop<-menu"}},  // first of two entries for the pair
        {GameState::Menu, {"menu"}},        // array overload, from Shop
        {GameState::Game, {}},              // empty callback
        {GameState::Shop, {}},              // from Game: none, the event still comes
        {GameState::Menu, {"menu"}},        // from Shop again
    };
    std::size_t n = 0;
    for (const Step& s : steps) {
        runs.clear();
        states->SetGameState(s.to);
        ++n;
        EXPECT_EQ(runs, s.runs) << "step " << n;
        EXPECT_EQ(events.back(), s.to) << "step " << n;
    }
    // One event per step, including those where no switch or an empty one was registered.
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(StatesFixture, AChangeInsideASwitchIsReportedTwice) {
    // The switch runs when the state is already Finish but before its event. The inner call moves
    // Finish to Menu and raises Menu; then the outer call raises its own event with the state
    // current by then, Menu again. Finish is never reported, though PrevState keeps it.
    states->RegisterState(GameState::Finish, GameState::None, [&] { states->SetGameState(GameState::Menu); });
    states->SetGameState(GameState::Finish);
    EXPECT_EQ(events, (std::vector<GameState>{GameState::Menu, GameState::Menu}));
    EXPECT_EQ(states->GetGameState(), GameState::Menu);
    EXPECT_EQ(states->PrevState(), GameState::Finish);
}

TEST_F(StatesFixture, SpecificInstanceIsTheSubclassOrNull) {
    EXPECT_EQ(GameStateManager::SpecificInstance<GameStateManager>(), states);
    // A type the manager is not an instance of; the lookup has to yield null and not a wrongly
    // cast pointer.
    struct Other : GameStateManager {};
    EXPECT_EQ(GameStateManager::SpecificInstance<Other>(), nullptr);
}

TEST_F(StatesFixture, EntityShowsInTheLatePassAndHidesAtOnce) {
    GameObject* go = GameObject::Create("ShopEntity");
    GameObject* stateObject = GameObject::Create("ShopObject");
    auto* entity = go->AddComponent<ShopEntity>();
    // The state and the object are assigned before CreateInitializeEntity, which leaves the object
    // inactive because the current state is None.
    entity->_gameState = GameState::Shop;
    entity->_stateObject = stateObject;
    entity->CreateInitializeEntity();
    EXPECT_FALSE(stateObject->ActiveSelf());

    auto* marker = GameObject::Create("Marker")->AddComponent<UpdateMarker>();
    marker->entity = entity;
    states->SetGameState(GameState::Shop);
    EXPECT_FALSE(entity->IsActive());  // queued for the late pass
    // One frame runs Update first, where the marker still sees the entity inactive, and then the
    // late pass, which shows it.
    app.Step();
    EXPECT_FALSE(marker->activeInUpdate);
    EXPECT_TRUE(entity->IsActive());
    EXPECT_TRUE(stateObject->ActiveSelf());

    // No step follows: hiding does not wait for the late pass.
    states->SetGameState(GameState::Menu);
    EXPECT_FALSE(entity->IsActive());
    EXPECT_FALSE(stateObject->ActiveSelf());
    EXPECT_EQ(entity->shows, 1);
    EXPECT_EQ(entity->hides, 1);
}

TEST_F(StatesFixture, LeavingAndReenteringWithinAFrameShowsOnce) {
    auto* entity = GameObject::Create("ShopEntity")->AddComponent<ShopEntity>();
    entity->_gameState = GameState::Shop;
    entity->CreateInitializeEntity();

    // S -> X within the frame: nothing is shown.
    states->SetGameState(GameState::Shop);
    // The show queued by the line before must not take effect in the late pass, as the state has
    // moved on by then.
    states->SetGameState(GameState::Menu);
    app.Step();
    EXPECT_EQ(entity->shows, 0);
    EXPECT_FALSE(entity->IsActive());

    // S -> X -> S within the frame: shown once.
    states->SetGameState(GameState::Shop);
    states->SetGameState(GameState::Menu);
    // Shop is entered twice before the late pass, yet only one show may come out of it. The Menu
    // in between causes no Hide either, because the entity was not active at that moment.
    states->SetGameState(GameState::Shop);
    app.Step();
    EXPECT_EQ(entity->shows, 1);
    EXPECT_TRUE(entity->IsActive());
    EXPECT_EQ(entity->hides, 0);
}

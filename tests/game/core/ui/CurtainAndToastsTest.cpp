// The transition curtain, toasts and state-driven UI over the game's screens manager.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/screens/ScreensTestSupport.h"
#include "game/core/services/EventsManager.h"
#include "game/core/states/GameStateManager.h"
#include "game/core/ui/CommonTransitionPopup.h"
#include "game/core/ui/GameStateUi.h"
#include "game/core/ui/Toasts.h"

using namespace screentest;
using namespace Quorvin;

namespace {

struct UiFixture : ScreensTest {
    // EXPECT and not ASSERT, because ASSERT contains a return, which a constructor does not allow.
    UiFixture() {
        manager = ScreensManager::Instance();
        EXPECT_NE(manager, nullptr);
    }
    // A missing blocker counts as not blocked.
    bool Blocked() const { return manager->Blocker() && manager->Blocker()->IsActive(); }
    // Returns a page that is created but hidden, so a test's own show is the first one it
    // observes.
    template <typename T>
    T* Page(const std::string& name) {
        T* page = MakePage<T>(name, manager->ScreensTransform());
        page->Create();
        page->Hide(ScreenBaseHideInfo{true, false, false});
        return page;
    }
    ScreensManager* manager = nullptr;
};

// The callback keeps the pointer, so the counter must outlive the record and the popup that holds
// it.
std::shared_ptr<CommonTransitionPopupShowInfo> CurtainRecord(int* calls) {
    auto info = std::make_shared<CommonTransitionPopupShowInfo>();
    info->ShowCallback = [calls] { ++*calls; };
    return info;
}

// Sends the event directly, so a test decides when the screen counts as covered and needs no
// animation for it.
void Covered() {
    EventsManager::Instance()->Send(CommonTransitionPopup::AnimationShowedKey);
}

}  // namespace

TEST_F(UiFixture, CurtainBlocksAndCallsBackEachTimeTheScreenIsCovered) {
    auto* curtain = Page<TransitionPopup>("TransitionPopup");
    int calls = 0;
    manager->ShowPopup(curtain, CurtainRecord(&calls));
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_TRUE(Blocked());
    Covered();
    // The callback is not used up by the first event; a second one while the curtain is shown runs
    // it again.
    Covered();
    EXPECT_EQ(calls, 2);
    manager->HidePopup(curtain, ScreenBaseHideInfo{false, false, false});
    // The curtain is hidden, so the event must not reach the old record and the count stays at 2.
    Covered();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Blocked()) << "a hide without animation unblocks at once";

    // A record of another class runs nothing.
    manager->ShowPopup(curtain, std::make_shared<ScreenBaseShowInfo>());
    Covered();
    // The callback of the first show must not survive into a show whose record has none.
    EXPECT_EQ(calls, 2);
    // Two shows and one hide leave a single handler. If handlers piled up, one event would run a
    // callback several times.
    EXPECT_EQ(EventsManager::Instance()->HandlersCount(CommonTransitionPopup::AnimationShowedKey), 1u);
}

TEST_F(UiFixture, CurtainHiddenWithoutUnblockingStaysBlockedUntilTheUncoveringEnds) {
    auto* curtain = Page<TransitionPopup>("TransitionPopup");
    // With an animator the hide takes time, which creates the pending phase checked below.
    AddShowHideAnimator(curtain);
    int calls = 0;
    manager->ShowPopup(curtain, CurtainRecord(&calls));
    Seconds(0.1f);
    manager->HidePopup(curtain, ScreenBaseHideInfo{false, true, false});
    EXPECT_TRUE(curtain->IsHidePending());
    // The curtain is on its way out but still covers part of the screen, so input stays blocked
    // until the animation has ended.
    EXPECT_TRUE(Blocked());
    Seconds(1.2f);  // the "Hide" state reports its exit after one second
    EXPECT_FALSE(curtain->IsHidePending());
    EXPECT_FALSE(Blocked());
}

namespace {

TextualToastInfo* Toast(const std::string& text) {
    auto* t = engine::ScriptableObject::CreateInstance<TextualToastInfo>();
    t->Text = text;
    return t;
}

// A toast popup page with an element template (an inactive prototype) under it.
struct ToastFixture : UiFixture {
    // The popup is wired before any toast is shown: prototype, element, root, and then the
    // implementation that displays into it.
    ToastFixture() {
        popup = Page<ToastPopup>("ToastPopup");
        GameObject* prototype = ui::CreateUIObject("ToastElement");
        prototype->SetActive(false);
        auto* element = prototype->AddComponent<ToastUiElement>();
        // Text and animator sit on a child of the element, which is why OnScreen looks at the
        // activity of the label and not only of the element.
        GameObject* label = ui::CreateUIObject("Label", prototype->GetTransform());
        element->_text = label->AddComponent<ui::Text>();
        element->_rectTransform = prototype->GetComponent<ui::RectTransform>();
        element->_animator = label->AddComponent<engine::Animator>();
        popup->_uiElementPrefab = element;
        popup->_elementsRoot = popup->GetTransform();
        auto textual = std::make_unique<TextualToastImplementation>();
        // Gives the implementation its popup, so it does not have to look one up. This must come
        // before the move below, which leaves the local pointer empty.
        textual->SetPopup(popup);
        toasts.AddImplementation(std::move(textual));
    }
    // The texts on screen, in order.
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> texts;
        for (ToastUiElement* e : popup->GetGameObject()->GetComponentsInChildren<ToastUiElement>(false))
            if (e->_text && e->_text->GetGameObject()->ActiveInHierarchy())
                texts.push_back(e->_text->GetText());
        return texts;
    }
    ToastPopup* popup = nullptr;
    // Initialised before the constructor body runs, so the body can already add the implementation
    // through it.
    ToastManager& toasts = *ToastManager::Instance();
};

}  // namespace

TEST_F(ToastFixture, ToastsShowOneAtATimeWithoutDuplicatesInRealTime) {
    // Game time stands still, so the toasts can only leave if they count real time.
    engine::Time::SetTimeScale(0.0f);
    TextualToastInfo* a = Toast("No video");
    TextualToastInfo* b = Toast("No network");
    TextualToastInfo* c = Toast("Not enough coins");
    // The first toast is shown at once and its repeat is dropped. The second and third are queued,
    // and their repeats are dropped because both already wait, which leaves 2 in the queue.
    for (TextualToastInfo* t : {a, a, b, c, b, c})
        toasts.ShowToast(t);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->CurrentToast(), a);
    EXPECT_EQ(popup->QueuedCount(), 2u);
    EXPECT_EQ(OnScreen(), (std::vector<std::string>{"No video"}));
    // The extra 0.05 s carries through the waits: the toasts change at 1.5, 3.0 and 4.5 s, and the
    // checks fall at 1.55, 3.05 and 4.55 s.
    Seconds(1.55f);  // 1 s on screen + 0.5 s hide
    EXPECT_EQ(popup->CurrentToast(), b);
    Seconds(1.5f);
    EXPECT_EQ(popup->CurrentToast(), c);
    EXPECT_TRUE(popup->IsActive());
    Seconds(1.5f);
    EXPECT_EQ(popup->CurrentToast(), nullptr);
    EXPECT_FALSE(popup->IsActive()) << "closed after the last toast";

    toasts.ShowToast(a);  // shown again once it has gone
    EXPECT_EQ(popup->CurrentToast(), a);
    EXPECT_TRUE(popup->IsActive());
    // A null toast is ignored; it neither fails nor takes a place in the queue.
    toasts.ShowToast(nullptr);
    toasts.ShowNoNetwork();  // no config: nothing
    EXPECT_EQ(popup->QueuedCount(), 0u);
}

namespace {

// A screen with a state controller and two elements: one for Menu, one for Game.
struct StateUiFixture : UiFixture {
    StateUiFixture() {
        // The project's template carries the game's subclass; the core machine is tested bare.
        engine::ComponentRegistry::Register<GameStateManager>("LocalGameStateManager");
        states = GameStateManager::Instance();
        page = Page<NotingPage<ScreenBase>>("StatePage");
        GameObject* holder = ui::CreateUIObject("Controller", page->GetTransform());
        controller = holder->AddComponent<GameStateSwitchableController>();
        // Nobody hands the elements to the controller; being children of its object is their only
        // link to it. Both are in place, with their states, before Create.
        menuOnly = Element(holder, "MenuOnly", {GameState::Menu});
        gameOnly = Element(holder, "GameOnly", {GameState::Game});
        controller->Create();
    }
    GameStateSwitchableUiElement* Element(GameObject* parent, const std::string& name,
                                          std::vector<GameState> active) {
        GameObject* object = ui::CreateUIObject(name, parent->GetTransform());
        auto* e = object->AddComponent<GameStateSwitchableUiElement>();
        e->_activeStates = std::move(active);
        return e;
    }
    GameStateManager* states = nullptr;
    ScreenBase* page = nullptr;
    GameStateSwitchableController* controller = nullptr;
    GameStateSwitchableUiElement* menuOnly = nullptr;
    GameStateSwitchableUiElement* gameOnly = nullptr;
};

}  // namespace

TEST_F(StateUiFixture, ElementsFollowTheStateAndInactiveOnesWarmUpOnceOffScreen) {
    states->SetGameState(GameState::Menu);
    // Taken before the show, because the warm-up moves an element away and has to bring it back to
    // this place.
    const engine::Vector3 place = gameOnly->GetTransform()->Position();
    const engine::Vector3 menuPlace = menuOnly->GetTransform()->Position();
    controller->Show();
    EXPECT_TRUE(menuOnly->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(gameOnly->GetGameObject()->ActiveSelf()) << "warming up";
    // The tolerance allows for float rounding: near 100000 neighbouring values are about 0.008
    // apart.
    EXPECT_NEAR(gameOnly->GetTransform()->Position().x, place.x + 100000.0f, 1.0f);
    app.Step();
    EXPECT_FALSE(gameOnly->GetGameObject()->ActiveSelf());
    // An exact comparison. Adding 100000 and subtracting it again could lose low digits, so the
    // old position has to be remembered and put back.
    EXPECT_EQ(gameOnly->GetTransform()->Position(), place);
    EXPECT_EQ(menuOnly->GetTransform()->Position(), menuPlace);

    // While the controller is shown, a change applies at once, without a step and without another
    // warm-up.
    states->SetGameState(GameState::Game);
    EXPECT_FALSE(menuOnly->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(gameOnly->GetGameObject()->ActiveSelf());
    states->SetGameState(GameState::Menu);
    EXPECT_TRUE(menuOnly->GetGameObject()->ActiveSelf());

    controller->Hide();
    // A hidden controller does not react, so menuOnly stays active although the state is Game; the
    // next Show catches up with it.
    states->SetGameState(GameState::Game);
    EXPECT_TRUE(menuOnly->GetGameObject()->ActiveSelf()) << "hidden: keeps its last state";
    controller->Show();  // a second show: no warm-up again
    EXPECT_FALSE(menuOnly->GetGameObject()->ActiveSelf());
    EXPECT_EQ(menuOnly->GetTransform()->Position(), menuPlace);
}

TEST_F(StateUiFixture, AStateChangeDuringTheWarmUpFrameIsHonoured) {
    states->SetGameState(GameState::Menu);
    controller->Show();
    // The end of the warm-up must go by the state current at that moment. Going by the one at the
    // time of Show, Menu, would switch gameOnly off in its own state.
    states->SetGameState(GameState::Game);  // during gameOnly's warm-up frame
    app.Step();
    EXPECT_TRUE(gameOnly->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(menuOnly->GetGameObject()->ActiveSelf());
}

TEST_F(StateUiFixture, StateButtonsSetTheirStateOnlyWhileShown) {
    GameObject* object = ui::CreateUIObject("ToGame", page->GetTransform());
    auto* button = object->AddComponent<ui::Button>();
    auto* change = object->AddComponent<ChangeGameStateButton>();
    change->_button = button;
    change->_switchState = GameState::Game;
    // Set before the handler is added, so the counter sees only changes made by the button.
    states->SetGameState(GameState::Menu);
    int changes = 0;
    states->OnGameStateChanged.Subscribe([&](GameState) { ++changes; });
    // The component has not been shown yet, so the click must leave the state at Menu.
    button->OnClick().Raise();
    EXPECT_EQ(states->GetGameState(), GameState::Menu);
    change->Show();
    button->OnClick().Raise();
    button->OnClick().Raise();  // already there: nothing
    EXPECT_EQ(states->GetGameState(), GameState::Game);
    EXPECT_EQ(changes, 1);
    change->Hide();
}

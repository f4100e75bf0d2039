// Pages on their own (no manager): the lifecycle order over dependency screens, components and
// control elements, non-animated and animated hides, one-shot events and popup close buttons.
#include "ScreensTestSupport.h"

using namespace screentest;
using Quorvin::ScreenBaseHideInfo;
using Quorvin::ScreenBaseShowInfo;

namespace {

// Pages are driven directly, with no manager between them and the test. BuildPage puts together a
// page with three components and a dependency page, ShowPage gives it a fresh record and shows it,
// and the test then hides it or lets time pass. Pages and components write their calls into the
// shared log, which is how the order across page, dependency and components is checked. Tests
// clear the log just before the step they look at.
class ScreenBaseTest : public ScreensTest {
protected:
    // A page "Page" with components B (order 2), A (order 1) and C (order 1, found after A) and a
    // dependency page "Dep".
    void BuildPage() {
        page = MakePage<MenuScreen>("Page");
        // The children are added out of order on purpose. Sorting by order number gives A, C, B,
        // with A before C only because it was found first, so the sort must keep equal entries in
        // place.
        AddComponentChild(page, "B", 2.0f);
        AddComponentChild(page, "A", 1.0f);
        AddComponentChild(page, "C", 1.0f);
        dep = MakePage<GameScreen>("Dep");
        // Dependencies have to be in the list before Create, which prepares the page's parts.
        page->DependencyScreens().emplace_back(dep);
        page->Create();
    }
    void ShowPage(bool animated = true) {
        // A new record for each show, so nothing from an earlier show is carried over. Initialize
        // must come before Show, which reads the record to decide on the animation.
        auto record = std::make_shared<ScreenBaseShowInfo>();
        record->ShouldShowWithAnimation = animated;
        page->Initialize(record);
        page->Show();
    }

    MenuScreen* page = nullptr;
    GameScreen* dep = nullptr;
};

TEST_F(ScreenBaseTest, CreateHidesThePageAndRunsDependenciesThenComponentsInAscendingOrder) {
    BuildPage();
    EXPECT_FALSE(page->IsActive());
    // Create ends with the page hidden. Sorting has already been applied here, so B comes last
    // although it was added first.
    EXPECT_EQ(log, (Log{"A.Create", "C.Create", "B.Create"}));
    log.clear();
    // The page is already hidden, so only the entry into Hide is logged and neither the dependency
    // nor the components are reached.
    page->Hide(ScreenBaseHideInfo{.IsCreationHide = true, .ShouldHideWithAnimation = false});
    EXPECT_EQ(log, (Log{"Page.Hide"})) << "a hidden page ignores hides";
    log.clear();
    ShowPage();
    EXPECT_TRUE(page->IsActive());
    EXPECT_TRUE(page->WasShowed());
    // Each phase finishes over the page, its dependency and its components before the next one
    // starts. A component can therefore rely on all parts being initialized when its Show runs.
    EXPECT_EQ(log, (Log{"Page.Initialize", "Dep.Initialize", "A.Initialize", "C.Initialize", "B.Initialize",
                        "Page.Show", "Dep.Show", "A.Show", "C.Show", "B.Show"}));
    log.clear();
    page->Show();
    EXPECT_EQ(log, (Log{"Page.Show"})) << "showing a visible page does nothing";
}

TEST_F(ScreenBaseTest, HideWithoutAnimationCompletesBeforeThePartsHideAndBeforeStartHide) {
    BuildPage();
    ShowPage();
    page->OnHide.Subscribe([&] { log.push_back("OnHide"); });
    page->OnStartHide.Subscribe([&] { log.push_back("OnStartHide"); });
    log.clear();
    page->Hide(ScreenBaseHideInfo{.ShouldHideWithAnimation = false});
    // Without animation the hide completes inside the call: Hidden and OnHide come before the
    // dependency and the components hide, and OnStartHide comes last. A handler of OnHide must not
    // assume that the parts are hidden already.
    EXPECT_EQ(log, (Log{"Page.Hide", "Page.Hidden", "OnHide", "Dep.Hide", "Dep.Hidden", "A.Hide", "C.Hide",
                        "B.Hide", "OnStartHide"}));
    EXPECT_FALSE(page->IsActive());
    EXPECT_FALSE(dep->IsActive());
    EXPECT_FALSE(page->IsHidePending());
}

TEST_F(ScreenBaseTest, EventsAreOneShot) {
    BuildPage();
    int shown = 0, startHide = 0, hidden = 0;
    page->OnShown.Subscribe([&] { ++shown; });
    page->OnStartHide.Subscribe([&] { ++startHide; });
    page->OnHide.Subscribe([&] { ++hidden; });
    // Two full rounds, yet each handler runs once. Whoever wants the event again has to subscribe
    // again after it fired.
    for (int i = 0; i < 2; ++i) {
        ShowPage();
        page->Hide(std::nullopt);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(startHide, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(ScreenBaseTest, AnimatedHideKeepsTheCanvasUntilTheHideStateExitsButStopsInputAtOnce) {
    BuildPage();
    AddShowHideAnimator(page);
    ShowPage();
    int hidden = 0;
    page->OnHide.Subscribe([&] { ++hidden; });
    page->Hide(ScreenBaseHideInfo{});
    // The canvas has to stay on or the hide animation could not be seen, while the raycaster goes
    // off so that no click lands on a page that is leaving.
    EXPECT_TRUE(page->IsActive());
    EXPECT_TRUE(page->IsHidePending());
    EXPECT_FALSE(page->Raycaster()->Enabled());
    // The hide state is still playing at 0.5 s and has exited by 1.1 s. OnHide waits for that exit
    // and not for the call to Hide.
    Seconds(0.5f);
    EXPECT_TRUE(page->IsActive());
    EXPECT_EQ(hidden, 0);
    Seconds(0.6f);
    EXPECT_FALSE(page->IsActive());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(page->HidedAnimatorsCount(), 1);
}

TEST_F(ScreenBaseTest, AnimatedHideRunsAtTimeScaleZero) {
    BuildPage();
    AddShowHideAnimator(page);
    ShowPage();
    // Set after the show, so only the hide runs with game time stopped. It still has to finish, or
    // a paused game could never close its pages.
    engine::Time::SetTimeScale(0.0f);
    page->Hide(ScreenBaseHideInfo{});
    Seconds(1.2f);
    EXPECT_FALSE(page->IsActive());
}

TEST_F(ScreenBaseTest, ShowDuringAnAnimatedHideDoesNothingAndThePageEndsHidden) {
    BuildPage();
    AddShowHideAnimator(page);
    ShowPage();
    page->Hide(ScreenBaseHideInfo{});
    Seconds(0.3f);
    log.clear();
    ShowPage();
    // Initialize goes through to all parts, but Show stops at the page itself, because a page that
    // is still hiding counts as visible.
    EXPECT_EQ(log, (Log{"Page.Initialize", "Dep.Initialize", "A.Initialize", "C.Initialize", "B.Initialize",
                        "Page.Show"}));
    EXPECT_FALSE(page->Raycaster()->Enabled());
    // The show is not kept for later: 1.3 s after the hide began the page is hidden and stays so.
    Seconds(1.0f);
    EXPECT_FALSE(page->IsActive());
}

TEST_F(ScreenBaseTest, SecondHideDuringAnAnimatedHideCompletesItOnce) {
    BuildPage();
    AddShowHideAnimator(page);
    ShowPage();
    int hidden = 0;
    page->Hide(ScreenBaseHideInfo{});
    // Subscribed between the two hides, so the count covers whatever the second call might add. It
    // must neither complete the hide a second time nor count the animator twice.
    page->OnHide.Subscribe([&] { ++hidden; });
    page->Hide(ScreenBaseHideInfo{});
    Seconds(1.5f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(page->HidedAnimatorsCount(), 1);
}

// Cases where a page hides at once although the record asks for an animation.
TEST_F(ScreenBaseTest, HidesWithoutAnimationWhenNothingCanAnimate) {
    struct Case {
        const char* name;
        bool animator;
        bool animatorEnabled;
        bool behaviours;
        bool alwaysWithout;
        bool nullRecord;
    };
    // Each row takes away one thing an animated hide needs: an animator, an enabled one, state
    // behaviours to report the end, permission from the page, or a record that asks for it.
    const Case cases[] = {
        {"no animators", false, false, false, false, false},
        {"animator disabled", true, false, true, false, false},
        {"no state behaviours", true, true, false, false, false},
        {"always without animation", true, true, true, true, false},
        {"null record", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        auto* p = MakePage<MenuScreen>(c.name);
        if (c.animator) {
            engine::Animator* a = AddShowHideAnimator(p);
            if (!c.behaviours) {
                // This controller has both triggers but a state without behaviours. Nothing could
                // report that the hide state has exited, so waiting for it would never end.
                auto plain = std::make_shared<engine::AnimatorController>();
                plain->AddParameter("Show", engine::AnimatorControllerParameterType::Trigger);
                plain->AddParameter("Hide", engine::AnimatorControllerParameterType::Trigger);
                plain->AddState("Idle");
                a->SetRuntimeAnimatorController(plain);
            }
            a->SetEnabled(c.animatorEnabled);
        }
        p->SetShouldAlwaysHideWithoutAnimation(c.alwaysWithout);
        p->Create();
        p->Initialize(std::make_shared<ScreenBaseShowInfo>());
        p->Show();
        // The empty record and the default one differ: the first asks for nothing, the second asks
        // for an animation.
        p->Hide(c.nullRecord ? Quorvin::ScreenHideRecord{} : Quorvin::ScreenHideRecord{ScreenBaseHideInfo{}});
        EXPECT_FALSE(p->IsActive()) << c.name;
        EXPECT_FALSE(p->IsHidePending()) << c.name;
    }
}

TEST_F(ScreenBaseTest, ShowWithoutRecordOrWithoutAnimationSetsNoTrigger) {
    BuildPage();
    engine::Animator* animator = AddShowHideAnimator(page);
    page->Show();  // never initialized: no record
    EXPECT_FALSE(animator->IsTriggerSet("Show"));
    // The page has to be hidden before each new show, since showing a visible page would return
    // early and prove nothing about triggers.
    page->Hide(std::nullopt);
    ShowPage(false);
    EXPECT_FALSE(animator->IsTriggerSet("Show"));
    page->Hide(std::nullopt);
    ShowPage(true);
    // No frame runs between the show and this check, so the animator has not yet consumed the
    // trigger.
    EXPECT_TRUE(animator->IsTriggerSet("Show"));
}

TEST_F(ScreenBaseTest, ManualHideWaitsForThePageToCompleteIt) {
    BuildPage();
    ShowPage();
    // With this switch on, Hide only starts the hide, and the page must call InvokeHideCallback to
    // end it. That holds even for a record that asks for no animation.
    page->SetManualControlHideCallback(true);
    int hidden = 0;
    page->OnHide.Subscribe([&] { ++hidden; });
    page->Hide(ScreenBaseHideInfo{.ShouldHideWithAnimation = false});
    EXPECT_TRUE(page->IsActive());
    EXPECT_TRUE(page->IsHidePending());
    // Time alone does not complete a manual hide.
    Seconds(1.0f);
    EXPECT_EQ(hidden, 0);
    page->InvokeHideCallback();
    EXPECT_FALSE(page->IsActive());
    EXPECT_EQ(hidden, 1);
    // The switch lasts for one hide only, so a page that wants manual control again has to set it
    // before each hide.
    EXPECT_FALSE(page->ManualControlHideCallback()) << "a completed hide clears the switch";
    page->InvokeHideCallback();
    EXPECT_EQ(hidden, 1) << "no hide pending";
}

TEST_F(ScreenBaseTest, SwitchersFollowVisibilityAndTheComponentSwitcherWaitsForTheHideToComplete) {
    BuildPage();
    AddShowHideAnimator(page);
    GameObject* shown = GameObject::Create("Shown");
    GameObject* withComponents = GameObject::Create("WithComponents");
    // Two switchers are filled with one object each, so the state of each object shows what its
    // switcher did.
    page->ShowObjectsSwitcher().enabledGameObjects.emplace_back(shown);
    page->ShowObjectsSwitcherWithScreenComponents().enabledGameObjects.emplace_back(withComponents);
    ShowPage();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_TRUE(withComponents->ActiveSelf());
    page->Hide(ScreenBaseHideInfo{});
    // The object of the component switcher stays on while the hide animation runs. The test makes
    // no statement about the other object during that time and checks both once the hide is over.
    EXPECT_TRUE(withComponents->ActiveSelf());
    Seconds(1.2f);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_FALSE(withComponents->ActiveSelf());
}

TEST_F(ScreenBaseTest, SnakeCaseNameComesFromTheClass) {
    BuildPage();
    // The page's game object is called "Page", so neither name can come from the object.
    EXPECT_EQ(page->ScreenName(), "MenuScreen");
    EXPECT_EQ(page->SnakeCaseScreenName(), "menu_screen");
}

TEST_F(ScreenBaseTest, InactiveComponentsAreCollectedOnlyWhenAsked) {
    for (bool control : {false, true}) {
        log.clear();
        auto* p = MakePage<MenuScreen>("P");
        // Deactivated before Create, because Create is what collects the components.
        AddComponentChild(p, "Off", 0.0f)->GetGameObject()->SetActive(false);
        p->SetShouldControlInactiveComponents(control);
        p->Create();
        // The only possible entry is the component's own Create, so the size is 1 when inactive
        // ones are collected and 0 otherwise.
        EXPECT_EQ(log.size(), control ? 1u : 0u) << control;
    }
}

// Close buttons close the popup only while it is shown, and one click closes it once.
class NotingClosePopup : public SettingsPopup {
public:
    // Number of close requests that reached the popup.
    int closes = 0;
    // Only counts and does not close, so the popup stays shown after a click and the test decides
    // when it hides.
    void CloseButtonClicked() override { ++closes; }
};

TEST_F(ScreenBaseTest, PopupCloseButtonsListenOnlyWhileShownAndOnce) {
    auto* popup = MakePage<NotingClosePopup>("Popup");
    GameObject* buttonObject = ui::CreateUIObject("Close", popup->GetTransform());
    buttonObject->AddComponent<ui::Image>();
    auto* close = buttonObject->AddComponent<ui::Button>();
    popup->CloseButtons().emplace_back(close);
    popup->Create();
    close->Press();
    EXPECT_EQ(popup->closes, 0);
    popup->Initialize(nullptr);
    popup->Show();
    // The second show of a visible popup must not subscribe the buttons again, or the next press
    // would count 2.
    popup->Show();
    close->Press();
    EXPECT_EQ(popup->closes, 1);
    popup->Hide(std::nullopt);
    // The count stays at 1, so hiding has removed the subscription.
    close->Press();
    EXPECT_EQ(popup->closes, 1);
}

}  // namespace

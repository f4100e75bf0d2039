// Control elements of a page: the wait chain, the extra delay of elements whose wait elements
// had all shown already, animated and scale-tween elements.
#include "ScreensTestSupport.h"
#include "game/core/screens/AnimatedScreenControlElement.h"
#include "game/core/screens/TweenScaleScreenControlElement.h"

using namespace screentest;
using Quorvin::AnimatedScreenControlElement;
using Quorvin::ScreenControlElementBase;
using Quorvin::TweenScaleScreenControlElement;

namespace {

// Control elements are driven here by a bare page with no manager. Tests register elements on the
// page through Element, write their delays and wait lists straight into the fields, and only then
// call ShowPage, because the show reads those values. From there time moves only through Seconds,
// and the results are read back from canvas group alpha, IsShowed and the OnShown events. Times in
// the checks count from the page's show or hide, and usually sit a little before or after a
// computed moment.
class ControlElementsTest : public ScreensTest {
protected:
    // Builds one element of type T under the current page, with its own canvas group on the same
    // object, and adds it to the page. Calls fix the list order, which some tests rely on.
    template <typename T>
    T* Element(const std::string& name) {
        GameObject* object = ui::CreateUIObject(name, page->GetTransform());
        auto* element = object->AddComponent<T>();
        element->SetCanvasGroup(object->AddComponent<ui::CanvasGroup>());
        page->ControlElements().emplace_back(element);
        return element;
    }
    // The page goes through the whole lifecycle with a null record. Create and Initialize run on
    // each call, so a test that shows the same page again calls Show directly.
    void ShowPage() {
        page->Create();
        page->Initialize(nullptr);
        page->Show();
    }
    static float Alpha(const ScreenControlElementBase* e) { return e->CanvasGroup()->Alpha(); }

    // Member initializers run after the base class constructor, so MakePage can already use the
    // ScreensTest state. One test points this at a new page for each case.
    MenuScreen* page = MakePage<MenuScreen>("Page");
};

TEST_F(ControlElementsTest, AnElementWaitingForTwoShowsOnlyAfterBoth) {
    // Registered first although it must show last, so the list order alone cannot produce the
    // expected result.
    auto* last = Element<ScreenControlElementBase>("Last");
    auto* a = Element<AnimatedScreenControlElement>("A");
    auto* b = Element<AnimatedScreenControlElement>("B");
    a->_showDelay = 0.2f;
    b->_showDelay = 0.5f;
    last->SetWaitElements({a, b});
    std::vector<std::string> order;
    // A braced list in a range-for needs one element type, so the derived pointers are cast to the
    // base that last already has.
    for (ScreenControlElementBase* e :
         {static_cast<ScreenControlElementBase*>(a), static_cast<ScreenControlElementBase*>(b), last})
        e->OnShown.Subscribe(
            [&order](ScreenControlElementBase* s) { order.push_back(s->GetGameObject()->Name()); });
    ShowPage();
    EXPECT_EQ(Alpha(last), 0.0f);
    EXPECT_EQ(last->WaitTargetCount(), 2);
    // At 0.3 s the 0.2 s delay of A has passed and the 0.5 s delay of B has not, so one awaited
    // element is left.
    Seconds(0.3f);
    EXPECT_TRUE(a->IsShowed());
    EXPECT_EQ(Alpha(last), 0.0f);
    EXPECT_EQ(last->WaitTargetCount(), 1);
    // The total is now 0.6 s. B showed at 0.5 s, which empties the wait list, and Last has no
    // delay of its own set.
    Seconds(0.3f);
    EXPECT_TRUE(last->IsShowed());
    EXPECT_EQ(Alpha(last), 1.0f);
    EXPECT_TRUE(last->CanvasGroup()->Interactable());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "Last"}));
}

// The extra delay is added only when there were wait elements and none had to be awaited.
TEST_F(ControlElementsTest, ExtraDelayOnlyWhenWaitElementsNeededNoWaiting) {
    // The state of the waited element at the moment the page shows, which decides whether the
    // extra delay applies.
    enum class Wait { None, AlreadyShown, Inactive, Pending };
    struct Case {
        const char* name;
        Wait wait;
        float shownAfter;  // seconds after the page shows
    };
    // With _showDelay 0.2 and _additionalShowDelay 0.3, an element that found nothing to await
    // shows at 0.2 + 0.3 = 0.5. One without wait elements shows at 0.2, and one that really waited
    // gets no extra.
    const Case cases[] = {
        {"no wait elements", Wait::None, 0.2f},
        {"wait element shown already", Wait::AlreadyShown, 0.5f},
        {"wait element inactive", Wait::Inactive, 0.5f},
        {"wait element still to come", Wait::Pending, 0.6f},  // 0.4 for it, then 0.2
    };
    for (const Case& c : cases) {
        // Element and ShowPage both work on this member, so each case replaces it with a fresh
        // page and leaves no elements behind from the case before.
        page = MakePage<MenuScreen>(c.name);
        auto* element = Element<AnimatedScreenControlElement>("E");
        element->_showDelay = 0.2f;
        element->_additionalShowDelay = 0.3f;
        if (c.wait != Wait::None) {
            auto* waited = Element<AnimatedScreenControlElement>("W");
            waited->_showDelay = 0.4f;
            // Listed after E so E's TryShow sees it as it is now.
            if (c.wait == Wait::AlreadyShown) {
                // With a zero delay the direct TryShow finishes within the 0.05 s that follow,
                // before the page itself is shown.
                waited->_showDelay = 0.0f;
                waited->TryShow();
                Seconds(0.05f);
                ASSERT_TRUE(waited->IsShowed()) << c.name;
                // W was registered last, so this removes exactly it from the page's list. The
                // object stays alive and shown, and E can still refer to it.
                page->ControlElements().pop_back();
            }
            // An element switched off will not show, so waiting for it would hold E back for good.
            // It counts as needing no wait.
            if (c.wait == Wait::Inactive) waited->SetIsActive(false);
            element->SetWaitElements({waited});
        }
        ShowPage();
        // The two checks bracket the expected moment by 0.05 s on each side. For 0.5 they fall at
        // 0.45 and 0.55, which tells it apart from both 0.2 and 0.6.
        Seconds(c.shownAfter - 0.05f);
        EXPECT_FALSE(element->IsShowed()) << c.name;
        Seconds(0.1f);
        EXPECT_TRUE(element->IsShowed()) << c.name;
        EXPECT_EQ(element->IsSkipWaitElements(), c.wait == Wait::AlreadyShown || c.wait == Wait::Inactive)
            << c.name;
    }
}

TEST_F(ControlElementsTest, AnimatedElementPlaysItsTriggersAndStaysVisibleWhileHiding) {
    auto* element = Element<AnimatedScreenControlElement>("E");
    auto* animator = element->GetGameObject()->AddComponent<engine::Animator>();
    // The controller has to provide the Show and Hide triggers that the element sets by name.
    animator->SetRuntimeAnimatorController(MakeShowHideController());
    animator->SetEnabled(false);  // keeps triggers readable
    element->_animator = animator;
    element->_showDelay = 0.1f;
    element->_hideStartDelay = 0.2f;
    element->_hideDuration = 0.3f;
    ShowPage();
    EXPECT_FALSE(animator->IsTriggerSet("Show"));
    // Past the 0.1 s show delay, so the trigger has been set and the element is opaque.
    Seconds(0.15f);
    EXPECT_TRUE(animator->IsTriggerSet("Show"));
    EXPECT_EQ(Alpha(element), 1.0f);
    page->Hide(std::nullopt);
    // The hide trigger is due 0.2 s after the hide and the element turns transparent at 0.2 + 0.3
    // = 0.5 s. At 0.25 s the animation has started, and the alpha must stay at 1 or it could not
    // be seen.
    Seconds(0.25f);
    EXPECT_TRUE(animator->IsTriggerSet("Hide"));
    EXPECT_EQ(Alpha(element), 1.0f);
    // 0.55 s after the hide, just past the 0.5 s at which start delay and duration are both over.
    Seconds(0.3f);
    EXPECT_EQ(Alpha(element), 0.0f);
    EXPECT_FALSE(element->IsShowed());
}

TEST_F(ControlElementsTest, ScaleElementReportsItsShowWhenTheTweenEnds) {
    auto* element = Element<TweenScaleScreenControlElement>("S");
    element->_delay = 0.1f;
    element->_startValue = 0.5f;
    element->_endValue = 1.0f;
    element->_showDuration = 0.2f;
    int shown = 0;
    element->OnShown.Subscribe([&](ScreenControlElementBase*) { ++shown; });
    engine::Time::SetTimeScale(0.0f);  // the tween ignores the time scale
    ShowPage();
    EXPECT_EQ(Alpha(element), 1.0f) << "opaque at once";
    // The start value is applied by the show itself and does not wait for the 0.1 s delay, so the
    // element is never seen at its old scale.
    EXPECT_FLOAT_EQ(element->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_FALSE(element->IsShowed());
    // Half of the 0.2 s tween is done after the 0.1 s delay, so the scale has left 0.5 but the
    // show is not reported yet.
    Seconds(0.2f);
    EXPECT_GT(element->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_EQ(shown, 0);
    // At 0.35 s the tween, due to end at 0.1 + 0.2 = 0.3 s, is over. Only then do the event and
    // IsShowed follow.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(element->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(element->IsShowed());
}

TEST_F(ControlElementsTest, ScaleElementHiddenDuringItsStartDelayStillTweensAndReports) {
    auto* element = Element<TweenScaleScreenControlElement>("S");
    element->_delay = 0.2f;
    element->_showDuration = 0.2f;
    int shown = 0;
    element->OnShown.Subscribe([&](ScreenControlElementBase*) { ++shown; });
    ShowPage();
    Seconds(0.1f);
    // Called at 0.1 s, inside the 0.2 s start delay. Hiding makes the element transparent but does
    // not cancel the tween that is still to start.
    element->Hide();
    EXPECT_EQ(Alpha(element), 0.0f);
    // The total is 0.55 s, past the tween's end at 0.4 s. OnShown still fires once, so a listener
    // must not take it as proof that the element is visible.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(element->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(shown, 1);
}

TEST_F(ControlElementsTest, InactiveElementsAreMadeTransparentOnEveryShow) {
    auto* off = Element<ScreenControlElementBase>("Off");
    auto* hidden = Element<ScreenControlElementBase>("Hidden");
    // Two separate ways to be inactive: the element's own flag, and the active state of its game
    // object.
    off->SetIsActive(false);
    hidden->GetGameObject()->SetActive(false);
    // Alpha is set back to 1 in each round, so a zero afterwards must come from that round's show
    // and not from an earlier one.
    for (int i = 0; i < 2; ++i) {
        off->CanvasGroup()->SetAlpha(1.0f);
        hidden->CanvasGroup()->SetAlpha(1.0f);
        if (i == 0)
            ShowPage();
        else
            page->Show();
        EXPECT_EQ(Alpha(off), 0.0f);
        EXPECT_EQ(Alpha(hidden), 0.0f);
        EXPECT_FALSE(off->CanvasGroup()->Interactable());
        // The page must be hidden between the rounds, because a show of a visible page does
        // nothing.
        page->Hide(std::nullopt);
    }
}

}  // namespace

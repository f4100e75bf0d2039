#pragma once
// Base of every screen and popup: a canvas page that the screens manager instantiates and creates
// once, then initializes, shows and hides as often as needed. It owns three kinds of parts that
// follow its lifecycle: dependency screens (shown and hidden with it), screen components (found
// among its children, in ascending Order) and control elements (a chain that appears one after
// another when it shows).
//
// The page is visible exactly while its canvas is enabled. Show on a visible page and Hide on a
// hidden one do nothing. A hide is pending from Hide until InvokeHideCallback: at once without
// animation (OnHide is then raised before the parts are hidden and before OnStartHide), at the
// first state exit reported by the page's animator behaviours after the "Hide" trigger, or when
// the page itself calls it while ManualControlHideCallback is set. OnShown, OnStartHide and
// OnHide are one-shot: subscribers are dropped after each raise.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/components/StateMachineCustomBehaviour.h"
#include "game/core/screens/IScreen.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/screens/ScreenControlElementBase.h"
#include "game/core/utils/GameObjectsSwitcher.h"

namespace Quorvin {

class ScreenBase : public engine::MonoBehaviour, public IScreen {
public:
    engine::Event<> OnShown;
    engine::Event<> OnStartHide;
    engine::Event<> OnHide;

    // The name of the page's class.
    std::string ScreenName() const;
    // ScreenName in lower-case words joined by underscores (the ad placement of the page).
    const std::string& SnakeCaseScreenName() const;
    // The canvas is enabled.
    bool IsActive() const;
    // A hide has started and not completed yet.
    bool IsHidePending() const { return static_cast<bool>(hideScreenCallback); }
    bool WasShowed() const { return wasShowed; }
    // Enabled animators whose object is active.
    int ActiveAnimatorsCount() const;

    // When set, a hide without animation waits for the page's own InvokeHideCallback. Every
    // completed hide clears it.
    bool ManualControlHideCallback() const { return _manualControlHideCallback; }
    void SetManualControlHideCallback(bool value) { _manualControlHideCallback = value; }

    virtual void Create();
    void Initialize(ScreenShowRecord record) override;
    void Show() override;
    void Hide(ScreenHideRecord record) override;
    virtual void InvokeHideCallback();

    void SwitchVisibility(bool isVisible);
    void SwitchScreenActivity(bool isActive, bool withAnimation);
    void SwitchActivityCompletely(bool isActive);
    void ShowControlElements();
    void HideControlElements();

    const ScreenShowRecord& ShowData() const { return showData; }
    const ScreenHideRecord& HideData() const { return hideData; }
    int HidedAnimatorsCount() const { return hidedAnimatorsCount; }
    // The sorted screen components (live ones only).
    std::vector<IScreenComponent*> ScreenComponents() const;

    // Set-up from code (templates set the same fields through Serialize).
    void SetScreenCanvas(engine::ui::Canvas* canvas) { screenCanvas = canvas; }
    engine::ui::Canvas* ScreenCanvas() const { return screenCanvas.Get(); }
    void SetRaycaster(engine::ui::GraphicRaycaster* value) { raycaster = value; }
    engine::ui::GraphicRaycaster* Raycaster() const { return raycaster.Get(); }
    std::vector<engine::Ref<engine::Animator>>& Animators() { return animators; }
    GameObjectsSwitcher& ShowObjectsSwitcher() { return showObjectsSwitcher; }
    GameObjectsSwitcher& ShowObjectsSwitcherWithScreenComponents() {
        return showObjectsSwitcherWithScreenComponents;
    }
    void SetShouldAlwaysHideWithoutAnimation(bool v) { _shouldAlwaysHideWithoutAnimation = v; }
    void SetShouldControlInactiveComponents(bool v) { _shouldControlIncativeComponents = v; }
    std::vector<engine::Ref<ScreenControlElementBase>>& ControlElements() { return controlElements; }
    std::vector<engine::Ref<ScreenBase>>& DependencyScreens() { return dependencyScreens; }

    void Serialize(engine::Archive& ar);

protected:
    engine::Ref<engine::ui::Canvas> screenCanvas;
    engine::Ref<engine::ui::GraphicRaycaster> raycaster;
    std::vector<engine::Ref<engine::Animator>> animators;
    GameObjectsSwitcher showObjectsSwitcher;
    GameObjectsSwitcher showObjectsSwitcherWithScreenComponents;
    bool _shouldAlwaysHideWithoutAnimation = false;
    bool _shouldControlIncativeComponents = false;
    std::vector<engine::Ref<ScreenControlElementBase>> controlElements;
    std::vector<engine::Ref<ScreenBase>> dependencyScreens;
    std::vector<engine::Ref<StateMachineCustomBehaviour>> screenAnimatorBehaviours;
    ScreenShowRecord showData;
    ScreenHideRecord hideData;
    bool wasShowed = false;
    int hidedAnimatorsCount = 0;
    std::function<void()> hideScreenCallback;

private:
    struct ComponentEntry {
        engine::Ref<engine::Component> owner;
        IScreenComponent* component = nullptr;
    };
    struct ExitSubscription {
        engine::Ref<StateMachineCustomBehaviour> behaviour;
        engine::EventToken token = 0;
    };

    void CollectScreenComponents();
    void SubscribeStateExits();
    void UnsubscribeStateExits();
    void OnAnimatorStateExit();

    std::vector<ComponentEntry> screenComponents;
    std::vector<ExitSubscription> _exitSubscriptions;
    mutable std::string snakeCaseScreenName;
    bool _manualControlHideCallback = false;
};

}  // namespace Quorvin

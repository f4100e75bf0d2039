/*
 * Runs a page through creation, initialization, show and hide, passing each of these steps on to
 * its dependency screens and components. The canvas's enabled flag guards Show and Hide; a hide
 * stores its completion in hideScreenCallback, and InvokeHideCallback consumes it.
 * SwitchScreenActivity decides whether that happens at once, after an animator state exit, or when
 * the page asks for it. Create must come first because it gathers the components, and Initialize
 * must precede Show because it supplies the record that Show reads.
 */
#include "game/core/screens/ScreenBase.h"

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/object/GameObject.h"
#include "game/core/utils/StringUtils.h"

namespace Quorvin {

std::string ScreenBase::ScreenName() const {
    return engine::TypeNameOf(*this);
}

const std::string& ScreenBase::SnakeCaseScreenName() const {
    if (snakeCaseScreenName.empty()) snakeCaseScreenName = StringUtils::ToSnakeCase(ScreenName());
    return snakeCaseScreenName;
}

bool ScreenBase::IsActive() const {
    const engine::ui::Canvas* canvas = screenCanvas.Get();
    return canvas && canvas->Enabled();
}

int ScreenBase::ActiveAnimatorsCount() const {
    int count = 0;
    for (const auto& ref : animators)
        if (const engine::Animator* a = ref.Get();
            a && a->Enabled() && a->GetGameObject()->ActiveInHierarchy())
            ++count;
    return count;
}

std::vector<IScreenComponent*> ScreenBase::ScreenComponents() const {
    std::vector<IScreenComponent*> out;
    // The raw interface pointer cannot tell whether its component was destroyed, so the owner
    // reference is checked before the pointer is handed out.
    for (const ComponentEntry& e : screenComponents)
        if (e.owner) out.push_back(e.component);
    return out;
}

void ScreenBase::CollectScreenComponents() {
    screenComponents.clear();
    for (engine::Component* c :
         GetGameObject()->GetComponentsInChildren<engine::Component>(_shouldControlIncativeComponents)) {
        if (auto* sc = dynamic_cast<IScreenComponent*>(c)) screenComponents.push_back({c, sc});
    }
    // Equal orders keep the order in which they were found.
    std::stable_sort(screenComponents.begin(), screenComponents.end(),
                     [](const ComponentEntry& a, const ComponentEntry& b) {
                         return a.component->Order() < b.component->Order();
                     });
}

void ScreenBase::Create() {
    // Hidden from the start, so the creation hide that follows does nothing.
    SwitchVisibility(false);
    CollectScreenComponents();
    // Dependencies go before this page's own components, here and in the later steps, so a
    // component finds them already prepared.
    for (const auto& ref : dependencyScreens)
        if (ScreenBase* s = ref.Get()) s->Create();
    for (IScreenComponent* c : ScreenComponents())
        c->Create();
}

void ScreenBase::Initialize(ScreenShowRecord record) {
    showData = record;
    for (const auto& ref : dependencyScreens)
        if (ScreenBase* s = ref.Get()) s->Initialize(record);
    for (IScreenComponent* c : ScreenComponents())
        c->Initialize(record);
}

void ScreenBase::Show() {
    // A page whose hide is still playing has its canvas enabled, so a Show then returns here and
    // the hide runs on.
    if (IsActive()) return;
    wasShowed = true;
    for (const auto& ref : dependencyScreens)
        if (ScreenBase* s = ref.Get()) s->Show();
    for (IScreenComponent* c : ScreenComponents())
        c->Show();
    // A hide that completed without a state exit can leave subscriptions behind. If they stayed,
    // SubscribeStateExits would find them and not subscribe to the list rebuilt below.
    UnsubscribeStateExits();
    screenAnimatorBehaviours.clear();
    for (const auto& ref : animators)
        if (engine::Animator* a = ref.Get())
            for (StateMachineCustomBehaviour* b : a->GetBehaviours<StateMachineCustomBehaviour>())
                screenAnimatorBehaviours.emplace_back(b);
    SwitchVisibility(true);
    showObjectsSwitcherWithScreenComponents.SwitchActivity(true);
    // Comes after both switchers, because ActiveAnimatorsCount ignores animators on inactive
    // objects, which the switchers may just have turned on.
    SwitchScreenActivity(true, showData && showData->ShouldShowWithAnimation);
    ShowControlElements();
    OnShown.RaiseAndClear();
}

void ScreenBase::Hide(ScreenHideRecord record) {
    if (!IsActive()) return;
    hideData = record;
    // Must be stored before SwitchScreenActivity below, which may invoke it at once; with nothing
    // stored, InvokeHideCallback returns and the page stays visible.
    hideScreenCallback = [this] {
        SwitchVisibility(false);
        showObjectsSwitcherWithScreenComponents.SwitchActivity(false);
    };
    const bool withAnimation =
        record && record->ShouldHideWithAnimation && !_shouldAlwaysHideWithoutAnimation;
    SwitchScreenActivity(false, withAnimation);
    for (const auto& ref : dependencyScreens)
        if (ScreenBase* s = ref.Get()) s->Hide(record);
    for (IScreenComponent* c : ScreenComponents())
        c->Hide();
    HideControlElements();
    OnStartHide.RaiseAndClear();
}

void ScreenBase::SwitchScreenActivity(bool isActive, bool withAnimation) {
    if (engine::ui::GraphicRaycaster* r = raycaster.Get()) r->SetEnabled(isActive);
    const bool hasBehaviours = std::any_of(screenAnimatorBehaviours.begin(), screenAnimatorBehaviours.end(),
                                           [](const auto& ref) { return static_cast<bool>(ref); });
    // Animation needs a live exit behaviour as well as an active animator: with nothing to report
    // the exit, an animated hide would stay pending. If a record asks for animation but both of
    // two animators are disabled, the count is 0 and the immediate path below is taken.
    if (withAnimation && ActiveAnimatorsCount() >= 1 && hasBehaviours) {
        if (!isActive) {
            hidedAnimatorsCount = 0;
            SubscribeStateExits();
        }
        for (const auto& ref : animators)
            if (engine::Animator* a = ref.Get()) a->SetTrigger(isActive ? "Show" : "Hide");
        return;
    }
    // The manual flag matters only on this path; an animated hide still completes on the state
    // exit.
    if (!isActive && !_manualControlHideCallback) InvokeHideCallback();
}

void ScreenBase::SubscribeStateExits() {
    // A second hide during an animated hide keeps the one subscription it has.
    if (!_exitSubscriptions.empty()) return;
    for (const auto& ref : screenAnimatorBehaviours)
        if (StateMachineCustomBehaviour* b = ref.Get())
            _exitSubscriptions.push_back(
                {ref, b->OnStateExitEvent.Subscribe(this, [this] { OnAnimatorStateExit(); })});
}

void ScreenBase::UnsubscribeStateExits() {
    for (const ExitSubscription& s : _exitSubscriptions)
        if (StateMachineCustomBehaviour* b = s.behaviour.Get()) b->OnStateExitEvent.Unsubscribe(s.token);
    _exitSubscriptions.clear();
}

void ScreenBase::OnAnimatorStateExit() {
    // The first exit is enough: with three behaviours the count reaches 1, all three subscriptions
    // go and the hide completes.
    ++hidedAnimatorsCount;
    UnsubscribeStateExits();
    InvokeHideCallback();
}

void ScreenBase::InvokeHideCallback() {
    if (!hideScreenCallback) return;
    _manualControlHideCallback = false;
    // Moved out and cleared before it runs, so a nested call finds nothing to complete and OnHide
    // handlers see no hide pending.
    std::function<void()> completion = std::move(hideScreenCallback);
    hideScreenCallback = nullptr;
    completion();
    OnHide.RaiseAndClear();
}

void ScreenBase::SwitchVisibility(bool isVisible) {
    if (engine::ui::Canvas* canvas = screenCanvas.Get()) canvas->SetEnabled(isVisible);
    showObjectsSwitcher.SwitchActivity(isVisible);
}

void ScreenBase::SwitchActivityCompletely(bool isActive) {
    // Leaves components and control elements alone. Switching off also completes a pending hide,
    // unless manual control is set.
    SwitchScreenActivity(isActive, false);
    SwitchVisibility(isActive);
}

void ScreenBase::ShowControlElements() {
    for (const auto& ref : controlElements) {
        ScreenControlElementBase* element = ref.Get();
        if (!element) continue;
        // Elements that cannot show are made transparent, so they do not keep the look of an
        // earlier show.
        if (element->CanShow())
            element->TryShow();
        else
            element->ForceSwitchAvailability(false);
    }
}

void ScreenBase::HideControlElements() {
    for (const auto& ref : controlElements)
        if (ScreenControlElementBase* element = ref.Get()) element->Hide();
}

void ScreenBase::Serialize(engine::Archive& ar) {
    ar.Field("screenCanvas", screenCanvas);
    ar.Field("raycaster", raycaster);
    ar.Field("animators", animators);
    ar.Field("showObjectsSwitcher", showObjectsSwitcher);
    ar.Field("showObjectsSwitcherWithScreenComponents", showObjectsSwitcherWithScreenComponents);
    ar.Field("_shouldAlwaysHideWithoutAnimation", _shouldAlwaysHideWithoutAnimation, false);
    ar.Field("_shouldControlIncativeComponents", _shouldControlIncativeComponents, false);
    ar.Field("controlElements", controlElements);
    ar.Field("dependencyScreens", dependencyScreens);
}

}  // namespace Quorvin

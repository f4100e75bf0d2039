// The per-pointer gesture logic of EventSystem: press, drag and release, and hover changes.
#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Raycaster.h"

namespace engine::ui {
namespace {
// Presses closer together than this (real seconds) count as one multi-click.
constexpr double kMultiClickTime = 0.3;

// The nearest object that is an ancestor of both, where an object counts as its own ancestor: for
// a child and its parent the result is the parent. Null when they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

// Measures from where the press began, not from the last frame, so slow movement adds up. Squares
// are compared to avoid a root: with threshold 10, a move of (6, 8) gives 100 >= 100 and starts
// the drag.
bool ShouldStartDrag(const PointerEventData& d, int threshold) {
    if (!d.useDragThreshold) return true;
    const Vector2 v = d.pressPosition - d.position;
    return glm::dot(v, v) >= static_cast<float>(threshold) * static_cast<float>(threshold);
}

// Also drops entries whose object no longer exists.
void RemoveHovered(PointerEventData& d, GameObject* g) {
    auto& h = d.hovered;
    h.erase(std::remove_if(h.begin(), h.end(),
                           [g](const Ref<GameObject>& r) { return r.Get() == g || !r.Get(); }),
            h.end());
}
}  // namespace

// Pressing the object that is already selected keeps the selection; otherwise it is cleared.
// Nothing new is selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (handler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::EnterExit(PointerEventData& d, GameObject* newEnter) {
    if (!newEnter || !d.pointerEnter.Get()) {
        // The list is copied and cleared first, so handlers that run during the loop cannot
        // disturb it.
        std::vector<Ref<GameObject>> leaving = d.hovered;
        d.hovered.clear();
        // Deepest first, so a child is left before its parent.
        auto depth = [](const Ref<GameObject>& r) {
            // Counts the object and its ancestors; a destroyed object counts 0 and sorts last.
            int n = 0;
            for (const GameObject* g = r.Get(); g; g = g->Parent())
                ++n;
            return n;
        };
        std::stable_sort(leaving.begin(), leaving.end(),
                         [&](auto& a, auto& b) { return depth(a) > depth(b); });
        for (auto& r : leaving)
            ExecuteEvents::Execute<IPointerExitHandler>(r.Get(),
                                                        [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
        if (!newEnter) {
            d.pointerEnter.Reset();
            return;
        }
    }
    if (d.pointerEnter.Get() == newEnter) return;
    // Held as a Ref because an exit handler may destroy the object about to be entered; the test
    // after the exits catches that.
    Ref<GameObject> target(newEnter);
    // The shared ancestor and everything above it stay hovered and get no event: going from button
    // A to button B in one panel, A is left and B entered. With no previous object it is null and
    // the whole new chain is entered.
    GameObject* common = CommonRoot(d.pointerEnter.Get(), newEnter);
    // Leave the old chain up to the shared ancestor, then enter the new chain below it.
    std::vector<Ref<GameObject>> exits;
    // The chain is collected before the handlers run, so reparenting in a handler does not change
    // who is told.
    for (GameObject* t = d.pointerEnter.Get(); t && t != common; t = t->Parent())
        exits.emplace_back(t);
    for (auto& r : exits) {
        ExecuteEvents::Execute<IPointerExitHandler>(r.Get(),
                                                    [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
        RemoveHovered(d, r.Get());
    }
    d.pointerEnter = target;
    if (!target) return;
    std::vector<Ref<GameObject>> enters;
    for (GameObject* t = target.Get(); t && t != common; t = t->Parent())
        enters.emplace_back(t);
    // Enter runs from the target up to its ancestors.
    for (auto& r : enters) {
        if (!r.Get()) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(r.Get(),
                                                     [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
        d.hovered.push_back(r);
    }
}

// Starts a gesture: resets the click and drag state, sends pointer down, and records the objects
// that Drag and Release will work with.
void EventSystem::Press(PointerEventData& d) {
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.pressEventCamera = d.enterEventCamera;
    Ref<GameObject> over = d.pointerCurrentRaycast.gameObject;
    DeselectIfSelectionChanged(over.Get());

    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over.Get(), [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
    // An object that handles clicks but not pointer down still counts as pressed, which Release
    // needs to send it a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());

    const double now = Time::UnscaledTime();
    // Each press is compared with the one before it, not with the first: presses on one object at
    // 1.0, 1.2 and 1.45 s count 1, 2, 3. Another object or a longer gap starts again at 1.
    if (pressed && pressed.Get() == d.lastPress.Get() && now - d.clickTime < kMultiClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.lastPress = pressed;
    d.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    // Sent at the press, before any movement. useDragThreshold was set back to true above, so a
    // handler's change to it holds for this press only.
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

// Does nothing while the pointer rests or when the press found no drag handler. On the frame the
// threshold is reached, begin drag and the first drag are both sent.
void EventSystem::Drag(PointerEventData& d) {
    if (!d.IsPointerMoving() || !d.pointerDrag.Get()) return;
    if (!d.dragging && ShouldStartDrag(d, dragThreshold_)) {
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                                  [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A drag that began on something other than the pressed object ends that press.
    if (d.pointerPress.Get() && d.pointerPress.Get() != d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                                  [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler* h) { h->OnDrag(d); });
}

// Ends the gesture in a fixed order: pointer up, click or drop, end drag, then hover exit. A
// canceled pointer still gets the up, end drag and exit events, but neither click nor drop.
void EventSystem::Release(PointerEventData& d, bool canceled) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    Ref<GameObject> pressed = d.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed.Get(),
                                              [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The click handler under the pointer now must be the object that was pressed: pressing A and
    // lifting over B clicks neither.
    if (!canceled && pressed.Get() && pressed.Get() == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed.Get(),
                                                     [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
    } else if (!canceled && d.pointerDrag.Get() && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler* h) { h->OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    // End drag follows the drop, so drop handlers still see dragging and pointerDrag set; both are
    // cleared only afterwards.
    if (d.pointerDrag.Get() && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                [&](IEndDragHandler* h) { h->OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag.Reset();
    // A lifted finger hovers nothing.
    EnterExit(d, nullptr);
}

}  // namespace engine::ui

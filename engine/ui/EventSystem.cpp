/*
 * Turns input samples into calls on the handlers of UI objects, with a raycast choosing the target
 * for pointers and the wheel and the selection choosing it for text and keys. A pointer's record
 * lives from Began until Ended, Canceled or a forced release. Handlers run in the middle of this
 * work and may disable or destroy the event system, so pointer and scroll calls count their
 * nesting in processing_, park ended records in graveyard_ and check a Ref to themselves before
 * touching members again.
 */
#include "engine/ui/EventSystem.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Raycaster.h"

namespace engine::ui {
namespace {
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> list;
    return list;
}
// The wheel has no press; it gets a pointer id of its own.
constexpr int kScrollPointerId = -100;
}  // namespace

EventSystem* EventSystem::Current() {
    auto& r = Registry();
    return r.empty() ? nullptr : r.front();
}

// A repeated enable adds no second entry. A system that is disabled and enabled again joins at the
// back: with A then B registered, cycling A makes B the current one.
void EventSystem::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

// Releasing and deselecting come before the removal, so handlers called here still find the system
// registered.
void EventSystem::OnDisable() {
    ReleaseAllPointers();
    SetSelectedGameObject(nullptr);
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Only the change from focused to unfocused releases pointers; a repeated loss does nothing.
void EventSystem::OnApplicationFocus(bool focused) {
    if (!focused && focused_) ReleaseAllPointers();
    focused_ = focused;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // OnDeselect and OnSelect handlers may call back into this method; a nested change is refused
    // so that the outer one finishes with the object it was given.
    if (selecting_) {
        Log::Error("EventSystem: SetSelectedGameObject called while selecting; ignored");
        return;
    }
    if (object == selected_.Get()) return;
    selecting_ = true;
    BaseEventData data(this);
    GameObject* old = selected_.Get();
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler* h) { h->OnDeselect(data); });
    // Assigned between the two events, so OnDeselect handlers still see the old object as selected
    // and OnSelect handlers see the new one.
    selected_ = object;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler* h) { h->OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Only pointers with a live record are examined, so a released pointer is over nothing. A
    // negative id accepts any record.
    for (const auto& [id, data] : pointers_)
        if ((pointerId < 0 || id == pointerId) && data->pointerEnter.Get()) return true;
    return false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    // Raycasters may enable or disable others while casting; walk a copy.
    std::vector<IRaycaster*> raycasters = RaycasterManager::All();
    for (IRaycaster* r : raycasters)
        if (r->IsRaycasterActive()) r->Raycast(data, results);
    // The stable sort keeps hits that compare equal in the order the raycasters reported them.
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystem::Pointer(int id) {
    auto& slot = pointers_[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = id;
    }
    return *slot;
}

// Moving the unique_ptr leaves the record at its address, so references held by callers and
// handlers further up the stack stay usable. Call it between ++processing_ and EndProcessing,
// which empties the graveyard.
void EventSystem::Forget(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    graveyard_.push_back(std::move(it->second));
    pointers_.erase(it);
}

// Only the outermost call frees ended records. If a handler inside ProcessPointer disables the
// system, ReleaseAllPointers takes the count from 1 to 2 and back to 1, and the records survive
// until ProcessPointer brings it to 0.
void EventSystem::EndProcessing() {
    if (--processing_ == 0) graveyard_.clear();
}

void EventSystem::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    // With no hit the result is reset, so the target of the previous sample does not linger.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.enterEventCamera =
        hits.empty() || !hits.front().module ? nullptr : hits.front().module->EventCamera();
}

void EventSystem::ProcessPointer(int pointerId, PointerPhase phase, Vector2 position, InputButton button) {
    if (!Accepting()) return;
    ++processing_;
    Ref<EventSystem> self(this);
    if (phase == PointerPhase::Began) {
        if (auto it = pointers_.find(pointerId); it != pointers_.end()) {
            // A new press for a pointer still down: the old gesture ends first.
            Release(*it->second, true);
            // Dropping the old record makes Pointer() build a new one, so nothing from the ended
            // gesture carries over.
            Forget(pointerId);
        }
        PointerEventData& data = Pointer(pointerId);
        data.Reset();
        data.button = button;
        data.position = position;
        data.delta = Vector2(0.0f);
        data.pressPosition = position;
        data.scrollDelta = Vector2(0.0f);
        Raycast(data);
        EnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
        // An enter or exit handler may have destroyed or disabled the system; then no press
        // follows.
        if (self && Accepting()) Press(data);
    } else {
        auto it = pointers_.find(pointerId);
        // Samples for an id without a record are ignored, so after a forced release the rest of
        // that gesture has no effect until the next Began.
        if (it != pointers_.end()) {
            PointerEventData& data = *it->second;
            data.Reset();
            // Must precede the position update: from (100, 50) to (112, 47) gives a delta of (12,
            // -3).
            data.delta = position - data.position;
            data.position = position;
            Raycast(data);
            EnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
            if (self) Drag(data);
            // The final sample has already been raycast and passed to Drag, so the release works
            // with the last position.
            if (self && (phase == PointerPhase::Ended || phase == PointerPhase::Canceled)) {
                Release(data, phase == PointerPhase::Canceled);
                Forget(pointerId);
            }
        }
    }
    if (self) EndProcessing();
}

void EventSystem::ProcessScroll(Vector2 position, Vector2 delta) {
    // ProcessFrame calls this for every frame; a zero delta means the wheel did not move.
    if (!Accepting() || (delta.x == 0.0f && delta.y == 0.0f)) return;
    ++processing_;
    Ref<EventSystem> self(this);
    PointerEventData& data = Pointer(kScrollPointerId);
    data.Reset();
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = delta;
    Raycast(data);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler* h) { h->OnScroll(data); });
    if (self) {
        // Left in the map, the wheel's record would be treated as a pressed pointer by
        // ReleaseAllPointers.
        Forget(kScrollPointerId);
        EndProcessing();
    }
}

void EventSystem::ProcessText(const std::string& utf8) {
    if (!Accepting() || utf8.empty()) return;
    ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(),
                                              [&](ITextInputHandler* h) { h->OnTextInput(utf8); });
}

void EventSystem::ProcessKey(UIKey key) {
    if (!Accepting()) return;
    ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler* h) { h->OnKey(key); });
}

// Pointers go first, so when a press changes the selection, text and keys of the same frame reach
// the newly selected object.
void EventSystem::ProcessFrame(const UIInputFrame& frame) {
    Ref<EventSystem> self(this);
    for (const PointerSample& p : frame.pointers) {
        if (!self) return;
        ProcessPointer(p.pointerId, p.phase, p.position, p.button);
    }
    if (self) ProcessScroll(frame.scrollPosition, frame.scrollDelta);
    if (self) ProcessText(frame.text);
    for (UIKey k : frame.keys) {
        if (!self) return;
        ProcessKey(k);
    }
}

// Does not ask Accepting(), because it also has to work while the system is being disabled or
// losing focus.
void EventSystem::ReleaseAllPointers() {
    ++processing_;
    Ref<EventSystem> self(this);
    // The ids are copied because Forget erases from the map and handlers may change it too; each
    // id is looked up again for the same reason.
    std::vector<int> ids;
    for (const auto& [id, data] : pointers_)
        ids.push_back(id);
    for (int id : ids) {
        if (!self) return;
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        PointerEventData& data = *it->second;
        Release(data, true);
        Forget(id);
    }
    if (self) EndProcessing();
}

}  // namespace engine::ui

namespace engine::ui {

void EventSystem::Serialize(Archive& ar) {
    ar.Field("_pixelDragThreshold", dragThreshold_, 10);
    // Loading writes the field directly and bypasses the setter's clamp, so a stored -5 becomes 0
    // here.
    if (ar.IsReading() && dragThreshold_ < 0) dragThreshold_ = 0;
}

}  // namespace engine::ui

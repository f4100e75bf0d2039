/*
 * Queues raw input events and turns them, once a frame, into touches, buttons, keys and text that
 * stay steady until the next frame. The Inject calls only append to queue_; BeginFrame clears the
 * last frame's changes and passes each event to Apply. An event that would be a second change of
 * the same finger, button or key in one frame is refused and waits, so a quick tap still shows
 * both its press and its release. Mouse and touch can each mirror the other, with mouseFinger_ and
 * pointerFinger_ recording which touch is tied to the mouse.
 */
#include "engine/input/InputState.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {
bool IsEnd(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
bool ValidButton(int b) {
    return b >= 0 && b < InputState::kMouseButtons;
}
}  // namespace

// ---- injection ----

void InputState::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    queue_.push_back({Kind::Touch, fingerId, phase, false, position, {}});
}

void InputState::InjectMouseMove(Vector2 position) {
    queue_.push_back({Kind::MouseMove, 0, TouchPhase::Moved, false, position, {}});
}

void InputState::InjectMouseButton(int button, bool down) {
    // The position is taken when the event applies, after any queued moves.
    Event e{Kind::MouseButton, button, TouchPhase::Began, down, {}, {}};
    e.atMouse = true;
    queue_.push_back(std::move(e));
}

void InputState::InjectMouseButton(int button, bool down, Vector2 position) {
    queue_.push_back({Kind::MouseButton, button, TouchPhase::Began, down, position, {}});
}

void InputState::InjectScroll(Vector2 delta) {
    queue_.push_back({Kind::Scroll, 0, TouchPhase::Began, false, delta, {}});
}

void InputState::InjectKey(KeyCode key, bool down) {
    queue_.push_back({Kind::Key, static_cast<int>(key), TouchPhase::Began, down, {}, {}});
}

void InputState::InjectText(std::string_view utf8) {
    if (!utf8.empty()) queue_.push_back({Kind::Text, 0, TouchPhase::Began, false, {}, std::string(utf8)});
}

void InputState::InjectReleaseAll() {
    queue_.push_back({Kind::ReleaseAll, 0, TouchPhase::Canceled, false, {}, {}});
}

// ---- frame ----

void InputState::BeginFrame() {
    // Ended touches stay listed for the frame in which they ended and go only now. The rest count
    // as Stationary until an event of this frame moves them.
    std::erase_if(touches_, [](const Touch& t) { return IsEnd(t.phase); });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    // These sets must be empty before events apply: Apply reads them to tell whether something has
    // already changed this frame.
    changedFingers_.clear();
    down_.fill(false);
    up_.fill(false);
    scroll_ = Vector2(0.0f);
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();

    std::deque<Event> pending;
    // Swapping lets refused events go back into queue_ without being met again in this loop, which
    // would otherwise never end.
    pending.swap(queue_);
    std::set<long> blocked;
    while (!pending.empty()) {
        Event e = std::move(pending.front());
        pending.pop_front();
        const long stream = StreamOf(e);
        // Once one event of a stream waits, the later ones wait behind it. For a key sent down,
        // up, down in one frame, the first applies and the up is refused; without this the second
        // down would find the key still held and be lost.
        if (stream >= 0 && blocked.count(stream)) {
            queue_.push_back(std::move(e));
            continue;
        }
        if (!Apply(e)) {
            if (stream >= 0) blocked.insert(stream);
            queue_.push_back(std::move(e));
        }
    }
}

// Drops everything at once, queued events included, so no Ended phase or key-up is reported. The
// multi-touch and mirroring settings stay as they are.
void InputState::Reset() {
    touches_.clear();
    changedFingers_.clear();
    ignoredFingers_.clear();
    mouseFinger_ = pointerFinger_ = -1;
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    mousePosition_ = scroll_ = Vector2(0.0f);
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    queue_.clear();
}

// The kind sits above bit 32 and the finger or key below it, so each finger and key waits on its
// own. Mouse moves and buttons share one stream, which keeps a click in order with the moves
// around it. -1 marks kinds that Apply never refuses.
long InputState::StreamOf(const Event& e) {
    switch (e.kind) {
        case Kind::Touch:
            return (1L << 32) + e.id;
        case Kind::MouseMove:
        case Kind::MouseButton:
            return 2L << 32;
        case Kind::Key:
            return (3L << 32) + e.id;
        default:
            return -1;
    }
}

// False means "not this frame": the event is tried again later, so a refusal must leave the state
// untouched. True also covers events that were dropped or had nothing to do.
bool InputState::Apply(const Event& e) {
    switch (e.kind) {
        case Kind::Touch:
            return ApplyTouch(e.id, e.phase, e.position, TouchType::Direct);
        case Kind::MouseMove:
            // If the mouse's touch only began this frame, the whole move waits, so that
            // mousePosition_ does not run ahead of the touch.
            if (mouseFinger_ >= 0 &&
                !ApplyTouch(mouseFinger_, TouchPhase::Moved, e.position, TouchType::Mouse)) {
                return false;
            }
            mousePosition_ = e.position;
            return true;
        case Kind::MouseButton:
            return ApplyMouseButton(e.id, e.down, e.atMouse ? mousePosition_ : e.position);
        case Kind::Scroll:
            scroll_ += e.position;
            return true;
        case Kind::Key: {
            const auto key = static_cast<KeyCode>(e.id);
            if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
                return ApplyMouseButton(e.id - static_cast<int>(KeyCode::Mouse0), e.down, mousePosition_);
            }
            // count() is 0 or 1, so this catches a down for a held key (such as auto-repeat) and
            // an up for a key that is not held. Both are consumed without reporting a change.
            if (keysHeld_.count(key) == static_cast<size_t>(e.down)) return true;
            if (keysDown_.count(key) || keysUp_.count(key)) return false;
            if (e.down) {
                keysHeld_.insert(key);
                keysDown_.insert(key);
            } else {
                keysHeld_.erase(key);
                keysUp_.insert(key);
            }
            return true;
        }
        case Kind::Text:
            text_ += e.text;
            return true;
        case Kind::ReleaseAll:
            ApplyReleaseAll();
            return true;
    }
    return true;
}

void InputState::ApplyReleaseAll() {
    // What cannot end this frame (it only just began) ends in the next one.
    for (const Touch& t : std::vector<Touch>(touches_)) {
        // A touch made by the mouse is left to the button loop below, which ends it together with
        // its button.
        if (IsEnd(t.phase) || t.type == TouchType::Mouse) continue;
        if (!ApplyTouch(t.fingerId, TouchPhase::Canceled, t.position, t.type)) {
            queue_.push_back({Kind::Touch, t.fingerId, TouchPhase::Canceled, false, t.position, {}});
        }
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        // held_[0] may already be false here, when cancelling the pointer finger above released
        // it.
        if (held_[b] && !ApplyMouseButton(b, false, mousePosition_)) {
            queue_.push_back({Kind::MouseButton, b, TouchPhase::Began, false, mousePosition_, {}});
        }
    }
    // Apply erases from keysHeld_, so the loop walks a copy.
    for (KeyCode k : std::set<KeyCode>(keysHeld_)) {
        Event up{Kind::Key, static_cast<int>(k), TouchPhase::Began, false, {}, {}};
        if (!Apply(up)) queue_.push_back(up);
    }
}

Touch* InputState::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool InputState::HasActiveTouch(int exceptFinger) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [&](const Touch& t) { return t.fingerId != exceptFinger && !IsEnd(t.phase); });
}

// Writes button 0 directly. Going through ApplyMouseButton could turn the press back into another
// touch.
void InputState::PointerFromTouch(const Touch& t, TouchPhase phase) {
    mousePosition_ = t.position;
    if (phase == TouchPhase::Began) {
        held_[0] = true;
        down_[0] = true;
    } else if (IsEnd(phase)) {
        held_[0] = false;
        up_[0] = true;
        pointerFinger_ = -1;
    }
}

bool InputState::ApplyTouch(int fingerId, TouchPhase phase, Vector2 position, TouchType type) {
    // A finger turned away when it went down stays ignored until it lifts, even if the other
    // finger leaves first.
    if (ignoredFingers_.count(fingerId)) {
        if (IsEnd(phase)) ignoredFingers_.erase(fingerId);
        return true;
    }
    Touch* t = FindTouch(fingerId);
    if (phase == TouchPhase::Began && !t) {
        if (!multiTouch_ && HasActiveTouch(fingerId)) {
            ignoredFingers_.insert(fingerId);
            return true;
        }
        const bool firstOfGesture = !HasActiveTouch(fingerId);
        touches_.push_back({fingerId, position, position, Vector2(0.0f), TouchPhase::Began, 1, type});
        changedFingers_.insert(fingerId);
        // Only the first finger of a gesture drives the mouse, and not while button 0 is held. If
        // fingers 0 and 1 are down and 0 lifts, finger 1 does not take over as pointer.
        if (touchAsMouse_ && type == TouchType::Direct && firstOfGesture && pointerFinger_ < 0 && !held_[0]) {
            pointerFinger_ = fingerId;
            PointerFromTouch(touches_.back(), TouchPhase::Began);
        }
        return true;
    }
    if (!t) return true;  // moving or lifting a finger that is not down: nothing to do
    // This also holds back a new press of a finger that ended this frame; by the next frame the
    // old touch is gone and the press starts a fresh one.
    if (changedFingers_.count(fingerId)) return false;          // it began or ended this frame
    if (phase == TouchPhase::Began) phase = TouchPhase::Moved;  // down again while down: a move
    // Moves within a frame add up: from x = 10 to 15 and then 12 gives a delta of 2.
    t->deltaPosition += position - t->position;
    t->position = position;
    if (IsEnd(phase)) {
        t->phase = phase;
        changedFingers_.insert(fingerId);
    } else if (phase == TouchPhase::Moved && t->deltaPosition != Vector2(0.0f)) {
        t->phase = TouchPhase::Moved;
    }
    if (fingerId == pointerFinger_) PointerFromTouch(*t, phase);
    return true;
}

bool InputState::ApplyMouseButton(int button, bool down, Vector2 position) {
    if (!ValidButton(button)) {
        Log::Warningf("Input: mouse button {} is not tracked", button);
        return true;
    }
    // No change of the button, so only the position is taken over, along with the mouse's touch if
    // there is one.
    if (held_[button] == down) {
        if (mouseFinger_ >= 0 && !ApplyTouch(mouseFinger_, TouchPhase::Moved, position, TouchType::Mouse))
            return false;
        mousePosition_ = position;
        return true;
    }
    if (down_[button] || up_[button]) return false;  // one change per button per frame
    if (button == 0 && mouseAsTouch_) {
        if (down) {
            // The touch goes first: if it refuses, the button has not changed yet and the event
            // can be retried whole.
            if (!ApplyTouch(0, TouchPhase::Began, position, TouchType::Mouse)) return false;
            // No touch 0 exists when ApplyTouch ignored the press, and -1 then tells the release
            // that it has no touch to end.
            mouseFinger_ = FindTouch(0) ? 0 : -1;
        } else if (mouseFinger_ >= 0) {
            if (!ApplyTouch(mouseFinger_, TouchPhase::Ended, position, TouchType::Mouse)) return false;
            mouseFinger_ = -1;
        } else {
            // Left in the set, finger 0 would have its next press swallowed as well.
            ignoredFingers_.erase(0);  // the press was not reported (multi-touch off)
        }
    }
    held_[button] = down;
    (down ? down_ : up_)[button] = true;
    mousePosition_ = position;
    return true;
}

// ---- queries ----

Touch InputState::GetTouch(int index) const {
    // A bad index is logged and yields a default Touch instead of reading past the list.
    if (index < 0 || index >= TouchCount()) {
        Log::Errorf("Input: touch index {} is outside the {} touches", index, TouchCount());
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

// The range check comes first and short-circuits, so an unknown button reads as false, not as an
// access outside the array.
bool InputState::GetMouseButton(int button) const {
    return ValidButton(button) && held_[button];
}
bool InputState::GetMouseButtonDown(int button) const {
    return ValidButton(button) && down_[button];
}
bool InputState::GetMouseButtonUp(int button) const {
    return ValidButton(button) && up_[button];
}

bool InputState::AnyButtonHeld() const {
    return std::find(held_.begin(), held_.end(), true) != held_.end();
}
bool InputState::AnyButtonDown() const {
    return std::find(down_.begin(), down_.end(), true) != down_.end();
}

// Mouse key codes are answered from the button arrays because Apply stores them there, not in
// keysHeld_.
bool InputState::GetKey(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
        return GetMouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    return keysHeld_.count(key) != 0;
}
bool InputState::GetKeyDown(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
        return GetMouseButtonDown(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    return keysDown_.count(key) != 0;
}
bool InputState::GetKeyUp(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2)
        return GetMouseButtonUp(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    return keysUp_.count(key) != 0;
}

}  // namespace engine

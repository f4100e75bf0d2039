/*
 * Follows one finger from pointer down to pointer up and reports the drag between them. Down and
 * up arrive as bus events under two configurable keys, while positions are read from the engine's
 * touch list. ApplyTouch starts a drag or moves it to another finger, FixedUpdate raises OnDrag
 * during it, and EndDrag closes it. Initialize has to run before bus events arrive, and Dispose
 * undoes it.
 */
#include "game/core/input/CommonInputReader.h"

#include <algorithm>

#include "engine/base/VectorMath.h"
#include "engine/input/Input.h"
#include "game/core/services/EventsManager.h"

namespace Quorvin {

namespace {
constexpr float kMinDistance = 0.00001f;

// Vectors no longer than 0.00001 give zero, which avoids dividing by a length of nothing.
engine::Vector2 UnitOrZero(const engine::Vector2& v) {
    const float length = engine::vec2::Magnitude(v);
    return length > kMinDistance ? v / length : engine::Vector2(0.0f);
}

bool IsFinished(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

void CommonInputReader::Initialize() {
    EventsManager* bus = EventsManager::Instance();
    // The flag keeps a repeated Initialize from subscribing twice.
    if (!_subscribed) {
        bus->Subscribe(_downEventKey, this);
        bus->Subscribe(_upEventKey, this);
        _subscribed = true;
    }
    // A drag already running is announced again, with its original start position.
    if (_currentState.IsDrag) OnPointerDownEvent.Raise(_currentState.SourceInputPosition);
}

void CommonInputReader::Dispose() {
    if (_subscribed && EventsManager::HasInstance()) {
        EventsManager* bus = EventsManager::Instance();
        bus->Unsubscribe(_downEventKey, this);
        bus->Unsubscribe(_upEventKey, this);
    }
    _subscribed = false;
    // Ends a running drag even while its finger is still down.
    EndDrag();
}

void CommonInputReader::OnEvent(const std::string& key, const EventParameters&) {
    if (key == _downEventKey)
        PointerDown();
    else if (key == _upEventKey)
        PointerUp();
}

bool CommonInputReader::IsPressed() const {
    return engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0);
}

// Makes this finger the followed one and restarts the drag at its position. The id is set before
// RefreshPosition, which searches by it; the callers take ids from the current touch list, so the
// search succeeds and the two methods don't keep calling each other. Trailing and start positions
// both become the finger's, so offsets begin at zero.
void CommonInputReader::ApplyTouch(int fingerId) {
    _currentState.TouchId = fingerId;
    RefreshPosition();
    _currentState.PrevMousePosition = _mousePosition;
    _currentState.SourceInputPosition = _mousePosition;
    _currentState.IsDrag = true;
    OnPointerDownEvent.Raise(_currentState.SourceInputPosition);
}

void CommonInputReader::RefreshPosition() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    // Without touches the last known position stands.
    if (touches.empty()) return;
    for (const engine::Touch& t : touches)
        if (t.fingerId == _currentState.TouchId) {
            _mousePosition = t.position;
            return;
        }
    // The followed finger left the list without an ended phase: follow the last touch instead.
    ApplyTouch(touches.back().fingerId);
}

void CommonInputReader::PointerDown() {
    // In one-tap mode a second finger can't take over a running drag.
    if (_currentState.IsDrag && _useOnlyOneTap) return;
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    if (touches.empty()) return;
    ApplyTouch(touches.front().fingerId);
}

void CommonInputReader::PointerUp() {
    // With one-tap mode off, an up event ends the drag whichever finger was lifted.
    if (!_useOnlyOneTap) {
        EndDrag();
        return;
    }
    const std::vector<engine::Touch> touches = engine::Input::Touches();
    if (touches.empty()) {
        // Nothing to check the followed finger against; only Dispose ends the drag then.
        return;
    }
    const bool followedEnded = std::any_of(touches.begin(), touches.end(), [&](const engine::Touch& t) {
        return t.fingerId == _currentState.TouchId && IsFinished(t.phase);
    });
    // Another finger was lifted, so the drag goes on.
    if (!followedEnded) return;
    // The followed finger ended: the first other finger still down takes over, which raises a new
    // down event without an up event before it. With finger 0 ended and finger 1 still moving, the
    // drag continues on finger 1.
    for (const engine::Touch& t : touches)
        if (t.fingerId != _currentState.TouchId && !IsFinished(t.phase)) {
            ApplyTouch(t.fingerId);
            return;
        }
    EndDrag();
}

void CommonInputReader::EndDrag() {
    // Limits the up event to one per drag. The flag drops before the event is raised, so a
    // listener that calls Dispose doesn't raise it again.
    if (!_currentState.IsDrag) return;
    _currentState.IsDrag = false;
    OnPointerUpEvent.Raise();
}

void CommonInputReader::FixedUpdate() {
    if (_shouldCalculateDragging && _currentState.IsDrag) CalculateDrag();
}

// Measures the finger against a trailing point that closes part of the gap on each fixed step, so
// RealDelta is the distance to that point and not the movement since the last step.
void CommonInputReader::CalculateDrag() {
    RefreshPosition();
    const engine::Vector2 finger = _mousePosition;
    // Read after RefreshPosition, which may have switched fingers and reset this point; the delta
    // is then zero instead of a jump between two fingers.
    const engine::Vector2 trailing = _currentState.PrevMousePosition;
    const engine::Vector2 d = finger - trailing;
    // With the default 0.0125, a finger resting at 100 and a trailing point at 0 give a delta of
    // 100 and move the point to 1.25, so the next delta is 98.75. The clamp keeps the point from
    // overshooting or backing away. This runs before the subscriber check, so the point keeps
    // closing in while nobody listens.
    _currentState.PrevMousePosition = trailing + d * std::clamp(_coefficientOfConvergence, 0.0f, 1.0f);
    if (!OnDrag.HasSubscribers()) return;
    NewInputInfo info;
    info.MousePosition = finger;
    info.RealDelta = d;
    info.FrameDelta = UnitOrZero(d);
    // Offset from where the drag began: (3, 4) gives a magnitude of 5 and a direction of (0.6,
    // 0.8).
    info.FullOffset = finger - _currentState.SourceInputPosition;
    info.Direction = UnitOrZero(info.FullOffset);
    info.Magnitude = engine::vec2::Magnitude(info.FullOffset);
    OnDrag.Raise(info);
}

void CommonInputReader::Serialize(engine::Archive& ar) {
    ar.Field("_downEventKey", _downEventKey, std::string());
    ar.Field("_upEventKey", _upEventKey, std::string());
    ar.Field("_coefficientOfConvergence", _coefficientOfConvergence, 0.0125f);
    ar.Field("_shouldCalculateDragging", _shouldCalculateDragging, true);
    ar.Field("_useOnlyOneTap", _useOnlyOneTap, true);
}

}  // namespace Quorvin

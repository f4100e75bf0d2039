#pragma once
// Turns touches into a drag. Pointer-down and pointer-up arrive as keyed events on the event bus
// (sent by the game area's keyed buttons); the reader then follows one finger and, every physics
// step, reports it relative to the drag's start and to a trailing point that covers a share of
// the remaining distance per step. With `_useOnlyOneTap`, lifting the followed finger while
// another is down hands the drag over to that finger (a pointer-down, no pointer-up). Dispose
// ends a running drag, so a finger held at the end of a match leaves no stale drag behind.
#include <string>

#include "engine/base/Event.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "game/core/input/NewInputInfo.h"
#include "game/core/services/IEventHandler.h"

namespace Quorvin {

class CommonInputReader : public EventHandlerBase {
public:
    struct InputReaderState {
        engine::Vector2 PrevMousePosition{0.0f};
        engine::Vector2 SourceInputPosition{0.0f};
        bool IsDrag = false;
        engine::Vector2 PrevDirection{0.0f};
        int TouchId = 0;
        void ApplyData(const InputReaderState& other) { *this = other; }
    };

    engine::Event<const NewInputInfo&> OnDrag;
    engine::Event<> OnPointerUpEvent;
    engine::Event<engine::Vector2> OnPointerDownEvent;

    void OnEvent(const std::string& key, const EventParameters& parameters) override;
    virtual void Initialize();
    virtual void Dispose();
    void FixedUpdate() override;

    bool IsDrag() const { return _currentState.IsDrag; }
    bool IsPressed() const;
    engine::Vector2 MousePosition() const { return _mousePosition; }
    const InputReaderState& CurrentState() const { return _currentState; }

    void RememberState() { _savedState.ApplyData(_currentState); }
    void ApplyState() { _currentState.ApplyData(_savedState); }

    // One drag pass, as run every physics step.
    void CalculateDrag();

    void Serialize(engine::Archive& ar);

    std::string _downEventKey;
    std::string _upEventKey;
    float _coefficientOfConvergence = 0.0125f;
    bool _shouldCalculateDragging = true;
    bool _useOnlyOneTap = true;

private:
    void PointerDown();
    void PointerUp();
    void ApplyTouch(int fingerId);
    void RefreshPosition();
    void EndDrag();

    InputReaderState _currentState;
    InputReaderState _savedState;
    engine::Vector2 _mousePosition{0.0f};
    bool _subscribed = false;
};

}  // namespace Quorvin

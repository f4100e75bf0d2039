#pragma once
// The data UI events carry. PointerEventData lives as long as its pointer is down and is passed
// to every handler of that pointer, so handlers can see where it was pressed, what it pressed,
// what it drags and what it hovers. Object references are weak (they read empty when the
// object dies mid-gesture).
#include <climits>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

class EventSystem;
class IRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    // The raycaster that found it; valid only while the pointer event is processed.
    IRaycaster* module = nullptr;
    float distance = 0.0f;
    int index = 0;  // order within its raycaster's results
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool isGraphic = false;  // hit by a graphic raycaster (UI element), not a 3D raycaster
    Vector3 worldPosition{0.0f};
    Vector3 worldNormal{0.0f};
    Vector2 screenPosition{0.0f};

    bool IsValid() const { return gameObject.Get() != nullptr && module != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    // A handler that consumed the event marks it used.
    void Use() { used = true; }
    void Reset() { used = false; }

    EventSystem* eventSystem = nullptr;
    bool used = false;
};

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position{0.0f};       // screen pixels, origin bottom-left
    Vector2 delta{0.0f};          // movement since the last event of this pointer
    Vector2 pressPosition{0.0f};  // where it went down
    Vector2 scrollDelta{0.0f};
    bool dragging = false;
    bool eligibleForClick = false;
    // False lets a drag begin with the first movement (sliders set it when pressed).
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = -1.0;  // real time of the last press

    Ref<GameObject> pointerEnter;     // what it is over
    Ref<GameObject> pointerPress;     // what took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // what was under it at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;   // what it drags (drag handler above the press)
    Ref<GameObject> pointerClick;  // the click handler above the press
    std::vector<Ref<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Cameras of the raycasters that produced the hits (null for screen-space canvases).
    Camera* enterEventCamera = nullptr;
    Camera* pressEventCamera = nullptr;
};

}  // namespace engine::ui

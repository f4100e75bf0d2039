#pragma once
// EventSystem: turns pointers into UI events. Per pointer id it raycasts, sends enter / exit as
// the pointer moves over objects, down / up / click for a press and release on one object,
// potential-drag at the press and begin-drag / drag / end-drag once the pointer has moved
// PixelDragThreshold pixels (10 by default), scroll for the wheel, and keeps the selected
// object (which receives typed text).
//
// The first enabled event system is the current one. Disabling it (or deactivating its object)
// is the switch that turns all UI input off: pressed pointers are released (up and end-drag,
// no click) and nothing is processed until it is enabled again. Losing application focus does
// the same until focus returns.
//
// Input arrives through ProcessPointer / ProcessScroll / ProcessText / ProcessKey (called by
// the UI system from its input source, or directly by tests).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIInput.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class EventSystem : public UIBehaviour {
public:
    void Serialize(engine::Archive& ar);
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object, selects the new one (null: none).
    void SetSelectedGameObject(GameObject* object);
    bool AlreadySelecting() const { return selecting_; }

    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Whether the pointer (any pointer for -1) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Hits of every active raycaster under data.position, top-most first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The live data of a pressed pointer, or null.
    const PointerEventData* GetPointerData(int pointerId) const;
    bool IsFocused() const { return focused_; }

    void ProcessPointer(int pointerId, PointerPhase phase, Vector2 position,
                        InputButton button = InputButton::Left);
    void ProcessScroll(Vector2 position, Vector2 delta);
    void ProcessText(const std::string& utf8);
    void ProcessKey(UIKey key);
    void ProcessFrame(const UIInputFrame& frame);
    // Ends every pointer now: up (no click), end drag, exit.
    void ReleaseAllPointers();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    bool Accepting() const { return IsActive() && focused_; }
    PointerEventData& Pointer(int id);
    void Raycast(PointerEventData& data);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void EnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over);
    void Forget(int pointerId);
    void EndProcessing();

    // Owned through pointers so handlers keep valid data even if the pointer ends under them;
    // ended pointers wait in the graveyard until the outermost Process call returns.
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    std::vector<std::unique_ptr<PointerEventData>> graveyard_;
    int processing_ = 0;
    Ref<GameObject> selected_;
    int dragThreshold_ = 10;
    bool selecting_ = false;
    bool focused_ = true;
};

}  // namespace engine::ui

#pragma once
// Base of the UI components: a MonoBehaviour that also hears the toolkit's notifications (its
// rectangle changed size, its parent changed, a canvas group above it changed, the canvas
// hierarchy changed). Notifications reach only active and enabled components.
#include <functional>

#include "engine/object/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;

class UIBehaviour : public MonoBehaviour {
public:
    // Active in the hierarchy and enabled.
    virtual bool IsActive() const { return IsActiveAndEnabled(); }

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}

    // The object's transform as a rect transform (null when it has a plain transform).
    RectTransform* GetRectTransform() const;

    // Calls fn on every active and enabled UIBehaviour of `object` (and of its children when
    // `recursive`). The list is taken first, so handlers may add or remove components.
    static void ForEach(GameObject* object, bool recursive, const std::function<void(UIBehaviour*)>& fn);
};

}  // namespace engine::ui

#pragma once
// The UI roles of an object's components (canvas, group, graphic, mask, layout roles), found
// once by casting and kept on the object's rect transform. The walks of drawing, raycasting
// and layout run every frame over every element, and casting each component each time would
// dominate their cost. The cache checks itself against the component list on each use: a
// component added, removed or destroyed makes it rebuild.
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class UIBehaviour;
}  // namespace engine::ui

namespace engine::ui::detail {

enum UIKind : unsigned {
    kKindCanvas = 1u << 0,
    kKindCanvasGroup = 1u << 1,
    kKindGraphic = 1u << 2,
    kKindMask = 1u << 3,
    kKindRectMask = 1u << 4,
    kKindLayoutElement = 1u << 5,
    kKindLayoutController = 1u << 6,
    kKindLayoutGroup = 1u << 7,
    kKindLayoutSelfController = 1u << 8,
    kKindLayoutIgnorer = 1u << 9,
    kKindBehaviour = 1u << 10,
};

struct UIComponentEntry {
    Component* component = nullptr;
    LifeWeak life;
    unsigned kinds = 0;
    UIBehaviour* behaviour = nullptr;
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
};

class UIComponentCache {
public:
    // The entries of `object`'s components, in component order (valid until the list changes).
    const std::vector<UIComponentEntry>& Get(const GameObject* object);
    // All kinds present on the object.
    unsigned Kinds(const GameObject* object) {
        Get(object);
        return kinds_;
    }

private:
    bool Valid(const GameObject* object) const;
    std::vector<UIComponentEntry> entries_;
    unsigned kinds_ = 0;
};

// Entries of an object's components: cached for rect transforms, computed for plain ones.
// Handlers must not add or remove components of `object` while iterating.
std::vector<UIComponentEntry> UIComponentsCopy(const GameObject* object);
const std::vector<UIComponentEntry>& UIComponents(const GameObject* object,
                                                  std::vector<UIComponentEntry>& scratch);
unsigned UIKinds(const GameObject* object);

}  // namespace engine::ui::detail

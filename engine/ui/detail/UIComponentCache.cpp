/*
 * Turns an object's component list into entries that hold role bits and ready-cast interface
 * pointers. UIComponents and UIKinds look for a rect transform first: its cache answers, and calls
 * Build again only when Valid finds a mismatch. A plain transform has no cache here, so each call
 * builds afresh.
 */
#include "engine/ui/detail/UIComponentCache.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {
namespace {
// One component may fill several roles, so the casts are independent and the bits add up: graphic
// (4) and layout element (32) together give 36. A pointer whose cast fails stays null, so test the
// bit or the pointer before use.
UIComponentEntry Describe(Component* c) {
    UIComponentEntry e;
    e.component = c;
    e.life = c->Lifetime();
    if (dynamic_cast<Canvas*>(c)) e.kinds |= kKindCanvas;
    if (dynamic_cast<CanvasGroup*>(c)) e.kinds |= kKindCanvasGroup;
    if (dynamic_cast<Graphic*>(c)) e.kinds |= kKindGraphic;
    if (dynamic_cast<Mask*>(c)) e.kinds |= kKindMask;
    if (dynamic_cast<RectMask2D*>(c)) e.kinds |= kKindRectMask;
    if ((e.behaviour = dynamic_cast<UIBehaviour*>(c))) e.kinds |= kKindBehaviour;
    if ((e.element = dynamic_cast<ILayoutElement*>(c))) e.kinds |= kKindLayoutElement;
    if ((e.controller = dynamic_cast<ILayoutController*>(c))) e.kinds |= kKindLayoutController;
    if (dynamic_cast<ILayoutGroup*>(c)) e.kinds |= kKindLayoutGroup;
    if (dynamic_cast<ILayoutSelfController*>(c)) e.kinds |= kKindLayoutSelfController;
    if ((e.ignorer = dynamic_cast<ILayoutIgnorer*>(c))) e.kinds |= kKindLayoutIgnorer;
    return e;
}

void Build(const GameObject* object, std::vector<UIComponentEntry>& out, unsigned& kinds) {
    out.clear();
    kinds = 0;
    for (const auto& c : object->Components()) {
        out.push_back(Describe(c.get()));
        kinds |= out.back().kinds;
    }
}
}  // namespace

// Compares position by position, so a reordered list also counts as changed. The lifetime test
// catches a new component that sits at the address of a destroyed one, which the pointer
// comparison alone would accept.
bool UIComponentCache::Valid(const GameObject* object) const {
    const auto& components = object->Components();
    if (components.size() != entries_.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (components[i].get() != entries_[i].component || entries_[i].life.expired()) return false;
    return true;
}

const std::vector<UIComponentEntry>& UIComponentCache::Get(const GameObject* object) {
    if (!Valid(object)) Build(object, entries_, kinds_);
    return entries_;
}

// The result refers either to the cache or to `scratch`, so `scratch` must outlive it. With a rect
// transform `scratch` is left untouched.
const std::vector<UIComponentEntry>& UIComponents(const GameObject* object,
                                                  std::vector<UIComponentEntry>& scratch) {
    if (auto* rt = AsRectTransform(object->GetTransform())) return rt->ComponentCache().Get(object);
    unsigned kinds = 0;
    Build(object, scratch, kinds);
    return scratch;
}

// Returning by value gives the caller a list that a later cache rebuild cannot overwrite.
std::vector<UIComponentEntry> UIComponentsCopy(const GameObject* object) {
    std::vector<UIComponentEntry> scratch;
    return UIComponents(object, scratch);
}

unsigned UIKinds(const GameObject* object) {
    if (auto* rt = AsRectTransform(object->GetTransform())) return rt->ComponentCache().Kinds(object);
    unsigned kinds = 0;
    std::vector<UIComponentEntry> scratch;
    Build(object, scratch, kinds);
    return kinds;
}

}  // namespace engine::ui::detail

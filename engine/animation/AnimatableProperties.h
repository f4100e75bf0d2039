#pragma once
// Which component properties animation clips and property tweens may animate. Each component
// class names its float channels in one table, next to the class:
//
//   static const AnimatableField<RectTransform> table[] = {
//       {"anchoredPosition.x", [](RectTransform& r, float v) {...}, [](const RectTransform& r) {...}},
//       ...};
//   RegisterAnimatableProperties<RectTransform>(table);
//
// A table registered for a class also serves its derived classes (Graphic's "color.a" animates an
// Image), unless the derived class registers the same name itself. The Transform table
// (localPosition, localEulerAngles, localRotation, localScale; .x/.y/.z/.w) is always there.
// Register from code that surely runs before the clips are played (the module's install, or the
// component's constructor behind a once-flag): a static initialiser in a library object file may
// never be linked in.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {

class Component;

struct AnimatableProperty {
    std::function<void(Component*, float)> set;
    std::function<float(Component*)> get;  // optional: the value bound as the default
    // Set for properties from a table: which components (the class and those derived from it) have it.
    bool (*matches)(const Component*) = nullptr;
};

template <typename T>
struct AnimatableField {
    std::string_view name;  // "anchoredPosition.x"; a literal (the table outlives registration)
    void (*set)(T&, float);
    float (*get)(const T&);
};

void RegisterAnimatableProperty(std::string componentTypeName, std::string property,
                                AnimatableProperty access);
// By class name only.
const AnimatableProperty* FindAnimatableProperty(std::string_view componentTypeName,
                                                 std::string_view property);
// For a live component: its own class, then the tables of the classes it derives from.
const AnimatableProperty* FindAnimatableProperty(const Component* component, std::string_view property);
// The property names registered for a class name, sorted.
std::vector<std::string> AnimatablePropertyNames(std::string_view componentTypeName);

template <typename T>
void RegisterAnimatableProperty(std::string property, void (T::*setter)(float), float (T::*getter)() const) {
    AnimatableProperty access;
    access.set = [setter](Component* c, float v) { (static_cast<T*>(c)->*setter)(v); };
    if (getter) access.get = [getter](Component* c) { return (static_cast<T*>(c)->*getter)(); };
    RegisterAnimatableProperty(TypeName<T>(), std::move(property), std::move(access));
}

template <typename T>
void RegisterAnimatableProperties(std::span<const AnimatableField<T>> table) {
    for (const AnimatableField<T>& field : table) {
        AnimatableProperty access;
        access.set = [set = field.set](Component* c, float v) { set(*static_cast<T*>(c), v); };
        access.get = [get = field.get](Component* c) { return get(*static_cast<const T*>(c)); };
        access.matches = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        RegisterAnimatableProperty(TypeName<T>(), std::string(field.name), std::move(access));
    }
}

}  // namespace engine

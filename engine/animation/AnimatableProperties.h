#pragma once
// Which component properties animation clips may animate. Modules register their components'
// float properties by the component's simple class name; the Animator looks them up when it
// binds a clip curve of that type and property.
//
//   RegisterAnimatableProperty<CanvasGroup>("alpha", &CanvasGroup::SetAlpha, &CanvasGroup::Alpha);
//
// Register from code that surely runs before the clips are played (the component's constructor
// behind a once-flag, or the module's start-up): a static initialiser in a library object file
// may never be linked in.
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/TypeName.h"

namespace engine {

class Component;

struct AnimatableProperty {
    std::function<void(Component*, float)> set;
    std::function<float(Component*)> get;  // optional: the value bound as the default
};

void RegisterAnimatableProperty(std::string componentTypeName, std::string property,
                                AnimatableProperty access);
const AnimatableProperty* FindAnimatableProperty(std::string_view componentTypeName,
                                                 std::string_view property);

template <typename T>
void RegisterAnimatableProperty(std::string property, void (T::*setter)(float), float (T::*getter)() const) {
    AnimatableProperty access;
    access.set = [setter](Component* c, float v) { (static_cast<T*>(c)->*setter)(v); };
    if (getter) access.get = [getter](Component* c) { return (static_cast<T*>(c)->*getter)(); };
    RegisterAnimatableProperty(TypeName<T>(), std::move(property), std::move(access));
}

}  // namespace engine

#pragma once
// Scene-component singleton always made on a new object named like the class; it never looks
// for a scene object or a template.
#include "game/core/singletons/detail/ComponentSingletonVariant.h"

namespace Quorvin {

namespace detail {
template <typename T>
T* MakeSingletonOnNewObject() {
    return FinishCreation(engine::GameObject::Create(engine::TypeName<T>())->template AddComponent<T>());
}
}  // namespace detail

template <typename T>
class SingletonMonoBehaviourAutoCreate
    : public detail::ComponentSingletonVariant<T, &detail::MakeSingletonOnNewObject<T>> {};

}  // namespace Quorvin

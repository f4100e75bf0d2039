#pragma once
// Scene-component singleton found as the active scene object named like the class (simple name,
// no namespace) and its T component; else made from the template "Prefabs/<Name>" of the
// resource store; else made on a new object of that name. A subclass of T shares T's name,
// template and instance.
#include <string>
#include <type_traits>

#include "game/core/singletons/detail/ComponentSingletonVariant.h"

namespace Quorvin {

namespace detail {
inline const std::string kSingletonResourcesPath = "Prefabs/";

template <typename T>
T* FindOrMakeSingleton() {
    const std::string& name = engine::TypeName<T>();
    // An object of that name without a T does not count.
    if (engine::GameObject* found = engine::GameObject::Find(name))
        if (T* component = found->GetComponent<T>()) return FinishCreation(component);
    if (T* component = InstantiateTemplateComponent<T>(kSingletonResourcesPath + name))
        return FinishCreation(component);
    if constexpr (!std::is_abstract_v<T>) {
        return FinishCreation(engine::GameObject::Create(name)->template AddComponent<T>());
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <typename T>
class SingletonMonoBehaviour : public detail::ComponentSingletonVariant<T, &detail::FindOrMakeSingleton<T>> {
public:
    inline static const std::string ResourcesPath = detail::kSingletonResourcesPath;
};

}  // namespace Quorvin

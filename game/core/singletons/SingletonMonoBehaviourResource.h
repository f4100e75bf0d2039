#pragma once
// Scene-component singleton made only from its template "Prefabs/<Name>" of the resource store.
// A missing template is logged and Instance() is then empty: callers check it.
#include <string>

#include "engine/base/Log.h"
#include "game/core/singletons/SingletonMonoBehaviour.h"

namespace Quorvin {

namespace detail {
template <typename T>
T* MakeSingletonFromTemplate() {
    const std::string& name = engine::TypeName<T>();
    if (T* component = InstantiateTemplateComponent<T>(kSingletonResourcesPath + name))
        return FinishCreation(component);
    engine::Log::Error("No file in \"Resources/Prefabs/\" for singleton named " + name);
    return nullptr;
}
}  // namespace detail

template <typename T>
class SingletonMonoBehaviourResource
    : public detail::ComponentSingletonVariant<T, &detail::MakeSingletonFromTemplate<T>> {
public:
    inline static const std::string ResourcesPath = detail::kSingletonResourcesPath;
};

}  // namespace Quorvin

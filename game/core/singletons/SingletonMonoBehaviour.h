#pragma once
// Scene-component singleton found as the active scene object named like the class (simple name,
// no namespace) and its T component; else made from the template "Prefabs/<Name>" of the
// resource store; else made on a new object of that name. A subclass of T shares T's name,
// template and instance.
#include <string>
#include <type_traits>

#include "game/core/singletons/IGameInitializeEntity.h"
#include "game/core/singletons/SingletonMonoBehaviourBase.h"
#include "game/core/singletons/detail/ComponentSingletonHolder.h"

namespace Quorvin {

template <typename T>
class SingletonMonoBehaviour : public SingletonMonoBehaviourBase<T>,
                               public GameLoading::IGameInitializeEntity {
public:
    inline static const std::string ResourcesPath = "Prefabs/";

    static T* Instance() { return Holder().Value(); }
    static bool HasInstance() { return Holder().IsValueCreated(); }

    bool IsCreated() const override { return HasInstance(); }
    void CreateInitializeEntity() override { detail::Adopt<T>(this, Holder()); }
    engine::Task<> LoadingAwait() override { return SingletonMonoBehaviourBase<T>::LoadingAwait(); }

protected:
    // The instance if it has been made, without making it.
    static T* PeekInstance() { return Holder().Peek(); }

private:
    static detail::ComponentSingletonHolder<T>& Holder() {
        return detail::ComponentSingletonHolder<T>::Get(&MakeDefault);
    }

    static T* MakeDefault() {
        const std::string& name = engine::TypeName<T>();
        // An object of that name without a T does not count.
        if (engine::GameObject* found = engine::GameObject::Find(name))
            if (T* component = found->GetComponent<T>()) return detail::FinishCreation(component);
        if (T* component = detail::InstantiateTemplateComponent<T>(ResourcesPath + name))
            return detail::FinishCreation(component);
        if constexpr (!std::is_abstract_v<T>) {
            return detail::FinishCreation(engine::GameObject::Create(name)->template AddComponent<T>());
        } else {
            return nullptr;
        }
    }
};

}  // namespace Quorvin

#pragma once
// Scene-component singleton made only from its template "Prefabs/<Name>" of the resource store.
// A missing template is logged and Instance() is then empty: callers check it.
#include <string>

#include "engine/base/Log.h"
#include "game/core/singletons/IGameInitializeEntity.h"
#include "game/core/singletons/SingletonMonoBehaviourBase.h"
#include "game/core/singletons/detail/ComponentSingletonHolder.h"

namespace Quorvin {

template <typename T>
class SingletonMonoBehaviourResource : public SingletonMonoBehaviourBase<T>,
                                       public GameLoading::IGameInitializeEntity {
public:
    inline static const std::string ResourcesPath = "Prefabs/";

    static T* Instance() { return Holder().Value(); }
    static bool HasInstance() { return Holder().IsValueCreated(); }

    bool IsCreated() const override { return HasInstance(); }
    void CreateInitializeEntity() override { detail::Adopt<T>(this, Holder()); }
    engine::Task<> LoadingAwait() override { return SingletonMonoBehaviourBase<T>::LoadingAwait(); }

protected:
    static T* PeekInstance() { return Holder().Peek(); }

private:
    static detail::ComponentSingletonHolder<T>& Holder() {
        return detail::ComponentSingletonHolder<T>::Get(&MakeDefault);
    }
    static T* MakeDefault() {
        const std::string& name = engine::TypeName<T>();
        if (T* component = detail::InstantiateTemplateComponent<T>(ResourcesPath + name))
            return detail::FinishCreation(component);
        engine::Log::Error("No file in \"Resources/Prefabs/\" for singleton named " + name);
        return nullptr;
    }
};

}  // namespace Quorvin

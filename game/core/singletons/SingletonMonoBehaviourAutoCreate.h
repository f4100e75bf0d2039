#pragma once
// Scene-component singleton always made on a new object named like the class; it never looks
// for a scene object or a template.
#include <string>

#include "game/core/singletons/IGameInitializeEntity.h"
#include "game/core/singletons/SingletonMonoBehaviourBase.h"
#include "game/core/singletons/detail/ComponentSingletonHolder.h"

namespace Quorvin {

template <typename T>
class SingletonMonoBehaviourAutoCreate : public SingletonMonoBehaviourBase<T>,
                                         public GameLoading::IGameInitializeEntity {
public:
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
        return detail::FinishCreation(
            engine::GameObject::Create(engine::TypeName<T>())->template AddComponent<T>());
    }
};

}  // namespace Quorvin

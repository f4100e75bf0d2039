#pragma once
// What the three scene-component singleton variants share: the class-wide lazy holder, the
// IGameInitializeEntity contract and adoption. Each variant only says how the instance is made
// on first use (`Make`).
#include "game/core/singletons/IGameInitializeEntity.h"
#include "game/core/singletons/SingletonMonoBehaviourBase.h"
#include "game/core/singletons/detail/ComponentSingletonHolder.h"

namespace Quorvin::detail {

template <typename T, T* (*Make)()>
class ComponentSingletonVariant : public SingletonMonoBehaviourBase<T>, public GameLoading::IGameInitializeEntity {
public:
    static T* Instance() { return Holder().Value(); }
    static bool HasInstance() { return Holder().IsValueCreated(); }

    bool IsCreated() const override { return HasInstance(); }
    void CreateInitializeEntity() override { Adopt<T>(this, Holder()); }
    engine::Task<> LoadingAwait() override { return SingletonMonoBehaviourBase<T>::LoadingAwait(); }

protected:
    // The instance if it has been made, without making it.
    static T* PeekInstance() { return Holder().Peek(); }

private:
    static ComponentSingletonHolder<T>& Holder() { return ComponentSingletonHolder<T>::Get(Make); }
};

}  // namespace Quorvin::detail

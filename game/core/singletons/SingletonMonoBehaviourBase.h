#pragma once
// Base of the scene-component singletons: kept across scene changes and initialized once, when
// it is made, found or adopted (see the creation variants).
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Task.h"
#include "game/core/singletons/IInitable.h"

namespace Quorvin {

template <typename T>
class SingletonMonoBehaviourBase : public engine::MonoBehaviour, public IInitable {
public:
    void Initialize() override {}
    virtual engine::Task<> LoadingAwait() { return engine::Task<>::Completed(); }
    // First run of the component; entry points start their work here.
    void Start() override {}
};

}  // namespace Quorvin

#pragma once
// Plain (non-component) singleton base. The instance is made on first use of Instance(), then
// initialized and post-initialized, and lives for the rest of the run. It also serves as a
// start-up object: a start-up step may create it and await LoadingAwait().
//
//   class CustomUpdater : public Singleton<CustomUpdater> { ... };
//   CustomUpdater::Instance()->Register(timer);
#include <memory>

#include "engine/base/Lifetime.h"
#include "engine/base/TypeName.h"
#include "engine/runtime/Task.h"
#include "game/core/singletons/IGameInitializeEntity.h"
#include "game/core/singletons/IInitable.h"
#include "game/core/singletons/detail/SingletonRegistry.h"

namespace Quorvin {

template <typename T>
class Singleton : public engine::Trackable, public IInitable, public GameLoading::IGameInitializeEntity {
public:
    ~Singleton() override = default;

    // Made on first use. The instance is stored only once Initialize has returned, so
    // PostInitialize is where it may reach singletons that reach back to it.
    static T* Instance() {
        State& s = GetState();
        if (!s.instance) {
            if (s.creating) {
                detail::ReportReentrantCreation(engine::TypeName<T>());
                return nullptr;
            }
            s.creating = true;
            std::unique_ptr<T> made = Create();
            s.creating = false;
            s.instance = std::move(made);
            detail::SingletonRegistry::Track([] { ResetState(); });
            s.instance->PostInitialize();
        }
        return s.instance.get();
    }

    static bool HasInstance() { return GetState().hasInstance; }
    static void SetHasInstance(bool value) { GetState().hasInstance = value; }

    // Plain singletons never report themselves as created, so a start-up step creates them.
    bool IsCreated() const override { return false; }
    void CreateInitializeEntity() override { (void)Instance(); }
    void Initialize() override {}
    virtual void PostInitialize() {}
    engine::Task<> LoadingAwait() override { return engine::Task<>::Completed(); }

protected:
    Singleton() = default;

    static std::unique_ptr<T> Create() {
        std::unique_ptr<T> made(new T());
        made->Initialize();
        GetState().hasInstance = true;
        return made;
    }

private:
    struct State {
        std::unique_ptr<T> instance;
        bool hasInstance = false;
        bool creating = false;
    };
    static State& GetState() {
        static State state;
        return state;
    }
    static void ResetState() {
        std::unique_ptr<T> old = std::move(GetState().instance);
        GetState() = State{};
        old.reset();  // its destructor may still read other singletons
    }
};

}  // namespace Quorvin

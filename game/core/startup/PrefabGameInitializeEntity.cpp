/*
 * Loads a template held by direct reference, then finishes the step through the base class's Load.
 * An empty reference is logged and goes on to the same finish.
 */
#include "game/core/startup/PrefabGameInitializeEntity.h"

#include "engine/base/Log.h"

namespace GameLoading {

void PrefabGameInitializeEntity::Serialize(engine::Archive& ar) {
    PrefabGameInitializeEntityBase::Serialize(ar);
    ar.Field("_prefab", _prefab);
}

std::string PrefabGameInitializeEntity::LoadingInfo() const {
    const engine::GameObject* original = _prefab.Get();
    return original ? original->Name() : std::string();
}

engine::Task<> PrefabGameInitializeEntity::Load() {
    if (engine::GameObject* original = _prefab.Get()) {
        // Taken before the suspension, because this asset may be destroyed while the load is
        // awaited. The check after it keeps the coroutine from using members of a destroyed
        // object.
        const engine::LifeWeak alive = Lifetime();
        engine::Task<> loading = LoadPrefab(original);
        co_await loading;
        if (alive.expired()) co_return;  // the step asset was unloaded meanwhile
    } else {
        // A missing template still lets loading end.
        engine::Log::Error("Prefab is empty in " + Name());
    }
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading

#include "game/core/startup/AssetGameInitializeEntity.h"

#include "engine/base/Log.h"

namespace GameLoading {

void AssetGameInitializeEntity::Serialize(engine::Archive& ar) {
    PrefabGameInitializeEntityBase::Serialize(ar);
    ar.Field("_asset", _asset);
}

engine::Task<> AssetGameInitializeEntity::Load() {
    if (_asset.IsEmpty()) {
        engine::Log::Error("Asset is empty in " + Name());
    } else {
        // The step asset may be unloaded while it waits: nothing of it is touched then.
        const engine::LifeWeak alive = Lifetime();
        engine::Task<> loading = _asset.LoadAsyncTask();
        co_await loading;
        if (alive.expired()) co_return;
        // An asset of another kind counts as none.
        auto* original =
            _asset.IsLoaded() ? dynamic_cast<engine::GameObject*>(_asset.LoadedAsset()) : nullptr;
        if (original) {
            engine::Task<> instantiating = LoadPrefab(original);
            co_await instantiating;
            if (alive.expired()) co_return;
        } else {
            engine::Log::Error("Asset " + _asset.Name() + " of " + Name() +
                               " is not a template; nothing made");
        }
    }
    engine::Task<> finish = GameInitializeEntityBase::Load();
    co_await finish;
}

}  // namespace GameLoading

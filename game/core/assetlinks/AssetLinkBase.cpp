/*
 * Wraps the load and unload hooks of a concrete link with the shared rules: skip the work when
 * already loaded, and raise OnLoaded after the hook has stored its result.
 */
#include "game/core/assetlinks/AssetLinkBase.h"

#include "engine/runtime/Application.h"

namespace Quorvin {

void AssetLinkBase::Load() {
    if (IsLoaded()) return;
    LoadAsset();
    InvokeLoad();
}

// A load under way is not remembered: two calls made before the first one ends each start a load
// and each raise OnLoaded. Listeners of OnLoaded run before the callback.
void AssetLinkBase::LoadAsync(std::function<void()> callback) {
    if (IsLoaded()) {
        if (callback) callback();
        return;
    }
    engine::LifeWeak alive = Lifetime();
    LoadAssetAsync([this, alive, callback = std::move(callback)] {
        if (alive.expired()) return;
        InvokeLoad();
        if (callback) callback();
    });
}

// The task is bound to the link: a link destroyed meanwhile is never resumed into.
engine::Task<> AssetLinkBase::LoadAsyncTask() {
    if (IsLoaded()) co_return;
    engine::TaskCompletionSource<> loaded;
    LoadAssetAsyncTask(loaded);
    engine::Task<> done = loaded.GetTask();
    co_await done;
    InvokeLoad();
}

// For a link that cannot be loaded, each call tries again and raises OnLoaded again.
engine::Object* AssetLinkBase::LoadedAsset() {
    if (!IsLoaded()) Load();
    return _loadedAsset.Get();
}

void AssetLinkBase::Unload() {
    if (!IsLoaded()) return;
    if (dynamic_cast<engine::GameObject*>(_loadedAsset.Get())) {
        if (engine::Application::Current())
            UnloadGameObjectRuntime();
        else
            UnloadGameObjectEditor();
    } else {
        UnloadDefault();
    }
}

}  // namespace Quorvin

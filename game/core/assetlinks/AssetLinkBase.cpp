#include "game/core/assetlinks/AssetLinkBase.h"

#include "engine/runtime/Application.h"

namespace Quorvin {

void AssetLinkBase::Load() {
    if (IsLoaded()) return;
    LoadAsset();
    InvokeLoad();
}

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

engine::Task<> AssetLinkBase::LoadAsyncTask() {
    if (IsLoaded()) co_return;
    engine::LifeWeak alive = Lifetime();
    engine::TaskCompletionSource<> loaded;
    LoadAssetAsyncTask(loaded);
    engine::Task<> done = loaded.GetTask();
    co_await done;
    if (alive.expired()) co_return;
    InvokeLoad();
}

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

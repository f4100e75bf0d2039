#pragma once
// A lazy link to a heavy asset (a screen or level template, a picture): loaded synchronously,
// with a callback or awaited, OnLoaded raised after a load, released by Unload / Dispose.
// A link that cannot be loaded completes its callback or await with nothing (loading never
// waits on it for ever). Pending completions of a link that has been destroyed do nothing.
#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/runtime/Task.h"

namespace Quorvin {

class AssetLinkBase : public engine::Trackable {
public:
    ~AssetLinkBase() override = default;

    engine::Event<> OnLoaded;

    virtual void Dispose() { Unload(); }
    // An asset is stored and the engine still holds it.
    virtual bool IsLoaded() const { return _loadedAsset.Get() != nullptr; }
    virtual bool IsEmpty() const { return false; }
    // Does nothing in the game: a link made from an asset has no GUID.
    virtual void SetAsset(engine::Object* /*asset*/) {}

    // Stores what it loads into _loadedAsset (nothing when it cannot load).
    virtual void LoadAsset() = 0;
    virtual void LoadAssetAsync(std::function<void()> callback) = 0;
    virtual void LoadAssetAsyncTask(engine::TaskCompletionSource<> task) = 0;
    virtual void UnloadGameObjectRuntime() = 0;
    virtual void UnloadGameObjectEditor() = 0;
    virtual void UnloadDefault() = 0;

    // When not loaded: loads, then raises OnLoaded (also when nothing could be loaded).
    void Load();
    // Loaded already: the callback runs at once, without OnLoaded.
    void LoadAsync(std::function<void()> callback);
    // Loaded already: a finished task, without OnLoaded.
    engine::Task<> LoadAsyncTask();
    // Loads synchronously when needed; nullptr when the link cannot be loaded.
    engine::Object* LoadedAsset();
    // The component T of a loaded template; nullptr for any other asset.
    template <typename T>
    T* GetLoadedAssetAs() {
        auto* original = dynamic_cast<engine::GameObject*>(LoadedAsset());
        return original ? original->GetComponent<T>() : nullptr;
    }
    // A template is released with UnloadGameObjectRuntime, any other asset with UnloadDefault. The
    // stored reference stays, so IsLoaded tells whether the engine still holds the asset.
    void Unload();
    void InvokeLoad() { OnLoaded.Raise(); }

protected:
    engine::Ref<engine::Object> _loadedAsset;
};

}  // namespace Quorvin

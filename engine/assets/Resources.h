#pragma once
// Engine assets: data assets, templates, scenes and the resource store.
//
// Resources::Load<T>("Prefabs/ScreensManager") loads what lies at
// assets/Resources/Prefabs/ScreensManager.<kind>.json (or a file of a registered loader) and
// keeps it until unloaded: a data asset (ScriptableObject), a template (its never-awake prototype
// GameObject; asking for a component class gives that component of the template's root), or an
// asset of another kind. Missing resources give nullptr without a log line (callers say what is
// missing); broken files are logged with file and field, and load as far as they can.
// Asynchronous loads complete on a later frame, on the main thread, with a callback or as a task.
//
// Related headers: ScriptableObject.h (data assets), ComponentRegistry.h (component classes by
// name), Instantiate.h (copies of templates and live objects), SceneLoader.h (scenes and the build
// list), GuidIndex.h and AssetPaths.h (GUIDs, the "guids" map, folders).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/data/AssetReference.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Task.h"

namespace engine {

class Resources {
public:
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file)>;

    // For a shared asset class (Sprite, Material, AudioClip...; see AssetTypes.h) the result is a
    // std::shared_ptr<T>, the same one every later Load and every data reference gets.
    template <typename T = Object>
    static auto Load(std::string_view path) {
        if constexpr (AssetClass<T>)
            return LoadAsset<T>(path);
        else
            return AssetCast<T>(LoadObject(path, PreferredKind<T>()));
    }

    // Shared assets by resource path ("Sprites/Coin" for assets/Resources/Sprites/Coin.png) or by
    // GUID. Nothing there: nullptr without a log line; a broken file: nullptr after one.
    template <AssetClass T>
    static std::shared_ptr<std::remove_const_t<T>> LoadAsset(std::string_view path) {
        return std::static_pointer_cast<std::remove_const_t<T>>(
            LoadShared(path, AssetTypeInfo::Of<T>(), false));
    }
    template <AssetClass T>
    static std::shared_ptr<std::remove_const_t<T>> LoadAssetByGuid(std::string_view guid) {
        return std::static_pointer_cast<std::remove_const_t<T>>(
            LoadShared(guid, AssetTypeInfo::Of<T>(), true));
    }
    // The GUID of the file a shared asset came from ("" for assets made at run time or without one).
    template <AssetClass T>
    static std::string GuidOf(const std::shared_ptr<T>& asset) {
        return GuidOfShared(asset.get());
    }

    // Completes on a later frame; the request holds the asset (cast to T) once done.
    template <typename T = Object>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        static_assert(!AssetClass<T>,
                      "shared assets (sprites, clips, ...) load at once: use Resources::Load<T>");
        auto request = std::make_shared<ResourceRequest>();
        std::string p(path);
        detail::TickEachFrame([request, p] {
            request->Complete(AssetCast<T>(LoadObject(p, PreferredKind<T>())));
            return true;
        });
        return request;
    }
    template <typename T = Object>
    static void LoadAsync(std::string_view path, std::function<void(T*)> done) {
        auto request = LoadAsync<T>(path);
        request->OnCompleted([done = std::move(done)](AsyncOperation& op) {
            if (done) done(static_cast<ResourceRequest&>(op).AssetAs<T>());
        });
    }
    // Awaitable: co_await Resources::LoadTask<GameObject>("UI/LoadingScreen").
    template <typename T = Object>
    static Task<T*> LoadTask(std::string_view path) {
        TaskCompletionSource<T*> source;
        LoadAsync<T>(path, [source](T* asset) mutable { source.TrySetResult(asset); });
        return source.GetTask();
    }

    // Takes one asset out of memory (its objects are destroyed; references to it read empty). The
    // next Load reads it again.
    static void UnloadAsset(Object* asset);
    // Drops the shared assets (sprites, materials, clips...) that nothing outside the store holds;
    // the next Load reads them again. Data assets and templates are referenced weakly, so nothing
    // can tell which of them are unused: they stay until UnloadAsset.
    static void UnloadUnusedAssets();

    static bool IsLoaded(const Object* asset);
    // True for the prototype of a loaded template (its root, one of its objects or components):
    // what Load gives for a template, never a live copy made by Instantiate.
    static bool IsTemplate(const Object* object);
    // Also true when a shared asset of that file is loaded.
    static bool IsLoaded(std::string_view path);
    static bool Exists(std::string_view path);

    // Makes assets of another kind loadable: files ending in `extension` (".png") are read by
    // `loader`, which returns nullptr after logging when it cannot.
    static void RegisterLoader(std::string extension, Loader loader);

    // What Load<T> returns for an object: the object as T, or for a template the component T of its
    // root.
    template <typename T>
    static T* AssetCast(Object* object) {
        if (!object) return nullptr;
        if (T* typed = dynamic_cast<T*>(object)) return typed;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetComponent<T>();
        }
        return nullptr;
    }

private:
    template <typename T>
    static constexpr AssetKind PreferredKind() {
        if constexpr (std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>)
            return AssetKind::Template;
        else if constexpr (std::is_base_of_v<ScriptableObject, T>)
            return AssetKind::DataAsset;
        else if constexpr (std::is_same_v<T, Object>)
            return AssetKind::None;
        else
            return AssetKind::Other;
    }
    static Object* LoadObject(std::string_view path, AssetKind prefer);
    static std::shared_ptr<void> LoadShared(std::string_view pathOrGuid, const AssetTypeInfo& type,
                                            bool byGuid);
    static std::string GuidOfShared(const void* asset);
};

}  // namespace engine

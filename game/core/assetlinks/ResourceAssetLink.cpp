/*
 * Resolves a link step by step, from GUID to project path to resource path, and loads from the
 * resource store with the result. Both loading ways pass CheckLoadable first, which makes sure
 * that a resource path exists and otherwise logs the reason. Templates are loaded as GameObject
 * and everything else as a plain Object, and the base class later picks the unload method by that
 * difference.
 */
#include "game/core/assetlinks/ResourceAssetLink.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/assetlinks/PathUtils.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

std::string ResourceAssetLink::FullPath() const {
    if (_fullPath.empty()) _fullPath = GuidMapper::GuidToAssetPath(AssetGuid);
    return _fullPath;
}

std::string ResourceAssetLink::ResourcePath() const {
    if (!_resourcePath.empty()) return _resourcePath;
    // Kept in a local because the string_view taken below points into it.
    const std::string full = FullPath();
    const std::size_t at = full.find(ResourceFolder);
    if (at == std::string::npos) return {};
    // In "assets/Resources/UI/MenuScreen.prefab" the folder starts at 7 and is 10 long, so the
    // text from 17 on, "UI/MenuScreen.prefab", loses its extension.
    _resourcePath = PathUtils::RemovePathExtension(std::string_view(full).substr(at + ResourceFolder.size()));
    return _resourcePath;
}

std::string ResourceAssetLink::Name() const {
    if (!_name.empty()) return _name;
    const std::string path = PathUtils::RemovePathExtension(FullPath());
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        _name = path;
    else if (slash + 1 < path.size())
        _name = path.substr(slash + 1);
    return _name;
}

// The kind is fixed by the first call, even if the path is still empty then. The load methods ask
// for it only after CheckLoadable has found a path.
engine::AssetKind ResourceAssetLink::AssetType() const {
    if (!_assetType)
        _assetType = FullPath().find(".prefab") != std::string::npos ? engine::AssetKind::Template
                                                                     : engine::AssetKind::None;
    return *_assetType;
}

// Stricter than the base class: the object must exist and the resource store must also report it
// as loaded.
bool ResourceAssetLink::IsLoaded() const {
    const engine::Object* asset = _loadedAsset.Get();
    return asset && engine::Resources::IsLoaded(asset);
}

bool ResourceAssetLink::CheckLoadable() const {
    if (IsResource()) return true;
    if (!_reportedUnloadable) {
        _reportedUnloadable = true;
        // An empty GUID also has an empty path, so this test must come first for the log to name
        // the right reason.
        if (IsEmpty())
            engine::Log::Warning("Asset link is empty; nothing to load");
        else if (FullPath().empty())
            engine::Log::Warning("Asset link " + AssetGuid + " is not in the GUID map");
        else
            engine::Log::Warning("Asset " + FullPath() +
                                 " is not under a Resources folder; it cannot be loaded");
    }
    return false;
}

void ResourceAssetLink::LoadAsset() {
    if (!CheckLoadable()) return;
    if (AssetType() == engine::AssetKind::Template)
        _loadedAsset = engine::Resources::Load<engine::GameObject>(ResourcePath());
    else
        _loadedAsset = engine::Resources::Load<engine::Object>(ResourcePath());
}

void ResourceAssetLink::LoadAssetAsync(std::function<void()> callback) {
    if (!CheckLoadable()) {
        if (callback) callback();
        return;
    }
    engine::LifeWeak alive = Lifetime();
    // The callback runs even when the link has gone meanwhile, so awaiting callers finish.
    auto done = [this, alive, callback = std::move(callback)](engine::Object* asset) {
        if (!alive.expired()) _loadedAsset = asset;
        if (callback) callback();
    };
    if (AssetType() == engine::AssetKind::Template)
        engine::Resources::LoadAsync<engine::GameObject>(ResourcePath(),
                                                         [done](engine::GameObject* asset) { done(asset); });
    else
        engine::Resources::LoadAsync<engine::Object>(ResourcePath(), done);
}

// Captures only the completion source, not the link, so the await can end after the link is gone.
// For an unloadable link the result is set before this method returns.
void ResourceAssetLink::LoadAssetAsyncTask(engine::TaskCompletionSource<> task) {
    LoadAssetAsync([task]() mutable { task.TrySetResult(); });
}

// Asks for a sweep of unused assets one frame later instead of releasing this template by itself.
// Without a DelayManager no sweep is requested.
void ResourceAssetLink::UnloadGameObjectRuntime() {
    if (DelayManager* delays = DelayManager::Instance())
        delays->ExecuteInOneFrame([] { engine::Resources::UnloadUnusedAssets(); });
}

void ResourceAssetLink::UnloadGameObjectEditor() {
    engine::Resources::UnloadUnusedAssets();
}

void ResourceAssetLink::UnloadDefault() {
    engine::Resources::UnloadAsset(_loadedAsset.Get());
}

}  // namespace Quorvin

/*
 * Forwards the Resources calls to the AssetDatabase, which holds the data assets and templates
 * and, through Shared(), the store of shared assets. Path queries ask both sides, the shared store
 * once per registered asset type. Loading and unloading change the database's state, while the
 * queries on objects accept null and answer false.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/object/Transform.h"

namespace engine {

Object* Resources::LoadObject(std::string_view path, AssetKind prefer) {
    return detail::AssetDatabase::Get().LoadResource(path, prefer);
}

void Resources::UnloadAsset(Object* asset) {
    if (asset) detail::AssetDatabase::Get().Release(asset);
}

bool Resources::IsLoaded(const Object* asset) {
    return asset && detail::AssetDatabase::Get().IsLoaded(asset);
}

bool Resources::IsTemplate(const Object* object) {
    if (!object) return false;
    auto& db = detail::AssetDatabase::Get();
    if (db.TemplateOf(object)) return true;
    // Objects and components the file gives no id are not listed: their tree's root is.
    const GameObject* g = dynamic_cast<const GameObject*>(object);
    if (!g)
        if (const auto* c = dynamic_cast<const Component*>(object)) g = c->GetGameObject();
    // Climbs from the object to the root of its tree and stops at the first ancestor the database
    // knows. An object that is neither a game object nor a component leaves `g` null, so the loop
    // does not run.
    for (const Transform* t = g ? g->GetTransform() : nullptr; t; t = t->Parent())
        if (db.TemplateOf(t->GetGameObject())) return true;
    return false;
}

bool Resources::IsLoaded(std::string_view path) {
    auto& db = detail::AssetDatabase::Get();
    std::filesystem::path file = db.FindResourceFile(path, AssetKind::None);
    if (!file.empty() && db.IsFileLoaded(file)) return true;
    // The shared store looks files up by path and type together, so each registered type has to be
    // tried before the answer can be no.
    for (const AssetTypes::Info* info : AssetTypes::All()) {
        file = db.Shared().FindResource(path, info->type);
        if (!file.empty() && db.Shared().IsLoaded(file)) return true;
    }
    return false;
}

// The result has lost its type: LoadAsset and LoadAssetByGuid cast it back without a check, so
// `type` must describe the same T they cast to.
std::shared_ptr<void> Resources::LoadShared(std::string_view pathOrGuid, const AssetTypeInfo& type,
                                            bool byGuid) {
    auto& db = detail::AssetDatabase::Get();
    db.Touch();
    std::filesystem::path file =
        byGuid ? db.FileOfGuid(pathOrGuid) : db.Shared().FindResource(pathOrGuid, type);
    return file.empty() ? nullptr : db.Shared().Load(file, type);
}

std::string Resources::GuidOfShared(const void* asset) {
    return detail::AssetDatabase::Get().Shared().GuidOf(asset);
}

void Resources::UnloadUnusedAssets() {
    detail::AssetDatabase::Get().Shared().ReleaseUnused();
}

// Looks for a file only and does not load it, so a broken file still counts as existing.
bool Resources::Exists(std::string_view path) {
    auto& db = detail::AssetDatabase::Get();
    if (!db.FindResourceFile(path, AssetKind::None).empty()) return true;
    for (const AssetTypes::Info* info : AssetTypes::All())
        if (!db.Shared().FindResource(path, info->type).empty()) return true;
    return false;
}

void Resources::RegisterLoader(std::string extension, Loader loader) {
    detail::AssetDatabase::Get().RegisterLoader(std::move(extension), std::move(loader));
}

}  // namespace engine

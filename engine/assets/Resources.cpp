#include "engine/assets/Resources.h"

#include "engine/assets/detail/AssetDatabase.h"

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

bool Resources::IsLoaded(std::string_view path) {
    auto& db = detail::AssetDatabase::Get();
    std::filesystem::path file = db.FindResourceFile(path, AssetKind::None);
    return !file.empty() && db.IsFileLoaded(file);
}

bool Resources::Exists(std::string_view path) {
    return !detail::AssetDatabase::Get().FindResourceFile(path, AssetKind::None).empty();
}

void Resources::RegisterLoader(std::string extension, Loader loader) {
    detail::AssetDatabase::Get().RegisterLoader(std::move(extension), std::move(loader));
}

}  // namespace engine

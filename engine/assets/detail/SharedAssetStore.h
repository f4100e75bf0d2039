#pragma once
// Shared assets held by the asset store: each (file, type) loaded once, kept as a shared_ptr and
// handed out as the same pointer; also the reverse map from an asset to its file, so data can
// write it back as a reference. Loaders come from AssetTypes. Broken files are logged once (the
// failure is remembered until the store starts over).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/AssetReference.h"

namespace engine::detail {

class AssetDatabase;

class SharedAssetStore : public SharedAssetSource {
public:
    explicit SharedAssetStore(AssetDatabase& db) : db_(db) {}

    // The asset of `type` in `file`; nullptr after logging when it cannot be loaded as one.
    std::shared_ptr<void> Load(const std::filesystem::path& file, const AssetTypeInfo& type);
    // The file at a resource path that loads as `type`; empty when there is none.
    std::filesystem::path FindResource(std::string_view resourcePath, const AssetTypeInfo& type) const;
    // The file an asset was loaded from; nullptr for assets the store does not hold.
    const std::filesystem::path* FileOf(const void* asset) const;
    // Its GUID ("" when the asset or its file has none).
    std::string GuidOf(const void* asset) const;
    bool IsLoaded(const std::filesystem::path& file) const;

    // Drops every asset nothing outside the store holds (also remembered failures).
    void ReleaseUnused();
    void Clear();

    std::shared_ptr<void> ResolveAsset(ReadContext& ctx, const nlohmann::json& node,
                                       const AssetTypeInfo& type) override;
    nlohmann::json NameAsset(WriteContext& ctx, const void* asset, const AssetTypeInfo& type) override;

private:
    struct Entry {
        std::filesystem::path file;
        std::string guid;
        std::shared_ptr<void> asset;
        bool loading = false;
    };
    std::shared_ptr<void> LoadNew(const std::filesystem::path& file, const AssetTypeInfo& type,
                                  std::string& guid);
    std::shared_ptr<void> LoadJson(const std::filesystem::path& file, const AssetTypeInfo& type,
                                   std::string& guid);
    std::shared_ptr<void> LoadOther(const std::filesystem::path& file, const AssetTypeInfo& type,
                                    std::string& guid);

    AssetDatabase& db_;
    std::map<std::pair<std::string, std::type_index>, Entry> entries_;
    std::unordered_map<const void*, Entry*> byAddress_;
};

}  // namespace engine::detail

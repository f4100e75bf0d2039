#include "engine/data/AssetReference.h"

#include <nlohmann/json.hpp>

#include "engine/data/DataContext.h"
#include "engine/data/DataTraits.h"

namespace engine {

namespace {
constexpr std::string_view KeptKey = "$asset";

SharedAssetSource*& Source() {
    static SharedAssetSource* source = nullptr;
    return source;
}
}  // namespace

void SetSharedAssetSource(SharedAssetSource* source) {
    Source() = source;
}

SharedAssetSource* GetSharedAssetSource() {
    return Source();
}

std::size_t SharedAssetTable::Add(std::type_index type, std::shared_ptr<void> asset) {
    items_.emplace_back(type, std::move(asset));
    return items_.size() - 1;
}

std::shared_ptr<void> SharedAssetTable::Find(std::size_t index, std::type_index type) const {
    if (index >= items_.size() || items_[index].first != type) return nullptr;
    return items_[index].second;
}

namespace detail {

std::shared_ptr<void> ReadAssetReference(ReadContext& ctx, const nlohmann::json& node,
                                         const AssetTypeInfo& type) {
    if (node.is_null()) return nullptr;
    const std::string typeName(type.name);
    if (!node.is_object()) {
        WarnMismatch(ctx, "a " + typeName + " reference ({\"$guid\": ...}, {\"$path\": ...}) or null", node);
        return nullptr;
    }
    if (auto kept = node.find(KeptKey); kept != node.end()) {
        std::shared_ptr<void> asset;
        if (ctx.keptAssets && kept->is_number_unsigned())
            asset = ctx.keptAssets->Find(kept->get<std::size_t>(), type.type);
        if (!asset) ctx.Warn("copied " + typeName + " " + node.dump() + " is not at hand; left empty");
        return asset;
    }
    SharedAssetSource* source = GetSharedAssetSource();
    if (!source) {
        ctx.Warn(typeName + " references cannot be resolved here (no asset store); left empty");
        return nullptr;
    }
    return source->ResolveAsset(ctx, node, type);
}

nlohmann::json WriteAssetReference(WriteContext& ctx, std::shared_ptr<void> asset,
                                   const AssetTypeInfo& type) {
    if (!asset) return nullptr;
    if (ctx.keepAssets)
        return nlohmann::json{{std::string(KeptKey), ctx.keepAssets->Add(type.type, std::move(asset))}};
    SharedAssetSource* source = GetSharedAssetSource();
    nlohmann::json named = source ? source->NameAsset(ctx, asset.get(), type) : nlohmann::json();
    if (named.is_null())
        ctx.Warn("a " + std::string(type.name) +
                 " made at run time has no file to refer to; written as null");
    return named;
}

}  // namespace detail
}  // namespace engine

/*
 * Holds one Info record per C++ type in a map that is built on first use. Registration fills
 * records through Get, and lookups hand out pointers into them. Records are never removed, so
 * those pointers stay valid.
 */
#include "engine/assets/AssetTypes.h"

#include <map>

namespace engine {

namespace {
std::map<std::type_index, std::unique_ptr<AssetTypes::Info>>& Registry() {
    static std::map<std::type_index, std::unique_ptr<AssetTypes::Info>> registry;
    return registry;
}
}  // namespace

AssetTypes::Info& AssetTypes::Get(const AssetTypeInfo& type) {
    // Indexing adds an empty slot for a new type; later registrations of that type add to the same
    // record.
    auto& slot = Registry()[type.type];
    if (!slot) {
        slot = std::make_unique<Info>(Info{type, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    }
    return *slot;
}

const AssetTypes::Info* AssetTypes::Find(std::type_index type) {
    auto it = Registry().find(type);
    return it == Registry().end() ? nullptr : it->second.get();
}

const AssetTypes::Info* AssetTypes::FindByName(std::string_view name) {
    for (const auto& [type, info] : Registry())
        if (info->type.name == name) return info.get();
    return nullptr;
}

std::vector<const AssetTypes::Info*> AssetTypes::All() {
    std::vector<const Info*> out;
    for (const auto& [type, info] : Registry())
        out.push_back(info.get());
    return out;
}

}  // namespace engine

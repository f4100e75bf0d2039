#pragma once
// Shared assets in data. A field of type std::shared_ptr<T> or std::shared_ptr<const T>, where T is
// an asset class (it declares `static constexpr std::string_view AssetTypeName = "Sprite";`), is
// written as a reference to the asset, never as the asset's contents:
//     {"$guid": "0123...cdef"}    the asset with that GUID (its .asset.json, or its file's .meta.json)
//     {"$path": "Sprites/Coin"}   the asset at that resource path
//     {"$builtin": "Cube"}        one the engine makes itself (primitive meshes, the default font)
//     null                        empty
// The asset store (engine/assets) resolves and names them. A reference that cannot be resolved is a
// warning naming file, object and field, and the field is left empty. An asset made at run time has
// no file: it is written as null with a warning, except in copies (Instantiate), which share it.
#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ReadContext;
class WriteContext;

inline constexpr std::string_view BuiltinKey = "$builtin";

template <typename T>
concept AssetClass = requires {
    { std::remove_const_t<T>::AssetTypeName } -> std::convertible_to<std::string_view>;
};

struct AssetTypeInfo {
    std::type_index type;
    std::string_view name;  // "Sprite"

    template <AssetClass T>
    static AssetTypeInfo Of() {
        using U = std::remove_const_t<T>;
        return {std::type_index(typeid(U)), U::AssetTypeName};
    }
};

// Implemented by the asset store. Assets travel type-erased; the pointer always points at an
// object of exactly `type.type` (the store upcasts before handing it out).
class SharedAssetSource {
public:
    virtual ~SharedAssetSource() = default;
    // The asset a reference node names; empty after a warning through ctx when there is none.
    virtual std::shared_ptr<void> ResolveAsset(ReadContext& ctx, const nlohmann::json& node,
                                               const AssetTypeInfo& type) = 0;
    // The node naming `asset` ({"$guid"}, {"$path"} or {"$builtin"}); null when it has no name.
    virtual nlohmann::json NameAsset(WriteContext& ctx, const void* asset, const AssetTypeInfo& type) = 0;
};

// The store every read and write goes through (set by engine/assets; none: references read empty).
void SetSharedAssetSource(SharedAssetSource* source);
SharedAssetSource* GetSharedAssetSource();

// Assets handed from a write to the read that follows it, by index ({"$asset": 2}): copies share
// the very same assets, named or not.
class SharedAssetTable {
public:
    std::size_t Add(std::type_index type, std::shared_ptr<void> asset);
    // Empty when the index is out of range or holds another type.
    std::shared_ptr<void> Find(std::size_t index, std::type_index type) const;
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> items_;
};

namespace detail {
std::shared_ptr<void> ReadAssetReference(ReadContext& ctx, const nlohmann::json& node,
                                         const AssetTypeInfo& type);
nlohmann::json WriteAssetReference(WriteContext& ctx, std::shared_ptr<void> asset, const AssetTypeInfo& type);

template <typename P>
struct IsAssetPtr : std::false_type {};
template <AssetClass T>
struct IsAssetPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

}  // namespace engine

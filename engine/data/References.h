#pragma once
// References between objects in data. A Ref<T> field is written as
//     {"$ref": 12}                 an object or component of the same file, by its local id
//     {"$guid": "0123...cdef"}     an asset, by the GUID in its file
//     {"$path": "Prefabs/Enemy"}   an asset, by resource path
//     null                         empty
// Resolving is the job of whoever reads the file (the template and scene loaders know the file's
// objects; the asset store knows GUIDs and paths), through the interfaces below.
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Lifetime.h"

namespace engine {

class ReadContext;
class WriteContext;

inline constexpr std::string_view RefKey = "$ref";
inline constexpr std::string_view GuidKey = "$guid";
inline constexpr std::string_view PathKey = "$path";

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // The object a reference node names; nullptr after logging (through ctx) when there is none.
    virtual Trackable* Resolve(ReadContext& ctx, const nlohmann::json& node) = 0;
};

class ReferenceNamer {
public:
    virtual ~ReferenceNamer() = default;
    // The node naming `target`; null when it cannot be named from this file.
    virtual nlohmann::json Name(WriteContext& ctx, const Trackable* target) = 0;
};

// The objects of one file by local id, in both directions. References that are not local go to
// `assets` / `assetNames` when set.
class LocalReferences : public ReferenceResolver, public ReferenceNamer {
public:
    void Add(std::int64_t id, Trackable* object);
    Trackable* Find(std::int64_t id) const;
    // -1 when the object is not in the table.
    std::int64_t IdOf(const Trackable* object) const;
    const std::unordered_map<const Trackable*, std::int64_t>& Ids() const { return ids_; }
    std::size_t Size() const { return byId_.size(); }
    void Clear();

    Trackable* Resolve(ReadContext& ctx, const nlohmann::json& node) override;
    nlohmann::json Name(WriteContext& ctx, const Trackable* target) override;

    ReferenceResolver* assets = nullptr;
    ReferenceNamer* assetNames = nullptr;

private:
    std::unordered_map<std::int64_t, Trackable*> byId_;
    std::unordered_map<const Trackable*, std::int64_t> ids_;
};

// A reference to an object of the wrong class may still be satisfied by a stand-in: the object
// module lets a reference to a template's root object stand for one of its components. The
// adapter gets the target and a test for the wanted class and returns the stand-in or nullptr.
using ReferenceMatcher = bool (*)(const Trackable*);
using ReferenceAdapter = Trackable* (*)(Trackable* target, ReferenceMatcher matches);
void SetReferenceAdapter(ReferenceAdapter adapter);
ReferenceAdapter GetReferenceAdapter();

template <typename T>
T* CastReference(Trackable* target) {
    if (!target) return nullptr;
    if (T* direct = dynamic_cast<T*>(target)) return direct;
    if (ReferenceAdapter adapter = GetReferenceAdapter()) {
        ReferenceMatcher matches = [](const Trackable* t) { return dynamic_cast<const T*>(t) != nullptr; };
        return dynamic_cast<T*>(adapter(target, matches));
    }
    return nullptr;
}

}  // namespace engine

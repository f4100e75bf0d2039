/*
 * Maps a file's local ids to objects and back, and holds the one process-wide adapter that
 * CastReference consults. Add fills both maps; after that Resolve turns a reference node into an
 * object and Name turns an object into a node, each passing what is not local on to assets or
 * assetNames when set. The table stores plain pointers and owns nothing, so added objects must
 * outlive its use.
 */
#include "engine/data/References.h"

#include <nlohmann/json.hpp>

#include "engine/data/DataContext.h"

namespace engine {

namespace {
// Null until an adapter is set; till then CastReference accepts only a direct dynamic_cast.
ReferenceAdapter& Adapter() {
    static ReferenceAdapter adapter = nullptr;
    return adapter;
}
}  // namespace

void SetReferenceAdapter(ReferenceAdapter adapter) {
    Adapter() = adapter;
}
ReferenceAdapter GetReferenceAdapter() {
    return Adapter();
}

void LocalReferences::Add(std::int64_t id, Trackable* object) {
    // One object added under ids 3 and then 7 is found by both, while IdOf gives 7.
    byId_[id] = object;
    ids_[object] = id;
}

Trackable* LocalReferences::Find(std::int64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::int64_t LocalReferences::IdOf(const Trackable* object) const {
    auto it = ids_.find(object);
    return it == ids_.end() ? -1 : it->second;
}

void LocalReferences::Clear() {
    byId_.clear();
    ids_.clear();
}

Trackable* LocalReferences::Resolve(ReadContext& ctx, const nlohmann::json& node) {
    if (node.is_object()) {
        auto it = node.find(RefKey);
        // A node with "$ref" is settled here: an unknown id gives nullptr and is not passed on to
        // assets.
        if (it != node.end()) {
            if (!it->is_number_integer()) {
                ctx.Warn("\"$ref\" must be a whole number (a local object id); left empty");
                return nullptr;
            }
            Trackable* found = Find(it->get<std::int64_t>());
            if (!found)
                ctx.Warn("refers to local object id " + std::to_string(it->get<std::int64_t>()) +
                         ", which this file does not define; left empty");
            return found;
        }
    }
    if (assets) return assets->Resolve(ctx, node);
    ctx.Warn("reference " + node.dump() + " cannot be resolved here; left empty");
    return nullptr;
}

nlohmann::json LocalReferences::Name(WriteContext& ctx, const Trackable* target) {
    std::int64_t id = IdOf(target);
    // Also turns away the -1 of IdOf, so a negative id is never written as "$ref".
    if (id >= 0) return nlohmann::json{{std::string(RefKey), id}};
    if (assetNames) return assetNames->Name(ctx, target);
    return nullptr;
}

}  // namespace engine

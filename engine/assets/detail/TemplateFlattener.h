#pragma once
// Nested templates: a node may stand for a whole other template, with overrides.
//
//   { "$id": 10, "$template": {"$path": "Prefabs/Weapon"},     (or {"$guid": "..."})
//     "name": "Gun", "active": false,                           the instance root's own values
//     "overrides": { "3": {"_damage": 20}, "7/2": {"name": "Barrel"} },
//     "components": [ ... ], "children": [ ... ] }               added to the instance root
//
// Override keys are paths of local ids inside the nested template ("7/2": object 2 inside that
// template's own nested instance 7); values are merged field by field into that object (records
// merge key by key; lists, references and anything else replace). References from the outer
// file into an instance use the same paths: {"$ref": [10, 3]}.
//
// Flattening copies each nested template in, gives its objects fresh ids (the instance root takes
// the instance's "$id"), applies the overrides and rewrites path references to plain ids, so that
// the result is an ordinary tree (see TreeIO.h).
//
// Templates are outside input, so expansion is bounded: one load makes at most MaxObjects objects
// (game objects and components) and nests at most JsonFile::MaxDepth levels; an instance beyond
// either bound is refused with an error line and an empty object stands in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/data/DataContext.h"

namespace engine::detail {

struct FlatTemplate {
    nlohmann::json root;  // a node without nested templates
    std::string guid;
    std::size_t objects = 0;  // game objects and components in `root`
    int depth = 0;            // nesting of lists and objects in `root` (the root itself is 1)
    // Every addressable object: "3" -> 3 for the template's own ids, "10/2" -> its flat id for
    // objects inside nested instances.
    std::unordered_map<std::string, std::int64_t> paths;
};

// Local ids are whole numbers from 0 to this (they stay exact in a double, and fresh ids can be
// counted up from the largest without overflow).
inline constexpr std::int64_t MaxLocalId = (std::int64_t{1} << 53) - 1;
bool IsLocalId(const nlohmann::json& value);

// Nesting of lists and objects in `value` (a number or string is 0).
int JsonDepth(const nlohmann::json& value);

class TemplateFlattener {
public:
    static constexpr std::size_t MaxObjects = 50000;

    // The flat form of the template a "$template" value names; nullptr (after logging) when none.
    using NestedLoader =
        std::function<std::shared_ptr<const FlatTemplate>(const nlohmann::json& ref, ReadContext& ctx)>;

    TemplateFlattener(ReadContext& ctx, NestedLoader loader) : ctx_(ctx), loader_(std::move(loader)) {}

    // Expands the nested templates in `nodes` (a list of nodes) in place.
    void Flatten(nlohmann::json& nodes, std::unordered_map<std::string, std::int64_t>& paths);
    // Objects the flattened nodes hold (after Flatten).
    std::size_t Objects() const { return objects_; }

private:
    struct Instance {
        std::int64_t id = -1;
        nlohmann::json copy;
        std::unordered_map<std::string, std::int64_t> map;  // inner path -> flat id
    };

    // `depth`: the nesting level of `node` in the file (a top-level node is 1).
    void Collect(nlohmann::json& node, std::unordered_map<std::string, std::int64_t>& paths, int depth);
    void AddId(const nlohmann::json& node, std::unordered_map<std::string, std::int64_t>& paths);
    void Prepare(nlohmann::json& node, std::unordered_map<std::string, std::int64_t>& paths, int depth);
    void RewritePathRefs(nlohmann::json& value, const std::unordered_map<std::string, std::int64_t>& paths);
    void Expand(nlohmann::json& node);
    void ApplyOverrides(const Instance& inst, nlohmann::json& copy, const nlohmann::json& overrides,
                        const std::string& instanceName);

    ReadContext& ctx_;
    NestedLoader loader_;
    std::unordered_map<const nlohmann::json*, Instance> instances_;
    std::int64_t next_ = 1;
    std::size_t objects_ = 0;
};

}  // namespace engine::detail

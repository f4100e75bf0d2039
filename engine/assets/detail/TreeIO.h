#pragma once
// Object trees in data: the node format shared by templates and scenes, read into live objects
// and written back.
//
//   { "$id": 1, "name": "Enemy", "active": true, "layer": 0, "tag": "Untagged",
//     "components": [ {"$type": "Transform", "$id": 2, "_localPosition": [0, 1, 0]},
//                     {"$type": "Health", "$id": 3, "$enabled": false, "_target": {"$ref": 5}} ],
//     "children": [ { ...node... } ] }
//
// "$id" is the object's local id in its file (only needed when something refers to it);
// "active" (default true), "layer" (0) and "tag" ("Untagged") may be left out. A transform
// component, when listed, chooses the transform class; otherwise a plain Transform is made.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/data/DataContext.h"
#include "engine/data/References.h"

namespace engine::detail {

class TreeReader {
public:
    TreeReader(ReadContext& ctx, LocalReferences& table) : ctx_(ctx), table_(table) {}

    // Makes the objects of `node` under `parent` (the root of the active scene when null) and
    // registers their ids. With `holdInactive` the root is made inactive, so nothing wakes before
    // the fields are read; its own flag goes to *rootActive for the caller to apply.
    GameObject* Create(const nlohmann::json& node, Transform* parent, bool holdInactive, bool* rootActive);
    // Reads the fields of every component made so far (all objects exist, so references resolve).
    void ReadFields();

private:
    GameObject* CreateNode(const nlohmann::json& node, Transform* parent, bool isRoot, bool holdInactive,
                           bool* rootActive);
    struct Pending {
        Component* component;
        const nlohmann::json* node;
        const ComponentRegistry::Entry* entry;
    };
    ReadContext& ctx_;
    LocalReferences& table_;
    std::vector<Pending> pending_;
};

class TreeWriter {
public:
    TreeWriter(WriteContext& ctx, LocalReferences& table) : ctx_(ctx), table_(table) {}

    // Gives every object of the tree a local id, from `next` on (call before Write so references
    // between them can be named).
    void AssignIds(GameObject* root, std::int64_t& next);
    nlohmann::json Write(GameObject* root);

private:
    WriteContext& ctx_;
    LocalReferences& table_;
};

}  // namespace engine::detail

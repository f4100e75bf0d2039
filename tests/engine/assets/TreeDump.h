#pragma once
// Trees compared through their data: every field, references by position in the tree.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/detail/TreeIO.h"
#include "engine/data/AssetReference.h"

namespace assettest {

// The tree as data with every field, ids given in tree order: two trees that dump equal hold
// the same values, and their references point at the same places inside each tree (a
// reference leaving the tree dumps as null).
inline nlohmann::json Dump(engine::GameObject* root) {
    engine::LocalReferences table;
    engine::WriteContext ctx("dump");
    engine::SharedAssetTable assets;  // assets by order of appearance: equal dumps share the same ones
    ctx.writeDefaults = true;
    ctx.namer = &table;
    ctx.keepAssets = &assets;
    engine::detail::TreeWriter writer(ctx, table);
    std::int64_t next = 1;
    writer.AssignIds(root, next);
    nlohmann::json node = writer.Write(root);
    node["name"] = "root";
    return node;
}

// Equal trees, or the differences as a JSON patch from the original to the copy.
inline ::testing::AssertionResult SameTree(engine::GameObject* original, engine::GameObject* copy) {
    const nlohmann::json a = Dump(original), b = Dump(copy);
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the copy differs: " << nlohmann::json::diff(a, b).dump(1);
}

}  // namespace assettest

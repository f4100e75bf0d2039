#include "engine/data/References.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/data/JsonSerializer.h"

using engine::Archive;
using engine::JsonSerializer;
using nlohmann::json;

namespace refs {

struct Node : engine::Trackable {
    std::string _name;
    engine::Ref<Node> _next;
    std::vector<engine::Ref<Node>> _friends;
    void Serialize(Archive& ar) {
        ar.Field("_name", _name, "");
        ar.Field("_next", _next);
        ar.Field("_friends", _friends);
    }
};
struct Other : engine::Trackable {};

// A tiny stand-in for an asset store: names by GUID.
struct Assets : engine::ReferenceResolver, engine::ReferenceNamer {
    std::map<std::string, engine::Trackable*> byGuid;
    engine::Trackable* Resolve(engine::ReadContext& ctx, const json& node) override {
        auto it = node.find("$guid");
        if (it != node.end() && byGuid.count(*it)) return byGuid[*it];
        ctx.Warn("missing referenced asset " + node.dump());
        return nullptr;
    }
    json Name(engine::WriteContext&, const engine::Trackable* t) override {
        for (auto& [g, p] : byGuid)
            if (p == t) return json{{"$guid", g}};
        return nullptr;
    }
};

}  // namespace refs

using namespace refs;

TEST(References, LocalAndAssetReferencesRoundTrip) {
    Node a, b, shared;
    a._name = "a";
    b._name = "b";
    a._next = &b;
    b._next = &a;  // cycles are fine: references are by id
    a._friends = {&shared, &b, nullptr};

    Assets assets;
    assets.byGuid["0123456789abcdef0123456789abcdef"] = &shared;
    engine::LocalReferences writeTable;
    writeTable.Add(1, &a);
    writeTable.Add(2, &b);
    writeTable.assetNames = &assets;
    engine::WriteContext wctx("file.json");
    wctx.namer = &writeTable;
    json ja = JsonSerializer::ToJson(a, wctx);
    json jb = JsonSerializer::ToJson(b, wctx);
    EXPECT_EQ(ja["_next"], (json{{"$ref", 2}}));
    EXPECT_EQ(ja["_friends"][0], (json{{"$guid", "0123456789abcdef0123456789abcdef"}}));
    EXPECT_TRUE(ja["_friends"][2].is_null());

    // Read into new objects: the references point at the new ones, the asset stays the asset.
    Node a2, b2;
    engine::LocalReferences readTable;
    readTable.Add(1, &a2);
    readTable.Add(2, &b2);
    readTable.assets = &assets;
    engine::ReadContext rctx("file.json");
    rctx.resolver = &readTable;
    ASSERT_TRUE(JsonSerializer::FromJson(ja, a2, rctx));
    ASSERT_TRUE(JsonSerializer::FromJson(jb, b2, rctx));
    EXPECT_EQ(a2._next.Get(), &b2);
    EXPECT_EQ(b2._next.Get(), &a2);
    ASSERT_EQ(a2._friends.size(), 3u);
    EXPECT_EQ(a2._friends[0].Get(), &shared);
    EXPECT_EQ(a2._friends[1].Get(), &b2);
    EXPECT_FALSE(a2._friends[2]);
}

TEST(References, UnresolvableReferencesAreLoggedWithTheField) {
    Other other;
    Assets assets;
    engine::LocalReferences table;
    table.Add(5, &other);
    table.assets = &assets;
    engine::ReadContext ctx("Resources/Steps/Ads.asset.json");
    ctx.SetObject("Ads", "Node");
    ctx.resolver = &table;

    struct Case {
        json ref;
        const char* message;
    };
    const Case cases[] = {
        {{{"$ref", 9}}, "local object id 9, which this file does not define"},
        {{{"$ref", 5}}, "referenced object is a Other, not a Node"},
        {{{"$guid", "ffffffffffffffffffffffffffffffff"}}, "missing referenced asset"},
        {"b", "expected a reference"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Node n;
        n._next = &n;
        engine::LogCapture log;
        EXPECT_FALSE(JsonSerializer::FromJson(json{{"_next", c.ref}, {"_name", "still read"}}, n, ctx));
        EXPECT_FALSE(n._next);
        EXPECT_EQ(n._name, "still read");
        EXPECT_TRUE(
            log.Contains("file 'Resources/Steps/Ads.asset.json', object 'Ads' (Node), field '_next'"));
        EXPECT_TRUE(log.Contains(c.message));
    }
}

TEST(References, ATargetOutsideTheFileIsWrittenAsEmptyWithAWarning) {
    Node a, stranger;
    a._next = &stranger;
    engine::LocalReferences table;
    table.Add(1, &a);
    engine::WriteContext ctx("out.json");
    ctx.namer = &table;
    engine::LogCapture log;
    json j = JsonSerializer::ToJson(a, ctx);
    EXPECT_TRUE(j["_next"].is_null());
    EXPECT_TRUE(log.Contains("field '_next': reference to a Node that this file cannot name"));
}

TEST(References, ADestroyedTargetIsWrittenAsEmpty) {
    Node a;
    {
        Node gone;
        a._next = &gone;
    }
    EXPECT_TRUE(JsonSerializer::ToJson(a)["_next"].is_null());
}

// Templates, data assets and scenes are outside input: a tester's files must be refused with a
// log line, never abort, hang or reach files outside the asset folders.
#include <chrono>

#include "AssetTestSupport.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/data/JsonFile.h"

using namespace assettest;
using engine::GameObject;
using engine::Resources;
using nlohmann::json;

// Adds nothing to AssetsTest beyond a suite name of its own. Most tests here write a bad file,
// open a LogCapture, load, and then check both what came back and which line was logged.
class HostileAssetTest : public AssetsTest {};

TEST_F(HostileAssetTest, ANonStringGuidIsIgnoredWithAWarning) {
    // Each entry is raw JSON text pasted in after the key, so the file still parses and only the
    // type of the value is wrong: number, null, array, object, boolean.
    for (const char* guid : {"5", "null", "[1]", "{\"a\": 1}", "true"}) {
        SCOPED_TRACE(guid);
        // Every pass rewrites the same two paths. Without the reset the database could answer from
        // the previous pass, and the new value would not be read.
        engine::detail::AssetDatabase::Get().Reset();
        WriteText("Resources/G/Data.asset.json",
                  std::string(R"({"$type": "Settings", "_speed": 4, "$guid": )") + guid + "}");
        WriteText("Resources/G/Shape.prefab.json",
                  std::string(R"({"root": {"name": "x"}, "$guid": )") + guid + "}");
        engine::LogCapture log;
        auto* data = Resources::Load<Settings>("G/Data");
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->_speed, 4.0f);
        EXPECT_NE(Resources::Load<GameObject>("G/Shape"), nullptr);
        // One warning for the data asset and one for the template. The capture is made anew in
        // each pass, so the count starts from zero.
        EXPECT_EQ(log.Count("\"$guid\" must be a string"), 2);
    }
}

TEST_F(HostileAssetTest, BadLocalIdsAreWarnedAndTheRestLoads) {
    // Nested roots whose "$id" is not a whole number, and ids at the ends of the 64-bit range.
    for (const char* id : {"\"one\"", "null", "9223372036854775807", "18446744073709551615", "-1", "1.5"}) {
        SCOPED_TRACE(id);
        engine::detail::AssetDatabase::Get().Reset();
        // Only the root carries the bad id. The Weapon keeps the valid id 2, which the override
        // key "2" in Outer depends on.
        WriteText("Resources/I/Inner.prefab.json",
                  std::string(R"({"root": {"$id": )") + id +
                      R"(, "components": [{"$type": "Weapon", "$id": 2}]}})");
        // The bad id is used twice in this file, on the root and on "Twin", so a value that was
        // let through would also be a duplicate.
        WriteText(
            "Resources/I/Outer.prefab.json", std::string(R"({"root": {"$id": )") + id + R"(, "children": [
            {"$id": 7, "$template": {"$path": "I/Inner"}, "name": "Gun", "overrides": {"2": {"_damage": 5}}},
            {"$id": )" + id + R"(, "name": "Twin"}]}})");
        engine::LogCapture log;
        auto* outer = Resources::Load<GameObject>("I/Outer");
        ASSERT_NE(outer, nullptr);
        GameObject* copy = engine::Instantiate(outer);
        auto* gun = copy->GetTransform()->Find("Gun");
        ASSERT_NE(gun, nullptr);
        ASSERT_NE(gun->GetGameObject()->GetComponent<Weapon>(), nullptr);
        // The 5 can only come from the override, so the path from instance 7 to inner id 2 still
        // resolves although the ids around it are bad.
        EXPECT_EQ(gun->GetGameObject()->GetComponent<Weapon>()->_damage, 5);
        EXPECT_TRUE(log.Contains("\"$id\" must be a whole number")) << id;
    }
}

TEST_F(HostileAssetTest, DeepFilesAreRefusedAndDeepNestingThroughTemplatesStopsAtTheLimit) {
    // A template 3,000 children deep: refused when read.
    std::string deep = R"({"root": )";
    // Each pass opens an object and an array, so 3,000 children make about 6,000 levels of JSON.
    // The second loop closes them in the reverse order.
    for (int i = 0; i < 3000; ++i)
        deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 3000; ++i)
        deep += "]}";
    deep += "}";
    WriteText("Resources/D/Deep.prefab.json", deep);
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<GameObject>("D/Deep"), nullptr);
    EXPECT_TRUE(log.Contains("deeper than"));

    // Each file is shallow, but a chain of templates each nesting the next 100 levels down is
    // not: the instances past the limit are left out, and the chain of files stops too.
    auto level = [](int n) {
        std::string s = R"({"root": )";
        for (int i = 0; i < 100; ++i)
            s += R"({"name": "L", "children": [)";
        // The link goes to the next file by number: level(0) writes a template that names
        // D/Chain1.
        s += R"({"name": "Next", "$template": {"$path": "D/Chain)" + std::to_string(n + 1) + R"("}})";
        for (int i = 0; i < 100; ++i)
            s += "]}";
        return s + "}";
    };
    // Fully expanded, 80 files of 100 levels would nest about 8,000 objects deep. The last file
    // names D/Chain80, which is not written, so the nesting limit has to end the chain before
    // that.
    for (int n = 0; n < 80; ++n)
        WriteText("Resources/D/Chain" + std::to_string(n) + ".prefab.json", level(n));
    // The refusal of D/Deep was logged to this same capture; clearing it leaves only lines about
    // the chain.
    log.Clear();
    GameObject* chain = Resources::Load<GameObject>("D/Chain0");
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(log.Contains("would nest deeper than"));
    int depth = 0;
    // Every object in the chain has at most one child, so following child 0 counts all the levels
    // below the root.
    for (engine::Transform* t = chain->GetTransform(); t->ChildCount() > 0; t = t->GetChild(0))
        ++depth;
    EXPECT_LE(depth, engine::JsonFile::MaxDepth);
    // One file gives only about 100 levels, so reaching 150 proves that at least one nested
    // template was expanded before the cut.
    EXPECT_GE(depth, 150);
}

TEST_F(HostileAssetTest, TemplatesThatDoubleAtEachLevelStopAtTheObjectLimit) {
    // 21 small templates, each nesting the one below twice: 2^21 objects if expanded.
    WriteText("Resources/X/T0.prefab.json",
              R"({"root": {"name": "leaf", "components": [{"$type": "Weapon"}]}})");
    // Leaves double with each file: T1 has 2, T2 has 4, T10 has 1,024 and T21 would have
    // 2,097,152.
    for (int n = 1; n <= 21; ++n)
        WriteText("Resources/X/T" + std::to_string(n) + ".prefab.json",
                  R"({"root": {"children": [{"$template": {"$path": "X/T)" + std::to_string(n - 1) +
                      R"("}}, {"$template": {"$path": "X/T)" + std::to_string(n - 1) + R"("}}]}})");
    engine::LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    GameObject* top = Resources::Load<GameObject>("X/T21");
    // Reaching the limit cuts the template short but does not fail the load.
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "would make more than"));
    // Load takes the short resource name, while this lookup takes the full file path with its
    // extension. The flattened form is what carries the object count.
    const auto flat = engine::detail::AssetDatabase::Get().FlatTemplateOf(
        engine::AssetPaths::ResourcesFolder() / "X/T21.prefab.json");
    ASSERT_NE(flat, nullptr);
    EXPECT_LE(flat->objects, engine::detail::TemplateFlattener::MaxObjects);
    // The lower bound guards against a cut that throws away nearly everything: the result must
    // still fill more than a quarter of the allowance.
    EXPECT_GT(flat->objects, engine::detail::TemplateFlattener::MaxObjects / 4);
    // Not a timing test: only a guard that nothing near 2^21 objects was built.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

TEST_F(HostileAssetTest, PathsThatLeaveTheResourcesFolderAreRefused) {
    // This file really exists, one level above Resources, so a null result for "../Secret" is a
    // refusal and not just a missing file.
    WriteText("Secret.asset.json", R"({"$type": "Settings", "_title": "outside"})");
    WriteText("Resources/Inside.asset.json", R"({"$type": "Settings", "_title": "inside"})");
    // "Sub/../../Secret" first cancels Sub and then climbs out, so looking only at the start of
    // the path would miss it. The fourth entry decodes to a single backslash.
    WriteText("Resources/Refs.asset.json", R"({"$type": "Settings", "_next": [
        {"$path": "../Secret"}, {"$path": "Sub/../../Secret"}, {"$path": "/etc/passwd"},
        {"$path": "..\\Secret"}, {"$path": "Inside"}]})");
    WriteText("Resources/Nest.prefab.json", R"({"root": {"children": [
        {"name": "Up", "$template": {"$path": "../Prefabs/Outside"}}]}})");
    WriteText("Prefabs/Outside.prefab.json", R"({"root": {"name": "outside"}})");
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<Settings>("../Secret"), nullptr);
    auto* refs = Resources::Load<Settings>("Refs");
    ASSERT_NE(refs, nullptr);
    // Refused entries stay in the list as empty slots, so "Inside" keeps index 4. The size is
    // asserted first because the lines below index into the list.
    ASSERT_EQ(refs->_next.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(refs->_next[i]) << i;
    ASSERT_TRUE(refs->_next[4]);
    EXPECT_EQ(refs->_next[4]->_title, "inside");
    auto* nest = Resources::Load<GameObject>("Nest");
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->GetTransform()->Find("Up")->ChildCount(), 0);
    // Six bad paths were tried: one direct load, four references and one nested template. The
    // check asks for at least five of these lines.
    EXPECT_GE(log.Count("leaves the Resources folder; refused"), 5);
    // The GUID map may not point outside the project folder either.
    EXPECT_TRUE(engine::AssetPaths::FileOfProjectPath("assets/../../etc/passwd").empty());
    // A good path must still resolve, otherwise a function that returned empty for everything
    // would pass the line above.
    EXPECT_FALSE(engine::AssetPaths::FileOfProjectPath("assets/Resources/Inside.asset").empty());
}

TEST_F(HostileAssetTest, LayersOutsideTheMaskRangeAreRefused) {
    // 4294967299 is 2^32 + 3, so narrowing it to 32 bits before the range check would turn it into
    // the valid layer 3. 32 is the first value too high and 31 the last one allowed.
    WriteText(
        "Resources/L.prefab.json",
        R"({"root": {"layer": 4294967299, "children": [{"name": "c", "layer": 32}, {"name": "d", "layer": 31}]}})");
    engine::LogCapture log;
    auto* go = Resources::Load<GameObject>("L");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Layer(), 0);
    EXPECT_EQ(go->GetTransform()->Find("c")->GetGameObject()->Layer(), 0);
    EXPECT_EQ(go->GetTransform()->Find("d")->GetGameObject()->Layer(), 31);
    // The root and "c" are warned about, "d" is not. A refused layer leaves the object on layer 0.
    EXPECT_EQ(log.Count("\"layer\" must be a whole number from 0 to 31"), 2);
}

TEST_F(HostileAssetTest, AVeryLongChainOfReferencesStopsWithAnError) {
    // Each data asset refers to the next, so each load is inside the one before.
    for (int n = 0; n < 200; ++n)
        WriteText("Resources/Chain/" + std::to_string(n) + ".asset.json",
                  R"({"$type": "Settings", "_next": [{"$path": "Chain/)" + std::to_string(n + 1) + R"("}]})");
    engine::LogCapture log;
    auto* first = Resources::Load<Settings>("Chain/0");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "chain of more than"));
    // The first MaxLoadNesting assets load; the last of them has its reference left empty.
    int loaded = 0;
    // The walk ends at the first empty reference: the cut asset still has one slot in _next, and
    // Get() on it gives null.
    for (Settings* s = first; s; s = s->_next.empty() ? nullptr : s->_next[0].Get())
        ++loaded;
    // Only 200 files are written, so MaxLoadNesting must not be raised above 200 without writing
    // more, or the count could not reach it.
    EXPECT_EQ(loaded, engine::detail::AssetDatabase::MaxLoadNesting);
}

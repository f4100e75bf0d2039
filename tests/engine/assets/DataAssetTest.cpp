/*
 * Writes small JSON asset files, loads them through Resources and checks the resulting objects,
 * their references and the logged errors. Each test writes the files it needs before the first
 * load that reads them. Raw pointers serve for identity checks, while engine::Ref handles show
 * whether an object is still alive after an unload, a destroy or a change of application. Log
 * captures are opened ahead of the loads whose messages they check.
 */
#include "AssetTestSupport.h"

using namespace assettest;
using engine::Resources;
using nlohmann::json;

namespace {
// A file takes one of these as its own "$guid", and another file's reference repeats it to point
// there. The two must differ, or a lookup could not tell the files apart.
const char* GuidA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
const char* GuidB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
}  // namespace

TEST_F(AssetsTest, DataAssetLoadsByResourcePathOnceUntilUnloaded) {
    Write("Resources/Config/Game.asset.json",
          json{{"$guid", GuidA}, {"$type", "Settings"}, {"_speed", 2.5}, {"_title", "Игра"}});
    auto* s = Resources::Load<Settings>("Config/Game");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Game");
    EXPECT_EQ(s->_speed, 2.5f);
    EXPECT_EQ(s->_title, "Игра");
    EXPECT_EQ(s->loadedCount, 1);
    // Repeated loads must give the same object, whether asked for by its own class or by the base
    // engine::Object.
    EXPECT_EQ(Resources::Load<Settings>("Config/Game"), s);
    EXPECT_EQ(Resources::Load<engine::Object>("Config/Game"), s);
    EXPECT_EQ(Resources::Load<SpecialSettings>("Config/Game"), nullptr);  // exact class asked, not there
    EXPECT_TRUE(Resources::IsLoaded(s));
    EXPECT_TRUE(Resources::IsLoaded("Config/Game"));

    // The handle is taken before the unload because s must not be dereferenced afterwards; the
    // handle turns false instead.
    engine::Ref<Settings> ref(s);
    Resources::UnloadAsset(s);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Resources::IsLoaded("Config/Game"));
    auto* again = Resources::Load<Settings>("Config/Game");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->_speed, 2.5f);

    EXPECT_EQ(Resources::Load<Settings>("Config/Missing"), nullptr);
    EXPECT_FALSE(Resources::Exists("Config/Missing"));
}

TEST_F(AssetsTest, DataAssetsReferToEachOtherByGuidAndPath) {
    // No packaged map in the raw folder: GUIDs are found by looking at the files.
    Write("Resources/Steps/A.asset.json",
          json{{"$guid", GuidA},
               {"$type", "Settings"},
               {"_next", json::array({{{"$guid", GuidB}}, {{"$path", "Steps/A"}}})}});
    // B points back to A by path while A points to B by GUID, so loading A runs A -> B -> A and
    // covers both kinds of reference.
    Write("Resources/Steps/B.asset.json", json{{"$guid", GuidB},
                                               {"$type", "SpecialSettings"},
                                               {"_next", json::array({{{"$path", "Steps/A"}}})}});
    engine::LogCapture log;
    auto* a = Resources::Load<Settings>("Steps/A");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->_next.size(), 2u);
    auto* b = a->_next[0].Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine::TypeNameOf(*b), "SpecialSettings");
    EXPECT_EQ(a->_next[1].Get(), a);
    ASSERT_EQ(b->_next.size(), 1u);
    EXPECT_EQ(b->_next[0].Get(), a);  // a cycle closes on the asset being loaded
    // B came in as a reference of A, so asking for it by path must find that object and not build
    // a second one.
    EXPECT_EQ(Resources::Load<Settings>("Steps/B"), b);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetsTest, BrokenDataIsLoggedWithFileAndFieldAndLoadingGoesOn) {
    WriteText("Resources/Config/Broken.asset.json", "{\"$type\": \"Settings\",\n \"_speed\": 2,,\n}");
    Write("Resources/Config/Typed.asset.json", json{{"$type", "Settings"},
                                                    {"_speed", "fast"},
                                                    {"_title", "kept"},
                                                    {"_next", json::array({{{"$guid", GuidB}}})}});
    Write("Resources/Config/Stranger.asset.json", json{{"$type", "NoSuchClass"}});

    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<Settings>("Config/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Config/Broken.asset.json', line 2"));

    auto* typed = Resources::Load<Settings>("Config/Typed");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->_title, "kept");
    // The string "fast" does not fit a float, so the field keeps its default of 1.0 while "_title"
    // is still read.
    EXPECT_EQ(typed->_speed, 1.0f);
    EXPECT_TRUE(
        log.Contains("assets/Resources/Config/Typed.asset.json', object 'Typed' (Settings), field '_speed'"));
    EXPECT_TRUE(log.Contains("field '_next[0]': missing referenced asset: GUID " + std::string(GuidB)));
    // The unresolved reference keeps its place as an empty element, so the array still has size 1.
    ASSERT_EQ(typed->_next.size(), 1u);
    EXPECT_FALSE(typed->_next[0]);

    EXPECT_EQ(Resources::Load<Settings>("Config/Stranger"), nullptr);
    EXPECT_TRUE(log.Contains("unknown data asset class 'NoSuchClass'"));
}

TEST_F(AssetsTest, CreatedAndCopiedDataAssets) {
    auto* made = engine::ScriptableObject::CreateInstance<Settings>();
    EXPECT_EQ(made->_speed, 1.0f);
    EXPECT_TRUE(Resources::IsLoaded(made));
    made->_speed = 3;
    // The object refers to itself, which shows whether copying redirects such a reference: the
    // copy must still point to made, not to itself.
    made->_next.emplace_back(made);
    auto* copy = engine::Instantiate(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, made);
    // made was given no name, so the copy's name is the suffix alone.
    EXPECT_EQ(copy->Name(), "(Clone)");
    EXPECT_EQ(copy->_speed, 3.0f);
    EXPECT_EQ(copy->_next[0].Get(), made);  // references leave the copy unchanged
    engine::Ref<Settings> ref(made);
    engine::Object::DestroyImmediate(made);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Resources::IsLoaded(ref.Get()));
}

TEST_F(AssetsTest, LoadedAssetsBelongToTheirApplication) {
    Write("Resources/Config/Game.asset.json", json{{"$type", "Settings"}});
    // Held as a Ref, since a raw pointer could not show that the object is gone once the second
    // application exists.
    engine::Ref<Settings> first(Resources::Load<Settings>("Config/Game"));
    ASSERT_TRUE(first);
    {
        engine::Application other;  // another run: nothing of the first is handed out
        auto* second = Resources::Load<Settings>("Config/Game");
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(first);
    }
}

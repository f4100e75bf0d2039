// Shared assets named from component and record fields: resolved by GUID, path or built-in name,
// one pointer per asset, written back as the same reference, shared by copies.
#include "AssetTestSupport.h"
#include "engine/assets/AssetTypes.h"
#include "engine/data/JsonFile.h"
#include "engine/data/JsonSerializer.h"

using namespace assettest;
using engine::Resources;
using nlohmann::json;

namespace {

// SetUp writes these into Blue's own JSON and into the .meta.json beside Hiss. Green and Round get
// no GUID, so they can be named by path only.
const char* SwatchGuid = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";
const char* NoiseGuid = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";

// A JSON asset type.
struct Swatch {
    // The same word appears as "$type" in the asset files and in the messages the tests expect, so
    // a rename has to be made in all of them.
    static constexpr std::string_view AssetTypeName = "Swatch";
    engine::Color _color = engine::Color::white;
    void Serialize(engine::Archive& ar) { ar.Field("_color", _color); }
};
// A file asset type: the file's first line is its text, the .meta.json holds "_gain".
struct Noise {
    static constexpr std::string_view AssetTypeName = "Noise";
    // Filled with everything ReadText returned, the leading "NOISE" included.
    std::string text;
    float gain = 1.0f;
};
// A base with a derived class that loads from its own files.
struct Shape {
    static constexpr std::string_view AssetTypeName = "Shape";
    virtual ~Shape() = default;
};
struct Circle : Shape {
    // Hides Shape's name, so files say "Circle" even when the field that refers to them is typed
    // as Shape.
    static constexpr std::string_view AssetTypeName = "Circle";
    float _radius = 1.0f;
};

// Counts runs of the Swatch loader. A request answered from the store leaves it alone, which is
// how the tests tell sharing from reading again.
int swatchLoads = 0;

// Runs before every test and once more at the end of the self-reference test, so it must bear
// being repeated: a later registration for a type takes the place of the earlier one.
void RegisterAssetTypes() {
    engine::AssetTypes::RegisterJson<Swatch>([](engine::AssetLoadContext& c) {
        ++swatchLoads;
        auto s = std::make_shared<Swatch>();
        engine::Archive ar(c.ctx, c.data);
        s->Serialize(ar);
        // Has to come after Serialize, because only then does the archive know which fields were
        // asked for.
        ar.ReportUnknownFields();
        return s;
    });
    // Static, so repeated registration keeps handing out the same object. The lookup back from
    // asset to name compares pointers, and a second red Swatch would not be recognised.
    static const auto red = [] {
        auto s = std::make_shared<Swatch>();
        s->_color = engine::Color::red;
        return s;
    }();
    engine::AssetTypes::RegisterBuiltins<Swatch>(
        [](std::string_view name) { return name == "Red" ? red : nullptr; },
        [](const Swatch* s) { return s == red.get() ? std::string("Red") : std::string(); });
    // File assets are chosen by their ending. The loader gets the file itself through c.file and
    // its import settings through c.data.
    engine::AssetTypes::RegisterFiles<Noise>(
        {".noise"}, [](engine::AssetLoadContext& c) -> std::shared_ptr<Noise> {
            std::string text;
            // rfind with position 0 tests only the start of the text, so it acts as "starts with"
            // and does not search the rest.
            if (!engine::JsonFile::ReadText(c.file, text) || text.rfind("NOISE", 0) != 0) {
                engine::Log::Errorf("'{}' is not a noise file; not loaded", c.display);
                return nullptr;
            }
            auto n = std::make_shared<Noise>();
            n->text = text;
            engine::Archive ar(c.ctx, c.data);
            // Without a "_gain" in the settings the member keeps its default of 1.
            ar.Field("_gain", n->gain);
            return n;
        });
    engine::AssetTypes::RegisterJson<Circle>([](engine::AssetLoadContext& c) {
        auto circle = std::make_shared<Circle>();
        engine::Archive ar(c.ctx, c.data);
        ar.Field("_radius", circle->_radius);
        return circle;
    });
    // Lets a Shape field, or a Load<Shape>, accept a file whose type is Circle. Shape itself gets
    // no loader.
    engine::AssetTypes::RegisterBase<Circle, Shape>();
}

// The component used for template and copy tests. Its fields cover a plain pointer, a pointer to
// const, a list and a base-class pointer.
class Painter : public engine::MonoBehaviour {
public:
    std::shared_ptr<Swatch> _swatch;
    std::shared_ptr<const Noise> _noise;
    std::vector<std::shared_ptr<Swatch>> _palette;
    std::shared_ptr<const Shape> _shape;
    void Serialize(engine::Archive& ar) {
        // The last argument is the field's default. A pointer equal to it is left out when
        // writing, while the list below has no default and is written even when empty.
        ar.Field("_swatch", _swatch, nullptr);
        ar.Field("_noise", _noise, nullptr);
        ar.Field("_palette", _palette);
        ar.Field("_shape", _shape, nullptr);
    }
};

// Takes the same kinds of field without being a component, so JsonSerializer can read and write it
// with no GameObject around.
struct PainterRecord {
    std::shared_ptr<Swatch> _swatch;
    std::shared_ptr<const Noise> _noise;
    std::vector<std::shared_ptr<Swatch>> _palette;
    void Serialize(engine::Archive& ar) {
        ar.Field("_swatch", _swatch, nullptr);
        ar.Field("_noise", _noise, nullptr);
        ar.Field("_palette", _palette);
    }
};

class AssetReferenceTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        RegisterAssetTypes();
        engine::ComponentRegistry::Register<Painter>();
        // The counter is global and would otherwise carry over the loads of the previous test.
        swatchLoads = 0;
        Write("Resources/Swatches/Blue.asset.json",
              json{{"$guid", SwatchGuid}, {"$type", "Swatch"}, {"_color", {0, 0, 1, 1}}});
        Write("Resources/Swatches/Green.asset.json", json{{"$type", "Swatch"}, {"_color", {0, 1, 0, 1}}});
        WriteText("Resources/Sounds/Hiss.noise", "NOISE hiss");
        // The gain of 0.25 differs from the default of 1, so a test can tell whether the settings
        // were read.
        Write("Resources/Sounds/Hiss.noise.meta.json", json{{"$guid", NoiseGuid}, {"_gain", 0.25}});
        Write("Resources/Shapes/Round.asset.json", json{{"$type", "Circle"}, {"_radius", 3}});
    }

    // A template "Prefabs/<name>" whose root holds a Painter with `fields`.
    Painter* LoadPainter(const json& fields, const std::string& name = "Painter") {
        // Works on a copy, as the "$type" entry is added here and callers pass only the fields.
        json component = fields;
        component["$type"] = "Painter";
        // json::array is spelled out because braces around a single json value can be taken as a
        // copy of that value instead of a list of one.
        Write("Resources/Prefabs/" + name + ".prefab.json",
              json{{"root", {{"components", json::array({component})}}}});
        return Resources::Load<Painter>("Prefabs/" + name);
    }
};

TEST_F(AssetReferenceTest, FieldsResolveToTheOneSharedAssetByGuidPathAndBuiltinName) {
    engine::LogCapture log;
    Painter* p = LoadPainter(
        {{"_swatch", {{"$guid", SwatchGuid}}},
         {"_noise", {{"$path", "Sounds/Hiss"}}},
         {"_palette",
          json::array(
              {{{"$path", "Swatches/Green"}}, nullptr, {{"$builtin", "Red"}}, {{"$path", "Swatches/Blue"}}})},
         {"_shape", {{"$path", "Shapes/Round"}}}});
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    ASSERT_NE(p->_swatch, nullptr);
    EXPECT_EQ(p->_swatch->_color, engine::Color(0, 0, 1, 1));
    ASSERT_NE(p->_noise, nullptr);
    EXPECT_EQ(p->_noise->gain, 0.25f);  // import settings from the .meta.json
    ASSERT_EQ(p->_palette.size(), 4u);
    EXPECT_EQ(p->_palette[0]->_color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(p->_palette[1], nullptr);
    EXPECT_EQ(p->_palette[2]->_color, engine::Color::red);
    // The same file by GUID, by path and through Resources is one object, loaded once.
    EXPECT_EQ(p->_palette[3], p->_swatch);
    EXPECT_EQ(Resources::Load<Swatch>("Swatches/Blue"), p->_swatch);
    EXPECT_EQ(Resources::LoadAssetByGuid<Swatch>(SwatchGuid), p->_swatch);
    EXPECT_EQ(Resources::LoadAssetByGuid<const Noise>(NoiseGuid), p->_noise);
    // Blue and Green once each. Red is built in and does not go through the loader, and the
    // repeated requests for Blue add nothing.
    EXPECT_EQ(swatchLoads, 2);
    // A base-class field holds the derived asset; asking for the derived class gives the same object.
    ASSERT_NE(p->_shape, nullptr);
    std::shared_ptr<Circle> circle = Resources::Load<Circle>("Shapes/Round");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->_radius, 3.0f);
    // The Circle pointer is converted to Shape first, so both sides are addresses of the same base
    // object.
    EXPECT_EQ(p->_shape.get(), static_cast<const Shape*>(circle.get()));
    EXPECT_TRUE(Resources::IsLoaded("Swatches/Blue"));
    EXPECT_TRUE(Resources::Exists("Sounds/Hiss"));
}

TEST_F(AssetReferenceTest, UnresolvableReferencesWarnWithFileAndFieldAndLeaveTheFieldEmpty) {
    // The doubled comma makes this invalid JSON, so loading stops at parsing, before any loader is
    // chosen.
    WriteText("Resources/Swatches/Broken.asset.json", "{\"$type\": \"Swatch\",,}");
    Write("Resources/Swatches/Untyped.asset.json", json{{"_color", {1, 1, 1, 1}}});
    WriteText("Resources/Sounds/Bad.noise", "not noise at all");
    struct Case {
        const char* name;
        json reference;
        std::string expected;  // fragment of the field's warning
    };
    // Each reference fails at a different stage: finding the asset, loading it, or reading the
    // shape of the reference itself. Hiss is a valid asset, but a Noise cannot fill a Swatch
    // field.
    const Case cases[] = {
        {"unknown GUID", {{"$guid", "ffffffffffffffffffffffffffffffff"}}, "missing Swatch: GUID ffff"},
        {"missing path", {{"$path", "Swatches/Nowhere"}}, "nothing at resource path 'Swatches/Nowhere'"},
        {"a file of another type", {{"$guid", NoiseGuid}}, "could not be loaded"},
        {"broken JSON", {{"$path", "Swatches/Broken"}}, "could not be loaded"},
        {"no $type", {{"$path", "Swatches/Untyped"}}, "could not be loaded"},
        {"unknown built-in", {{"$builtin", "Mauve"}}, "no built-in Swatch named \"Mauve\""},
        {"a local reference", {{"$ref", 3}}, "not a Swatch reference"},
        {"a string", "Swatches/Blue", "expected a Swatch reference"},
        {"a GUID of the wrong kind", {{"$guid", 12}}, "\"$guid\" must be a string"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh template name for each case, so that a template loaded for an earlier case
        // cannot be handed back.
        const std::string name = "Painter" + std::to_string(++n);
        engine::LogCapture log;
        Painter* p = LoadPainter({{"_swatch", c.reference}}, name);
        // A bad reference costs only its own field; the template and its component still load.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->_swatch, nullptr);
        // Matched as one continuous fragment, so file, object and field must stand in the same
        // warning and in this order.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "assets/Resources/Prefabs/" + name +
                                                                ".prefab.json', object '" + name +
                                                                "' (Painter), field '_swatch'"));
        // back() on an empty list would be undefined, so the failure text is guarded.
        EXPECT_TRUE(log.Contains(c.expected))
            << (log.Lines().empty() ? std::string() : log.Lines().back().text);
    }
    engine::LogCapture log;
    // Asking for a path directly is a plain question and returns null quietly. The same path in a
    // field is a promise in the data, and so it warns.
    EXPECT_EQ(Resources::Load<Swatch>("Swatches/Nowhere"), nullptr);  // nothing there: no log line
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetReferenceTest, BrokenFilesOfEachKindAreReportedOnceByName) {
    WriteText("Resources/Swatches/Broken.asset.json", "{\"$type\": \"Swatch\",,}");
    WriteText("Resources/Sounds/Bad.noise", "not noise at all");
    // Replaces the settings SetUp wrote, and does so before the first load of Hiss.
    WriteText("Resources/Sounds/Hiss.noise.meta.json", "{oops");
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<Swatch>("Swatches/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Noise>("Sounds/Bad"), nullptr);
    // Asked for a second time on purpose: the count of 1 below shows that a failed load is
    // remembered and not tried and reported again.
    EXPECT_EQ(Resources::Load<Noise>("Sounds/Bad"), nullptr);
    EXPECT_EQ(Resources::Load<Shape>("Swatches/Blue"), nullptr);  // a Swatch is no Shape
    auto hiss = Resources::Load<Noise>("Sounds/Hiss");            // a broken .meta.json: defaults
    ASSERT_NE(hiss, nullptr);
    // The default, not the 0.25 of the replaced settings: the sound itself still loads when only
    // its settings cannot be read.
    EXPECT_EQ(hiss->gain, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Swatches/Broken.asset.json"));
    EXPECT_EQ(log.Count("'assets/Resources/Sounds/Bad.noise' is not a noise file"), 1);
    EXPECT_TRUE(log.Contains("holds a Swatch, not a Shape"));
    EXPECT_TRUE(log.Contains("Hiss.noise.meta.json"));
}

TEST_F(AssetReferenceTest, FieldsWriteBackTheReferenceTheyWereReadFrom) {
    PainterRecord record;
    record._swatch = Resources::Load<Swatch>("Swatches/Blue");
    record._noise = Resources::Load<Noise>("Sounds/Hiss");
    record._palette = {Resources::Load<Swatch>("Swatches/Green"), nullptr,
                       Resources::LoadAssetByGuid<Swatch>(SwatchGuid)};
    engine::LogCapture log;
    json out = engine::JsonSerializer::ToJson(record);
    EXPECT_TRUE(log.Lines().empty());
    // Blue was loaded by path but is written by GUID, which goes first when an asset has one. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(out["_swatch"], (json{{"$guid", SwatchGuid}}));
    EXPECT_EQ(out["_noise"], (json{{"$guid", NoiseGuid}}));
    // Green has no GUID: its resource path stands in.
    EXPECT_EQ(out["_palette"],
              json::array({{{"$path", "Swatches/Green"}}, nullptr, {{"$guid", SwatchGuid}}}));
    EXPECT_EQ(Resources::GuidOf(record._swatch), SwatchGuid);

    PainterRecord back;
    EXPECT_TRUE(engine::JsonSerializer::FromJson(out, back));
    // Compares pointers, not colours: reading back must find the very objects that `record` still
    // holds.
    EXPECT_EQ(back._swatch, record._swatch);
    EXPECT_EQ(back._noise, record._noise);
    EXPECT_EQ(back._palette, record._palette);
}

TEST_F(AssetReferenceTest, AnAssetMadeAtRunTimeWritesNullWithAWarning) {
    PainterRecord record;
    // Made directly, so it has no GUID, no path and no built-in name that a reference could use.
    record._swatch = std::make_shared<Swatch>();
    engine::LogCapture log;
    // Supplies the file name that the warning quotes.
    engine::WriteContext ctx("Saves/painter.json");
    json out = engine::JsonSerializer::ToJson(record, ctx);
    // Holds for an explicit null and also for an absent key, as operator[] on a non-const json
    // object adds a null entry.
    EXPECT_TRUE(out["_swatch"].is_null());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "file 'Saves/painter.json', field '_swatch': a Swatch made at run time"));
    // Built-in assets are named by their name.
    record._swatch =
        engine::AssetTypes::Find(typeid(Swatch))
            ? std::static_pointer_cast<Swatch>(engine::AssetTypes::Find(typeid(Swatch))->builtin("Red"))
            : nullptr;
    // The name is found by pointer, so this works because builtin("Red") returned the registered
    // object itself. Another Swatch of the same colour would not match.
    EXPECT_EQ(engine::JsonSerializer::ToJson(record)["_swatch"], (json{{"$builtin", "Red"}}));
}

TEST_F(AssetReferenceTest, CopiesShareTheAssetsOfTheOriginalAlsoThoseMadeAtRunTime) {
    auto* go = engine::GameObject::Create("Painter");
    auto* p = go->AddComponent<Painter>();
    auto made = std::make_shared<Swatch>();
    p->_swatch = made;
    p->_noise = Resources::Load<Noise>("Sounds/Hiss");
    p->_palette = {Resources::Load<Swatch>("Swatches/Blue"), made};
    engine::LogCapture log;
    // Copying a component returns the matching component of the new object. `made` could not
    // survive a trip through JSON, so equal pointers and an empty log show the pointers were
    // carried over directly.
    auto* copy = engine::Instantiate(p);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(copy->_swatch, made);
    EXPECT_EQ(copy->_noise, p->_noise);
    EXPECT_EQ(copy->_palette, p->_palette);

    // Copies of a template resolve its references to the same shared assets too.
    Painter* proto = LoadPainter({{"_swatch", {{"$guid", SwatchGuid}}}});
    auto* fromTemplate = engine::Instantiate(proto);
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->_swatch, proto->_swatch);
    // Needed beside the comparison above, which two null pointers would also pass.
    EXPECT_NE(fromTemplate->_swatch, nullptr);
}

TEST_F(AssetReferenceTest, UnloadUnusedAssetsDropsOnlyWhatNothingHolds) {
    std::shared_ptr<Swatch> held = Resources::Load<Swatch>("Swatches/Blue");
    // The shared pointer returned here dies at the end of the statement, so from then on only the
    // store keeps Green alive.
    std::weak_ptr<Swatch> dropped = Resources::Load<Swatch>("Swatches/Green");
    std::weak_ptr<const Shape> shape = Resources::Load<Shape>("Shapes/Round");
    EXPECT_FALSE(dropped.expired());  // the store holds it
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    // Round was asked for as a Shape but is a Circle. If its entries under the two types counted
    // as users of each other, it would not be released.
    EXPECT_TRUE(shape.expired());  // its base and derived entries go together
    EXPECT_EQ(Resources::Load<Swatch>("Swatches/Blue"), held);
    // Still 2, from Blue and Green: `held` kept Blue in the store, so the request above did not
    // run the loader.
    EXPECT_EQ(swatchLoads, 2);
    EXPECT_NE(Resources::Load<Swatch>("Swatches/Green"), nullptr);  // read again
    EXPECT_EQ(swatchLoads, 3);
}

TEST_F(AssetReferenceTest, AnAssetThatRefersToItselfIsCutWithALogLine) {
    // Swaps in a loader that reads a nested record, so that a Swatch file can refer to a Swatch.
    // It does not touch the load counter.
    engine::AssetTypes::RegisterJson<Swatch>([](engine::AssetLoadContext& c) {
        auto s = std::make_shared<Swatch>();
        PainterRecord inner;
        engine::Archive ar(c.ctx, c.data);
        ar.Field("_next", inner);
        return s;
    });
    Write("Resources/Swatches/Loop.asset.json",
          json{{"$type", "Swatch"}, {"_next", {{"_swatch", {{"$path", "Swatches/Loop"}}}}}});
    engine::LogCapture log;
    // The inner request meets a file that is still loading, logs and yields nothing, and the outer
    // load then finishes with a usable object.
    EXPECT_NE(Resources::Load<Swatch>("Swatches/Loop"), nullptr);
    EXPECT_TRUE(log.Contains("refers to itself"));
    // The registrations outlive the test, so the usual loader goes back in. The checks above are
    // EXPECTs, so a failure there does not skip this line.
    RegisterAssetTypes();
}

}  // namespace

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Font.h"

namespace {

// Every engine asset class is a field kind of its own, not a record to nest.
struct EngineAssetFields {
    // Mixes plain and const pointees and one list, since each form has to be taken as a reference
    // to an asset.
    std::shared_ptr<engine::Sprite> _sprite;
    std::shared_ptr<engine::Texture2D> _texture;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::shared_ptr<engine::Mesh> _mesh;
    std::shared_ptr<engine::ui::Font> _font;
    std::shared_ptr<const engine::AudioClip> _clip;
    std::shared_ptr<engine::AudioMixer> _mixer;
    std::shared_ptr<const engine::AnimationClip> _animation;
    std::shared_ptr<const engine::RuntimeAnimatorController> _controller;
    void Serialize(engine::Archive& ar) {
        ar.Field("_sprite", _sprite, nullptr);
        ar.Field("_texture", _texture, nullptr);
        ar.Field("_materials", _materials);
        ar.Field("_mesh", _mesh, nullptr);
        ar.Field("_font", _font, nullptr);
        ar.Field("_clip", _clip, nullptr);
        ar.Field("_mixer", _mixer, nullptr);
        ar.Field("_animation", _animation, nullptr);
        ar.Field("_controller", _controller, nullptr);
    }
};

TEST_F(AssetReferenceTest, EngineAssetClassesAreReferencesInData) {
    EngineAssetFields fields;
    // Every single pointer is null, equals its default and is left out. Only the list, which has
    // no default, appears, as an empty array.
    EXPECT_EQ(engine::JsonSerializer::ToJson(fields), (json{{"_materials", json::array()}}));
    EXPECT_EQ(engine::JsonSerializer::TypeTag<std::vector<std::shared_ptr<engine::Material>>>(),
              "List<Material>");
    // The tag names the asset class alone; the const of the pointee does not show.
    EXPECT_EQ(engine::JsonSerializer::TypeTag<std::shared_ptr<const engine::AudioClip>>(), "AudioClip");
    EXPECT_TRUE(
        engine::JsonSerializer::FromJson(json{{"_sprite", nullptr}, {"_materials", {nullptr}}}, fields));
    // A null inside a list keeps its slot, so later elements would hold their positions.
    ASSERT_EQ(fields._materials.size(), 1u);
    EXPECT_EQ(fields._materials[0], nullptr);
}

}  // namespace

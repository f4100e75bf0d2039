// The engine's asset types loaded from files beside their .meta.json or as X.asset.json, and what
// each does with a broken file: a log line naming it and no asset.
#include <cstdint>
#include <cstring>

#include "AssetTestSupport.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/TimelineAsset.h"
#include "engine/data/JsonSerializer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/ui/Font.h"

using namespace assettest;
using engine::Resources;
using nlohmann::json;

namespace {

// Fixed GUIDs let the JSON written by the tests refer to an asset by "$guid", and let the JSON
// written back be compared exactly.
const char* PictureGuid = "11111111111111111111111111111111";
const char* MixerGuid = "22222222222222222222222222222222";

// 16-bit mono PCM: a RIFF header and `samples` samples of a ramp.
std::string Wav(int samples, int rate) {
    // Copies the integer's own bytes, so the header fields come out in the host's byte order. RIFF
    // wants them little-endian, which is what a little-endian machine gives.
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    std::string data;
    // The ramp wraps at 16 bits: sample 655 is 65500, while sample 656 would be 65600 and is
    // stored as 64. The tests look at the number of samples and the length, not at the values.
    for (int i = 0; i < samples; ++i)
        data += u16(static_cast<std::uint16_t>(i * 100));
    // The RIFF size counts what follows its own 8 bytes: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36, plus the samples. Wav(800, 8000) holds 1600 bytes of
    // samples, so it writes 1636 here, a byte rate of 16000 and a data size of 1600. One mono
    // sample takes 2 bytes, hence rate * 2 and the block size of 2.
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) +
           u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(data.size())) + data;
}

// Adds picture writing to the base fixture, whose root, Write and WriteText build a small project
// on disk. Resources::Load takes the path below assets/Resources without its extension, so
// "Resources/Sprites/Flag.png" is loaded as "Sprites/Flag".
class EngineAssetTypesTest : public AssetsTest {
protected:
    // A 4x2 picture: red on the left half, blue on the right.
    void WritePicture(const std::string& relative, const json& meta) {
        engine::Image image(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                image.SetPixel(x, y, x < 2 ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0, 0, 255, 255));
        // WritePng gets the full path and runs before Write, so the parent folder has to be made
        // here first.
        const auto file = root / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT returns from this helper only: the calling test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(image.WritePng(file.string()));
        // A null meta leaves the picture without a sidecar file, while an empty object would still
        // write one.
        if (!meta.is_null()) Write(relative + ".meta.json", meta);
    }
};

TEST_F(EngineAssetTypesTest, PicturesLoadAsTexturesAndSpritesWithTheirImportSettings) {
    // The rectangle starts at x 2 and is 2 wide, so it covers exactly the blue half of the 4-pixel
    // picture. The values are chosen to be told apart from a full-picture rectangle of width 4 and
    // from the fallback of 100 pixels per unit.
    WritePicture("Resources/Sprites/Flag.png",
                 json{{"$guid", PictureGuid},
                      {"_filterMode", "Point"},
                      {"_wrapMode", "Clamp"},
                      {"_spriteRect", {{"x", 2}, {"y", 0}, {"width", 2}, {"height", 2}}},
                      {"_spritePivot", {0, 1}},
                      {"_spritePixelsPerUnit", 32},
                      {"_spriteBorder", {1, 0, 1, 0}}});
    engine::LogCapture log;
    std::shared_ptr<engine::Sprite> sprite = Resources::Load<engine::Sprite>("Sprites/Flag");
    ASSERT_NE(sprite, nullptr);
    // An empty log shows that the settings in the sidecar were recognised, since the next test
    // expects a warning for an unknown one.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(sprite->rect.x, 2.0f);
    EXPECT_EQ(sprite->rect.width, 2.0f);
    EXPECT_EQ(sprite->pivot, engine::Vector2(0, 1));
    EXPECT_EQ(sprite->pixelsPerUnit, 32.0f);
    EXPECT_EQ(sprite->border, engine::Vector4(1, 0, 1, 0));
    EXPECT_EQ(sprite->name, "Flag");
    // The sprite draws from the texture asset of the same file.
    std::shared_ptr<engine::Texture2D> texture = Resources::Load<engine::Texture2D>("Sprites/Flag");
    ASSERT_NE(texture, nullptr);
    // Compares pointers, not pixels: loading the picture as a texture must return the very object
    // the sprite already holds, so both asset types share one decoded picture.
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->GetPixel(3, 1), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(texture->Filter(), engine::FilterMode::Point);
    EXPECT_EQ(texture->Wrap(), engine::TextureWrapMode::Clamp);
    // Loading by GUID must also end at the same sprite object as loading by path, not at a second
    // copy.
    EXPECT_EQ(Resources::LoadAssetByGuid<engine::Sprite>(PictureGuid), sprite);
}

// A bad setting costs only that setting. The sprite still loads, and the checks after the load
// expect the values a picture without settings would get.
TEST_F(EngineAssetTypesTest, SpriteSettingsThatDoNotFitThePictureWarnAndFallBack) {
    struct Case {
        const char* name;
        json meta;
        std::string warning;
    };
    // In the first case x 3 plus width 4 reaches 7 in a picture 4 wide; in the second the left and
    // right borders add up to 6 on a sprite 4 wide. The last two hold a setting name and an enum
    // name the loader does not know.
    const Case cases[] = {
        {"rectangle outside",
         {{"_spriteRect", {{"x", 3}, {"y", 0}, {"width", 4}, {"height", 2}}}},
         "reaches outside"},
        {"borders wider than the sprite",
         {{"_spriteBorder", {3, 0, 3, 0}}},
         "\"_spriteBorder\" does not fit"},
        {"no pixels per unit", {{"_spritePixelsPerUnit", 0}}, "must be above 0"},
        {"unknown setting", {{"_spriteMode", "Multiple"}}, "_spriteMode"},
        {"wrong enum name", {{"_filterMode", "Smooth"}}, "Smooth"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new path for each case, S1 to S5, because a path that was loaded before gives back the
        // same object and would hide the next case's settings.
        const std::string path = "Sprites/S" + std::to_string(++n);
        WritePicture("Resources/" + path + ".png", c.meta);
        // A fresh capture inside the loop keeps an earlier case's warning from satisfying this
        // one.
        engine::LogCapture log;
        auto sprite = Resources::Load<engine::Sprite>(path);
        ASSERT_NE(sprite, nullptr);
        // The warning must name the .meta.json file, where the mistake is, and not the picture
        // itself.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, path + ".png.meta.json")) << log.Lines().size();
        EXPECT_TRUE(log.Contains(c.warning));
        EXPECT_EQ(sprite->rect.width, 4.0f);
        // The fallback of 100 is pinned only for the case that sets the field to 0. For the others
        // the value is compared with itself, so the check always holds.
        EXPECT_EQ(sprite->pixelsPerUnit,
                  c.meta.contains("_spritePixelsPerUnit") ? 100.0f : sprite->pixelsPerUnit);
        EXPECT_EQ(sprite->border, engine::Vector4(0.0f));
    }
}

TEST_F(EngineAssetTypesTest, MaterialsReadShaderColourTextureQueueBlendAndNamedProperties) {
    WritePicture("Resources/Sprites/Flag.png", json{{"$guid", PictureGuid}});
    // The same picture is referred to in two ways, by "$guid" for the main texture and by "$path"
    // for "_Detail", so that both can be compared as one object below.
    Write("Resources/Materials/Glass.asset.json",
          json{{"$type", "Material"},
               {"_shader", "Unlit/Texture"},
               {"_color", "#FF000080"},
               {"_mainTexture", {{"$guid", PictureGuid}}},
               {"_mainTextureScale", {2, 1}},
               {"_blend", "Transparent"},
               {"_renderQueue", 3100},
               {"_floats", {{"_Glossiness", 0.5}}},
               {"_colors", {{"_EmissionColor", {0, 1, 0, 1}}}},
               {"_textures", {{"_Detail", {{"$path", "Sprites/Flag"}}}}}});
    engine::LogCapture log;
    auto glass = Resources::Load<engine::Material>("Materials/Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(glass->Name(), "Glass");
    EXPECT_EQ(glass->Shader(), engine::ShaderKind::Unlit);
    // The alpha byte 80 in hex is 128, and 128 / 255 is about 0.502, hence a tolerance instead of
    // an exact comparison.
    EXPECT_NEAR(glass->Color().a, 0.5f, 0.01f);
    EXPECT_EQ(glass->MainTexture(), Resources::Load<engine::Texture2D>("Sprites/Flag"));
    EXPECT_EQ(glass->MainTextureScale(), engine::Vector2(2, 1));
    EXPECT_EQ(glass->Blend(), engine::BlendMode::Transparent);
    EXPECT_EQ(glass->RenderQueue(), 3100);
    EXPECT_EQ(glass->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(glass->GetColor("_EmissionColor"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(glass->GetTexture("_Detail"), glass->MainTexture());

    // Its field list writes it back as it was read.
    engine::WriteContext ctx;
    json out = engine::JsonSerializer::ToJson(*glass, ctx);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces. The texture is written by GUID because its sidecar gives it one.
    EXPECT_EQ(out["_mainTexture"], (json{{"$guid", PictureGuid}}));
    EXPECT_EQ(out["_blend"], "Transparent");
    // The reader reduces "Unlit/Texture" to a shader kind and the writer puts out the name of that
    // kind, so the text after the slash does not come back.
    EXPECT_EQ(out["_shader"], "Unlit");

    // An unknown shader falls back to Lit and the rest of the material is still read, which the
    // colour shows. The capture from above is still running and was empty until this load.
    Write("Resources/Materials/Odd.asset.json",
          json{{"$type", "Material"}, {"_shader", "Toon"}, {"_color", {0, 0, 1, 1}}});
    auto odd = Resources::Load<engine::Material>("Materials/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Shader(), engine::ShaderKind::Lit);
    EXPECT_EQ(odd->Color(), engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(log.Contains(
        "Materials/Odd.asset.json', object 'Odd' (Material), field '_shader': unknown shader 'Toon'"));
}

TEST_F(EngineAssetTypesTest, MeshFilesRoundTripEveryStreamAndPrimitivesAreBuiltIn) {
    engine::Mesh mesh("Wedge");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    mesh.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {1, 0, 0}});
    mesh.SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh.SetColors({engine::Color::red, engine::Color::green, engine::Color::blue, engine::Color::white});
    engine::BoneWeight w;
    // Full weight on bone 1 rather than bone 0, so that an index lost on the way would not pass
    // for a zero default.
    w.boneIndex = {1, 0, 0, 0};
    w.weight = {1, 0, 0, 0};
    mesh.SetBoneWeights({w, w, w, w});
    mesh.SetBindposes({engine::Matrix4x4(1.0f), engine::Matrix4x4(2.0f)});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    // The first sub-mesh takes indices 0 to 2 and this one the six after them, which is why its
    // indexStart is expected to be 3 after loading.
    ASSERT_TRUE(mesh.AddSubMesh({0, 2, 3, 0, 3, 1}));
    const auto file = root / "assets" / "Resources" / "Meshes" / "Wedge.mesh";
    ASSERT_TRUE(engine::MeshFile::Write(mesh, file));

    // The capture starts after the file is written, so the empty log below speaks for the load
    // alone.
    engine::LogCapture log;
    auto loaded = Resources::Load<engine::Mesh>("Meshes/Wedge");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(loaded->Name(), "Wedge");
    EXPECT_EQ(loaded->Vertices(), mesh.Vertices());
    EXPECT_EQ(loaded->Normals(), mesh.Normals());
    EXPECT_EQ(loaded->UV(), mesh.UV());
    EXPECT_EQ(loaded->Colors(), mesh.Colors());
    // ASSERT rather than EXPECT, because the next line reads element 2 and must not run on a
    // shorter list. The sub-mesh count is guarded the same way.
    ASSERT_EQ(loaded->BoneWeights().size(), 4u);
    EXPECT_EQ(loaded->BoneWeights()[2].boneIndex, w.boneIndex);
    EXPECT_EQ(loaded->Bindposes(), mesh.Bindposes());
    EXPECT_EQ(loaded->Triangles(), mesh.Triangles());
    ASSERT_EQ(loaded->SubMeshCount(), 2);
    EXPECT_EQ(loaded->SubMeshes()[1].indexStart, 3u);
    // The corner (1, 1, 1) is no vertex of the wedge: it gathers the largest x, y and z, which
    // come from three different vertices.
    EXPECT_EQ(loaded->Bounds().max(), engine::Vector3(1, 1, 1));
    // A mesh without optional streams stays without them.
    engine::Mesh bare;
    bare.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Goes through the bytes in memory with no file or resource path involved. The second argument
    // is the name the decoder is given for its source.
    auto back = engine::MeshFile::Decode(engine::MeshFile::Encode(bare), "bare");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Normals().empty());
    EXPECT_EQ(back->SubMeshCount(), 0);

    // Primitives by name, one shared mesh each, written back by name.
    struct Holder {
        std::shared_ptr<engine::Mesh> _mesh;
        // A Serialize method that lists the fields is enough for JsonSerializer to read and write
        // the struct; the same list serves both directions.
        void Serialize(engine::Archive& ar) { ar.Field("_mesh", _mesh); }
    } holder;
    // The holder is reused across the rounds, so each type has to replace the mesh left by the one
    // before.
    for (engine::PrimitiveType type :
         {engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule,
          engine::PrimitiveType::Cylinder, engine::PrimitiveType::Plane, engine::PrimitiveType::Quad}) {
        const std::string name(engine::MeshPrimitives::Name(type));
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::JsonSerializer::FromJson(json{{"_mesh", {{"$builtin", name}}}}, holder));
        // Pointer equality: reading the name twice must not build a second mesh.
        EXPECT_EQ(holder._mesh, engine::MeshPrimitives::Shared(type));
        EXPECT_EQ(engine::JsonSerializer::ToJson(holder)["_mesh"], (json{{"$builtin", name}}));
    }
}

TEST_F(EngineAssetTypesTest, BrokenMeshFilesAreRefusedWithTheirName) {
    engine::Mesh tri;
    tri.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    ASSERT_TRUE(tri.SetTriangles({0, 1, 2}));
    // The cases below are this one valid file with a single thing changed, so the message can be
    // tied to that change. The empty case is the exception.
    const std::vector<std::uint8_t> good = engine::MeshFile::Encode(tri);
    // Returns a copy of the valid file with four bytes replaced, and leaves the original untouched
    // for the next case. The caller must keep at + 4 within the file. memcpy is used because the
    // offset into a byte vector need not be aligned.
    auto with = [&good](std::size_t at, std::uint32_t value) {
        std::vector<std::uint8_t> b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string why;
    };
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    // The offsets show how the file starts: the magic at 0, the version at 4, the vertex count at
    // 8 and the stream bits at 12, four bytes each. The last four bytes are an index; setting it
    // to 7 points outside the three vertices 0 to 2, and dropping them cuts the sub-mesh short.
    // The huge vertex count must be refused by comparing it with the length of the file.
    const Case cases[] = {
        {"empty", {}, "not a mesh file"},
        {"another magic", with(0, 0x4d534251u + 1), "not a mesh file"},
        {"another version", with(4, 2), "version 2"},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 4), "sub-mesh 0 is cut short"},
        {"huge vertex count", with(8, 0x7fffffffu), "shorter than its"},
        {"index outside the vertices", with(good.size() - 4, 7), "not whole triangles"},
        {"trailing bytes", trailing, "unexpected bytes"},
        {"unknown stream bits", with(12, 64), "unknown vertex streams"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "Meshes/Bad" + std::to_string(++n);
        const auto file = root / "assets" / "Resources" / (path + ".mesh");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load opens the file. Binary mode keeps the bytes from being translated on
        // platforms that change line ends.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        engine::LogCapture log;
        EXPECT_EQ(Resources::Load<engine::Mesh>(path), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assets/Resources/" + path + ".mesh"));
        // Calling back() on an empty list is undefined, so the failure text checks for that first.
        EXPECT_TRUE(log.Contains(c.why)) << (log.Lines().empty() ? std::string() : log.Lines().back().text);
    }
}

TEST_F(EngineAssetTypesTest, FontsTextsSoundsAndMixersLoadFromTheirFiles) {
    const std::filesystem::path fonts = std::filesystem::path(QB_BUILD_ASSETS_DIR) / "fonts";
    std::filesystem::create_directories(root / "assets" / "Resources" / "Fonts");
    // copy_file neither makes parent folders nor overwrites an existing file by default, so the
    // folder is created just before and the target must be new.
    std::filesystem::copy_file(fonts / "DejaVuSans.ttf",
                               root / "assets" / "Resources" / "Fonts" / "Main.ttf");
    // Built-in font names are the fonts the build copies beside the game's raw files.
    std::filesystem::create_directories(root / "raw" / "fonts");
    std::filesystem::copy_file(fonts / "wqy-microhei.ttc", root / "raw" / "fonts" / "wqy-microhei.ttc");
    // The extra pair of braces matters: it makes a list holding one object, where one pair less
    // would make "_fallbacks" the object itself.
    Write("Resources/Fonts/Main.ttf.meta.json", json{{"_fallbacks", {{{"$builtin", "wqy-microhei.ttc"}}}}});
    WriteText("Resources/Localization/Strings.csv", "\xEF\xBB\xBFkey,en,ru\nplay,Play,Играть\n");
    WriteText("Resources/Audio/Hit.wav", Wav(800, 8000));
    // "exposed" ties the name MusicVolume to the volume of the group Music. Sfx gives no volume
    // and loads without a complaint.
    Write("Resources/Audio/Main.asset.json",
          json{{"$guid", MixerGuid},
               {"$type", "AudioMixer"},
               {"groups", {{{"name", "Music"}, {"volume", -6}}, {{"name", "Sfx"}}}},
               {"exposed", {{{"name", "MusicVolume"}, {"group", "Music"}}}}});

    engine::LogCapture log;
    auto font = Resources::Load<engine::ui::Font>("Fonts/Main");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsValid());
    EXPECT_TRUE(font->HasCharacter(U'A'));
    EXPECT_TRUE(font->HasCharacter(U'中'));  // through its fallback

    auto table = Resources::Load<engine::TextAsset>("Localization/Strings");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Text(), "key,en,ru\nplay,Play,Играть\n");  // byte-order mark dropped
    EXPECT_EQ(table->Name(), "Strings");

    auto clip = Resources::Load<engine::AudioClip>("Audio/Hit");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 800);
    // 800 samples at 8000 per second last 0.1 seconds.
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);

    auto mixer = Resources::Load<engine::AudioMixer>("Audio/Main");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Name(), "Main");
    float volume = 0;
    // Reads the group's volume of -6 through its exposed name and not through the group.
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", volume));
    EXPECT_EQ(volume, -6.0f);
    // The streamed text is evaluated only when the check fails, and then the list has at least one
    // line, so front() is valid.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    // A group is named as its mixer plus "$group", by name or by path, and written back by path.
    struct Output {
        std::shared_ptr<engine::AudioMixerGroup> _output;
        // The clip is held as a pointer to const, unlike the other two, so the archive has to cope
        // with that kind of field as well.
        std::shared_ptr<const engine::AudioClip> _clip;
        std::shared_ptr<engine::ui::Font> _font;
        void Serialize(engine::Archive& ar) {
            ar.Field("_output", _output);
            ar.Field("_clip", _clip);
            ar.Field("_font", _font);
        }
    } output;
    EXPECT_TRUE(
        engine::JsonSerializer::FromJson(json{{"_output", {{"$path", "Audio/Main"}, {"$group", "Sfx"}}},
                                              {"_clip", {{"$path", "Audio/Hit"}}},
                                              {"_font", {{"$builtin", "Default"}}}},
                                         output));
    ASSERT_NE(output._output, nullptr);
    EXPECT_EQ(output._output->Path(), "Master/Sfx");
    // The group must belong to the mixer loaded above, not to a second instance made while the
    // reference was read.
    EXPECT_EQ(&output._output->Mixer(), mixer.get());
    EXPECT_EQ(output._clip, clip);
    EXPECT_EQ(output._font, engine::ui::Font::Default());
    json out = engine::JsonSerializer::ToJson(output);
    // The reference was read with "$path" and the short name "Sfx", yet it is written with the
    // mixer's GUID and the group's full path.
    EXPECT_EQ(out["_output"], (json{{"$guid", MixerGuid}, {"$group", "Master/Sfx"}}));
    EXPECT_EQ(out["_font"], (json{{"$builtin", "Default"}}));

    log.Clear();
    // Reads into the same struct, whose output and font are set from the first read. A reference
    // that cannot be found must therefore clear its field and not leave the old value, and the
    // call as a whole returns false.
    EXPECT_FALSE(
        engine::JsonSerializer::FromJson(json{{"_output", {{"$guid", MixerGuid}, {"$group", "Voice"}}},
                                              {"_font", {{"$builtin", "../../etc/passwd"}}}},
                                         output));
    EXPECT_EQ(output._output, nullptr);
    EXPECT_EQ(output._font, nullptr);
    EXPECT_TRUE(log.Contains("field '_output': AudioMixer"));
    EXPECT_TRUE(log.Contains("has no AudioMixerGroup named \"Voice\""));
    // Built-in names are looked up as names: one made of path parts is refused like any unknown
    // name and quoted whole in the message.
    EXPECT_TRUE(log.Contains("no built-in Font named \"../../etc/passwd\""));
}

TEST_F(EngineAssetTypesTest, ABrokenFileOfEachTypeIsALogLineNamingItAndNoAsset) {
    WriteText("Resources/Bad/Picture.png", "not a picture");
    WriteText("Resources/Bad/Face.ttf", "not a font");
    WriteText("Resources/Bad/Sound.wav", "RIFF....WAVE but not really");
    // The length is given explicitly because a string literal with zero bytes would end at the
    // first one when turned into a std::string.
    WriteText("Resources/Bad/Sound2.ogg", std::string(64, '\0'));
    // Byte C3 opens a two-byte UTF-8 sequence and 28 cannot continue it, so the text is not valid
    // UTF-8.
    WriteText("Resources/Bad/Table.csv", "key,en\nplay,\xC3\x28\n");
    WriteText("Resources/Bad/Json.asset.json", "{\"$type\": \"Material\", \"_color\": [1,}");
    // Correct JSON in both of these files: this one lacks "$type", and the next one names a real
    // type that its callers did not ask for.
    Write("Resources/Bad/Untyped.asset.json", json{{"_color", {1, 1, 1, 1}}});
    Write("Resources/Bad/Other.asset.json", json{{"$type", "AnimationClip"}});
    struct Case {
        const char* name;
        // Load is a template, so each case wraps its own call; the shared signature lets one loop
        // run them all.
        std::function<bool()> loadsNothing;
        std::string file;
    };
    // Several files are asked for more than once, as Picture.png is by Texture2D and then Sprite.
    // Each request has its own log capture, so a failure must be logged again and not silently
    // remembered from the first try.
    const Case cases[] = {
        {"Texture2D", [] { return !Resources::Load<engine::Texture2D>("Bad/Picture"); }, "Bad/Picture.png"},
        {"Sprite", [] { return !Resources::Load<engine::Sprite>("Bad/Picture"); }, "Bad/Picture.png"},
        {"Font", [] { return !Resources::Load<engine::ui::Font>("Bad/Face"); }, "Bad/Face.ttf"},
        {"AudioClip (WAV)", [] { return !Resources::Load<engine::AudioClip>("Bad/Sound"); }, "Bad/Sound.wav"},
        {"AudioClip (OGG)", [] { return !Resources::Load<engine::AudioClip>("Bad/Sound2"); },
         "Bad/Sound2.ogg"},
        {"TextAsset", [] { return !Resources::Load<engine::TextAsset>("Bad/Table"); }, "Bad/Table.csv"},
        {"Material (syntax)", [] { return !Resources::Load<engine::Material>("Bad/Json"); },
         "Bad/Json.asset.json"},
        {"AudioMixer (no $type)", [] { return !Resources::Load<engine::AudioMixer>("Bad/Untyped"); },
         "Bad/Untyped.asset.json"},
        {"AnimationClip (syntax)", [] { return !Resources::Load<engine::AnimationClip>("Bad/Json"); },
         "Bad/Json.asset.json"},
        {"AnimatorController (another type)",
         [] { return !Resources::Load<engine::AnimatorController>("Bad/Other"); }, "Bad/Other.asset.json"},
        {"RuntimeAnimatorController (another type)",
         [] { return !Resources::Load<engine::RuntimeAnimatorController>("Bad/Other"); },
         "Bad/Other.asset.json"},
        {"TimelineAsset (another type)", [] { return !Resources::Load<engine::TimelineAsset>("Bad/Other"); },
         "Bad/Other.asset.json"},
        {"AnimatorOverrideController (no $type)",
         [] { return !Resources::Load<engine::AnimatorOverrideController>("Bad/Untyped"); },
         "Bad/Untyped.asset.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The load has to come before the log is read, since this call is what produces the line.
        EXPECT_TRUE(c.loadsNothing());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "assets/Resources/" + c.file))
            << (log.Lines().empty() ? std::string("no log line") : log.Lines().back().text);
    }
}

TEST_F(EngineAssetTypesTest, ControllersReferToTheirClipsAndOverridesReplaceThem) {
    // The events are written with the later one first, so that finding "Step" at index 0 proves
    // they are sorted on loading.
    Write("Resources/Anim/Idle.asset.json",
          json{{"$type", "AnimationClip"},
               {"_loop", true},
               {"_curves",
                {{{"_path", "Body"},
                  {"_type", "Transform"},
                  {"_property", "localPosition.y"},
                  {"_curve", {{"keys", {{0, 0}, {1, 0.5}}}}}}}},
               {"_events",
                {{{"_time", 0.75}, {"_functionName", "Late"}},
                 {{"_time", 0.25}, {"_functionName", "Step"}, {"_intParameter", 2}}}}});
    Write("Resources/Anim/Wave.asset.json", json{{"$type", "AnimationClip"}, {"_length", 2}});
    Write("Resources/Anim/Dance.asset.json", json{{"$type", "AnimationClip"}, {"_length", 3}});
    // Idle goes to Wave on the trigger "Greet", and Wave returns to Idle at its exit time. "Speed"
    // leaves out "_type" and the transitions leave out most settings; the empty log at the end
    // shows that this is accepted.
    Write("Resources/Anim/Fighter.asset.json",
          json{{"$type", "AnimatorController"},
               {"_parameters",
                {{{"_name", "Greet"}, {"_type", "Trigger"}}, {{"_name", "Speed"}, {"_defaultFloat", 1}}}},
               {"_layers",
                {{{"_defaultState", "Idle"},
                  {"_states",
                   {{{"_name", "Idle"},
                     {"_motion", {{"$path", "Anim/Idle"}}},
                     {"_speedParameter", "Speed"},
                     {"_transitions",
                      {{{"_destinationState", "Wave"},
                        {"_duration", 0.2},
                        {"_conditions", {{{"_mode", "If"}, {"_parameter", "Greet"}}}}}}}},
                    {{"_name", "Wave"},
                     {"_motion", {{"$path", "Anim/Wave"}}},
                     {"_transitions", {{{"_destinationState", "Idle"}, {"_hasExitTime", true}}}}}}}}}}});
    // Overrides are keyed by the name of the clip that the controller plays, here "Wave", and the
    // value is the clip to play instead.
    Write("Resources/Anim/Dancer.asset.json", json{{"$type", "AnimatorOverrideController"},
                                                   {"_controller", {{"$path", "Anim/Fighter"}}},
                                                   {"_clips", {{"Wave", {{"$path", "Anim/Dance"}}}}}});
    engine::LogCapture log;
    auto idle = Resources::Load<engine::AnimationClip>("Anim/Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->name, "Idle");
    EXPECT_TRUE(idle->loop);
    ASSERT_EQ(idle->curves.size(), 1u);
    EXPECT_EQ(idle->curves[0].property, "localPosition.y");
    EXPECT_FLOAT_EQ(idle->curves[0].curve.Evaluate(1.0f), 0.5f);
    ASSERT_EQ(idle->events.size(), 2u);
    EXPECT_EQ(idle->events[0].functionName, "Step");  // sorted by time
    EXPECT_EQ(idle->events[0].intParameter, 2);

    auto fighter = Resources::Load<engine::AnimatorController>("Anim/Fighter");
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->name, "Fighter");
    ASSERT_EQ(fighter->parameters.size(), 2u);
    EXPECT_EQ(fighter->parameters[0].type, engine::AnimatorControllerParameterType::Trigger);
    ASSERT_EQ(fighter->layers.size(), 1u);
    const engine::AnimatorState* idleState = fighter->layers[0].FindState("Idle");
    ASSERT_NE(idleState, nullptr);
    // The state refers to the clip by path and must hold the same object as the direct load above.
    EXPECT_EQ(idleState->motion, idle);
    ASSERT_EQ(idleState->transitions.size(), 1u);
    EXPECT_FLOAT_EQ(idleState->transitions[0].duration, 0.2f);
    EXPECT_EQ(idleState->transitions[0].conditions[0].parameter, "Greet");
    EXPECT_TRUE(fighter->layers[0].FindState("Wave")->transitions[0].hasExitTime);

    // Asked for by the base type, which both a plain controller and an override satisfy; the
    // file's "$type" decides which one is built.
    auto dancer = Resources::Load<engine::RuntimeAnimatorController>("Anim/Dancer");
    ASSERT_NE(dancer, nullptr);
    EXPECT_EQ(dancer->Controller(), fighter.get());
    auto wave = Resources::Load<engine::AnimationClip>("Anim/Wave");
    EXPECT_EQ(dancer->Resolve(wave), Resources::Load<engine::AnimationClip>("Anim/Dance"));
    // A clip without an override resolves to itself.
    EXPECT_EQ(dancer->Resolve(idle), idle);
    // The cast turns both sides into base pointers, so the comparison is about the object. Loading
    // by the base type must not create a second controller.
    EXPECT_EQ(Resources::Load<engine::RuntimeAnimatorController>("Anim/Fighter").get(),
              static_cast<engine::RuntimeAnimatorController*>(fighter.get()));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(EngineAssetTypesTest, ControllerMistakesAreWarningsNamingTheFile) {
    Write("Resources/Anim/Wave.asset.json",
          json{{"$type", "AnimationClip"},
               {"_curves", {{{"_path", "Arm"}, {"_curve", {{"keys", json::array()}}}}}}});
    // Six separate mistakes in one controller: a default state, a transition target and a
    // parameter that do not exist, a missing clip, an unknown behaviour class and an unknown
    // condition mode. None of them may stop the others from being reported.
    Write("Resources/Anim/Broken.asset.json",
          json{{"$type", "AnimatorController"},
               {"_layers",
                {{{"_defaultState", "Run"},
                  {"_states",
                   {{{"_name", "Idle"},
                     {"_motion", {{"$path", "Anim/Missing"}}},
                     {"_behaviours", {"NoSuchBehaviour"}},
                     {"_transitions",
                      {{{"_destinationState", "Jump"},
                        {"_conditions", {{{"_mode", "Sometimes"}, {"_parameter", "Go"}}}}}}}},
                    {{"_name", "Wave"}, {"_motion", {{"$path", "Anim/Wave"}}}}}}}}}});
    Write("Resources/Anim/Over.asset.json", json{{"$type", "AnimatorOverrideController"},
                                                 {"_controller", {{"$path", "Anim/Broken"}}},
                                                 {"_clips", {{"Kick", {{"$path", "Anim/Wave"}}}}}});
    engine::LogCapture log;
    // This single load pulls in Broken and, through it, Wave, so the messages of all three files
    // land in one capture.
    auto over = Resources::Load<engine::AnimatorOverrideController>("Anim/Over");
    ASSERT_NE(over, nullptr);
    // The entry for "Kick" is dropped, because the controller has no clip of that name to replace.
    EXPECT_EQ(over->overridesCount(), 0);
    auto broken = Resources::Load<engine::AnimatorController>("Anim/Broken");
    ASSERT_NE(broken, nullptr);
    // Both states survive; only the parts that could not be resolved are left empty.
    EXPECT_EQ(broken->layers[0].states.size(), 2u);
    EXPECT_EQ(broken->layers[0].states[0].motion, nullptr);
    EXPECT_TRUE(broken->layers[0].states[0].behaviours.empty());
    const std::string file = "assets/Resources/Anim/Broken.asset.json";
    for (const std::string fragment :
         {"missing AnimationClip: nothing at resource path 'Anim/Missing'",
          "unknown state behaviour class 'NoSuchBehaviour'",
          "goes to state 'Jump', which the layer does not have",
          "tests parameter 'Go', which is not declared", "default state 'Run' is not there", "Sometimes"}) {
        SCOPED_TRACE(fragment);
        bool found = false;
        // The file name and the fragment must be in the same line. Two independent searches of the
        // log would also pass if the message named another file.
        for (const auto& line : log.Lines())
            found = found || (line.text.find(file) != std::string::npos &&
                              line.text.find(fragment) != std::string::npos);
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(
        log.Contains("Anim/Over.asset.json', object 'Over' (AnimatorOverrideController), field '_clips': the "
                     "controller plays no clip named 'Kick'"));
    EXPECT_TRUE(log.Contains(
        "Anim/Wave.asset.json', object 'Wave' (AnimationClip), field '_curves[0]': a curve needs"));
}

}  // namespace

namespace {

TEST_F(EngineAssetTypesTest, TimelinesListTheirTracksClipsAndOutputs) {
    WriteText("Resources/Audio/Hit.wav", Wav(800, 8000));
    Write("Resources/Audio/Main.asset.json",
          json{{"$guid", MixerGuid}, {"$type", "AudioMixer"}, {"groups", {{{"name", "Music"}}}}});
    // Drums gives no "_kind" and is expected to become an audio track; Camera names a known kind
    // and Odd an unknown one.
    Write(
        "Resources/Timelines/Intro.asset.json",
        json{
            {"$type", "TimelineAsset"},
            {"_tracks",
             {{{"_name", "Drums"},
               {"_output", {{"$guid", MixerGuid}, {"$group", "Music"}}},
               {"_clips",
                {{{"_clip", {{"$path", "Audio/Hit"}}}, {"_start", 0.5}, {"_volume", 0.5}, {"_loop", true}}}}},
              {{"_name", "Camera"}, {"_kind", "Animation"}, {"_muted", true}},
              {{"_name", "Odd"}, {"_kind", "Puppet"}}}}});
    engine::LogCapture log;
    auto intro = Resources::Load<engine::TimelineAsset>("Timelines/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Name(), "Intro");
    const auto& tracks = intro->GetOutputTracks();
    // The track of unknown kind still counts, so the others keep the positions they have in the
    // file.
    ASSERT_EQ(tracks.size(), 3u);
    auto* drums = dynamic_cast<engine::AudioTrack*>(tracks[0].get());
    ASSERT_NE(drums, nullptr);
    ASSERT_EQ(drums->Clips().size(), 1u);
    EXPECT_EQ(drums->Clips()[0].clip, Resources::Load<engine::AudioClip>("Audio/Hit"));
    EXPECT_EQ(drums->Clips()[0].start, 0.5);
    EXPECT_TRUE(drums->Clips()[0].loop);
    ASSERT_NE(drums->OutputGroup(), nullptr);
    EXPECT_EQ(drums->OutputGroup()->Name(), "Music");
    // The cast gives null because an animation track is listed like the rest but is not an audio
    // track.
    EXPECT_EQ(dynamic_cast<engine::AudioTrack*>(tracks[1].get()), nullptr);
    EXPECT_TRUE(tracks[1]->Muted());
    EXPECT_TRUE(
        log.Contains("Timelines/Intro.asset.json', object 'Intro' (TimelineAsset), field '_tracks[2]': "
                     "unknown track kind 'Puppet'"));
}

}  // namespace

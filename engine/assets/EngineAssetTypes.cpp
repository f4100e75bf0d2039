// The engine's shared asset types and how their files load (see AssetTypes.h). File formats:
//   Texture2D, Sprite   .png/.jpg + .meta.json                   TextureImporter.h
//   RenderTexture       X.asset.json, "$type": "RenderTexture"    engine/render/RenderTexture.h
//   Material            X.asset.json, "$type": "Material"         engine/render/Material.h
//   Mesh                .mesh + .meta.json; built-in primitives   engine/render/MeshFile.h
//   Font                .ttf/.otf/.ttc + .meta.json ("_faceIndex", "_fallbacks"); built-in
//                       "Default" and the font files the build copies into its assets/fonts
//   TextAsset           .txt/.csv/.tsv/.md/.xml                   TextAsset.h
//   AudioClip           .wav/.ogg (+ .meta.json for the GUID)     engine/audio/AudioClip.h
//   AudioMixer          X.asset.json, "$type": "AudioMixer"       engine/audio/AudioMixer.h;
//                       its groups as {"$guid": "<mixer>", "$group": "Music"}
//   TimelineAsset       X.asset.json, "$type": "TimelineAsset": {"_duration": 0 (0: the longest track),
//                       "_tracks": [{"_name", "_kind": "Audio" | "Animation" | "Activation",
//                       "_muted", "_output": <mixer group>, "_clips": [{"_clip": <AudioClip>,
//                       "_start", "_duration", "_volume", "_loop"}]}]}  (clips: audio tracks only)
//   AnimationClip, AnimatorController, AnimatorOverrideController
//                       X.asset.json with that "$type"            engine/animation/
#include <array>
#include <map>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextureImporter.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/TimelineAsset.h"
#include "engine/base/Log.h"
#include "engine/data/Archive.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Font.h"

namespace engine::detail {

namespace {

// Texture2D and Sprite both register these extensions, so one picture file can be loaded as
// either; the type wanted decides which loader runs.
const std::vector<std::string> PictureFiles = {".png", ".jpg", ".jpeg"};
// Both directions of the built-in mesh lookup walk this list. A primitive left out here can
// neither be named in data nor be turned back into a name.
constexpr std::array<PrimitiveType, 6> Primitives = {PrimitiveType::Cube,    PrimitiveType::Sphere,
                                                     PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                                     PrimitiveType::Plane,   PrimitiveType::Quad};

// A JSON asset of class T read through its field list, named after its file.
template <typename T>
std::shared_ptr<T> ReadFields(AssetLoadContext& load, std::shared_ptr<T> asset) {
    // The caller passes an asset that is already constructed and named, and the fields are read on
    // top of it.
    Archive ar(load.ctx, load.data);
    asset->Serialize(ar);
    // Has to follow Serialize, because a key counts as known only once the field list has asked
    // for it.
    ar.ReportUnknownFields();
    return asset;
}

// Fonts of the build's font folder by file name; only plain file names, so data cannot reach
// other folders.
std::shared_ptr<ui::Font> BuiltinFont(std::string_view name,
                                      std::map<std::string, std::shared_ptr<ui::Font>, std::less<>>& cache) {
    // A repeated name gives the same font object, which the reverse lookup by address depends on.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<ui::Font> font;
    // "Default" is a name, not a file. A name such as "../Other.ttf" holds a slash, so it matches
    // neither branch and font stays null.
    if (name == "Default")
        font = ui::Font::Default();
    else if (!name.empty() && name.find('/') == std::string_view::npos &&
             name.find('\\') == std::string_view::npos && name != "." && name != "..")
        font = ui::Font::Load(ui::Font::AssetPath(std::string(name)));
    // Only successes are kept, so this function tries a name again if it failed before.
    if (font) cache.emplace(std::string(name), font);
    return font;
}

// Shared by both built-in font callbacks: one fills it by name, the other searches it by address.
// A font that was never requested by name is therefore not found in reverse.
std::map<std::string, std::shared_ptr<ui::Font>, std::less<>>& FontCache() {
    static std::map<std::string, std::shared_ptr<ui::Font>, std::less<>> cache;
    return cache;
}

void RegisterRenderTypes() {
    AssetTypes::RegisterFiles<Texture2D>(PictureFiles, &TextureImporter::LoadTexture);
    AssetTypes::RegisterBuiltins<Texture2D>(
        [](std::string_view name) { return name == "White" ? Texture2D::White() : nullptr; },
        [](const Texture2D* t) {
            // Compares addresses, not pixels: another all-white texture is not the built-in one.
            // The empty string means that the texture has no built-in name.
            return t == Texture2D::White().get() ? std::string("White") : std::string();
        });
    // Render textures are sizes in data; their pixels are whatever a camera draws into them.
    AssetTypes::RegisterJson<RenderTexture>([](AssetLoadContext& load) {
        // The size is only a starting value; the field list is read afterwards.
        auto texture = std::make_shared<RenderTexture>(256, 256);
        texture->SetName(AssetPaths::AssetNameOf(load.file));
        return ReadFields(load, std::move(texture));
    });
    // Lets a field that wants a Texture2D take a render texture's file as well.
    AssetTypes::RegisterBase<RenderTexture, Texture2D>();
    // The texture comes from the shared store instead of being decoded here, so a sprite and a
    // plain texture reference to the same file use one Texture2D.
    AssetTypes::RegisterFiles<Sprite>(PictureFiles, [](AssetLoadContext& load) {
        // The sprite's texture is the texture asset of the same file.
        auto texture = std::static_pointer_cast<Texture2D>(
            AssetDatabase::Get().Shared().Load(load.file, AssetTypeInfo::Of<Texture2D>()));
        if (!texture) {
            Log::Errorf("Sprite '{}': its picture cannot be read; not loaded", load.display);
            // A typed empty pointer, not nullptr, because the lambda's return type is deduced and
            // both returns must agree.
            return std::shared_ptr<Sprite>();
        }
        return TextureImporter::MakeSprite(std::move(texture), load);
    });
    // A material starts out with the Lit shader and its file's name before its fields are read.
    AssetTypes::RegisterJson<Material>([](AssetLoadContext& load) {
        return ReadFields(load,
                          std::make_shared<Material>(ShaderKind::Lit, AssetPaths::AssetNameOf(load.file)));
    });
    // Only the path and the display name are passed on; the sidecar's data is not used for the
    // mesh itself.
    AssetTypes::RegisterFiles<Mesh>(
        {".mesh"}, [](AssetLoadContext& load) { return MeshFile::Read(load.file, load.display); });
    AssetTypes::RegisterBuiltins<Mesh>(
        [](std::string_view name) -> std::shared_ptr<Mesh> {
            for (PrimitiveType p : Primitives)
                if (MeshPrimitives::Name(p) == name) return MeshPrimitives::Shared(p);
            return nullptr;
        },
        [](const Mesh* mesh) {
            // Matching by address works because Shared gives the same mesh for a primitive each
            // time. A mesh loaded from a file matches none and gets the empty string.
            for (PrimitiveType p : Primitives)
                if (MeshPrimitives::Shared(p).get() == mesh) return std::string(MeshPrimitives::Name(p));
            return std::string();
        });
}

void RegisterTextTypes() {
    AssetTypes::RegisterFiles<ui::Font>(
        {".ttf", ".otf", ".ttc"}, [](AssetLoadContext& load) -> std::shared_ptr<ui::Font> {
            // Picks the font inside a collection file such as .ttc; 0 is the first.
            int faceIndex = 0;
            std::vector<std::shared_ptr<ui::Font>> fallbacks;
            Archive ar(load.ctx, load.data);
            ar.Field("_faceIndex", faceIndex, 0);
            // These are asset references, so reading them can load other fonts before this one is
            // opened.
            ar.Field("_fallbacks", fallbacks);
            ar.ReportUnknownFields();
            std::shared_ptr<ui::Font> font = ui::Font::Load(load.file.string(), faceIndex);
            if (!font) {
                Log::Errorf("Font '{}' is not a font file that can be read; not loaded", load.display);
                return nullptr;
            }
            // Skips references that gave no font and a font that lists itself. A list of A, null,
            // B adds A and then B, keeping the data's order.
            for (auto& fallback : fallbacks)
                if (fallback && fallback != font) font->AddFallback(std::move(fallback));
            return font;
        });
    AssetTypes::RegisterBuiltins<ui::Font>(
        [](std::string_view name) { return BuiltinFont(name, FontCache()); },
        [](const ui::Font* font) {
            // Walks all cached fonts, which is fine for a short list; the name returned is the one
            // data used to ask for the font.
            for (const auto& [name, f] : FontCache())
                if (f.get() == font) return name;
            return std::string();
        });
    AssetTypes::RegisterFiles<TextAsset>({".txt", ".csv", ".tsv", ".md", ".xml"}, &TextAsset::Load);
}

void RegisterAudioTypes() {
    AssetTypes::RegisterFiles<AudioClip>(
        {".wav", ".ogg"}, [](AssetLoadContext& load) -> std::shared_ptr<AudioClip> {
            std::shared_ptr<const AudioClip> clip = AudioClip::Load(load.file.string());
            if (!clip)
                Log::Errorf("AudioClip '{}' is not a sound file that can be read; not loaded", load.display);
            // The loader must return a non-const pointer, while AudioClip::Load gives a const one.
            // A null clip passes through as null, so the failure logged above still reaches the
            // store.
            return std::const_pointer_cast<AudioClip>(clip);
        });
    AssetTypes::RegisterJson<AudioMixer>([](AssetLoadContext& load) {
        // Copied because load.data is const and a name may have to be added. A mixer in
        // "Main.asset.json" without a "name" key is called "Main"; a name given in the data is
        // kept.
        nlohmann::json data = load.data;
        if (!data.contains("name")) data["name"] = AssetPaths::AssetNameOf(load.file);
        return AudioMixer::FromJson(data, load.display);
    });
    AssetTypes::RegisterPart<AudioMixerGroup, AudioMixer>(
        "$group",
        [](const std::shared_ptr<AudioMixer>& mixer,
           std::string_view name) -> std::shared_ptr<AudioMixerGroup> {
            // The search can return several groups, so only an exact path or name counts, and the
            // first such group wins. Anything else gives null instead of a near match.
            for (const AudioMixerGroupPtr& g : mixer->FindMatchingGroups(name))
                if (g->Path() == name || g->Name() == name) return g;
            return nullptr;
        },
        [](const AudioMixerGroup& group) {
            // Gives the path, not the bare name, since groups in different branches could share a
            // name. The lookup above accepts a path, so a written reference finds its group again.
            return std::pair<const AudioMixer*, std::string>(&group.Mixer(), group.Path());
        });
}

// One clip as it stands in data, before it becomes part of a track. Each default appears twice, as
// the member's initial value and in Serialize; change both together.
struct TimelineClipData {
    std::shared_ptr<const AudioClip> _clip;
    double _start = 0.0;
    double _duration = 0.0;
    float _volume = 1.0f;
    bool _loop = false;
    void Serialize(Archive& ar) {
        ar.Field("_clip", _clip, nullptr);
        ar.Field("_start", _start, 0.0);
        ar.Field("_duration", _duration, 0.0);
        ar.Field("_volume", _volume, 1.0f);
        ar.Field("_loop", _loop, false);
    }
};

// One track as data describes it. A track without "_kind" is an audio track.
struct TimelineTrackData {
    std::string _name;
    std::string _kind = "Audio";
    bool _muted = false;
    std::shared_ptr<AudioMixerGroup> _output;
    std::vector<TimelineClipData> _clips;
    void Serialize(Archive& ar) {
        ar.Field("_name", _name);
        ar.Field("_kind", _kind, std::string("Audio"));
        ar.Field("_muted", _muted, false);
        ar.Field("_output", _output, nullptr);
        ar.Field("_clips", _clips);
    }
};

// Works in two passes: the whole document is read into plain records, then the timeline is built
// from them. Unknown fields are thus reported before any warning about track kinds.
std::shared_ptr<TimelineAsset> LoadTimeline(AssetLoadContext& load) {
    double duration = 0.0;
    std::vector<TimelineTrackData> tracks;
    Archive ar(load.ctx, load.data);
    ar.Field("_duration", duration, 0.0);
    ar.Field("_tracks", tracks);
    ar.ReportUnknownFields();
    auto timeline = std::make_shared<TimelineAsset>(AssetPaths::AssetNameOf(load.file));
    // Zero or a negative number sets no fixed length, while 12.5 fixes it at 12.5.
    if (duration > 0.0) timeline->SetFixedDuration(duration);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        TimelineTrackData& data = tracks[i];
        // Both scopes last until the end of the loop body, so the warnings below point at the
        // track concerned. The key is pushed before the index, to match the nesting in the data.
        auto scope = load.ctx.PushKey("_tracks");
        auto index = load.ctx.PushIndex(i);
        TrackAsset* track = nullptr;
        if (data._kind == "Audio") {
            auto* audio = timeline->AddTrack<AudioTrack>(data._name);
            // The records are not read again after this loop, so the group and the clips are moved
            // out of them.
            audio->SetOutputGroup(std::move(data._output));
            for (TimelineClipData& c : data._clips)
                audio->AddClip({std::move(c._clip), c._start, c._duration, c._volume, c._loop});
            track = audio;
        } else {
            // An unknown kind is not an error: the track is still added, as a plain TrackAsset
            // just like the two known kinds without clips.
            if (data._kind != "Animation" && data._kind != "Activation")
                load.ctx.Warn("unknown track kind '" + data._kind +
                              "'; listed as a track that plays nothing");
            // The clips were already read with the rest of the document, so their references have
            // been resolved even though they are dropped here.
            if (!data._clips.empty()) load.ctx.Warn("only audio tracks play clips; the clips are left out");
            track = timeline->AddTrack<TrackAsset>(data._name);
        }
        // Set through the base pointer, so muting applies to audio and other tracks alike.
        track->SetMuted(data._muted);
    }
    return timeline;
}

void RegisterAnimationTypes() {
    AssetTypes::RegisterJson<TimelineAsset>(&LoadTimeline);
    AssetTypes::RegisterJson<AnimationClip>([](AssetLoadContext& load) {
        return ReadFields(load, std::make_shared<AnimationClip>(AssetPaths::AssetNameOf(load.file)));
    });
    AssetTypes::RegisterJson<AnimatorController>([](AssetLoadContext& load) {
        auto controller = std::make_shared<AnimatorController>();
        // The controllers are default-constructed, so the file's name is assigned separately
        // before the fields are read.
        controller->name = AssetPaths::AssetNameOf(load.file);
        return ReadFields(load, std::move(controller));
    });
    AssetTypes::RegisterJson<AnimatorOverrideController>([](AssetLoadContext& load) {
        auto controller = std::make_shared<AnimatorOverrideController>();
        controller->name = AssetPaths::AssetNameOf(load.file);
        return ReadFields(load, std::move(controller));
    });
    // With both upcasts in place, a field of the common base type can refer to either kind of
    // controller file.
    AssetTypes::RegisterBase<AnimatorController, RuntimeAnimatorController>();
    AssetTypes::RegisterBase<AnimatorOverrideController, RuntimeAnimatorController>();
}

}  // namespace

// These calls only store functions and load nothing, so their order is free, but they must run
// before the first asset load. Run them once: RegisterBase appends, so a second run would list
// each upcast twice.
void RegisterEngineAssetTypes() {
    RegisterRenderTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
}

}  // namespace engine::detail

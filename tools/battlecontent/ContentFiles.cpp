/*
 * Saves generated assets under the Resources folder, gives each a stable id derived from its path,
 * and records what was written. The Material, Mesh and Picture methods load the asset back through
 * Resources, so callers hold the stored asset, not their own source. JSON goes through WriteJson,
 * which lists a file only once it is written; a failed write clears ok_ and comes back as null or
 * false.
 */
#include "ContentFiles.h"

#include <cinttypes>
#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TemplateWriter.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/data/Archive.h"
#include "engine/data/DataContext.h"
#include "engine/data/JsonFile.h"
#include "engine/data/References.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/render/Texture2D.h"

namespace fs = std::filesystem;

namespace content {

namespace {

// XORs each byte in first and multiplies second, with overflow wrapping at 64 bits. Reading the
// text as unsigned char keeps bytes above 127 from being sign-extended into the upper bits.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

// resources_ is built from the member, because the parameter has already been moved from; assets_
// has to be initialised first.
ContentFiles::ContentFiles(fs::path assetsFolder)
    : assets_(std::move(assetsFolder)), resources_(assets_ / "Resources") {}

// Hashes the path twice with different seeds for 32 hex digits; the buffer's 33rd byte holds the
// terminator. The same path yields the same id on every run, so references survive a rewrite,
// while a renamed file gets a new id.
std::string ContentFiles::GuidFor(const std::string& resourceFile) {
    const std::string key = "battle-content:" + resourceFile;
    char out[33];
    std::snprintf(out, sizeof out, "%016" PRIx64 "%016" PRIx64, Fnv1a(key, 0xcbf29ce484222325ull),
                  Fnv1a(key, 0x84222325cbf29ce4ull));
    return out;
}

void ContentFiles::Note(const fs::path& file) {
    written_.push_back(fs::relative(file, assets_).generic_string());
}

bool ContentFiles::WriteJson(const fs::path& file, const nlohmann::json& doc) {
    fs::create_directories(file.parent_path());
    std::string error;
    if (!engine::JsonFile::Write(file, doc, 2, &error)) {
        std::fprintf(stderr, "qb_battlecontent: %s\n", error.c_str());
        ok_ = false;
        return false;
    }
    Note(file);
    return true;
}

std::shared_ptr<engine::Material> ContentFiles::LitMaterial(const std::string& resourcePath,
                                                            const engine::Color& color) {
    engine::Material m(engine::ShaderKind::Lit, fs::path(resourcePath).filename().string());
    m.SetColor(color);
    return Material(resourcePath, m);
}

std::shared_ptr<engine::Material> ContentFiles::Material(const std::string& resourcePath,
                                                         const engine::Material& source) {
    engine::Material m(source);
    engine::WriteContext ctx(resourcePath);
    nlohmann::json doc = nlohmann::json::object();
    {
        engine::Archive ar(ctx, doc);
        m.Serialize(ar);
    }
    doc["$type"] = "Material";
    doc["$guid"] = GuidFor(resourcePath + ".asset.json");
    if (!WriteJson(resources_ / (resourcePath + ".asset.json"), doc)) return nullptr;
    return engine::Resources::LoadAsset<engine::Material>(resourcePath);
}

std::shared_ptr<engine::Mesh> ContentFiles::Mesh(const std::string& resourcePath, const engine::Mesh& mesh) {
    const fs::path file = resources_ / (resourcePath + ".mesh");
    std::string error;
    if (!engine::MeshFile::Write(mesh, file, &error)) {
        std::fprintf(stderr, "qb_battlecontent: %s\n", error.c_str());
        ok_ = false;
        return nullptr;
    }
    Note(file);
    // The sidecar keeps the full file name, as in Floor.mesh.meta.json, and is on disk before the
    // mesh is loaded.
    if (!WriteJson(fs::path(file.string() + ".meta.json"), {{"$guid", GuidFor(resourcePath + ".mesh")}}))
        return nullptr;
    auto loaded = engine::Resources::LoadAsset<engine::Mesh>(resourcePath);
    if (!loaded) ok_ = false;
    return loaded;
}

std::shared_ptr<engine::Sprite> ContentFiles::Picture(const std::string& resourcePath, const engine::Image& image) {
    const fs::path file = resources_ / (resourcePath + ".png");
    // The folder is made here because the picture is written before WriteJson gets to create it.
    fs::create_directories(file.parent_path());
    if (!image.WritePng(file.string())) {
        ok_ = false;
        return nullptr;
    }
    Note(file);
    if (!WriteJson(fs::path(file.string() + ".meta.json"),
                   {{"$guid", GuidFor(resourcePath + ".png")}, {"_wrapMode", "Clamp"}}))
        return nullptr;
    auto loaded = engine::Resources::LoadAsset<engine::Sprite>(resourcePath);
    if (!loaded) ok_ = false;
    return loaded;
}

bool ContentFiles::Template(engine::GameObject* root, const std::string& resourcePath) {
    const fs::path file = resources_ / (resourcePath + ".prefab.json");
    if (!WriteJson(file, engine::TemplateWriter::ToJson(root, GuidFor(resourcePath + ".prefab.json"))))
        return false;
    return true;
}

bool ContentFiles::DataAsset(engine::ScriptableObject& asset, const std::string& type,
                             const std::string& resourcePath) {
    // The table lets references to other assets be written through the asset database. ctx holds
    // only its address, so the table must outlive the archive.
    engine::LocalReferences table;
    table.assetNames = &engine::detail::AssetDatabase::Get();
    engine::WriteContext ctx(resourcePath);
    ctx.namer = &table;
    nlohmann::json doc = nlohmann::json::object();
    {
        engine::Archive ar(ctx, doc);
        asset.Serialize(ar);
    }
    doc["$type"] = type;
    return DataAssetJson(std::move(doc), resourcePath);
}

// Takes the document by value because it sets the id in it, replacing a $guid already present.
bool ContentFiles::DataAssetJson(nlohmann::json doc, const std::string& resourcePath) {
    doc["$guid"] = GuidFor(resourcePath + ".asset.json");
    return WriteJson(resources_ / (resourcePath + ".asset.json"), doc);
}

}  // namespace content

#pragma once
// The asset store behind Resources, Instantiate and the scene loader: finds asset files by
// resource path or GUID, loads and keeps them, and resolves the asset references in data.
// Templates are kept as their flattened data plus a live, never-awake prototype tree (under an
// inactive holder object in the surviving scene, so it goes away with the Application). Everything
// loaded belongs to the Application that was current when it was loaded; when another becomes
// current the store starts over.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/detail/AssetLocator.h"
#include "engine/assets/detail/SharedAssetStore.h"
#include "engine/assets/detail/TemplateFlattener.h"
#include "engine/data/References.h"
#include "engine/object/GameObject.h"

namespace engine {
class ScriptableObject;
class Application;
}  // namespace engine

namespace engine::detail {

class AssetDatabase : public ReferenceResolver, public ReferenceNamer {
public:
    // Templates inside templates inside templates..., at most.
    static constexpr std::size_t MaxTemplateNesting = 16;
    // Assets loading the assets they refer to, which load theirs..., at most (each step is a
    // nested call).
    static constexpr int MaxLoadNesting = 64;

    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file)>;

    struct Entry {
        std::filesystem::path file;
        std::string guid;
        AssetKind kind = AssetKind::None;
        std::unique_ptr<Object> owned;  // data assets and loader-made assets
        Ref<GameObject> prototype;      // templates
        std::shared_ptr<const FlatTemplate> flat;
        std::unordered_map<const Trackable*, std::int64_t> prototypeIds;
        Object* Main() const { return owned ? owned.get() : static_cast<Object*>(prototype.Get()); }
    };

    static AssetDatabase& Get();

    // Starts over when another Application has become current (call before using what is loaded).
    void Touch() { CheckApplication(); }
    // Sprites, materials, clips...: assets held as shared_ptr (see AssetTypes.h).
    SharedAssetStore& Shared() { return shared_; }

    // Drops everything loaded (the objects are destroyed) and forgets the GUID map.
    void Reset();

    Object* LoadResource(std::string_view resourcePath, AssetKind prefer);
    Object* LoadFile(const std::filesystem::path& file);
    // The file at a resource path ("Prefabs/Enemy"); empty when there is none.
    std::filesystem::path FindResourceFile(std::string_view resourcePath, AssetKind prefer);
    std::filesystem::path FileOfGuid(std::string_view guid);
    std::string GuidOfFile(const std::filesystem::path& file) { return locator_.GuidOfFile(file); }
    bool IsLoaded(const Object* asset);
    bool IsFileLoaded(const std::filesystem::path& file);
    // The template whose prototype holds `object` (its root, one of its objects or components).
    const Entry* TemplateOf(const Trackable* object);
    const Entry* EntryOf(const Trackable* asset);
    // Removes one asset; its objects are destroyed.
    void Release(Object* asset);
    void AdoptRuntimeAsset(std::unique_ptr<ScriptableObject> asset);

    // Parsed and flattened templates and scenes (nested templates expanded).
    std::shared_ptr<const FlatTemplate> FlatTemplateOf(const std::filesystem::path& file);
    bool FlattenScene(const std::filesystem::path& file, nlohmann::json& roots);
    // As FlattenScene, for a file already parsed into `doc`.
    bool FlattenSceneDoc(const std::filesystem::path& file, nlohmann::json doc, nlohmann::json& roots);
    TemplateFlattener::NestedLoader NestedLoader();

    void RegisterLoader(std::string extension, Loader loader);

    Trackable* Resolve(ReadContext& ctx, const nlohmann::json& node) override;
    nlohmann::json Name(WriteContext& ctx, const Trackable* target) override;

    static std::string Display(const std::filesystem::path& file) { return AssetLocator::Display(file); }

private:
    AssetDatabase();
    void CheckApplication();
    Entry* Find(const std::filesystem::path& file);
    Object* LoadDataAsset(const std::filesystem::path& file);
    Object* LoadTemplate(const std::filesystem::path& file);
    Object* LoadOther(const std::filesystem::path& file);
    GameObject* Holder();
    void Forget(Entry* entry);

    std::map<std::filesystem::path, std::unique_ptr<Entry>> byFile_;
    std::unordered_map<const Trackable*, Entry*> byObject_;
    std::vector<std::unique_ptr<ScriptableObject>> runtime_;
    std::map<std::filesystem::path, std::shared_ptr<const FlatTemplate>> flats_;
    std::set<std::filesystem::path> flattening_;
    std::map<std::string, Loader, std::less<>> loaders_;
    AssetLocator locator_;
    SharedAssetStore shared_{*this};
    Ref<GameObject> holder_;
    Application* app_ = nullptr;
    LifeWeak appLife_;
    int loadDepth_ = 0;
};

}  // namespace engine::detail

/*
 * Loads assets from files and keeps one entry for each, so a second load of a file returns the
 * same object. LoadFile picks a loader by the kind of file; references inside an asset come back
 * through Resolve to LoadFile. byFile_ owns the entries and byObject_ points into them, so the two
 * must change together. Templates and scenes are first flattened to JSON without nested templates.
 * When the Application changes, CheckApplication drops what was loaded under the old one.
 */
#include "engine/assets/detail/AssetDatabase.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/detail/TreeIO.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/runtime/Application.h"

namespace engine::detail {

void RegisterEngineAssetTypes();

namespace {
// A reference to a template stands for one of its root's components when the field wants that
// component's class.
Trackable* TemplateComponentAdapter(Trackable* target, ReferenceMatcher matches) {
    // The first match in component order wins; a target that is not a GameObject, or has no
    // matching component, gives null.
    auto* go = dynamic_cast<GameObject*>(target);
    if (!go) return nullptr;
    for (const auto& c : go->Components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The size test must come first: for a shorter s the subtraction would wrap around and substr
    // would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The file's own "$guid"; empty (with a log line) when it is there but not a string.
std::string GuidField(const nlohmann::json& doc, const std::string& display) {
    auto it = doc.find("$guid");
    if (it == doc.end()) return {};
    if (!it->is_string()) {
        Log::Warningf("file '{}': \"$guid\" must be a string of 32 hex digits, found {}; ignored", display,
                      it->dump());
        return {};
    }
    return it->get<std::string>();
}
}  // namespace

// Runs while the static in Get() is being initialised, so nothing called from here may call Get()
// again.
AssetDatabase::AssetDatabase() {
    SetReferenceAdapter(&TemplateComponentAdapter);
    SetSharedAssetSource(&shared_);
    RegisterEngineAssetTypes();
}

AssetDatabase& AssetDatabase::Get() {
    static AssetDatabase db;
    return db;
}

void AssetDatabase::Reset() {
    CheckApplication();
    GameObject* holder = holder_.Get();
    // Cleared first, because its values point into entries owned by byFile_.
    byObject_.clear();
    // Entries and runtime assets move to locals so that the members are already empty while
    // objects are destroyed. A call back into Release then finds nothing to release twice, and the
    // data assets live until the prototypes are gone.
    auto entries = std::move(byFile_);
    byFile_.clear();
    auto runtime = std::move(runtime_);
    runtime_.clear();
    holder_.Reset();
    if (holder && Application::Current() == app_) Object::DestroyImmediate(holder);
    flats_.clear();
    shared_.Clear();
    locator_.Reset();
    // `entries` and `runtime` free the data assets here.
}

// Entry points call this before they touch the maps. Comparing pointers is not enough: a new
// Application may sit at the address of the old one, and then only the expired lifetime token
// tells them apart. The flattened templates and the locator are kept here; only Reset clears them.
void AssetDatabase::CheckApplication() {
    Application* current = Application::Current();
    const bool gone = app_ && appLife_.expired();
    if (current == app_ && !gone) return;
    // Another Application: what was loaded belonged to the old one.
    byObject_.clear();
    byFile_.clear();
    runtime_.clear();
    holder_.Reset();
    shared_.Clear();
    app_ = current;
    appLife_ = current ? current->Lifetime() : LifeWeak();
}

AssetDatabase::Entry* AssetDatabase::Find(const std::filesystem::path& file) {
    auto it = byFile_.find(file);
    if (it == byFile_.end()) return nullptr;
    if (!it->second->Main()) {  // a template whose prototype was destroyed
        // Dropping the stale entry lets the next LoadFile build a new prototype.
        Forget(it->second.get());
        return nullptr;
    }
    return it->second.get();
}

// Frees the entry, so the caller's pointer is dead afterwards. The whole of byObject_ is scanned
// because a template has several keys for one entry: its root and each object with a local id.
void AssetDatabase::Forget(Entry* entry) {
    for (auto it = byObject_.begin(); it != byObject_.end();) {
        if (it->second == entry)
            it = byObject_.erase(it);
        else
            ++it;
    }
    auto it = byFile_.find(entry->file);
    // Another entry may be listed under the same file; only this very entry is removed.
    if (it == byFile_.end() || it->second.get() != entry) return;
    // Taken out before the erase, so the asset's destructor runs when neither map knows it any
    // more.
    std::unique_ptr<Entry> owned = std::move(it->second);
    byFile_.erase(it);
    // `owned` frees the asset here.
}

std::filesystem::path AssetDatabase::FindResourceFile(std::string_view resourcePath, AssetKind prefer) {
    std::vector<std::string> extra;
    // Extensions of registered loaders are passed along, so files of those kinds can be found by
    // resource path too.
    for (const auto& [ext, loader] : loaders_)
        extra.push_back(ext);
    return locator_.FindResource(resourcePath, prefer, extra);
}

std::filesystem::path AssetDatabase::FileOfGuid(std::string_view guid) {
    return locator_.FileOfGuid(guid);
}

Object* AssetDatabase::LoadResource(std::string_view resourcePath, AssetKind prefer) {
    std::filesystem::path file = FindResourceFile(resourcePath, prefer);
    return file.empty() ? nullptr : LoadFile(file);
}

Object* AssetDatabase::LoadFile(const std::filesystem::path& file) {
    CheckApplication();
    // Looked up before the depth test, so a loaded asset is returned at any depth, and a cycle
    // ends here once its first file is listed.
    if (Entry* e = Find(file)) return e->Main();
    if (loadDepth_ >= MaxLoadNesting) {
        Log::Errorf(
            "Asset '{}' is reached through a chain of more than {} assets loading each other; not loaded",
            Display(file), MaxLoadNesting);
        return nullptr;
    }
    // Counts nested loads, which arise when a loader resolves references to other files. The
    // destructor restores the depth on every way out of the function.
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(++d) {}
        ~Nesting() { --depth; }
    } nesting(loadDepth_);
    switch (AssetPaths::KindOf(file)) {
        case AssetKind::DataAsset:
            return LoadDataAsset(file);
        case AssetKind::Template:
            return LoadTemplate(file);
        case AssetKind::Other:
            return LoadOther(file);
        default:
            Log::Errorf("File '{}' is not an asset that can be loaded", Display(file));
            return nullptr;
    }
}

Object* AssetDatabase::LoadDataAsset(const std::filesystem::path& file) {
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Read(file, doc, &error)) {
        Log::Error(error + "; the data asset is not loaded");
        return nullptr;
    }
    const std::string display = Display(file);
    if (!doc.is_object() || !doc.contains("$type") || !doc["$type"].is_string()) {
        Log::Errorf("file '{}': a data asset needs \"$type\" with its class name; not loaded", display);
        return nullptr;
    }
    const std::string type = doc["$type"].get<std::string>();
    std::unique_ptr<ScriptableObject> made = TypeRegistry<ScriptableObject>::Create(type);
    if (!made) {
        // The class name may belong to a shared asset type instead; that case gets its own
        // message, as the name is known but the way of loading is wrong.
        if (AssetTypes::FindByName(type))
            Log::Errorf(
                "file '{}' holds a {}, which loads as a shared asset (Resources::Load<{}>); not loaded "
                "as a data asset",
                display, type, type);
        else
            Log::Errorf("file '{}': unknown data asset class '{}' (not registered); not loaded", display,
                        type);
        return nullptr;
    }
    ScriptableObject* asset = made.get();
    asset->SetName(AssetPaths::AssetNameOf(file));
    auto entry = std::make_unique<Entry>();
    entry->file = file;
    entry->kind = AssetKind::DataAsset;
    entry->guid = GuidField(doc, display);
    entry->owned = std::move(made);
    // The raw pointer is taken before the entry moves into byFile_; the move does not change the
    // Entry's address.
    byObject_[asset] = entry.get();
    byFile_[file] = std::move(entry);  // listed before its fields are read, so cycles of references close

    ReadContext ctx(display);
    ctx.SetObject(asset->Name(), type);
    // References in the fields go to Resolve, which may load more files and add to both maps while
    // this asset is still being read. If A and B refer to each other, B can receive A before all
    // of A's fields are set.
    ctx.resolver = this;
    Archive ar(ctx, doc);
    asset->Serialize(ar);
    ar.ReportUnknownFields();
    asset->OnAfterLoad();
    return asset;
}

// Makes the parent object of all prototypes on first use, and again if it was destroyed. It needs
// a current Application, which LoadTemplate checks beforehand. DontDestroyOnLoad keeps the
// prototypes alive when scenes change.
GameObject* AssetDatabase::Holder() {
    if (!holder_) {
        GameObject* h = GameObject::Create("[Templates]");
        h->SetActive(false);
        Application::Current()->Scenes().DontDestroyOnLoad(h);
        holder_ = h;
    }
    return holder_.Get();
}

Object* AssetDatabase::LoadTemplate(const std::filesystem::path& file) {
    if (!Application::Current()) {
        Log::Errorf("Template '{}' cannot be loaded without an Application", Display(file));
        return nullptr;
    }
    std::shared_ptr<const FlatTemplate> flat = FlatTemplateOf(file);
    if (!flat) return nullptr;
    // The table gathers the local ids of the objects made by Create and passes references to other
    // assets on to this database.
    LocalReferences table;
    table.assets = this;
    ReadContext ctx(Display(file));
    ctx.resolver = &table;
    TreeReader reader(ctx, table);
    GameObject* root = reader.Create(flat->root, Holder()->GetTransform(), false, nullptr);
    if (!root) return nullptr;
    root->SetName(AssetPaths::AssetNameOf(file));
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    e->file = file;
    e->kind = AssetKind::Template;
    e->guid = flat->guid;
    e->prototype = root;
    e->flat = flat;
    e->prototypeIds = table.Ids();
    byObject_[root] = e;
    // Objects inside the tree lead to the same entry as the root, so a reference to a component of
    // the prototype can be traced to its file.
    for (const auto& [object, id] : e->prototypeIds)
        byObject_[object] = e;
    byFile_[file] = std::move(entry);
    // Fields come last, when the objects exist and the entry is listed. A template that refers to
    // itself, directly or through another asset, then gets this prototype instead of starting a
    // second load.
    reader.ReadFields();
    return root;
}

Object* AssetDatabase::LoadOther(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const Loader* loader = nullptr;
    std::size_t best = 0;
    // The longest matching extension wins, whatever the map order: with loaders for ".json" and
    // ".x.json", "a.x.json" goes to the second. An empty extension is never chosen, since best
    // starts at 0.
    for (const auto& [ext, fn] : loaders_)
        if (ext.size() > best && EndsWith(name, ext)) {
            loader = &fn;
            best = ext.size();
        }
    if (!loader) {
        Log::Errorf("No loader for asset file '{}'", Display(file));
        return nullptr;
    }
    std::unique_ptr<Object> made = (*loader)(file);
    if (!made) return nullptr;  // the loader has said why
    made->SetName(AssetPaths::AssetNameOf(file));
    auto entry = std::make_unique<Entry>();
    entry->file = file;
    entry->kind = AssetKind::Other;
    // The file's content is left to the loader, so the GUID comes from the locator and not from a
    // parsed document.
    entry->guid = locator_.GuidOfFile(file);
    Object* raw = made.get();
    entry->owned = std::move(made);
    byObject_[raw] = entry.get();
    byFile_[file] = std::move(entry);
    return raw;
}

std::shared_ptr<const FlatTemplate> AssetDatabase::FlatTemplateOf(const std::filesystem::path& file) {
    // Only successful results are kept, so a template that failed is read and logged again at the
    // next request.
    if (auto it = flats_.find(file); it != flats_.end()) return it->second;
    const std::string display = Display(file);
    // Holds the files being flattened right now. If A nests B and B nests A, the inner request for
    // A finds it here, as A enters flats_ only when it is finished.
    if (flattening_.count(file)) {
        Log::Errorf("Template '{}' contains itself through nested templates; the inner copy is left out",
                    display);
        return nullptr;
    }
    if (flattening_.size() >= MaxTemplateNesting) {
        Log::Errorf("Template '{}' is nested more than {} templates deep; the inner copy is left out",
                    display, MaxTemplateNesting);
        return nullptr;
    }
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Read(file, doc, &error)) {
        Log::Error(error + "; the template is not loaded");
        return nullptr;
    }
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object()) {
        Log::Errorf("file '{}': a template needs \"root\" with its root object; not loaded", display);
        return nullptr;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "root" && it.key() != "$guid")
            Log::Warningf("file '{}': unknown key '{}' in a template; ignored", display, it.key());
    auto flat = std::make_shared<FlatTemplate>();
    flat->guid = GuidField(doc, display);
    nlohmann::json nodes = nlohmann::json::array();
    // Wrapped in a one-element array because Flatten works on a list of nodes, as it does for the
    // roots of a scene.
    nodes.push_back(std::move(doc["root"]));
    flattening_.insert(file);
    ReadContext ctx(display);
    TemplateFlattener flattener(ctx, NestedLoader());
    // May come back into this function through NestedLoader, so the file has to be in flattening_
    // for exactly the length of this call.
    flattener.Flatten(nodes, flat->paths);
    flattening_.erase(file);
    flat->root = std::move(nodes[0]);
    flat->objects = flattener.Objects();
    flat->depth = JsonDepth(flat->root);
    flats_[file] = flat;
    return flat;
}

bool AssetDatabase::FlattenScene(const std::filesystem::path& file, nlohmann::json& roots) {
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Read(file, doc, &error)) {
        Log::Error(error + "; the scene is not loaded");
        return false;
    }
    return FlattenSceneDoc(file, std::move(doc), roots);
}

// Returns false only for a document of the wrong shape, and then leaves the caller's roots
// untouched. A nested template that cannot be loaded does not fail the scene.
bool AssetDatabase::FlattenSceneDoc(const std::filesystem::path& file, nlohmann::json doc,
                                    nlohmann::json& roots) {
    const std::string display = Display(file);
    if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array()) {
        Log::Errorf("file '{}': a scene needs \"roots\", the list of its root objects; not loaded", display);
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "roots" && it.key() != "$guid")
            Log::Warningf("file '{}': unknown key '{}' in a scene; ignored", display, it.key());
    roots = std::move(doc["roots"]);
    // Flatten fills this table, but a scene does not keep it, unlike a template.
    std::unordered_map<std::string, std::int64_t> paths;
    ReadContext ctx(display);
    TemplateFlattener(ctx, NestedLoader()).Flatten(roots, paths);
    return true;
}

TemplateFlattener::NestedLoader AssetDatabase::NestedLoader() {
    // The callback holds this, so it must not outlive the database. A string "$guid" is preferred
    // over "$path", and an unknown GUID does not fall back to the path.
    return [this](const nlohmann::json& ref, ReadContext& ctx) -> std::shared_ptr<const FlatTemplate> {
        std::filesystem::path file;
        if (ref.is_object() && ref.contains("$guid") && ref["$guid"].is_string()) {
            file = FileOfGuid(ref["$guid"].get<std::string>());
            if (file.empty()) ctx.Warn("GUID " + ref["$guid"].get<std::string>() + " is not in the GUID map");
        } else if (ref.is_object() && ref.contains("$path") && ref["$path"].is_string()) {
            file = FindResourceFile(ref["$path"].get<std::string>(), AssetKind::Template);
            if (file.empty())
                ctx.Warn("no template at resource path '" + ref["$path"].get<std::string>() + "'");
        } else {
            ctx.Warn("\"$template\" must be {\"$guid\": ...} or {\"$path\": ...}");
        }
        if (file.empty()) return nullptr;
        if (AssetPaths::KindOf(file) != AssetKind::Template) {
            ctx.Warn("'" + Display(file) + "' is not a template");
            return nullptr;
        }
        return FlatTemplateOf(file);
    };
}

bool AssetDatabase::IsLoaded(const Object* asset) {
    if (EntryOf(asset)) return true;
    // Assets created at runtime have no entry, so they are searched for separately.
    return std::any_of(runtime_.begin(), runtime_.end(), [asset](const auto& r) { return r.get() == asset; });
}

bool AssetDatabase::IsFileLoaded(const std::filesystem::path& file) {
    CheckApplication();
    return Find(file) != nullptr;
}

const AssetDatabase::Entry* AssetDatabase::EntryOf(const Trackable* asset) {
    CheckApplication();
    auto it = byObject_.find(asset);
    if (it == byObject_.end()) return nullptr;
    Entry* e = it->second;
    // A destroyed prototype leaves its keys behind until someone asks; the entry is then forgotten
    // and counts as not loaded.
    if (!e->Main()) {
        Forget(e);
        return nullptr;
    }
    return e;
}

const AssetDatabase::Entry* AssetDatabase::TemplateOf(const Trackable* object) {
    const Entry* e = EntryOf(object);
    return e && e->kind == AssetKind::Template ? e : nullptr;
}

void AssetDatabase::Release(Object* asset) {
    CheckApplication();
    auto it = byObject_.find(asset);
    // Only the main object releases an entry. A component or child inside a template is also a key
    // in byObject_, but must not take the whole template with it.
    if (it == byObject_.end() || it->second->Main() != asset) {
        auto r = std::find_if(runtime_.begin(), runtime_.end(),
                              [asset](const auto& p) { return p.get() == asset; });
        if (r != runtime_.end()) {
            std::unique_ptr<ScriptableObject> owned = std::move(*r);
            runtime_.erase(r);
        }
        return;
    }
    Entry* e = it->second;
    // Fetched before Forget, which frees the entry. Forgetting comes before destroying, so the
    // database no longer lists the prototype while it is torn down. A data asset is freed by
    // Forget itself.
    GameObject* prototype = e->prototype.Get();
    Forget(e);
    if (prototype) Object::DestroyImmediate(prototype);
}

// There is no file behind such an asset and so no entry: IsLoaded finds it, but Name cannot write
// a reference to it.
void AssetDatabase::AdoptRuntimeAsset(std::unique_ptr<ScriptableObject> asset) {
    CheckApplication();
    runtime_.push_back(std::move(asset));
}

void AssetDatabase::RegisterLoader(std::string extension, Loader loader) {
    // A second loader for the same extension replaces the first.
    loaders_.insert_or_assign(std::move(extension), std::move(loader));
}

// Each failure is a warning and a null result, so one bad reference does not stop the asset that
// holds it from loading. When both keys are present, "$guid" decides and "$path" is not tried.
Trackable* AssetDatabase::Resolve(ReadContext& ctx, const nlohmann::json& node) {
    CheckApplication();
    std::filesystem::path file;
    if (auto g = node.find("$guid"); g != node.end()) {
        if (!g->is_string()) {
            ctx.Warn("\"$guid\" must be a string of 32 hex digits; left empty");
            return nullptr;
        }
        file = FileOfGuid(g->get<std::string>());
        if (file.empty()) {
            ctx.Warn("missing referenced asset: GUID " + g->get<std::string>() +
                     " is not in the GUID map; left empty");
            return nullptr;
        }
    } else if (auto p = node.find("$path"); p != node.end()) {
        if (!p->is_string()) {
            ctx.Warn("\"$path\" must be a resource path string; left empty");
            return nullptr;
        }
        file = FindResourceFile(p->get<std::string>(), AssetKind::None);
        if (file.empty()) {
            ctx.Warn("missing referenced asset: nothing at resource path '" + p->get<std::string>() +
                     "'; left empty");
            return nullptr;
        }
    } else {
        ctx.Warn("not a reference: " + node.dump() + "; left empty");
        return nullptr;
    }
    Object* asset = LoadFile(file);
    if (!asset) {
        ctx.Warn("referenced asset '" + Display(file) + "' could not be loaded; left empty");
        return nullptr;
    }
    // "$id" picks an object inside a template; without it the reference means the main object. The
    // ids are stored before the template's fields are read, so this works even inside a cycle.
    // Other kinds of asset have no ids and end in the warning.
    if (auto id = node.find("$id"); id != node.end()) {
        const Entry* e = Find(file);
        if (e && id->is_number_integer())
            for (const auto& [object, local] : e->prototypeIds)
                if (local == id->get<std::int64_t>()) return const_cast<Trackable*>(object);
        ctx.Warn("referenced asset '" + Display(file) + "' has no object with id " + id->dump() +
                 "; left empty");
        return nullptr;
    }
    return asset;
}

// The reverse of Resolve. A JSON null means that the target cannot be named.
nlohmann::json AssetDatabase::Name(WriteContext&, const Trackable* target) {
    const Entry* e = EntryOf(target);
    if (!e) return nullptr;
    nlohmann::json out = nlohmann::json::object();
    if (!e->guid.empty()) {
        out["$guid"] = e->guid;
    } else {
        std::filesystem::path rel = e->file.lexically_relative(AssetPaths::ResourcesFolder());
        // Without a GUID only files in the resources folder can be named; a path that climbs out
        // of it starts with "..".
        if (rel.empty() || *rel.begin() == "..") return nullptr;
        std::string path = rel.generic_string();
        const std::string name = AssetPaths::AssetNameOf(e->file);
        // The name without its kind replaces the file name: "Prefabs/Crate.prefab.json" becomes
        // "Prefabs/Crate", the form that Resolve looks up.
        path = (rel.has_parent_path() ? rel.parent_path().generic_string() + "/" : std::string()) + name;
        out["$path"] = path;
    }
    if (target != e->Main()) {
        auto it = e->prototypeIds.find(target);
        if (it == e->prototypeIds.end()) return nullptr;
        out["$id"] = it->second;
    }
    return out;
}

}  // namespace engine::detail

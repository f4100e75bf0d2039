/*
 * Loads shared assets per file and type, and turns references in data into assets and assets back
 * into references. ResolveAsset finds the file a node means and calls Load, which consults the
 * entry table and passes new work to LoadJson or LoadOther. Those hand the database to the type's
 * loader as resolver, so references inside an asset can come back through here while the outer
 * load is still running. NameAsset goes the other way through the address table, whose pointers
 * lead into the entry table, so the two must be changed together.
 */
#include "engine/assets/detail/SharedAssetStore.h"

#include <system_error>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"

namespace engine::detail {

namespace {
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool LoadsFrom(const AssetTypes::Info& info, std::string_view fileName) {
    for (const std::string& ext : info.extensions)
        if (EndsWith(fileName, ext)) return true;
    return false;
}

const AssetTypes::Upcast* UpcastTo(const AssetTypes::Info& from, std::type_index to) {
    for (const AssetTypes::Upcast& up : from.bases)
        if (up.base.type == to) return &up;
    return nullptr;
}

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}
}  // namespace

std::shared_ptr<void> SharedAssetStore::Load(const std::filesystem::path& file, const AssetTypeInfo& type) {
    db_.Touch();
    // The type is part of the key, so a file asked for both as a base and as its derived class has
    // two entries; the base one is made by casting the derived one.
    const auto key = std::make_pair(file.string(), type.type);
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Still loading means this call came from inside the load of the same entry: A refers to B
        // and B back to A. Returning an empty pointer ends the recursion, and the outer load goes
        // on.
        if (it->second.loading) {
            Log::Errorf("'{}' refers to itself (as a {}); the inner reference is left empty",
                        AssetDatabase::Display(file), type.name);
            return nullptr;
        }
        // Null here is a remembered failure, returned without a second log line.
        return it->second.asset;
    }
    Entry& entry = entries_[key];  // map nodes stay put while loaders add more entries
    entry.file = file;
    // Must be set before LoadNew, which may re-enter Load for this key.
    entry.loading = true;
    std::string guid;
    std::shared_ptr<void> made = LoadNew(file, type, guid);
    entry.loading = false;
    entry.guid = std::move(guid);
    entry.asset = made;
    // A base view and its derived object can have the same address. The nested Load has then
    // registered the derived entry first and the base entry replaces it here, so both entries need
    // the file and GUID.
    if (made) byAddress_[made.get()] = &entry;
    return made;
}

std::shared_ptr<void> SharedAssetStore::LoadNew(const std::filesystem::path& file, const AssetTypeInfo& type,
                                                std::string& guid) {
    if (AssetPaths::KindOf(file) == AssetKind::DataAsset) return LoadJson(file, type, guid);
    return LoadOther(file, type, guid);
}

std::shared_ptr<void> SharedAssetStore::LoadJson(const std::filesystem::path& file, const AssetTypeInfo& type,
                                                 std::string& guid) {
    const std::string display = AssetDatabase::Display(file);
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Read(file, doc, &error)) {
        Log::Errorf("{}; no {} loaded", error, type.name);
        return nullptr;
    }
    if (!doc.is_object() || !doc.contains("$type") || !doc["$type"].is_string()) {
        Log::Errorf("file '{}': a {} asset needs \"$type\" with its class name; not loaded", display,
                    type.name);
        return nullptr;
    }
    const std::string held = doc["$type"].get<std::string>();
    const AssetTypes::Info* info = AssetTypes::FindByName(held);
    if (!info || !info->loadJson) {
        Log::Errorf("file '{}' holds a {}, not a {}; not loaded", display, held, type.name);
        return nullptr;
    }
    // Taken before the cast below, because that branch returns early and the base entry would be
    // left without a GUID for NameAsset.
    if (doc.contains("$guid") && doc["$guid"].is_string()) guid = doc["$guid"].get<std::string>();
    if (info->type.type != type.type) {
        const AssetTypes::Upcast* up = UpcastTo(*info, type.type);
        if (!up) {
            Log::Errorf("file '{}' holds a {}, not a {}; not loaded", display, held, type.name);
            return nullptr;
        }
        // Goes through Load rather than straight to the loader, so the derived object is made once
        // and kept under its own type, whichever of the two types is asked for first.
        std::shared_ptr<void> derived = Load(file, info->type);
        return derived ? up->cast(derived) : nullptr;
    }
    ReadContext ctx(display);
    ctx.SetObject(AssetPaths::AssetNameOf(file), held);
    ctx.resolver = &db_;
    AssetLoadContext load{file, display, doc, ctx};
    return info->loadJson(load);
}

std::shared_ptr<void> SharedAssetStore::LoadOther(const std::filesystem::path& file,
                                                  const AssetTypeInfo& type, std::string& guid) {
    const std::string display = AssetDatabase::Display(file);
    const std::string name = file.filename().string();
    // The asked type loads the file itself only when it has a file loader and one of its
    // extensions ends the file name; otherwise the first registered type that derives from it and
    // can read the file is used.
    const AssetTypes::Info* direct = AssetTypes::Find(type.type);
    if (!direct || !direct->loadFile || !LoadsFrom(*direct, name)) {
        // A derived type may load from this file for a field of its base.
        for (const AssetTypes::Info* info : AssetTypes::All()) {
            const AssetTypes::Upcast* up = UpcastTo(*info, type.type);
            if (up && info->loadFile && LoadsFrom(*info, name)) {
                std::shared_ptr<void> derived = Load(file, info->type);
                // The nested Load stored the GUID in the derived entry only; this entry needs it
                // as well.
                guid = db_.GuidOfFile(file);
                return derived ? up->cast(derived) : nullptr;
            }
        }
        Log::Errorf("'{}' is not a file a {} loads from; not loaded", display, type.name);
        return nullptr;
    }
    // Without a sidecar the loader still gets a settings object, just an empty one.
    nlohmann::json meta = nlohmann::json::object();
    std::filesystem::path sidecar = file;
    sidecar += ".meta.json";
    std::error_code ec;
    if (std::filesystem::exists(sidecar, ec)) {
        std::string error;
        if (!JsonFile::Read(sidecar, meta, &error) || !meta.is_object()) {
            Log::Errorf(
                "{}; the import settings of '{}' are left at their defaults",
                error.empty() ? "file '" + AssetDatabase::Display(sidecar) + "' is not a JSON object" : error,
                display);
            meta = nlohmann::json::object();
        }
    }
    // The sidecar's own GUID wins over the one the locator knows.
    if (meta.contains("$guid") && meta["$guid"].is_string())
        guid = meta["$guid"].get<std::string>();
    else
        guid = db_.GuidOfFile(file);
    ReadContext ctx(AssetDatabase::Display(sidecar));
    ctx.SetObject(AssetPaths::AssetNameOf(file), std::string(type.name));
    ctx.resolver = &db_;
    AssetLoadContext load{file, display, meta, ctx};
    return direct->loadFile(load);
}

std::filesystem::path SharedAssetStore::FindResource(std::string_view resourcePath,
                                                     const AssetTypeInfo& type) const {
    if (resourcePath.empty()) return {};
    // The type's own suffixes come first, then those of types derived from it, and the first file
    // that exists wins. If a type has both loaders and the extension ".png", "Icons/Key" is probed
    // as "Icons/Key.asset.json" and then as "Icons/Key.png".
    std::vector<std::string> suffixes;
    auto add = [&suffixes](const AssetTypes::Info& info) {
        if (info.loadJson) suffixes.push_back(".asset.json");
        if (info.loadFile) suffixes.insert(suffixes.end(), info.extensions.begin(), info.extensions.end());
    };
    if (const AssetTypes::Info* direct = AssetTypes::Find(type.type)) add(*direct);
    for (const AssetTypes::Info* info : AssetTypes::All())
        if (UpcastTo(*info, type.type)) add(*info);
    const std::filesystem::path base = AssetPaths::ResourcesFolder() / std::string(resourcePath);
    std::error_code ec;
    for (const std::string& suffix : suffixes) {
        std::filesystem::path file = base;
        file += suffix;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

const std::filesystem::path* SharedAssetStore::FileOf(const void* asset) const {
    auto it = byAddress_.find(asset);
    return it == byAddress_.end() ? nullptr : &it->second->file;
}

std::string SharedAssetStore::GuidOf(const void* asset) const {
    auto it = byAddress_.find(asset);
    return it == byAddress_.end() ? std::string() : it->second->guid;
}

bool SharedAssetStore::IsLoaded(const std::filesystem::path& file) const {
    // The key also holds a type, so all entries are searched; remembered failures and loads in
    // progress have no asset and do not count.
    for (const auto& [key, entry] : entries_)
        if (entry.asset && entry.file == file) return true;
    return false;
}

// An asset counts as unused when its use_count is no more than the number of entries holding it:
// with a base and a derived entry, 2 is unused and 3 means one holder outside. Dropping an asset
// may free others it held, so passes repeat until one drops nothing.
void SharedAssetStore::ReleaseUnused() {
    for (bool dropped = true; dropped;) {
        dropped = false;
        // Entries of one object (a base and its derived view) share one owner: count them together.
        std::map<std::weak_ptr<void>, long, std::owner_less<std::weak_ptr<void>>> held;
        for (const auto& [key, entry] : entries_)
            if (entry.asset) ++held[entry.asset];
        for (auto it = entries_.begin(); it != entries_.end();) {
            Entry& e = it->second;
            // Loading entries must stay, as a Load further up the call stack still holds a
            // reference to them.
            if (e.loading || (e.asset && e.asset.use_count() > held[e.asset])) {
                ++it;
                continue;
            }
            if (e.asset) {
                // The address may name the other entry of the same object, whose registration must
                // be left alone.
                auto addr = byAddress_.find(e.asset.get());
                if (addr != byAddress_.end() && addr->second == &e) byAddress_.erase(addr);
                // A dropped failure asks for no further pass, as it held nothing.
                dropped = true;
            }
            it = entries_.erase(it);
        }
    }
    // A base entry may have been dropped while its derived entry stays: name it again.
    for (auto& [key, entry] : entries_)
        if (entry.asset) byAddress_.try_emplace(entry.asset.get(), &entry);
}

void SharedAssetStore::Clear() {
    // Cleared first, since its pointers lead into the entries about to go and asset destructors
    // may run below.
    byAddress_.clear();
    // Assets may hold other assets; moving the table out first keeps it valid while they go.
    auto entries = std::move(entries_);
    entries_.clear();
}

std::shared_ptr<void> SharedAssetStore::ResolveAsset(ReadContext& ctx, const nlohmann::json& node,
                                                     const AssetTypeInfo& type) {
    db_.Touch();
    const std::string typeName(type.name);
    std::filesystem::path file;
    // A part of a larger asset is resolved in two steps: the same node is read as a reference to
    // the whole, then findPart picks the part by name. The inner call has already warned when the
    // whole is missing, so that case returns quietly.
    if (const AssetTypes::Info* info = AssetTypes::Find(type.type); info && info->whole) {
        auto part = node.find(info->partKey);
        if (part == node.end() || !part->is_string()) {
            ctx.Warn("a " + typeName + " reference names its " + std::string(info->whole->name) + " and \"" +
                     info->partKey + "\": " + node.dump() + " does not; left empty");
            return nullptr;
        }
        std::shared_ptr<void> whole = ResolveAsset(ctx, node, *info->whole);
        if (!whole) return nullptr;
        std::shared_ptr<void> found = info->findPart(whole, part->get<std::string>());
        if (!found)
            ctx.Warn(std::string(info->whole->name) + " " + node.dump() + " has no " + typeName + " named " +
                     part->dump() + "; left empty");
        return found;
    }
    // The keys are tried in the order built-in, GUID, path. The first one present decides, and a
    // bad value under it does not fall through to the next.
    if (auto b = node.find(BuiltinKey); b != node.end()) {
        const AssetTypes::Info* info = AssetTypes::Find(type.type);
        std::shared_ptr<void> found;
        if (b->is_string() && info && info->builtin) found = info->builtin(b->get<std::string>());
        if (!found) ctx.Warn("there is no built-in " + typeName + " named " + b->dump() + "; left empty");
        return found;
    }
    if (auto g = node.find(GuidKey); g != node.end()) {
        if (!g->is_string()) {
            ctx.Warn("\"$guid\" must be a string of 32 hex digits; left empty");
            return nullptr;
        }
        file = db_.FileOfGuid(g->get<std::string>());
        if (file.empty()) {
            ctx.Warn("missing " + typeName + ": GUID " + g->get<std::string>() +
                     " is not in the GUID map; left empty");
            return nullptr;
        }
    } else if (auto p = node.find(PathKey); p != node.end()) {
        if (!p->is_string()) {
            ctx.Warn("\"$path\" must be a resource path string; left empty");
            return nullptr;
        }
        file = FindResource(p->get<std::string>(), type);
        if (file.empty()) {
            ctx.Warn("missing " + typeName + ": nothing at resource path " + Quoted(p->get<std::string>()) +
                     " loads as one; left empty");
            return nullptr;
        }
    } else {
        ctx.Warn("not a " + typeName + " reference: " + node.dump() +
                 " (use {\"$guid\": ...} or {\"$path\": ...}); left empty");
        return nullptr;
    }
    std::shared_ptr<void> asset = Load(file, type);
    if (!asset)
        ctx.Warn(typeName + " " + Quoted(AssetDatabase::Display(file)) + " could not be loaded; left empty");
    return asset;
}

nlohmann::json SharedAssetStore::NameAsset(WriteContext& ctx, const void* asset, const AssetTypeInfo& type) {
    db_.Touch();
    // A part is written as its whole's node plus the part name; if the whole cannot be named, the
    // null node is returned as it is.
    if (const AssetTypes::Info* info = AssetTypes::Find(type.type); info && info->whole) {
        auto [whole, name] = info->partOwner(asset);
        nlohmann::json node = whole ? NameAsset(ctx, whole, *info->whole) : nlohmann::json();
        if (!node.is_null()) node[info->partKey] = std::move(name);
        return node;
    }
    // Built-ins are asked for before the address table, which knows only what Load has registered;
    // an empty name means the asset is not one.
    if (const AssetTypes::Info* info = AssetTypes::Find(type.type); info && info->builtinName) {
        std::string name = info->builtinName(asset);
        if (!name.empty()) return nlohmann::json{{std::string(BuiltinKey), std::move(name)}};
    }
    auto it = byAddress_.find(asset);
    if (it == byAddress_.end()) return nullptr;
    const Entry& e = *it->second;
    if (!e.guid.empty()) return nlohmann::json{{std::string(GuidKey), e.guid}};
    std::filesystem::path rel = e.file.lexically_relative(AssetPaths::ResourcesFolder());
    if (rel.empty() || *rel.begin() == "..") return nullptr;
    // A file in Resources/Icons gets "Icons/" before its asset name, one directly in Resources the
    // name alone.
    std::string path = (rel.has_parent_path() ? rel.parent_path().generic_string() + "/" : std::string()) +
                       AssetPaths::AssetNameOf(e.file);
    return nlohmann::json{{std::string(PathKey), std::move(path)}};
}

}  // namespace engine::detail

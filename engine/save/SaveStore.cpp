/*
 * Hands out one SaveFile per file name, made on first request and kept in files_ for the life of
 * the store. The key and file operations all go through File(), which fills in the default name
 * and rejects unacceptable ones; after a rejection they answer false, null or empty. The
 * process-wide store takes its folder from DataFolder when it is built, so ResetGlobal() must
 * follow a folder change.
 */
#include "engine/save/SaveStore.h"

#include "engine/save/DataFolder.h"

namespace engine {

namespace {
std::unique_ptr<SaveStore>& GlobalStore() {
    static std::unique_ptr<SaveStore> store;
    return store;
}

// Relative names only, without ".." steps: a save never lands outside the data folder.
bool AcceptableName(std::string_view name) {
    if (name.empty()) return false;
    std::filesystem::path p{std::string(name)};
    // "slots/a.es3" passes, while "/tmp/a.es3" is absolute and "slots/" has no file name.
    if (p.is_absolute() || !p.has_filename()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

SaveStore::SaveStore(std::filesystem::path folder, std::shared_ptr<AtomicFileWriter> writer)
    : folder_(std::move(folder)),
      writer_(writer ? std::move(writer) : std::make_shared<AtomicFileWriter>()) {}

SaveStore& SaveStore::Global() {
    if (!GlobalStore()) GlobalStore() = std::make_unique<SaveStore>(DataFolder::Path());
    return *GlobalStore();
}

void SaveStore::ResetGlobal() {
    GlobalStore().reset();
}

std::filesystem::path SaveStore::PathOf(std::string_view file) const {
    if (file.empty()) file = DefaultFileName;
    return folder_ / std::filesystem::path(std::string(file));
}

detail::SaveFile* SaveStore::File(std::string_view file) {
    if (file.empty()) file = DefaultFileName;
    // A rejected name is never added to the map, so each later use of it logs the error again.
    auto it = files_.find(file);
    if (it != files_.end()) return it->second.get();
    if (!AcceptableName(file)) {
        Log::Errorf("Save file name '{}' is not a relative path inside the data folder; nothing stored",
                    file);
        return nullptr;
    }
    auto made = std::make_unique<detail::SaveFile>(PathOf(file), *writer_);
    // The pointer stays valid after the move and as the map grows, since the SaveFile itself lives
    // on the heap.
    detail::SaveFile* raw = made.get();
    files_.emplace(std::string(file), std::move(made));
    return raw;
}

const nlohmann::json* SaveStore::Entry(std::string_view key, std::string_view file) {
    detail::SaveFile* f = File(file);
    return f ? f->Find(key) : nullptr;
}

void SaveStore::WarnIfMismatch(std::string_view key, std::string_view file, const std::string& wanted) {
    std::string stored = TypeOf(key, file);
    // An absent key is a normal case and stays silent. Equal tags mean the value itself did not
    // read, and a warning here would say "holds a float, not a float".
    if (stored.empty() || stored == wanted) return;
    Log::Warningf("Save file '{}': key '{}' holds a {}, not a {}; the default is used", PathOf(file).string(),
                  key, stored, wanted);
}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
    return Entry(key, file) != nullptr;
}

std::string SaveStore::TypeOf(std::string_view key, std::string_view file) {
    const nlohmann::json* entry = Entry(key, file);
    // get<std::string>() relies on SaveFile keeping only entries whose type member is a string.
    return entry ? (*entry)[detail::SaveFile::TypeKey].get<std::string>() : std::string();
}

bool SaveStore::DeleteKey(std::string_view key, std::string_view file) {
    detail::SaveFile* f = File(file);
    // True means the key was there, even if writing the file without it failed.
    return f && f->Erase(key);
}

bool SaveStore::DeleteFile(std::string_view file) {
    detail::SaveFile* f = File(file);
    return f && f->Delete();
}

bool SaveStore::FileExists(std::string_view file) {
    detail::SaveFile* f = File(file);
    return f && f->ExistsOnDisk();
}

std::vector<std::string> SaveStore::GetKeys(std::string_view file) {
    detail::SaveFile* f = File(file);
    return f ? f->Keys() : std::vector<std::string>{};
}

}  // namespace engine

#include "engine/save/detail/SaveFile.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/save/AtomicFileWriter.h"

namespace engine::detail {

SaveFile::SaveFile(std::filesystem::path path, AtomicFileWriter& writer)
    : path_(std::move(path)), writer_(writer) {}

bool SaveFile::ExistsOnDisk() const {
    std::error_code ec;
    return std::filesystem::exists(path_, ec);
}

void SaveFile::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    std::error_code ec;
    // A temporary file left by a write that never reached its rename: the real file is intact.
    std::filesystem::remove(AtomicFileWriter::TempPathFor(path_), ec);
    if (!std::filesystem::exists(path_, ec)) return;

    nlohmann::json root;
    std::string error;
    if (!JsonFile::Read(path_, root, &error)) {
        MoveAside(error);
        return;
    }
    if (!root.is_object()) {
        MoveAside("file '" + path_.string() + "' holds " + std::string(root.type_name()) +
                  ", not a save file object");
        return;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const nlohmann::json& entry = it.value();
        if (entry.is_object() && entry.contains(TypeKey) && entry[TypeKey].is_string() &&
            entry.contains(ValueKey)) {
            entries_[it.key()] = entry;
        } else {
            Log::Warningf("Save file '{}': entry '{}' is not a typed value; dropped", path_.string(),
                          it.key());
        }
    }
}

void SaveFile::MoveAside(const std::string& reason) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", tm.tm_year + 1900, tm.tm_mon + 1,
                                    tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::filesystem::path aside;
    std::error_code ec;
    for (int n = 0;; ++n) {
        aside = path_;
        std::string suffix = ".corrupt-";
        suffix += stamp;
        if (n) {
            suffix += '-';
            suffix += std::to_string(n);
        }
        aside += suffix;
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Log::Errorf(
            "Save file '{}' cannot be read ({}) and cannot be moved aside ({}); starting from defaults, "
            "and the next save replaces it",
            path_.string(), reason, ec.message());
        return;
    }
    Log::Errorf("Save file '{}' cannot be read ({}); kept as '{}', starting from defaults", path_.string(),
                reason, aside.filename().string());
}

const nlohmann::json* SaveFile::Find(std::string_view key) {
    EnsureLoaded();
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &*it;
}

bool SaveFile::Set(std::string_view key, std::string type, nlohmann::json value) {
    EnsureLoaded();
    nlohmann::json& entry = entries_[std::string(key)];
    entry = nlohmann::json::object();
    entry[TypeKey] = std::move(type);
    entry[ValueKey] = std::move(value);
    dirty_ = true;
    return Flush();
}

bool SaveFile::Erase(std::string_view key) {
    EnsureLoaded();
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    dirty_ = true;
    Flush();
    return true;
}

std::vector<std::string> SaveFile::Keys() {
    EnsureLoaded();
    std::vector<std::string> keys;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

bool SaveFile::Delete() {
    loaded_ = true;
    dirty_ = false;
    entries_ = nlohmann::json::object();
    std::error_code ec;
    std::filesystem::remove(AtomicFileWriter::TempPathFor(path_), ec);
    bool removed = std::filesystem::remove(path_, ec);
    if (ec) Log::Errorf("Save file '{}' cannot be deleted: {}", path_.string(), ec.message());
    return removed;
}

bool SaveFile::Flush() {
    if (!dirty_) return true;
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    std::string text = entries_.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!writer_.Write(path_, text, &error)) {
        Log::Errorf("Save file '{}' was not written ({}); the values stay in memory", path_.string(), error);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine::detail

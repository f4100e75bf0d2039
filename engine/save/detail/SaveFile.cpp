/*
 * Holds one save file as a JSON object in memory and rewrites the whole file on each change. Reads
 * and changes first go through EnsureLoaded(), which reads the disk once; Delete() skips it
 * because it discards everything anyway. dirty_ marks memory that is ahead of the disk: Set() and
 * Erase() raise it, a successful Flush() or a Delete() clears it. After a failed write it stays
 * raised, so the next Flush() carries all pending changes together.
 */
#include "engine/save/detail/SaveFile.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/save/AtomicFileWriter.h"

namespace engine::detail {

namespace {
// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    // Bytes are compared as unsigned, because a signed char would make every byte from 0x80 up
    // negative and pass it as ASCII.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p++;
        if (c < 0x80) continue;
        int more = 0;
        // lo and hi bound the next byte. Four lead bytes narrow them: E0 and F0 to shut out
        // overlong forms, ED surrogates, F4 values past U+10FFFF. For example ED A0 80 (U+D800)
        // fails because A0 is above 9F.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // The narrowed range applies to the first following byte only, then goes back to 80..BF. A
        // sequence cut off by the end of the text is invalid.
        for (int i = 0; i < more; ++i, lo = 0x80, hi = 0xBF) {
            if (p >= end || *p < lo || *p > hi) return false;
            ++p;
        }
    }
    return true;
}

// The first key or string in `value` that is not valid UTF-8 (nullptr when all are).
const std::string* InvalidText(const nlohmann::json& value) {
    // Searches nested objects and arrays depth first. The result points into `value`, so it must
    // be used before `value` is moved or changed.
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        return IsValidUtf8(s) ? nullptr : &s;
    }
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!IsValidUtf8(it.key())) return &it.key();
            if (const std::string* bad = InvalidText(it.value())) return bad;
        }
    } else if (value.is_array()) {
        for (const auto& item : value)
            if (const std::string* bad = InvalidText(item)) return bad;
    }
    return nullptr;
}

// A printable form of text that may not be UTF-8: bytes past ASCII as \xNN.
std::string Escaped(std::string_view text) {
    std::string out;
    // The limit counts input bytes, not characters, so a long key cannot flood the log; the bytes
    // C3 A9 come out as \xC3\xA9.
    for (unsigned char c : text.substr(0, 60)) {
        if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else
            out += fmt::format("\\x{:02X}", c);
    }
    if (text.size() > 60) out += "...";
    return out;
}
}  // namespace

SaveFile::SaveFile(std::filesystem::path path, AtomicFileWriter& writer)
    : path_(std::move(path)), writer_(writer) {}

bool SaveFile::ExistsOnDisk() const {
    std::error_code ec;
    return std::filesystem::exists(path_, ec);
}

void SaveFile::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a file that can be neither read nor moved aside is tried and logged
    // once, not on every access.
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
        // Find() callers index both members without checking, so this filter is what lets them.
        // Dropped entries do not raise dirty_; they stay on disk until the next write.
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
    // Two bad files within the same second would share a name, and a rename replaces an existing
    // target. The later ones therefore get "-1", "-2" and so on.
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
    // Once this succeeds the original path is free, and the next write creates a new file there.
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
    // The file is JSON, which holds only UTF-8: other bytes would come back changed after a restart.
    if (!IsValidUtf8(key)) {
        Log::Errorf("Save file '{}': key '{}' is not valid UTF-8; nothing stored", path_.string(),
                    Escaped(key));
        return false;
    }
    if (const std::string* bad = InvalidText(value)) {
        Log::Errorf(
            "Save file '{}': the value of key '{}' holds text that is not valid UTF-8 ('{}'); nothing stored",
            path_.string(), key, Escaped(*bad));
        return false;
    }
    // Loading has to come before the insert: Flush() writes all of entries_, so without it the
    // file would be left with this key alone.
    EnsureLoaded();
    // Creates the entry or reuses the old one; type and value are replaced together, so a key may
    // change its type.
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
    // The result is not passed on: if the write fails, dirty_ keeps the removal pending for the
    // next one.
    Flush();
    return true;
}

std::vector<std::string> SaveFile::Keys() {
    EnsureLoaded();
    std::vector<std::string> keys;
    // Keys come out sorted, as nlohmann::json keeps objects in a std::map by default.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

bool SaveFile::Delete() {
    // Marked as loaded so that old contents are not read back if the removal fails. Clearing
    // dirty_ stops a pending write from bringing the file back.
    loaded_ = true;
    dirty_ = false;
    entries_ = nlohmann::json::object();
    std::error_code ec;
    std::filesystem::remove(AtomicFileWriter::TempPathFor(path_), ec);
    // A missing file gives false without an error, so only real failures are logged.
    bool removed = std::filesystem::remove(path_, ec);
    if (ec) Log::Errorf("Save file '{}' cannot be deleted: {}", path_.string(), ec.message());
    return removed;
}

bool SaveFile::Flush() {
    if (!dirty_) return true;
    std::error_code ec;
    // Makes the sub-folders of names such as "slots/a.es3". The error code is not looked at; the
    // result of the write decides.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    // Indents by one tab per level and leaves non-ASCII text unescaped. The replace handler keeps
    // dump() from throwing on invalid UTF-8.
    std::string text = entries_.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string error;
    if (!writer_.Write(path_, text, &error)) {
        Log::Errorf("Save file '{}' was not written ({}); the values stay in memory", path_.string(), error);
        return false;
    }
    // Reached only after a successful write; clearing it earlier would lose the retry.
    dirty_ = false;
    return true;
}

}  // namespace engine::detail

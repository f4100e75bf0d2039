#pragma once
// One save file in memory: typed entries {"type": "float", "value": 15} by key, read from disk on
// first use and written back whole (atomically) after every change. A file that cannot be read
// is moved aside as "<name>.corrupt-<UTC time>", and the entries start empty.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class AtomicFileWriter;
}

namespace engine::detail {

class SaveFile {
public:
    SaveFile(std::filesystem::path path, AtomicFileWriter& writer);

    const std::filesystem::path& Path() const { return path_; }

    // The entry under `key` ({"type", "value"}), or nullptr.
    const nlohmann::json* Find(std::string_view key);
    // Stores and writes the file; false when the write failed (the value is kept in memory and
    // goes out with the next successful write) or, with nothing stored, when the key or a string
    // in the value is not valid UTF-8 (logged).
    bool Set(std::string_view key, std::string type, nlohmann::json value);
    bool Erase(std::string_view key);
    std::vector<std::string> Keys();
    // Removes the file from disk and forgets its entries.
    bool Delete();
    bool ExistsOnDisk() const;
    // Writes pending changes after a failed write; true when nothing is pending.
    bool Flush();

    static constexpr const char* TypeKey = "type";
    static constexpr const char* ValueKey = "value";

private:
    void EnsureLoaded();
    void MoveAside(const std::string& reason);

    std::filesystem::path path_;
    AtomicFileWriter& writer_;
    nlohmann::json entries_ = nlohmann::json::object();
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace engine::detail

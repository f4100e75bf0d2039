#pragma once
// The small preferences store: int, float and string values by key in one file of the data
// folder ("prefs.json"). Reading a key as another type than it was stored with gives the default.
// Writes go through at once (atomically); Save() only retries a write that failed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/save/AtomicFileWriter.h"
#include "engine/save/detail/SaveFile.h"

namespace engine {

class Preferences {
public:
    static constexpr std::string_view FileName = "prefs.json";

    explicit Preferences(std::filesystem::path folder, std::shared_ptr<AtomicFileWriter> writer = nullptr);

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool Save();

private:
    std::shared_ptr<AtomicFileWriter> writer_;
    detail::SaveFile file_;
};

// The process-wide preferences in DataFolder::Path().
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value) { Global().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Global().GetInt(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Global().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Global().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Global().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Global().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Global().HasKey(key); }
    static void DeleteKey(std::string_view key) { Global().DeleteKey(key); }
    static void DeleteAll() { Global().DeleteAll(); }
    static bool Save() { return Global().Save(); }

    static Preferences& Global();
    // Drops the global preferences; the next use reads the file again (from the current folder).
    static void Reset();
};

}  // namespace engine

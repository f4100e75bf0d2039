#pragma once
// Engine save store: typed values by key in named files under the player's data folder.
//
//     store.Save("CURRENCY_MAIN", 15.0f, "СurrenciesData.es3");
//     float balance = store.Load("CURRENCY_MAIN", 0.0f, "СurrenciesData.es3");
//
// Values: bool, integers, float, double, string, DateTime, enums, lists, maps keyed by string,
// enum or integer, and records (anything with a Serialize(Archive&) field list). Every value is
// tagged with its type, so reading a stored int as a float is refused (TryLoad returns false),
// not silently converted. Every Save writes its file through at once and atomically (see
// AtomicFileWriter): a crash never loses what was saved before. A file that cannot be read is moved
// aside as "<name>.corrupt-<time>" with an error line, and the store starts empty for it.
// The file argument defaults to DefaultFileName; names may hold any UTF-8 and sub-folders.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/JsonSerializer.h"
#include "engine/save/AtomicFileWriter.h"
#include "engine/save/detail/SaveFile.h"

namespace engine {

class SaveStore {
public:
    static constexpr std::string_view DefaultFileName = "SaveFile.es3";

    // A store over `folder`; `writer` replaces the file writer (tests inject failures with it).
    explicit SaveStore(std::filesystem::path folder, std::shared_ptr<AtomicFileWriter> writer = nullptr);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The process-wide store over DataFolder::Path(), opened on first use.
    static SaveStore& Global();
    // Drops the global store; the next Global() reads the files again (from the current folder).
    static void ResetGlobal();

    // Stores `value` under `key` and writes the file. False when the file could not be written
    // (logged; the value is still readable and goes out with the next successful write), and
    // false with nothing stored when the key or a string in the value is not valid UTF-8 (the
    // file is JSON, so such text would come back changed).
    template <typename T>
    requires(!std::is_array_v<T> && !std::is_pointer_v<T>) bool Save(std::string_view key, const T& value,
                                                                     std::string_view file = {}) {
        detail::SaveFile* f = File(file);
        if (!f) return false;
        WriteContext ctx(f->Path().string());
        ctx.SetObject(std::string(key), JsonSerializer::TypeTag<T>());
        return f->Set(key, JsonSerializer::TypeTag<T>(), JsonSerializer::ToJson(value, ctx));
    }
    bool Save(std::string_view key, const char* value, std::string_view file = {}) {
        return Save(key, std::string(value), file);
    }

    // Reads `key` into `out`. False, leaving `out` alone, when the key is absent, holds a value of
    // another type, or its value does not read as T (logged).
    template <typename T>
    bool TryLoad(std::string_view key, T& out, std::string_view file = {}) {
        const nlohmann::json* entry = Entry(key, file);
        if (!entry || (*entry)[detail::SaveFile::TypeKey] != JsonSerializer::TypeTag<T>()) return false;
        ReadContext ctx(PathOf(file).string());
        ctx.SetObject(std::string(key), JsonSerializer::TypeTag<T>());
        T value{};
        if (!detail::ReadHeldValue(ctx, (*entry)[detail::SaveFile::ValueKey], value)) return false;
        out = std::move(value);
        return true;
    }

    // The stored value, or `defaultValue` when the key is absent. A value of another type also
    // gives the default, with a warning; use TryLoad and TypeOf to handle that case.
    template <typename T>
    requires(!std::is_array_v<T> && !std::is_pointer_v<T>) T
        Load(std::string_view key, const T& defaultValue, std::string_view file = {}) {
        T value = defaultValue;
        if (TryLoad(key, value, file)) return value;
        WarnIfMismatch(key, file, JsonSerializer::TypeTag<T>());
        return defaultValue;
    }
    std::string Load(std::string_view key, const char* defaultValue, std::string_view file = {}) {
        return Load(key, std::string(defaultValue), file);
    }

    bool KeyExists(std::string_view key, std::string_view file = {});
    // The type tag of the stored value ("float", "List<string>", a record's class name); empty
    // when the key is absent.
    std::string TypeOf(std::string_view key, std::string_view file = {});
    // True when the key existed.
    bool DeleteKey(std::string_view key, std::string_view file = {});
    // Removes the whole file; true when there was one.
    bool DeleteFile(std::string_view file = {});
    bool FileExists(std::string_view file = {});
    std::vector<std::string> GetKeys(std::string_view file = {});

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PathOf(std::string_view file = {}) const;

private:
    detail::SaveFile* File(std::string_view file);
    const nlohmann::json* Entry(std::string_view key, std::string_view file);
    void WarnIfMismatch(std::string_view key, std::string_view file, const std::string& wanted);

    std::filesystem::path folder_;
    std::shared_ptr<AtomicFileWriter> writer_;
    std::map<std::string, std::unique_ptr<detail::SaveFile>, std::less<>> files_;
};

}  // namespace engine

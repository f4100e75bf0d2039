/*
 * Maps typed preference calls onto one SaveFile, which stores each value with a type tag and
 * writes it out on every set. Getters go through Typed(), so an absent key and a key with another
 * tag both give the default silently; a right tag over an unusable value gives it with a warning.
 * PlayerPrefs keeps one shared Preferences, built on first use over DataFolder::Path() and rebuilt
 * after Reset().
 */
#include "engine/save/PlayerPrefs.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/data/DataTraits.h"
#include "engine/save/DataFolder.h"

namespace engine {

namespace {
constexpr const char* IntType = "int";
constexpr const char* FloatType = "float";
constexpr const char* StringType = "string";

const nlohmann::json* Typed(detail::SaveFile& file, std::string_view key, const char* type) {
    const nlohmann::json* entry = file.Find(key);
    // SaveFile keeps only entries that have both members, which this lookup relies on: the const
    // operator[] of nlohmann::json must not be given a missing key. The returned pointer is good
    // until the entry is changed or removed.
    if (!entry || (*entry)[detail::SaveFile::TypeKey] != type) return nullptr;
    return &(*entry)[detail::SaveFile::ValueKey];
}

std::unique_ptr<Preferences>& GlobalPrefs() {
    static std::unique_ptr<Preferences> prefs;
    return prefs;
}
}  // namespace

// file_ holds a reference to *writer_, so writer_ has to stay declared before file_: it is then
// built first and destroyed last.
Preferences::Preferences(std::filesystem::path folder, std::shared_ptr<AtomicFileWriter> writer)
    : writer_(writer ? std::move(writer) : std::make_shared<AtomicFileWriter>()),
      file_(folder / std::string(FileName), *writer_) {}

void Preferences::SetInt(std::string_view key, int value) {
    file_.Set(key, IntType, value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* v = Typed(file_, key, IntType);
    if (!v) return defaultValue;
    // Unsigned is tested first because is_number_integer() is true for it too, and a value above
    // the int64 range would wrap in the signed read. So 3000000000 fails against 2147483647, -5
    // passes the signed branch, and 3.0 fails as a floating-point number.
    const bool fits = v->is_number_unsigned() ? v->get<std::uint64_t>() <= std::uint64_t{INT32_MAX}
                      : v->is_number_integer()
                          ? v->get<std::int64_t>() >= INT32_MIN && v->get<std::int64_t>() <= INT32_MAX
                          : false;
    if (!fits) {
        Log::Warningf(
            "Preferences '{}': key '{}' holds {}, not a whole number in the int range; the default is used",
            file_.Path().string(), key, v->dump());
        return defaultValue;
    }
    return static_cast<int>(v->get<std::int64_t>());
}

void Preferences::SetFloat(std::string_view key, float value) {
    file_.Set(key, FloatType, detail::FloatToJson(value));
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* v = Typed(file_, key, FloatType);
    if (!v) return defaultValue;
    double d = 0;
    float f = 0;
    // Both steps must succeed: the JSON value has to read as a double, and that double has to
    // convert to float.
    if (detail::JsonToDouble(*v, d) && detail::DoubleToFloat(d, f)) return f;
    Log::Warningf("Preferences '{}': key '{}' holds {}, not a number in the float range; the default is used",
                  file_.Path().string(), key, v->dump());
    return defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    file_.Set(key, StringType, std::string(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* v = Typed(file_, key, StringType);
    if (!v) return std::string(defaultValue);
    if (v->is_string()) return v->get<std::string>();
    Log::Warningf("Preferences '{}': key '{}' holds {}, not a string; the default is used",
                  file_.Path().string(), key, v->dump());
    return std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    return file_.Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    file_.Erase(key);
}

void Preferences::DeleteAll() {
    file_.Delete();
}

bool Preferences::Save() {
    return file_.Flush();
}

Preferences& PlayerPrefs::Global() {
    // The folder is looked up only when the object is built, so a later folder change needs
    // Reset() to take effect.
    if (!GlobalPrefs()) GlobalPrefs() = std::make_unique<Preferences>(DataFolder::Path());
    return *GlobalPrefs();
}

void PlayerPrefs::Reset() {
    GlobalPrefs().reset();
}

}  // namespace engine

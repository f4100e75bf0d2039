#include "engine/save/PlayerPrefs.h"

#include "engine/data/DataTraits.h"
#include "engine/save/DataFolder.h"

namespace engine {

namespace {
constexpr const char* IntType = "int";
constexpr const char* FloatType = "float";
constexpr const char* StringType = "string";

const nlohmann::json* Typed(detail::SaveFile& file, std::string_view key, const char* type) {
    const nlohmann::json* entry = file.Find(key);
    if (!entry || (*entry)[detail::SaveFile::TypeKey] != type) return nullptr;
    return &(*entry)[detail::SaveFile::ValueKey];
}

std::unique_ptr<Preferences>& GlobalPrefs() {
    static std::unique_ptr<Preferences> prefs;
    return prefs;
}
}  // namespace

Preferences::Preferences(std::filesystem::path folder, std::shared_ptr<AtomicFileWriter> writer)
    : writer_(writer ? std::move(writer) : std::make_shared<AtomicFileWriter>()),
      file_(folder / std::string(FileName), *writer_) {}

void Preferences::SetInt(std::string_view key, int value) {
    file_.Set(key, IntType, value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* v = Typed(file_, key, IntType);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    file_.Set(key, FloatType, detail::FloatToJson(value));
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* v = Typed(file_, key, FloatType);
    double d = 0;
    return v && detail::JsonToDouble(*v, d) ? static_cast<float>(d) : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    file_.Set(key, StringType, std::string(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* v = Typed(file_, key, StringType);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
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
    if (!GlobalPrefs()) GlobalPrefs() = std::make_unique<Preferences>(DataFolder::Path());
    return *GlobalPrefs();
}

void PlayerPrefs::Reset() {
    GlobalPrefs().reset();
}

}  // namespace engine

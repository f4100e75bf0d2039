#pragma once
// Engine data: reflection and JSON for data assets, templates, scenes and save records.
//
// A serialisable class lists its fields once, next to the class:
//     void Serialize(engine::Archive& ar) {
//         ar.Field("_weight", _weight, 1.0f);   // key, member, declared default
//         ar.Field("_awaitEntities", _awaitEntities);
//     }
// The same list reads JSON, writes JSON (fields equal to their declared default are left out) and
// drives deep copies. Reading is tolerant and loud: a wrong type, an unknown key or enum name is a
// warning naming file, object and field, the field keeps its value, and loading goes on.
// After its fields are read, a record's optional `OnAfterLoad()` runs once (build what depends on
// several fields there, not per field). Field kinds are listed in engine/data/detail/ValueIO.h.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/DataContext.h"

namespace engine {

class Archive;

// A type whose fields are listed in `Serialize(Archive&)`.
template <typename T>
concept SerializableRecord = requires(T& t, Archive& ar) {
    t.Serialize(ar);
};

namespace detail {
template <typename T>
void ReadValue(ReadContext& ctx, const nlohmann::json& node, T& value);
template <typename T>
nlohmann::json WriteValue(WriteContext& ctx, const T& value);
}  // namespace detail

class Archive {
public:
    // Reading fields from `node` (a JSON object).
    Archive(ReadContext& ctx, const nlohmann::json& node) : reader_(&ctx), in_(&node) {}
    // Writing fields into `node` (made a JSON object).
    Archive(WriteContext& ctx, nlohmann::json& node) : writer_(&ctx), out_(&node) {
        if (!out_->is_object()) *out_ = nlohmann::json::object();
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsReading() const { return reader_ != nullptr; }
    bool IsWriting() const { return writer_ != nullptr; }

    // A field without a declared default: always written.
    template <typename T>
    void Field(std::string_view key, T& value) {
        if (reader_) {
            const nlohmann::json* node = Find(key);
            if (!node) return;  // absent: the field keeps its value
            auto scope = reader_->PushKey(key);
            detail::ReadValue(*reader_, *node, value);
        } else {
            auto scope = writer_->PushKey(key);
            out_->emplace(std::string(key), detail::WriteValue(*writer_, value));
        }
    }

    // A field with its declared default: not written while it holds that default.
    template <typename T, typename D>
    void Field(std::string_view key, T& value, const D& defaultValue) {
        if (writer_ && !writer_->writeDefaults && IsDefault(value, defaultValue)) return;
        Field(key, value);
    }

    // For hand-written fields.
    ReadContext* Reader() const { return reader_; }
    WriteContext* Writer() const { return writer_; }
    const nlohmann::json& In() const { return *in_; }
    nlohmann::json& Out() { return *out_; }
    // Looks up a key of the read node and marks it as handled (nullptr when absent or writing).
    const nlohmann::json* Find(std::string_view key);

    // Warns about keys of the read node that no field claimed. Keys starting with '$' belong to
    // the file format ($type, $id, ...) and are never reported.
    void ReportUnknownFields();

private:
    template <typename T, typename D>
    static bool IsDefault(const T& value, const D& def) {
        if constexpr (requires { static_cast<bool>(value == def); })
            return static_cast<bool>(value == def);
        else
            return false;
    }

    ReadContext* reader_ = nullptr;
    WriteContext* writer_ = nullptr;
    const nlohmann::json* in_ = nullptr;
    nlohmann::json* out_ = nullptr;
    std::vector<std::string_view> claimed_;
};

}  // namespace engine

#include "engine/data/detail/ValueIO.h"

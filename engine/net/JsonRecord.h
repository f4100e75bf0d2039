#pragma once
// Reading a record from JSON text through the record's own `from_json(const nlohmann::json&, T&)`
// (found by argument-dependent lookup, as nlohmann-json does). Text that is not JSON, or that
// does not fit the record, is a warning naming `what`, and the record is left as it was.
#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/base/Log.h"

namespace engine {

template <typename T>
bool FromJson(std::string_view text, T& record, std::string_view what = "record") {
    const nlohmann::json data = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (data.is_discarded()) {
        Log::Warningf("JSON {}: text is not valid JSON; keeping defaults", what);
        return false;
    }
    T read = record;  // fields the text lacks keep the values they had
    try {
        from_json(data, read);
    } catch (const nlohmann::json::exception& e) {
        // Thrown by the library for data of the wrong shape: a data error, not a program error.
        Log::Warningf("JSON {}: {}; keeping defaults", what, e.what());
        return false;
    }
    record = std::move(read);
    return true;
}

// The record read from `text`, or `fallback` when it cannot be read.
template <typename T>
T FromJsonOr(std::string_view text, T fallback, std::string_view what = "record") {
    T record = fallback;
    if (!FromJson(text, record, what)) return fallback;
    return record;
}

}  // namespace engine

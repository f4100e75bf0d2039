/*
 * Reads a geo record from JSON, taking the fields it can use, and formats one as text.
 */
#include "game/services/RemoteSettings.h"

#include "engine/base/Format.h"

namespace Quorvin {

std::string GeoDataInfo::ToString() const {
    return engine::Format("Country: {0}, Success: {1}", country, IsSuccess());
}

void from_json(const nlohmann::json& data, GeoDataInfo& info) {
    // Throws the library's type error for anything but an object.
    const auto& fields = data.get_ref<const nlohmann::json::object_t&>();
    // A missing or non-string key leaves its field alone: a numeric status beside a country "DE"
    // fills only the country, and a fresh record stays unsuccessful.
    if (auto it = fields.find("status"); it != fields.end() && it->second.is_string())
        info.status = it->second.get<std::string>();
    if (auto it = fields.find("country"); it != fields.end() && it->second.is_string())
        info.country = it->second.get<std::string>();
}

}  // namespace Quorvin

#pragma once
// Settings of one remote JSON record (its address and the record to use when there is no answer)
// and the geo record of the location lookup.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"

namespace Quorvin {

template <typename T>
class RemoteSettingsBase : public engine::ScriptableObject {
public:
    std::string Uri;
    T DefaultValue{};

    void Serialize(engine::Archive& ar) override {
        ar.Field("Uri", Uri, std::string());
        ar.Field("DefaultValue", DefaultValue);
    }
};

// The geo lookup's answer; the field names are the JSON keys.
struct GeoDataInfo {
    static constexpr const char* SuccessResult = "success";

    std::string status;
    std::string country;

    bool IsSuccess() const { return status == SuccessResult; }
    // "Country: {0}, Success: {1}"
    std::string ToString() const;

    bool operator==(const GeoDataInfo&) const = default;
    void Serialize(engine::Archive& ar) {
        ar.Field("status", status, std::string());
        ar.Field("country", country, std::string());
    }
};

// Keys of the wrong kind are skipped; a text that is not a JSON object does not fit the record.
void from_json(const nlohmann::json& data, GeoDataInfo& info);

class LocationRemoteSettings : public RemoteSettingsBase<GeoDataInfo> {};

}  // namespace Quorvin

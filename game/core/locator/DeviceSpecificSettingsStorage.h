#pragma once
// Device tiers, from the weakest up: the first tier whose memory limit is above the device's
// memory wins, else the last. The choice is cached. Tiers only decide `IsWeakDevice`; the quality
// level can be applied through QualityUtility. An empty table chooses nothing.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"
#include "game/core/locator/MultiPlatformInfo.h"

namespace Quorvin {

struct DeviceSpecificInfo {
    std::string QualityName;
    bool ShouldConsiderWeak = false;
    // Name of a render-pipeline asset; the renderer has one pipeline, so it is kept as data only.
    std::string PipelineAsset;
    float MaxSystemMemory = 0.0f;  // megabytes

    bool operator==(const DeviceSpecificInfo&) const = default;
    void Serialize(engine::Archive& ar) {
        ar.Field("QualityName", QualityName, std::string());
        ar.Field("ShouldConsiderWeak", ShouldConsiderWeak, false);
        ar.Field("PipelineAsset", PipelineAsset, std::string());
        ar.Field("MaxSystemMemory", MaxSystemMemory, 0.0f);
    }
};

class DeviceSpecificSettingsStorage : public engine::ScriptableObject {
public:
    std::vector<DeviceSpecificInfo> QualityInfos;

    // The chosen tier (computed when nothing is cached); nullptr for an empty table.
    const DeviceSpecificInfo* CurrentDeviceSpecific();
    int QualityIndex() const { return _qualityIndex; }
    // Chooses the tier for the device's memory and caches it.
    const DeviceSpecificInfo* CalculateQuality();

    void Serialize(engine::Archive& ar) override { ar.Field("QualityInfos", QualityInfos); }

private:
    int _qualityIndex = -1;
};

using MultiPlatformDeviceSpecificSettingsStorage =
    MultiPlatformInfo<engine::Ref<DeviceSpecificSettingsStorage>>;

class QualityUtility {
public:
    static void ApplyQuality(DeviceSpecificSettingsStorage& storage);
    static void ApplyQuality(const DeviceSpecificInfo& tier, int index);
};

}  // namespace Quorvin

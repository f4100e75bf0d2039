/*
 * Chooses a device tier from the amount of system memory and can pass its index on as the
 * renderer's quality level. CurrentDeviceSpecific answers from the cached index and falls back to
 * CalculateQuality, which fills it. The tiers are read in table order, so the table must stay
 * sorted by rising limit.
 */
#include "game/core/locator/DeviceSpecificSettingsStorage.h"

#include "engine/device/SystemInfo.h"
#include "engine/render/QualitySettings.h"

namespace Quorvin {

const DeviceSpecificInfo* DeviceSpecificSettingsStorage::CurrentDeviceSpecific() {
    // The range check covers both the initial -1 and a table that has become shorter than the
    // cached index.
    if (_qualityIndex < 0 || _qualityIndex >= static_cast<int>(QualityInfos.size()))
        return CalculateQuality();
    return &QualityInfos[static_cast<std::size_t>(_qualityIndex)];
}

const DeviceSpecificInfo* DeviceSpecificSettingsStorage::CalculateQuality() {
    if (QualityInfos.empty()) {
        _qualityIndex = -1;
        return nullptr;
    }
    const float memory = static_cast<float>(engine::SystemInfo::SystemMemorySize());
    int chosen = static_cast<int>(QualityInfos.size()) - 1;
    for (std::size_t i = 0; i < QualityInfos.size(); ++i) {
        // The limit is exclusive: with limits 2000 and 4000, a device with 1999 gets index 0, one
        // with 2000 gets index 1, and one with 6000 matches nothing and keeps the preset last
        // index, 1.
        if (QualityInfos[i].MaxSystemMemory > memory) {
            chosen = static_cast<int>(i);
            break;
        }
    }
    _qualityIndex = chosen;
    return &QualityInfos[static_cast<std::size_t>(chosen)];
}

void QualityUtility::ApplyQuality(DeviceSpecificSettingsStorage& storage) {
    const DeviceSpecificInfo* tier = storage.CurrentDeviceSpecific();
    if (!tier) return;
    // The index is read after CurrentDeviceSpecific, because that call may be what sets it.
    ApplyQuality(*tier, storage.QualityIndex());
}

void QualityUtility::ApplyQuality(const DeviceSpecificInfo& tier, int index) {
    // The renderer has a single pipeline, so a tier's pipeline asset has nothing to switch.
    (void)tier;
    engine::QualitySettings::SetQualityLevel(index, true);
}

}  // namespace Quorvin

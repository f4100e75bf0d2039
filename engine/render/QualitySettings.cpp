/*
 * Changes the program-wide level list and index, keeping the list non-empty and the index inside
 * it.
 */
#include "engine/render/QualitySettings.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) {
        Log::Warning("QualitySettings: an empty level list is not allowed; keeping the current one");
        return;
    }
    names_ = std::move(names);
    // A shorter list can leave the old index past its end: level 2 with two names becomes 1.
    level_ = std::clamp(level_, 0, static_cast<int>(names_.size()) - 1);
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    const int last = static_cast<int>(names_.size()) - 1;
    if (index < 0 || index > last) {
        Log::Warningf("QualitySettings: level {} is outside 0..{}; clamped", index, last);
        index = std::clamp(index, 0, last);
    }
    level_ = index;
}

void QualitySettings::Reset() {
    names_ = {"Low", "Medium", "High"};
    level_ = 2;
    vSyncCount_ = 1;
}

}  // namespace engine

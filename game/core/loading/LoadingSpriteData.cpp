/*
 * Picks the background entry closest to a screen ratio in one pass and lists the archive fields of
 * an entry.
 */
#include "game/core/loading/LoadingSpriteData.h"

#include <cmath>

namespace GameLoading {

int LoadingSpriteData::FindNearest(const std::vector<LoadingSpriteData>& datas, float screenAspectRatio) {
    int best = -1;
    float bestDifference = 0.0f;
    for (int i = 0; i < static_cast<int>(datas.size()); ++i) {
        // For entries of 1.78 and 2.16 and a screen of 2.0, the differences are 0.22 and 0.16, so
        // index 1 wins.
        const float difference = std::fabs(datas[i].AspectRatio - screenAspectRatio);
        // Strictly nearer only, so the first of equally near entries stays.
        if (best < 0 || difference < bestDifference) {
            best = i;
            bestDifference = difference;
        }
    }
    return best;
}

void LoadingSpriteData::Serialize(engine::Archive& ar) {
    ar.Field("AspectRatio", AspectRatio, 0.0f);
    ar.Field("SpriteAsset", SpriteAsset);
    ar.Field("_lastGuid", _lastGuid);
}

}  // namespace GameLoading

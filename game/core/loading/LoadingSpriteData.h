#pragma once
// One background choice of the loading screen: the screen shape it is drawn for (height divided
// by width) and a link to its picture. The loading stage picks the entry nearest to the screen.
#include <string>
#include <vector>

#include "engine/data/Archive.h"
#include "game/core/assetlinks/ResourceAssetLink.h"

namespace GameLoading {

struct LoadingSpriteData {
    float AspectRatio = 0.0f;  // height / width
    Quorvin::ResourceAssetLink SpriteAsset;
    std::string _lastGuid;

    // Remembers the link's current GUID.
    void Refresh() { _lastGuid = SpriteAsset.AssetGuid; }

    // The index of the entry whose ratio differs least from `screenAspectRatio` (the first of
    // equally near ones); -1 for an empty list.
    static int FindNearest(const std::vector<LoadingSpriteData>& datas, float screenAspectRatio);

    void Serialize(engine::Archive& ar);
};

}  // namespace GameLoading

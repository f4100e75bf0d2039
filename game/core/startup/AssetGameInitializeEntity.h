#pragma once
// A step that loads a linked template asynchronously, instantiates it and awaits its start-up
// object. An empty link, an asset of another kind or one that cannot be loaded is logged and the
// step still finishes.
#include "game/core/assetlinks/ResourceAssetLink.h"
#include "game/core/startup/PrefabGameInitializeEntityBase.h"

namespace GameLoading {

class AssetGameInitializeEntity : public PrefabGameInitializeEntityBase {
public:
    void Serialize(engine::Archive& ar) override;
    // The link's name.
    std::string LoadingInfo() const override { return _asset.Name(); }
    engine::Task<> Load() override;

    void SetAsset(Quorvin::ResourceAssetLink link) { _asset = std::move(link); }

private:
    Quorvin::ResourceAssetLink _asset;
};

}  // namespace GameLoading

#pragma once
// An asset link that stores only the asset's GUID. The GUID map turns it into the project path;
// a path under a "Resources/" folder gives the resource path the resource store loads. The
// resolved values are cached once found (an empty result is worked out again next time).
#include <optional>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/data/Archive.h"
#include "game/core/assetlinks/AssetLinkBase.h"

namespace Quorvin {

class ResourceAssetLink : public AssetLinkBase {
public:
    static constexpr std::string_view ResourceFolder = "Resources/";

    ResourceAssetLink() = default;
    explicit ResourceAssetLink(std::string guid) : AssetGuid(std::move(guid)) {}

    std::string AssetGuid;

    void Serialize(engine::Archive& ar) { ar.Field("AssetGuid", AssetGuid); }

    // The project path of the GUID ("assets/Resources/UI/MenuScreen.prefab").
    std::string FullPath() const;
    // After the first "Resources/", without the extension ("UI/MenuScreen"); empty when none.
    std::string ResourcePath() const;
    bool IsResource() const { return !ResourcePath().empty(); }
    // The file name without extension ("MenuScreen").
    std::string Name() const;
    // Template for a ".prefab" path, else any object.
    engine::AssetKind AssetType() const;

    bool IsEmpty() const override { return AssetGuid.empty(); }
    bool IsLoaded() const override;

    void LoadAsset() override;
    void LoadAssetAsync(std::function<void()> callback) override;
    void LoadAssetAsyncTask(engine::TaskCompletionSource<> task) override;
    void UnloadGameObjectRuntime() override;
    void UnloadGameObjectEditor() override;
    void UnloadDefault() override;

private:
    // Says once per link why it cannot load; true when it can.
    bool CheckLoadable() const;

    mutable std::string _fullPath;
    mutable std::string _resourcePath;
    mutable std::string _name;
    mutable std::optional<engine::AssetKind> _assetType;
    mutable bool _reportedUnloadable = false;
};

}  // namespace Quorvin

// The engine's shared asset types and how their files load (see AssetTypes.h).
#include "engine/assets/AssetTypes.h"
#include "engine/data/Archive.h"
#include "engine/render/RenderTexture.h"

namespace engine::detail {

void RegisterEngineAssetTypes() {
    // Render textures are sizes in data; their pixels are whatever a camera draws into them.
    AssetTypes::RegisterJson<RenderTexture>([](AssetLoadContext& c) {
        auto texture = std::make_shared<RenderTexture>(256, 256);
        texture->SetName(c.file.stem().stem().string());
        Archive ar(c.ctx, c.data);
        texture->Serialize(ar);
        ar.ReportUnknownFields();
        return texture;
    });
    AssetTypes::RegisterBase<RenderTexture, Texture2D>();
}

}  // namespace engine::detail

#pragma once
// Baked lighting that a template carries: merged into the scene's lightmaps when initialized, so
// a level template baked on its own lights the same once instantiated. A lightmap texture that
// the scene already has is shared, not added again.
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/render/Light.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/Renderer.h"

namespace Quorvin {

class PrefabLightmapBakeData : public engine::MonoBehaviour {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        int lightmapIndex = 0;  // into _lightmapDatas
        engine::Vector4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
        void Serialize(engine::Archive& ar) {
            ar.Field("renderer", renderer);
            ar.Field("lightmapIndex", lightmapIndex, 0);
            ar.Field("lightmapOffsetScale", lightmapOffsetScale);
        }
    };
    struct LightInfo {
        engine::Ref<engine::Light> light;
        int lightmapBaketype = 0;
        int mixedLightingMode = 0;
        void Serialize(engine::Archive& ar) {
            ar.Field("light", light);
            ar.Field("lightmapBaketype", lightmapBaketype, 0);
            ar.Field("mixedLightingMode", mixedLightingMode, 0);
        }
    };
    struct LightmapInfo {
        int LightmapIndex = 0;
        std::shared_ptr<engine::Texture2D> Lightmap;
        std::shared_ptr<engine::Texture2D> LightmapDir;
        std::shared_ptr<engine::Texture2D> ShadowMask;
        void Serialize(engine::Archive& ar) {
            ar.Field("LightmapIndex", LightmapIndex, 0);
            ar.Field("Lightmap", Lightmap, nullptr);
            ar.Field("LightmapDir", LightmapDir, nullptr);
            ar.Field("ShadowMask", ShadowMask, nullptr);
        }
    };

    void Initialize();

    void Serialize(engine::Archive& ar) {
        ar.Field("_rendererInfos", _rendererInfos);
        ar.Field("_lightInfos", _lightInfos);
        ar.Field("_lightmapDatas", _lightmapDatas);
    }

    std::vector<RendererInfo> _rendererInfos;
    std::vector<LightInfo> _lightInfos;
    std::vector<LightmapInfo> _lightmapDatas;
};

}  // namespace Quorvin

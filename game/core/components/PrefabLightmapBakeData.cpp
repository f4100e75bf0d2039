/*
 * Merges baked lightmaps into the scene's list and points the renderers and lights at the result.
 * A first pass maps each baked entry to a scene index, reusing or appending textures. Renderers
 * are then translated through that map, lights get their baked output, and the finished list is
 * handed back last.
 */
#include "game/core/components/PrefabLightmapBakeData.h"

namespace Quorvin {

void PrefabLightmapBakeData::Initialize() {
    // Without renderer records nothing is applied, not even the light records or the mode.
    if (_rendererInfos.empty()) return;
    std::vector<engine::LightmapData> lightmaps = engine::LightmapSettings::Lightmaps();
    const std::size_t present = lightmaps.size();
    // The scene index of each entry of _lightmapDatas.
    std::vector<int> sceneIndex(_lightmapDatas.size(), -1);
    int next = static_cast<int>(present);
    bool allDirectional = true;
    for (std::size_t i = 0; i < _lightmapDatas.size(); ++i) {
        const LightmapInfo& info = _lightmapDatas[i];
        if (!info.LightmapDir) allDirectional = false;
        // Searches only the lightmaps that were in the scene before this call.
        for (std::size_t j = 0; j < present; ++j)
            if (info.Lightmap && lightmaps[j].lightmapColor == info.Lightmap)
                sceneIndex[i] = static_cast<int>(j);
        if (sceneIndex[i] >= 0) continue;
        // next grows with each append, so it matches the new element's position. With 2 scene
        // lightmaps and three entries, the second already at scene index 0, the map becomes 2, 0,
        // 3.
        sceneIndex[i] = next++;
        lightmaps.push_back({info.Lightmap, info.LightmapDir, info.ShadowMask});
    }
    // A single entry without a direction texture selects the non-directional mode.
    engine::LightmapSettings::SetMode(allDirectional ? engine::LightmapsMode::CombinedDirectional
                                                     : engine::LightmapsMode::NonDirectional);
    for (const RendererInfo& info : _rendererInfos) {
        engine::Renderer* renderer = info.renderer.Get();
        if (!renderer) continue;
        const bool known =
            info.lightmapIndex >= 0 && static_cast<std::size_t>(info.lightmapIndex) < sceneIndex.size();
        // The baked index is local to _lightmapDatas and must go through the map; one outside the
        // range becomes -1.
        renderer->SetLightmapIndex(known ? sceneIndex[static_cast<std::size_t>(info.lightmapIndex)] : -1);
        renderer->SetLightmapScaleOffset(info.lightmapOffsetScale);
        // Shaders are built into this renderer, so there is none to find again by name.
    }
    for (const LightInfo& info : _lightInfos)
        if (engine::Light* light = info.light.Get()) {
            engine::LightBakingOutput output;
            output.probeOcclusionLightIndex = 0;
            output.occlusionMaskChannel = 0;
            output.lightmapBakeType = info.lightmapBaketype;
            output.mixedLightingMode = info.mixedLightingMode;
            output.isBaked = true;
            light->SetBakingOutput(output);
        }
    engine::LightmapSettings::SetLightmaps(std::move(lightmaps));
}

}  // namespace Quorvin

#pragma once
// Baked lighting as data: the scene's lightmap list and mode, which lightmap a renderer samples
// and where, and a light's baking output. The renderer does not sample lightmaps (it lights with
// one directional light); templates that carry baked data keep it consistent here so that a
// renderer which does can read it. One set for the whole program, like RenderSettings.
#include <memory>
#include <vector>

#include "engine/base/MathTypes.h"
#include "engine/data/Archive.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;
    std::shared_ptr<Texture2D> shadowMask;
};

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

class LightmapSettings {
public:
    static const std::vector<LightmapData>& Lightmaps() { return State().lightmaps; }
    static void SetLightmaps(std::vector<LightmapData> lightmaps) {
        State().lightmaps = std::move(lightmaps);
    }
    static LightmapsMode Mode() { return State().mode; }
    static void SetMode(LightmapsMode mode) { State().mode = mode; }
    // No lightmaps, non-directional.
    static void Reset() { State() = {}; }

private:
    struct Data {
        std::vector<LightmapData> lightmaps;
        LightmapsMode mode = LightmapsMode::NonDirectional;
    };
    static Data& State() {
        static Data data;
        return data;
    }
};

struct LightBakingOutput {
    int probeOcclusionLightIndex = -1;
    int occlusionMaskChannel = -1;
    int lightmapBakeType = 4;   // 1 mixed, 2 baked, 4 realtime
    int mixedLightingMode = 0;  // 0 indirect only, 1 shadowmask, 2 subtractive
    bool isBaked = false;

    void Serialize(Archive& ar) {
        ar.Field("probeOcclusionLightIndex", probeOcclusionLightIndex, -1);
        ar.Field("occlusionMaskChannel", occlusionMaskChannel, -1);
        ar.Field("lightmapBakeType", lightmapBakeType, 4);
        ar.Field("mixedLightingMode", mixedLightingMode, 0);
        ar.Field("isBaked", isBaked, false);
    }
};

}  // namespace engine

/*
 * JSON values are read into a renderer and a light through the component registry, then their
 * object is instantiated and the values are checked on the copy. Because the originals are not
 * checked separately, a mismatch can come from either the reading or the copying.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"

using namespace engine;

TEST(BakedData, SortingAndLightmapFieldsOfRenderersAndLightsReadAndCopy) {
    // Registration comes first, so that the registry knows both component types when Serialize is
    // called on them.
    RegisterEngineComponents();
    Application app;
    GameObject* g = GameObject::Create("Floor");
    auto* renderer = g->AddComponent<MeshRenderer>();
    auto* light = g->AddComponent<Light>();
    const nlohmann::json rendererData = {{"_sortingLayerName", "Effects"},
                                         {"_sortingOrder", 4},
                                         {"_lightmapIndex", 2},
                                         {"_lightmapScaleOffset", {0.5, 0.5, 0.25, 0.0}}};
    const nlohmann::json lightData = {
        {"_bakingOutput", {{"lightmapBakeType", 1}, {"mixedLightingMode", 2}, {"isBaked", true}}}};
    ReadContext ctx("test");
    Archive rendererFields(ctx, rendererData);
    // A failed read ends the test here, since the checks on the copy would then say nothing about
    // copying.
    ASSERT_TRUE(ComponentRegistry::Serialize(*renderer, rendererFields));
    Archive lightFields(ctx, lightData);
    ASSERT_TRUE(ComponentRegistry::Serialize(*light, lightFields));

    GameObject* copy = Instantiate(g);
    auto* copiedRenderer = copy->GetComponent<MeshRenderer>();
    auto* copiedLight = copy->GetComponent<Light>();
    ASSERT_NE(copiedRenderer, nullptr);
    ASSERT_NE(copiedLight, nullptr);
    EXPECT_EQ(copiedRenderer->SortingLayerName(), "Effects");
    EXPECT_EQ(copiedRenderer->SortingOrder(), 4);
    EXPECT_EQ(copiedRenderer->LightmapIndex(), 2);
    // These fractions are exact in binary, so the doubles in the JSON become the same floats and
    // plain equality is enough.
    EXPECT_EQ(copiedRenderer->LightmapScaleOffset(), Vector4(0.5f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(copiedLight->BakingOutput().lightmapBakeType, 1);
    EXPECT_EQ(copiedLight->BakingOutput().mixedLightingMode, 2);
    EXPECT_TRUE(copiedLight->BakingOutput().isBaked);
    // A renderer with nothing baked samples no lightmap.
    EXPECT_EQ(GameObject::Create("Plain")->AddComponent<MeshRenderer>()->LightmapIndex(), -1);
}

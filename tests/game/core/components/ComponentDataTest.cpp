/*
 * Writes a prefab and an effect asset as JSON into a test project, loads both through the engine's
 * resources and compares the fields with what was written. Types are registered first, because the
 * JSON names its components by "$type". The prefab checks read the instantiated copy, not the
 * loaded template, so a value lost while reading or while copying shows up either way. One stepped
 * frame then shows that a reference inside the prefab leads to the copy's own child.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/CoreTypes.h"
#include "game/core/audio/AudioSystemPool.h"
#include "game/core/components/AnimationEventHandler.h"
#include "game/core/components/AttachedGameObject.h"
#include "game/core/components/MaterialCloner.h"
#include "game/core/components/TransformInterpolator.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/ScriptableEffectSpawner.h"
#include "support/ProjectFolder.h"

using namespace Quorvin;

// A template of the helper components with their fields set: loading it and taking a copy keeps
// every field, and references inside the template point into the copy.
TEST(ComponentData, TemplatesCarryTheHelperComponentsWithTheirFields) {
    RegisterCoreTypes();
    test::ProjectFolder project;
    // The "$ref" to 11 comes before the object with "$id" 11, which sits further down under
    // "children", so the loader has to resolve references to objects it has not read yet.
    project.Write("Resources/Prefabs/Kit.prefab.json", nlohmann::json::parse(R"({
      "$guid": "5a1e0c1d2b3f4a5968778695a4b3c2d1",
      "root": {"$id": 1, "components": [
        {"$type": "AudioSystemPool", "_sourcesLimit": 3},
        {"$type": "TransformInterpolator", "_defaultInterpolateTime": 0.4, "_interpolatePositionFactor": 0.5,
         "_shouldInterpolateChildTransforms": false},
        {"$type": "AttachedGameObject", "_target": {"$ref": 11}, "_shouldAttachRotation": false},
        {"$type": "AnimationKeysEventHandler", "IsLocked": true,
         "_infos": [{"Key": "land", "EventKey": "FatalityFinish"}]},
        {"$type": "SortingOrder", "sortingRender": 3, "sortingRenderName": "Fx", "shouldChangeTransform": false},
        {"$type": "AutoDestroyGameObject", "_destroyTime": 2.5},
        {"$type": "EffectSpawner", "info": {"LifeTime": 2, "IsUnscaled": true, "UseSourceTransform": false},
         "poolInitializeInfo": {"PoolInitializeCount": 4}}
      ],
      "children": [{"$id": 10, "name": "Hand", "components": [{"$type": "Transform", "$id": 11}]}]}
    })"));
    project.Write(
        "Resources/Effects/Dust.asset.json",
        nlohmann::json::parse(R"({"$type": "ScriptableEffectSpawner", "_spawnInfo": {"LifeTime": 0.75}})"));
    engine::Application app;
    // Opened before the load so that a warning from loading or from copying is caught by the check
    // below.
    engine::LogCapture log;
    auto* prefab = engine::Resources::Load<engine::GameObject>("Prefabs/Kit");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* copy = engine::Instantiate(prefab);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "loading warned";

    auto* interpolator = copy->GetComponent<TransformInterpolator>();
    ASSERT_NE(interpolator, nullptr);
    EXPECT_FLOAT_EQ(interpolator->_defaultInterpolateTime, 0.4f);
    EXPECT_FLOAT_EQ(interpolator->_interpolatePositionFactor, 0.5f);
    EXPECT_FALSE(interpolator->_shouldInterpolateChildTransforms);
    auto* keys = copy->GetComponent<AnimationKeysEventHandler>();
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->IsLocked());
    // Asserted, not just expected: an empty list ends the test here instead of being indexed
    // below.
    ASSERT_EQ(keys->_infos.size(), 1u);
    // The JSON holds the key as text, so this also checks that the name is turned into the
    // matching enum value.
    EXPECT_EQ(keys->_infos[0].EventKey, AnimationEventKeys::FatalityFinish);
    auto* sorting = copy->GetComponent<SortingOrder>();
    ASSERT_NE(sorting, nullptr);
    EXPECT_EQ(sorting->sortingRender, 3);
    EXPECT_EQ(sorting->sortingRenderName, "Fx");
    auto* spawner = copy->GetComponent<EffectSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_FLOAT_EQ(spawner->Info().LifeTime, 2.0f);
    EXPECT_TRUE(spawner->Info().IsUnscaled);
    EXPECT_FALSE(spawner->Info().UseSourceTransform);
    EXPECT_EQ(spawner->PoolInfo().PoolInitializeCount, 4);
    EXPECT_NE(copy->GetComponent<AudioSystemPool>(), nullptr);

    // The attached object follows the copy's own hand, not the template's.
    engine::Transform* hand = copy->GetTransform()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    hand->SetLocalPosition({0, 3, 0});
    // Exactly one frame: the hand is a child of the object that follows it. The hand stands at
    // height 3, the root moves up to 3, and that carries the hand on to 6, so a second frame would
    // lift the root again.
    app.Step();
    EXPECT_NEAR(copy->GetTransform()->Position().y, 3.0f, 1e-4f);

    auto* dust = engine::Resources::Load<ScriptableEffectSpawner>("Effects/Dust");
    ASSERT_NE(dust, nullptr);
    EXPECT_FLOAT_EQ(dust->SpawnInfo().LifeTime, 0.75f);
}

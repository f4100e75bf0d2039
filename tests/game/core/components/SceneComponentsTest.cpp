/*
 * Runs the small scene components on live objects inside an application and checks what they do to
 * transforms, renderers, lights and object lifetime. A test builds its objects, sets the component
 * fields, steps frames where the effect needs time, and reads the result back from the engine
 * objects. Some components act as soon as they wake, so their fields have to be set while the
 * object is still inactive; the fixture has a helper for that. Time scale and lightmap settings
 * are reached through static calls rather than through the fixture, so the tests that change them
 * also put them back.
 */
#include <memory>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/components/AttachedGameObject.h"
#include "game/core/components/MaterialCloner.h"
#include "game/core/components/PrefabLightmapBakeData.h"
#include "game/core/components/TransformInterpolator.h"

using engine::GameObject;
using engine::Vector3;
using namespace Quorvin;

namespace {
class SceneComponents : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.Step();
    }
    static bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-4f; }
    // Components whose fields are set before they wake.
    template <typename T>
    T* Add(GameObject* g, auto&& setUp) {
        // Switched off first, because a component added to an active object wakes at once and
        // would run with its default fields. Waking is put off until the object is switched on
        // again, after the callback has filled the fields. The object ends up active whatever its
        // state was before.
        g->SetActive(false);
        T* c = g->AddComponent<T>();
        setUp(*c);
        g->SetActive(true);
        return c;
    }

    // The test framework builds a new fixture for each test, so no test sees the objects or scenes
    // of another.
    engine::Application app;
};

// Moves a transform one unit along x every frame, before the late pass.
class Pusher : public engine::MonoBehaviour {
public:
    bool everyFrame = true;
    void Update() override {
        if (everyFrame) GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + Vector3(1, 0, 0));
    }
};
}  // namespace

TEST_F(SceneComponents, AnAttachedObjectFollowsItsTargetLateInTheFrame) {
    GameObject* hand = GameObject::Create("Hand");
    GameObject* sword = GameObject::Create("Sword");
    auto* attached = sword->AddComponent<AttachedGameObject>();
    attached->SetTarget(hand->GetTransform());
    // The target is already set when this first frame runs, which is what makes the component
    // follow it from then on. The hand moves only afterwards, so the next frame has a real change
    // to pick up.
    Frames(1);
    hand->GetTransform()->SetPosition({1, 2, 3});
    hand->GetTransform()->SetRotation(engine::quat::Euler(0, 90, 0));
    Frames(1);
    EXPECT_TRUE(Near(sword->GetTransform()->Position(), {1, 2, 3}));
    EXPECT_NEAR(engine::quat::Angle(sword->GetTransform()->Rotation(), hand->GetTransform()->Rotation()),
                0.0f, 1e-3f);
    // A destroyed target is no longer followed.
    engine::Object::Destroy(hand);
    // Further frames give the component the chance to run with its target gone. The sword has to
    // keep the last pose it took over, neither failing nor jumping back to the origin.
    Frames(2);
    EXPECT_TRUE(Near(sword->GetTransform()->Position(), {1, 2, 3}));
}

TEST_F(SceneComponents, ATargetSetAfterTheFirstRunIsNeverFollowed) {
    GameObject* sword = GameObject::Create("Sword");
    auto* attached = sword->AddComponent<AttachedGameObject>();
    // This frame is the component's first run, and it has no target yet. The one given below comes
    // too late, so the sword stays at the origin although the hand stands at x = 4.
    Frames(1);
    GameObject* hand = GameObject::Create("Hand");
    hand->GetTransform()->SetPosition({4, 0, 0});
    attached->SetTarget(hand->GetTransform());
    Frames(2);
    EXPECT_TRUE(Near(sword->GetTransform()->Position(), {0, 0, 0}));
}

TEST_F(SceneComponents, PositionAndRotationFollowSeparately) {
    GameObject* hand = GameObject::Create("Hand");
    hand->GetTransform()->SetPosition({1, 0, 0});
    hand->GetTransform()->SetRotation(engine::quat::Euler(0, 90, 0));
    GameObject* sword = GameObject::Create("Sword");
    Add<AttachedGameObject>(sword, [&](AttachedGameObject& a) {
        a.SetTarget(hand->GetTransform());
        // The JSON names a single field, so reading it must leave the target set just above as it
        // is; the position check depends on that target.
        nlohmann::json fields = {{"_shouldAttachRotation", false}};
        engine::ReadContext ctx("test");
        engine::Archive ar(ctx, fields);
        a.Serialize(ar);
    });
    Frames(1);
    EXPECT_TRUE(Near(sword->GetTransform()->Position(), {1, 0, 0}));
    // The hand is turned by 90 degrees, so an unturned sword shows that only the position was
    // taken over.
    EXPECT_NEAR(engine::quat::Angle(sword->GetTransform()->Rotation(), engine::QuaternionIdentity()), 0.0f,
                1e-3f);
}

TEST_F(SceneComponents, AutoDestroyCountsGameTime) {
    GameObject* debris = GameObject::Create("Debris");
    Add<AutoDestroyGameObject>(debris, [](AutoDestroyGameObject& a) { a.SetDestroyTime(0.5f); });
    // Turns false once the object is destroyed, so it can be asked afterwards, where the raw
    // pointer could not be used.
    engine::Ref<GameObject> ref(debris);
    Frames(1);
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at zero these frames add nothing to the 0.5 seconds, however many are
    // run.
    Frames(60);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1.0f);
    // With steps of a sixtieth of a second, 32 frames are about 0.53 seconds of game time, enough
    // to pass the limit even without the frame run before the pause.
    Frames(32);
    EXPECT_FALSE(ref);
}

TEST_F(SceneComponents, DontDestroyMovesItsObjectOutOfTheScene) {
    GameObject* root = GameObject::Create("Resources");
    root->AddComponent<DontDestroyGameObject>();
    // No frame is stepped in between: the move has to happen while the component is being added.
    EXPECT_EQ(root->GetScene(), app.Scenes().DontDestroyOnLoadScene());
}

TEST_F(SceneComponents, TheMaterialClonerGivesItsRendererOwnCopies) {
    auto shared = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Skin");
    GameObject* a = GameObject::Create("A");
    auto* rendererA = a->AddComponent<engine::MeshRenderer>();
    // The same material sits in both slots, so the checks can tell one copy per slot from one copy
    // shared by the whole renderer.
    rendererA->SetSharedMaterials({shared, shared});
    auto* rendererB = GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    rendererB->SetSharedMaterial(shared);
    // Added after the materials are assigned, since the copies are made right here and no frame
    // follows.
    a->AddComponent<MaterialCloner>();  // no renderer named: the one on its object
    ASSERT_EQ(rendererA->SharedMaterials().size(), 2u);
    EXPECT_NE(rendererA->SharedMaterials()[0], shared);
    EXPECT_NE(rendererA->SharedMaterials()[0], rendererA->SharedMaterials()[1]);
    EXPECT_EQ(rendererA->SharedMaterials()[0]->Name(), "Skin");
    // Painting the copy red must leave the shared material white, and with it the other renderer
    // that still uses it.
    rendererA->SharedMaterials()[0]->SetColor(engine::Color::red);
    EXPECT_EQ(shared->Color(), engine::Color::white);
    EXPECT_EQ(rendererB->SharedMaterial(), shared);
}

TEST_F(SceneComponents, SortingOrderSetsLayerAndOrderAndLiftsTheObject) {
    const struct {
        bool shouldChangeTransform;
        float y;
    } cases[] = {{true, 0.005f}, {false, 0.0f}};
    for (const auto& c : cases) {
        GameObject* g = GameObject::Create("Shadow");
        auto* mesh = g->AddComponent<engine::MeshRenderer>();
        Add<SortingOrder>(g, [&](SortingOrder& s) {
            s.sortingRender = 5;
            s.sortingRenderName = "Effects";
            s.mesh = mesh;
            s.shouldChangeTransform = c.shouldChangeTransform;
        });
        // Layer, order and height are read without stepping a frame, so all three are applied
        // while the object wakes inside the helper.
        EXPECT_EQ(mesh->SortingOrder(), 5);
        EXPECT_EQ(mesh->SortingLayerName(), "Effects");
        // The lift is only 0.005, so the tolerance has to be far smaller for the two cases to be
        // told apart.
        EXPECT_NEAR(g->GetTransform()->LocalPosition().y, c.y, 1e-6f);
    }
}

TEST_F(SceneComponents, TheInterpolatorFollowsChangesByItsFactorPerFrame) {
    GameObject* body = GameObject::Create("Body");
    auto* pusher = body->AddComponent<Pusher>();
    // Keeps the pusher from moving the body, so the only poses the interpolator sees are those
    // written by the test and its own.
    pusher->everyFrame = false;
    auto* interpolator = Add<TransformInterpolator>(body, [](TransformInterpolator& t) {
        t._interpolatePositionFactor = 0.5f;
        t._shouldInterpolateChildTransforms = false;
    });
    EXPECT_FALSE(interpolator->Enabled());  // off until asked
    // Collects the transforms to smooth. With the child option off that is the body alone, hence
    // one target.
    interpolator->Refresh();
    ASSERT_EQ(interpolator->Targets().size(), 1u);
    // Switches the component on for a limited time. It is still on after the six frames below and
    // off after sixty more.
    interpolator->Interpolate(1.0f);
    // Other code sets the pose one unit on every frame: shown 0.5, 0.75, 0.875 of the way.
    for (float expected : {0.5f, 0.75f, 0.875f}) {
        // Written again before each frame because the interpolator stores its smoothed value in
        // the same local position. Each frame covers half of what is left from the last shown
        // value: 0 to 0.5, 0.5 to 0.75, 0.75 to 0.875.
        body->GetTransform()->SetLocalPosition({1, 0, 0});
        Frames(1);
        EXPECT_NEAR(body->GetTransform()->LocalPosition().x, expected, 1e-5f);
    }
    // A single change is followed by half and stays there.
    body->GetTransform()->SetLocalPosition({3, 0, 0});
    // The first frame goes from 0.875 halfway to 3, which is 1.9375. The next two find the pose
    // just as it was last shown, so there is no distance left to halve.
    Frames(3);
    EXPECT_NEAR(body->GetTransform()->LocalPosition().x, 0.875f + (3.0f - 0.875f) / 2.0f, 1e-5f);
    EXPECT_TRUE(interpolator->Enabled());
    Frames(60);
    EXPECT_FALSE(interpolator->Enabled());  // the window ran out
    body->GetTransform()->SetLocalPosition({9, 0, 0});
    Frames(1);
    // Taken over in full. If the component were still smoothing, the body would stand halfway
    // between 1.9375 and 9, at about 5.47.
    EXPECT_NEAR(body->GetTransform()->LocalPosition().x, 9.0f, 1e-5f);
}

TEST_F(SceneComponents, RefreshTakesTheActiveHierarchyItselfFirst) {
    GameObject* root = GameObject::Create("Root");
    GameObject* arm = GameObject::Create("Arm", root->GetTransform());
    GameObject::Create("Hand", arm->GetTransform());
    GameObject::Create("Hidden", root->GetTransform())->SetActive(false);
    auto* interpolator = root->AddComponent<TransformInterpolator>();
    interpolator->Refresh();
    // Root, Arm and Hand are counted, however deep they sit; the inactive Hidden is left out.
    ASSERT_EQ(interpolator->Targets().size(), 3u);
    EXPECT_EQ(interpolator->Targets()[0].Get(), root->GetTransform());
    // Rotation smoothing by half as well.
    interpolator->_interpolateRotationFactor = 0.5f;
    interpolator->Interpolate();
    // Turned only once the interpolator is running, so the turn counts as a change to smooth: half
    // of 90 degrees after one frame.
    arm->GetTransform()->SetLocalRotation(engine::quat::Euler(0, 90, 0));
    Frames(1);
    EXPECT_NEAR(engine::quat::Angle(arm->GetTransform()->LocalRotation(), engine::QuaternionIdentity()),
                45.0f, 1e-2f);
}

TEST_F(SceneComponents, MergingBakedLightmapsSharesKnownTexturesAndAppendsNewOnes) {
    auto known = std::make_shared<engine::Texture2D>(4, 4);
    auto fresh = std::make_shared<engine::Texture2D>(4, 4);
    auto dir = std::make_shared<engine::Texture2D>(4, 4);
    // The scene starts with two lightmaps, an empty one at index 0 and the known texture at index
    // 1.
    engine::LightmapSettings::SetLightmaps({{nullptr, nullptr, nullptr}, {known, nullptr, nullptr}});
    GameObject* level = GameObject::Create("Level");
    auto* floor = GameObject::Create("Floor", level->GetTransform())->AddComponent<engine::MeshRenderer>();
    auto* wall = GameObject::Create("Wall", level->GetTransform())->AddComponent<engine::MeshRenderer>();
    auto* sun = GameObject::Create("Sun", level->GetTransform())->AddComponent<engine::Light>();
    auto* bake = level->AddComponent<PrefabLightmapBakeData>();
    bake->_lightmapDatas = {{0, fresh, dir, nullptr}, {1, known, dir, nullptr}};
    // These indices count within the prefab's own lightmap list and have to be translated to the
    // scene's. The new texture is appended, so the floor goes from 0 to 2; the known one is found
    // at 1, so the wall keeps 1. The known texture is matched by its colour map alone, as the
    // scene's entry has no direction map while the prefab's has one.
    bake->_rendererInfos = {{floor, 0, {0.5f, 0.5f, 0.0f, 0.5f}}, {wall, 1, {1, 1, 0, 0}}};
    bake->_lightInfos = {{sun, 1, 2}};
    bake->Initialize();
    const auto& lightmaps = engine::LightmapSettings::Lightmaps();
    ASSERT_EQ(lightmaps.size(), 3u);
    EXPECT_EQ(lightmaps[2].lightmapColor, fresh);
    EXPECT_EQ(lightmaps[2].lightmapDir, dir);
    EXPECT_EQ(floor->LightmapIndex(), 2);
    EXPECT_EQ(wall->LightmapIndex(), 1);
    EXPECT_EQ(floor->LightmapScaleOffset(), engine::Vector4(0.5f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(engine::LightmapSettings::Mode(), engine::LightmapsMode::CombinedDirectional);
    EXPECT_TRUE(sun->BakingOutput().isBaked);
    EXPECT_EQ(sun->BakingOutput().lightmapBakeType, 1);
    EXPECT_EQ(sun->BakingOutput().mixedLightingMode, 2);
    EXPECT_EQ(sun->BakingOutput().occlusionMaskChannel, 0);
    // Merging again adds nothing; an entry without a direction map makes the mode non-directional.
    bake->_lightmapDatas[0].LightmapDir = nullptr;
    // The texture appended by the first merge is now found at index 2, so the list stays at three
    // entries. One missing direction map is enough to change the mode, although the other entry
    // still has its own.
    bake->Initialize();
    EXPECT_EQ(engine::LightmapSettings::Lightmaps().size(), 3u);
    EXPECT_EQ(engine::LightmapSettings::Mode(), engine::LightmapsMode::NonDirectional);
    // The settings are static and do not go away with the fixture, so the merged list would
    // otherwise still be there for the next test.
    engine::LightmapSettings::Reset();
}

TEST_F(SceneComponents, MergingWithoutRendererInfosChangesNothing) {
    engine::LightmapSettings::Reset();
    auto* bake = GameObject::Create("Level")->AddComponent<PrefabLightmapBakeData>();
    // There is a lightmap to add but no renderer that uses it, and the list must then stay empty.
    bake->_lightmapDatas = {{0, std::make_shared<engine::Texture2D>(2, 2), nullptr, nullptr}};
    bake->Initialize();
    EXPECT_TRUE(engine::LightmapSettings::Lightmaps().empty());
}

/*
 * Plays pooled particle effects and follows each copy from the spawn call until it is back in its
 * pool. A spawn record names the source effect and its lifetime; spawning takes a copy from the
 * source's pool, places it and returns a handle through which the copy can be stopped or given
 * back. Because a copy is used again by later plays, much of the testing concerns handles and
 * delayed calls that outlive their play. Spawner components, effect assets and the components that
 * drive particle systems directly are covered as well. Tests that depend on a lifetime step enough
 * frames to pass it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/assets/EngineComponents.h"
#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/CoreTypes.h"
#include "game/core/effects/Effect.h"
#include "game/core/effects/EffectSpawner.h"
#include "game/core/effects/EffectsUtils.h"
#include "game/core/effects/ParticleContainer.h"
#include "game/core/effects/ScriptableEffectSpawner.h"
#include "game/core/pools/PoolManager.h"
#include "support/LevelAnchors.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;
using Quorvin::EffectsManager;
using Quorvin::EffectSpawnInfo;
using Quorvin::EffectsUtils;
using Quorvin::PoolManager;
using Quorvin::SpawnedEffectPtr;

namespace {
class Effects : public ::testing::Test {
protected:
    Effects() {
        // The application is a member and is therefore complete before this body runs, even though
        // it is declared at the end of the class.
        engine::ParticleSystemManager::Install(app);
        // Pool copies carry only registered components.
        engine::RegisterEngineComponents();
        Quorvin::RegisterCoreTypes();
    }

    // A template: a root object kept inactive, as templates are never awake.
    ParticleSystem* MakeTemplate(const std::string& name, Vector3 scale = Vector3(1.0f)) {
        GameObject* g = GameObject::Create(name);
        // Switched off before the particle system is added, so the system does not wake or start
        // to play on the template.
        g->SetActive(false);
        g->GetTransform()->SetLocalScale(scale);
        auto* system = g->AddComponent<ParticleSystem>();
        // A looping system does not run out by itself, so a copy that stops or disappears in a
        // test does so because of its lifetime or a call on it.
        system->main.loop = true;
        return system;
    }
    EffectSpawnInfo Record(ParticleSystem* source, float lifeTime = 1.0f) {
        // Fields not set here keep their defaults; the tests change the one they are about on the
        // returned record.
        EffectSpawnInfo info;
        info.SourceEffect = source;
        info.LifeTime = lifeTime;
        return info;
    }
    GameObject* At(const std::string& name, Vector3 position) {
        GameObject* g = GameObject::Create(name);
        g->GetTransform()->SetPosition(position);
        return g;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.Step();
    }
    static bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-4f; }
    static bool IsOut(const SpawnedEffectPtr& h) {
        // The object is null once the copy has been destroyed, while a copy that went back to its
        // pool still exists but is inactive. Both count as not out.
        GameObject* copy = h->EffectObject();
        return copy && copy->ActiveSelf();
    }

    engine::Application app;
};
}  // namespace

TEST_F(Effects, ATemplatePlaysAtTheSpawnTransformAsItsChildAndMovesWithIt) {
    ParticleSystem* spark = MakeTemplate("Spark");
    GameObject* hand = At("Hand", {1, 2, 3});
    hand->GetTransform()->SetRotation(engine::quat::Euler(0, 90, 0));
    SpawnedEffectPtr handle = EffectsUtils::Spawn(Record(spark), hand->GetTransform());
    ASSERT_NE(handle, nullptr);
    GameObject* copy = handle->EffectObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, spark->GetGameObject());
    EXPECT_EQ(copy->GetTransform()->Parent(), hand->GetTransform());
    EXPECT_TRUE(Near(copy->GetTransform()->Position(), {1, 2, 3}));
    EXPECT_TRUE(handle->Effect()->isPlaying());
    EXPECT_TRUE(handle->Effect()->isEmitting());
    // No frame is stepped: the copy is a child of the hand and moves with it at once.
    hand->GetTransform()->SetPosition({5, 5, 5});
    EXPECT_TRUE(Near(copy->GetTransform()->Position(), {5, 5, 5}));
}

TEST_F(Effects, ADetachedCopyStaysWhereItStartedAtTheSourceScale) {
    ParticleSystem* spark = MakeTemplate("Spark", Vector3(2.0f));
    GameObject* root = At("SpawnRoot", {0, 0, 0});
    test::LevelAnchors level;
    // Set before spawning, because a detached copy gets its parent at that moment.
    level.spawnRoot = root->GetTransform();
    GameObject* hand = At("Hand", {1, 0, 0});
    hand->GetTransform()->SetLocalScale(Vector3(3.0f));
    EffectSpawnInfo info = Record(spark);
    info.UseSourceTransform = false;
    SpawnedEffectPtr handle = EffectsUtils::Spawn(info, hand->GetTransform());
    engine::Transform* t = handle->EffectObject()->GetTransform();
    EXPECT_EQ(t->Parent(), root->GetTransform());
    // The copy keeps the template's scale of 2. Under the hand, which is scaled by 3, it would
    // come out at 6.
    EXPECT_TRUE(Near(t->LossyScale(), Vector3(2.0f)));
    hand->GetTransform()->SetPosition({9, 9, 9});
    EXPECT_TRUE(Near(t->Position(), {1, 0, 0}));
}

TEST_F(Effects, WithoutASceneSpawnRootCopiesGoUnderThePoolManager) {
    ParticleSystem* spark = MakeTemplate("Spark");
    // No level anchors exist in this test, so the default parent falls back to the pool manager's
    // object.
    EXPECT_EQ(EffectsManager::Instance()->DefaultTransform(), PoolManager::Instance()->GetTransform());
    SpawnedEffectPtr handle = EffectsUtils::Spawn(Record(spark), nullptr);
    EXPECT_EQ(handle->EffectObject()->GetTransform()->Parent(), PoolManager::Instance()->GetTransform());
}

TEST_F(Effects, ASceneSourcePlaysAtItsOwnPoseBesideItAndItsSpawnerSwitchesItOff) {
    GameObject* level = At("Level", {0, 0, 0});
    ParticleSystem* placed = MakeTemplate("Torch");
    // Keeps the local values instead of the world pose; the position set next is therefore
    // relative to the level, which stands at the origin.
    placed->GetTransform()->SetParent(level->GetTransform(), false);
    placed->GetTransform()->SetLocalPosition({4, 0, 0});
    placed->GetGameObject()->SetActive(true);
    GameObject* holder = GameObject::Create("Spawner");
    // Inactive while the record is set, because the spawner switches its source off on waking and
    // has to know the source by then.
    holder->SetActive(false);
    auto* spawner = holder->AddComponent<Quorvin::EffectSpawner>();
    spawner->SetInfo(Record(placed));
    holder->SetActive(true);
    EXPECT_FALSE(placed->GetGameObject()->ActiveSelf());

    GameObject* elsewhere = At("Elsewhere", {-7, 0, 0});
    // The transform passed in stands at x = -7, yet the copy appears at the source's own place, x
    // = 4, under the source's parent. It must also be active although its source has been switched
    // off by now.
    SpawnedEffectPtr handle = EffectsUtils::Spawn(Record(placed), elsewhere->GetTransform());
    GameObject* copy = handle->EffectObject();
    EXPECT_EQ(copy->GetTransform()->Parent(), level->GetTransform());
    EXPECT_TRUE(Near(copy->GetTransform()->Position(), {4, 0, 0}));
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(Effects, LifetimesAtTimeScaleZeroStallInGameTimeAndRunOnInRealTime) {
    const struct {
        bool isUnscaled;
        bool backAfterASecond;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        // Each case gets a template of its own, so the second one does not play a copy left in the
        // pool by the first.
        ParticleSystem* spark = MakeTemplate(c.isUnscaled ? "RealSpark" : "GameSpark");
        EffectSpawnInfo info = Record(spark, 0.5f);
        info.IsUnscaled = c.isUnscaled;
        // Stopped before spawning, so no game time at all passes for the effect until the scale is
        // set back.
        engine::Time::SetTimeScale(0.0f);
        SpawnedEffectPtr handle = EffectsUtils::Spawn(info, nullptr);
        // With steps of a sixtieth of a second this is just over one second of real time, twice
        // the lifetime of 0.5. Only the unscaled effect can have ended by now.
        Frames(61);
        EXPECT_EQ(handle->IsDestroyed(), c.backAfterASecond) << c.isUnscaled;
        EXPECT_EQ(!IsOut(handle), c.backAfterASecond) << c.isUnscaled;
        engine::Time::SetTimeScale(1.0f);
        // Game time runs again, so the scaled effect ends too. For the unscaled one nothing may
        // change any more.
        Frames(61);
        EXPECT_TRUE(handle->IsDestroyed());
        EXPECT_FALSE(IsOut(handle));
    }
}

TEST_F(Effects, AnEffectNobodyHoldsStillGoesBackAfterItsLifetime) {
    ParticleSystem* spark = MakeTemplate("Spark");
    // The returned handle is a temporary and is gone at the end of this statement. The pending
    // return must therefore not depend on the caller keeping it.
    GameObject* copy = EffectsUtils::Spawn(Record(spark, 0.25f), nullptr)->EffectObject();
    EXPECT_TRUE(copy->ActiveSelf());
    // About a third of a second at sixty frames a second, past the lifetime of 0.25.
    Frames(20);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(PoolManager::Instance()->PoolForObject(spark->GetGameObject())->AvailableObjectsCount(), 1);
}

TEST_F(Effects, StoppingEmissionFirstThenGivingBackEarlyCancelsThePendingCall) {
    ParticleSystem* spark = MakeTemplate("Spark");
    EffectSpawnInfo info = Record(spark, 1.0f);
    // Without this the spawn itself would plan a return, and the pending call seen below could not
    // be put down to the destroy call.
    info.ShouldAutoDestroy = false;
    SpawnedEffectPtr handle = EffectsUtils::Spawn(info, nullptr);
    EXPECT_FALSE(handle->HasPendingDestroy());
    // Emission stops now but the copy stays out, so particles already in the air can finish before
    // it goes back.
    handle->DestroyEffect(true);
    EXPECT_FALSE(handle->Effect()->isEmitting());
    EXPECT_TRUE(handle->HasPendingDestroy());
    EXPECT_TRUE(IsOut(handle));
    // A delay of zero gives the copy back within the call, and the return planned above has to be
    // dropped with it.
    handle->DestroyWithDelay(0.0f);
    EXPECT_FALSE(IsOut(handle));
    EXPECT_FALSE(handle->HasPendingDestroy());
    // The cancelled call does not give back a later copy.
    SpawnedEffectPtr next = EffectsUtils::Spawn(info, nullptr);
    ASSERT_EQ(next->EffectObject(), handle->EffectObject());  // the copy is reused
    // Longer than the lifetime of one second, so a return left over from the first play would fall
    // due in this stretch and take away the copy now in use.
    Frames(70);
    EXPECT_TRUE(IsOut(next));
}

TEST_F(Effects, AStaleHandleCannotTouchTheCopyThatALaterPlayReuses) {
    ParticleSystem* spark = MakeTemplate("Spark");
    // Ten seconds is far more than the frames run below, so no lifetime ends by itself and a lost
    // copy can only be the work of the old handle.
    EffectSpawnInfo info = Record(spark, 10.0f);
    SpawnedEffectPtr old = EffectsUtils::Spawn(info, nullptr);
    old->FinishDestroy();
    old->FinishDestroy();  // once only
    // One, not two: the second call must not put the same copy into the pool again, or two later
    // plays would share it.
    EXPECT_EQ(PoolManager::Instance()->PoolForObject(spark->GetGameObject())->AvailableObjectsCount(), 1);
    SpawnedEffectPtr fresh = EffectsUtils::Spawn(info, nullptr);
    // The rest of the test only means something if both handles point to the same object.
    ASSERT_EQ(fresh->EffectObject(), old->EffectObject());
    engine::LogCapture log;
    old->FinishDestroy();
    old->DestroyWithDelay(0.0f);
    old->DestroyEffectImmediate(true);
    // This call carries a delay of 0.5 seconds, so its harm would show only later; the 40 frames
    // below run past that.
    old->DestroyEffect(0.5f, true);
    EffectsManager::Instance()->DestroyEffect(old);
    EXPECT_TRUE(IsOut(fresh));
    EXPECT_TRUE(fresh->Effect()->isEmitting());
    EXPECT_FALSE(old->HasPendingDestroy());
    Frames(40);
    EXPECT_TRUE(IsOut(fresh));
    EXPECT_FALSE(log.Contains("given back twice"));
    // The manager's own give-back marks the handle too.
    EffectsManager::Instance()->DestroyEffect(fresh);
    EXPECT_TRUE(fresh->IsDestroyed());
    EXPECT_FALSE(IsOut(fresh));
}

TEST_F(Effects, ACopyDestroyedWithItsParentIsNotGivenBack) {
    ParticleSystem* spark = MakeTemplate("Spark");
    GameObject* level = At("Level", {0, 0, 0});
    SpawnedEffectPtr handle = EffectsUtils::Spawn(Record(spark, 0.2f), level->GetTransform());
    // The copy is a child of the level and goes with it while its return is still pending.
    engine::Object::Destroy(level);
    Frames(20);
    EXPECT_TRUE(handle->IsDestroyed());
    EXPECT_EQ(handle->EffectObject(), nullptr);
    // The return falls due after 0.2 seconds, within the frames just run, and must not put a
    // destroyed object into the pool.
    EXPECT_EQ(PoolManager::Instance()->PoolForObject(spark->GetGameObject())->AvailableObjectsCount(), 0);
}

TEST_F(Effects, ARecordWithoutASourceGivesNoHandle) {
    engine::LogCapture log;
    EXPECT_EQ(EffectsUtils::Spawn(EffectSpawnInfo{}, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find effect"));
    auto* asset = engine::ScriptableObject::CreateInstance<Quorvin::ScriptableEffectSpawner>();
    // An asset whose record was never set takes the same way out and gives no handle either.
    EXPECT_EQ(asset->Spawn({0, 0, 0}, engine::QuaternionIdentity(), nullptr), nullptr);
}

TEST_F(Effects, ASpawnerPreWarmsWhenForcedOrAskedAndPlaysAtItsOwnTransform) {
    ParticleSystem* spark = MakeTemplate("Spark");
    GameObject* holder = At("Spawner", {2, 0, 0});
    holder->SetActive(false);
    auto* spawner = holder->AddComponent<Quorvin::EffectSpawner>();
    spawner->SetInfo(Record(spark));
    spawner->PoolInfo().PoolInitializeCount = 3;
    holder->SetActive(true);  // not asked: nothing made
    Quorvin::ObjectsPool* pool = PoolManager::Instance()->PoolForObject(spark->GetGameObject());
    EXPECT_EQ(pool->AvailableObjectsCount(), 0);
    // Forces the copies to be made although the record does not ask for it on waking. The count is
    // 3, and the spawn below takes one of them, which leaves 2.
    spawner->Preload(true);
    EXPECT_EQ(pool->AvailableObjectsCount(), 3);
    SpawnedEffectPtr handle = EffectsUtils::Spawn(spawner);
    EXPECT_EQ(handle->EffectObject()->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(pool->AvailableObjectsCount(), 2);
}

TEST_F(Effects, AnEffectAssetPlaysAtTheGivenPose) {
    ParticleSystem* spark = MakeTemplate("Spark");
    GameObject* root = At("SpawnRoot", {0, 0, 0});
    test::LevelAnchors level;
    level.spawnRoot = root->GetTransform();
    auto* asset = engine::ScriptableObject::CreateInstance<Quorvin::ScriptableEffectSpawner>();
    asset->SetSpawnInfo(Record(spark));
    // No parent is given, so the copy goes under the level's spawn root, and the position is the
    // one passed in.
    SpawnedEffectPtr handle = asset->Spawn({3, 4, 5}, engine::quat::Euler(0, 45, 0), nullptr);
    engine::Transform* t = handle->EffectObject()->GetTransform();
    EXPECT_EQ(t->Parent(), root->GetTransform());
    EXPECT_TRUE(Near(t->Position(), {3, 4, 5}));
}

TEST_F(Effects, TheParticleContainerOfTheCopyComesWithTheHandle) {
    ParticleSystem* spark = MakeTemplate("Burst");
    GameObject* child = GameObject::Create("Smoke", spark->GetTransform());
    child->AddComponent<ParticleSystem>();
    auto* container = spark->GetGameObject()->AddComponent<Quorvin::ParticleContainer>();
    // Gathers the particle systems found at this moment, so it has to come after the child is
    // added: the root's own and Smoke's make two.
    container->Reset();
    EXPECT_EQ(container->Particles().size(), 2u);
    SpawnedEffectPtr handle = EffectsUtils::Spawn(Record(spark), nullptr);
    ASSERT_NE(handle->GetParticleContainer(), nullptr);
    // The container must be the copy's own. The template's would lead to systems that are not the
    // ones playing.
    EXPECT_NE(handle->GetParticleContainer(), container);
    EXPECT_EQ(handle->GetParticleContainer()->Particles().size(), 2u);
    // Playing starts the children too.
    for (ParticleSystem* system : handle->GetParticleContainer()->Particles())
        EXPECT_TRUE(system->isPlaying());
}

TEST_F(Effects, ReplayAndTheLastCompleteParticlesDriveTheirSystems) {
    GameObject* g = GameObject::Create("Fireworks");
    auto* system = g->AddComponent<ParticleSystem>();
    GameObject::Create("Trail", g->GetTransform())->AddComponent<ParticleSystem>();
    auto* effect = g->AddComponent<Quorvin::Effect>();
    effect->ReloadParticleSystems();
    EXPECT_EQ(effect->particleSystems.size(), 2u);
    // Gives the system five live particles, so the count of zero below shows that the replay
    // cleared it.
    system->Emit(5);
    effect->Replay();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);  // replay starts from a clear system

    auto* first = GameObject::Create("A")->AddComponent<Quorvin::CompleteParticles>();
    auto* last = GameObject::Create("B")->AddComponent<Quorvin::CompleteParticles>();
    // The component created last takes over as the shared instance, even though the first one
    // still exists.
    EXPECT_EQ(Quorvin::CompleteParticles::Instance(), last);
    (void)first;
    last->SetActiveParticles(true);  // nothing set: nothing happens
    last->particle = system;
    // Switching off stops the emission, and switching on again starts it on the same system.
    last->SetActiveParticles(false);
    EXPECT_FALSE(system->isEmitting());
    last->SetActiveParticles(true);
    EXPECT_TRUE(system->isEmitting());
}

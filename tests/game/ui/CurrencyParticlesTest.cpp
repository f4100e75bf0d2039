// The particle variant of the coin flight: a pooled coin effect homes toward the counter; the
// first particle to go credits, every one bounces the counter with a throttled tap, the last one
// completes and releases the input block. Settings of another kind and a copy given back early
// still run both callbacks. Everything plays at time scale 0, on the particles' real-time clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceServices.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameTypes.h"
#include "game/core/effects/EffectsManager.h"
#include "game/ui/CurrencyParticles.h"
#include "support/TempDataFolder.h"

using namespace Quorvin;

namespace {

struct ParticleCoins : ::testing::Test {
    ParticleCoins() {
        engine::RegisterEngineComponents();
        RegisterGameTypes();
        app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
        engine::DeviceOptions options;
        options.dataDir = data.Path();
        devices = &app.AddSystem<engine::DeviceServices>(options);
        devices->GetHaptics().SetSupported(true);
        engine::TweenSystem::Install(app);
        engine::ParticleSystemManager::Install(app);
        engine::Time::SetTimeScale(0.0f);

        // The coin effect template: five coins at once, living `lifetime` real seconds.
        engine::GameObject* effect = engine::GameObject::Create("ParticleCoins");
        effect->SetActive(false);
        system = effect->AddComponent<engine::ParticleSystem>();
        system->main.loop = false;
        system->main.duration = 1.0f;
        system->main.startLifetime = 1.5f;
        system->main.startSpeed = 50.0f;
        system->main.useUnscaledTime = true;
        system->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->emission.rateOverTime = 0.0f;
        system->emission.SetBursts({engine::ParticleSystemBurst(0.0f, 5)});
        auto* homing = effect->AddComponent<ParticleHoming>();
        homing->_system = system;
        coins = effect->AddComponent<CurrencyParticle>();
        coins->_particleHoming = homing;
        coins->_mainParticle = system;

        settings = engine::ScriptableObject::CreateInstance<CurrencyParticleAnimationSettings>();
        settings->Particle = coins;
        settings->TargetInteractDuration = 0.1f;
        counter = engine::GameObject::Create("Counter")->GetTransform();
        counter->SetPosition({400.0f, 0.0f, 0.0f});  // screen units, as on a canvas
        engine::GameObject* bar = engine::GameObject::Create("MainCounter");
        auto* spawner = bar->AddComponent<EffectSpawner>();
        EffectSpawnInfo record;
        record.LifeTime = 3.0f;
        record.IsUnscaled = true;
        record.UseSourceTransform = false;
        spawner->SetInfo(record);
        controller = bar->AddComponent<CurrencyParticleAnimationController>();
        controller->_particleSpawner = spawner;
        controller->targetCurrencyPoint = counter;
    }
    ~ParticleCoins() override { engine::Time::SetTimeScale(1.0f); }

    void Seconds(float s) { app.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    std::vector<std::string> Play(CurrencyAnimationSettingsBase* with) {
        CurrencyAnimationSpawnInfo info;
        info.ShouldUseSpawnZPosition = true;
        controller->Play(
            info, with, [this] { calls.push_back("complete"); }, [this] { calls.push_back("first"); });
        return calls;
    }

    test::TempDataFolder data;
    engine::Application app;
    engine::DeviceServices* devices = nullptr;
    engine::ParticleSystem* system = nullptr;
    CurrencyParticle* coins = nullptr;
    CurrencyParticleAnimationSettings* settings = nullptr;
    engine::Transform* counter = nullptr;
    CurrencyParticleAnimationController* controller = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(ParticleCoins, CoinsHomeInAndTheFirstToGoCreditsTheLastCompletes) {
    EXPECT_TRUE(Play(settings).empty());
    app.Step();
    app.Step();
    ParticleHoming* homing = nullptr;
    // The copy plays under the effects' default root, where it was placed.
    engine::Transform* root = EffectsManager::Instance()->DefaultTransform();
    for (int i = 0; root && i < root->ChildCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->GetGameObject();
        if (child->ActiveInHierarchy() && child->GetComponent<ParticleHoming>()) homing = child->GetComponent<ParticleHoming>();
    }
    ASSERT_NE(homing, nullptr) << "a pooled copy plays";
    EXPECT_EQ(homing->Target(), counter);
    EXPECT_EQ(homing->AliveParticles(), 5);
    // The closest each coin comes to the counter while it lives.
    std::vector<float> closest(5, 1e9f);
    float largestScale = 1.0f;
    for (int frame = 0; frame < 80; ++frame) {
        const auto& live = homing->_system->LiveParticles();
        for (std::size_t i = 0; i < live.size() && i < closest.size(); ++i)
            closest[i] = std::min(closest[i], glm::length(live[i].position - counter->Position()));
        largestScale = std::max(largestScale, counter->LocalScale().x);
        app.Step();
    }
    for (float d : closest) EXPECT_LT(d, 40.0f) << "every coin reaches the counter at time scale 0";
    EXPECT_TRUE(calls.empty()) << "no coin has gone yet";
    for (int frame = 0; frame < 120; ++frame) {
        largestScale = std::max(largestScale, counter->LocalScale().x);
        app.Step();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "complete"}));
    EXPECT_EQ(devices->GetHaptics().Records().size(), 1u) << "the coins went together: one tap";
    EXPECT_GT(largestScale, 1.1f) << "the counter bounced";
}

TEST_F(ParticleCoins, WrongSettingsOrAnEarlyGiveBackStillCreditAndComplete) {
    auto* other = engine::ScriptableObject::CreateInstance<CurrencyAnimationSettingsBase>();
    EXPECT_EQ(Play(other), (std::vector<std::string>{"first", "complete"})) << "at once, nothing shown";
    calls.clear();

    // The effect is given back after 0.2 s, long before its coins would die.
    EffectSpawnInfo record = controller->_particleSpawner->Info();
    record.LifeTime = 0.2f;
    controller->_particleSpawner->SetInfo(record);
    Play(settings);
    Seconds(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "complete"}));
}

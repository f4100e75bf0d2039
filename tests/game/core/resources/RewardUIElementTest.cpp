// The element that shows one reward: it shows the reward's text and picture, switches its
// waiting look on, hides its control and lets it appear, plays its appearance sound on the
// effects channel after its delay in game time (never once it was disposed or destroyed), and
// grants the reward on Collect only when asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UI.h"
#include "game/core/CoreTypes.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/rewards/RewardUIElementBase.h"
#include "support/TempDataFolder.h"

using engine::GameObject;
using namespace Quorvin;
using namespace Quorvin::ResourcesFramework;
namespace ui = engine::ui;

namespace {

// A reward with fixed answers that counts its grants, so a test can tell a reported collection
// from a granted one.
class ShownReward : public RewardSO {
public:
    int collected = 0;
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0.0f; }
    std::string RewardType() const override { return RewardTypes::Key; }
    std::string Text() const override { return "3"; }
    void Collect() override { ++collected; }
};

class RewardElement : public ::testing::Test {
protected:
    // The members, app included, already exist when this body runs. Sound goes to the null output,
    // so voices can be counted without an audio device.
    RewardElement() {
        engine::RegisterEngineComponents();
        RegisterCoreTypes();
        app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
        reward = engine::ScriptableObject::CreateInstance<ShownReward>();
        // A real sprite gives the picture check a non-null pointer to compare.
        reward->_sprite = std::make_shared<engine::Sprite>();
        sound = engine::ScriptableObject::CreateInstance<AudioSystemUnit>();
        // 4 x 8000 samples at 8000 per second, in one channel. Because a started clip keeps
        // playing, the number of voices equals the number of sounds started so far.
        std::vector<std::int16_t> samples(4 * 8000, 600);  // four seconds: it outlasts each test
        sound->Clips.push_back(engine::AudioClip::FromSamples("appear", std::move(samples), 1, 8000));
    }
    // Builds an element by hand with a text, a picture, a waiting object and a control, and gives
    // it the shared sound with the wanted delay. It does not call Initialize, so each test decides
    // when the appearance begins.
    RewardUIElementBase* Make(float delay) {
        GameObject* g = ui::CreateUIObject("RewardElement");
        auto* element = g->AddComponent<RewardUIElementBase>();
        element->_rewardText = ui::CreateUIObject("Amount", g->GetTransform())->AddComponent<ui::Text>();
        element->_rewardImage = ui::CreateUIObject("Icon", g->GetTransform())->AddComponent<ui::Image>();
        waiting = GameObject::Create("Waiting", g->GetTransform());
        // Starts switched off, so finding it active later shows that Initialize turned it on.
        waiting->SetActive(false);
        element->_collectSwitcher.enabledGameObjects = {waiting};
        GameObject* control = ui::CreateUIObject("TakeButton", g->GetTransform());
        controlGroup = control->AddComponent<ui::CanvasGroup>();
        auto* controlElement = control->AddComponent<ScreenControlElementBase>();
        controlElement->SetCanvasGroup(controlGroup);
        element->_controlElementBase = controlElement;
        element->_spawnSoundDelay = delay;
        element->_spawnSound = sound;
        return element;
    }
    // Counts every voice on the device, so zero means that no sound at all is playing.
    static std::size_t Voices() { return engine::AudioSystem::CurrentDevice().PlayingVoices().size(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.Step();
    }

    test::TempDataFolder saves;
    engine::Application app;
    ShownReward* reward = nullptr;
    AudioSystemUnit* sound = nullptr;
    // waiting and controlGroup belong to the element made last; another Make overwrites them.
    GameObject* waiting = nullptr;
    ui::CanvasGroup* controlGroup = nullptr;
};

TEST_F(RewardElement, InitializeShowsTheRewardAndItsControl) {
    RewardUIElementBase* element = Make(0.0f);
    element->Initialize(reward);
    EXPECT_EQ(element->Reward(), reward);
    EXPECT_EQ(element->_rewardText->GetText(), "3");
    // The element returns the reward's own sprite, compared by pointer.
    EXPECT_EQ(element->Sprite(), reward->_sprite);
    EXPECT_EQ(element->ImageTransform(), element->_rewardImage->GetTransform());
    EXPECT_TRUE(waiting->ActiveSelf());
    EXPECT_EQ(controlGroup->Alpha(), 1.0f) << "a control that waits for nothing appears at once";
    EXPECT_TRUE(element->ControlElementBase()->IsShowed());
}

TEST_F(RewardElement, TheAppearanceSoundPlaysAfterItsDelayInGameTime) {
    RewardUIElementBase* element = Make(0.5f);
    element->Initialize(reward);
    EXPECT_TRUE(element->IsSpawnSoundPending());
    // The two checks bracket the delay: 27 steps must fall short of 0.5 s and 33 must pass it,
    // which fits steps of 1/60 s (0.45 s and 0.55 s).
    Frames(27);
    EXPECT_EQ(Voices(), 0u);
    Frames(6);
    EXPECT_EQ(Voices(), 1u) << "half a second after Initialize, on the effects channel";
    const SfxAudioSystem* sfx = SfxAudioSystem::Instance();
    ASSERT_NE(sfx, nullptr);

    // Stopped time holds the sound back.
    RewardUIElementBase* second = Make(0.2f);
    // Time is stopped before Initialize, so none of the next 60 frames count towards the 0.2 s
    // delay. The one voice still heard is the first element's.
    engine::Time::SetTimeScale(0.0f);
    second->Initialize(reward);
    Frames(60);
    EXPECT_EQ(Voices(), 1u);
    // The delay can only run out once time moves again. At 1/60 s a step, 14 frames give about
    // 0.23 s, and both clips then play together.
    engine::Time::SetTimeScale(1.0f);
    Frames(14);
    EXPECT_EQ(Voices(), 2u);
}

TEST_F(RewardElement, ADisposedOrDestroyedElementNeverPlaysItsPendingSound) {
    RewardUIElementBase* disposed = Make(0.3f);
    disposed->Initialize(reward);
    // Dispose drops the reward as well as the pending sound.
    disposed->Dispose();
    EXPECT_EQ(disposed->Reward(), nullptr);
    RewardUIElementBase* destroyed = Make(0.3f);
    destroyed->Initialize(reward);
    GameObject::Destroy(destroyed->GetGameObject());
    // Sixty frames go far past both 0.3 s delays, so a sound that was still pending would have
    // been heard by now.
    Frames(60);
    EXPECT_EQ(Voices(), 0u);

    // A second Initialize is one appearance: one sound.
    RewardUIElementBase* again = Make(0.3f);
    again->Initialize(reward);
    Frames(6);
    // Called while the first delay is still running. If that one were left in place, both would
    // run out within the next 60 frames and two voices would overlap.
    again->Initialize(reward);
    Frames(60);
    EXPECT_EQ(Voices(), 1u);
}

TEST_F(RewardElement, CollectGrantsOnlyWhenAskedAndReportsEitherWay) {
    RewardUIElementBase* element = Make(0.0f);
    std::vector<RewardUIElementBase*> reported;
    element->OnCollected.Subscribe([&](RewardUIElementBase* e) { reported.push_back(e); });
    // The refusal comes first, then the grant. Initialize runs again each time because Collect
    // switches the waiting look off, and the next pass needs it on.
    for (bool grant : {false, true}) {
        element->Initialize(reward);
        ASSERT_TRUE(waiting->ActiveSelf());
        element->Collect(grant);
        EXPECT_FALSE(waiting->ActiveSelf());
    }
    // Two collections are reported but only the second grants the reward.
    EXPECT_EQ(reward->collected, 1);
    EXPECT_EQ(reported, (std::vector<RewardUIElementBase*>{element, element}));
}

TEST_F(RewardElement, RefreshBeforeInitializeChangesNothing) {
    RewardUIElementBase* element = Make(0.0f);
    element->_rewardText->SetText("before");
    // No reward has been set yet, so Refresh has nothing to show and must leave the text alone.
    element->Refresh();
    EXPECT_EQ(element->_rewardText->GetText(), "before");
}

}  // namespace

/*
 * Drives AudioSource, AudioListener and PlayableDirector through a running Application with a null
 * audio output, then looks at the components and at the device's voices and gain. Sources advance
 * on real time, while the director follows the game's time scale. The last test leaves out the
 * audio system to check the fallback.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/PlayableDirector.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

using engine::AudioSource;
using engine::GameObject;

namespace {
struct AudioScene : ::testing::Test {
    engine::Application app;
    // Declared after app because members are initialised in order and this one calls into app.
    engine::AudioSystem& audio = app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
};
}  // namespace

TEST_F(AudioScene, SourcePlaysOnEnableAndRunsOnRealTime) {
    auto* go = GameObject::Create("Music");
    // The object is off while the clip is set, so switching it on is what starts playback.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(audiotest::Tone(1.0f));
    EXPECT_FALSE(source->IsPlaying());
    go->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());

    engine::Time::SetTimeScale(0.0f);  // sound does not follow the game's time scale
    // 30 frames move the source on by 0.5 s, so a frame counts as 1/60 s.
    app.RunFrames(30);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    EXPECT_EQ(audio.Device().PlayingVoices().size(), 1u);

    go->SetActive(false);  // disabling stops it
    EXPECT_FALSE(source->IsPlaying());
    engine::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot play while disabled"));
}

TEST_F(AudioScene, SourceWithoutPlayOnAwakeWaitsAndIsReleasedOnDestroy) {
    auto* go = GameObject::Create("Sfx");
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(audiotest::Tone(0.1f));
    // Switching off and on again would start a source with play-on-awake set; this one must stay
    // silent.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(audiotest::Tone(0.2f));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(audio.Device().Voices().size(), 1u);
    engine::Object::Destroy(go);
    // The voice is checked after two steps, not straight after Destroy, which leaves time for the
    // removal to be carried out.
    app.Step();
    app.Step();
    EXPECT_TRUE(audio.Device().Voices().empty());
}

TEST_F(AudioScene, NothingIsHeardWithoutAnEnabledListener) {
    EXPECT_EQ(audio.Device().ListenerGain(), 0.0f);
    auto* camera = GameObject::Create("Camera");
    auto* listener = camera->AddComponent<engine::AudioListener>();
    auto* second = GameObject::Create("Other")->AddComponent<engine::AudioListener>();
    EXPECT_EQ(audio.ListenerCount(), 2);
    EXPECT_EQ(audio.Device().ListenerGain(), 1.0f);
    engine::AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.25f);
    // The second listener is still enabled, so the gain remains at the volume of 0.25.
    listener->SetEnabled(false);
    EXPECT_FLOAT_EQ(audio.Device().ListenerGain(), 0.25f);
    // Deactivating the object takes its listener out of the count just as SetEnabled(false) does.
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(audio.Device().ListenerGain(), 0.0f);
    listener->SetEnabled(false);  // already off: the count does not go below zero
    EXPECT_EQ(audio.ListenerCount(), 0);
}

TEST_F(AudioScene, DirectorPlaysOnGameTimeAndHoldsAtTimeScaleZero) {
    auto timeline = std::make_shared<engine::TimelineAsset>("Win");
    // The clip starts at 0.25 s and lasts 0.5 s, so the timeline ends at 0.75 s.
    timeline->AddTrack<engine::AudioTrack>("Fanfare")->AddClip({audiotest::Tone(0.5f), 0.25});
    auto* go = GameObject::Create("Cutscene");
    go->SetActive(false);
    auto* director = go->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    go->SetActive(true);
    EXPECT_EQ(director->State(), engine::TimelineState::Playing);
    // 20 frames are about 0.33 s, which is inside the clip.
    app.RunFrames(20);
    EXPECT_EQ(director->PlayingClipCount(), 1);
    engine::Time::SetTimeScale(0.0f);
    const double held = director->Time();
    app.RunFrames(20);
    EXPECT_DOUBLE_EQ(director->Time(), held);
    engine::Time::SetTimeScale(1.0f);
    int stopped = 0;
    director->Stopped().Subscribe([&] { ++stopped; });
    // The held frames added no time, so 60 more reach about 1.33 s, past the end. Stopped must
    // fire once, not on each later frame.
    app.RunFrames(60);
    EXPECT_EQ(stopped, 1);
}

// No AudioSystem is added here, so Current() is null, yet Play still works and reports playing.
TEST(AudioWithoutSystem, SourcesFallBackToASilentDevice) {
    engine::Application app;
    engine::LogCapture log;
    auto* source = GameObject::Create("Lonely")->AddComponent<AudioSource>();
    source->SetClip(audiotest::Tone(0.1f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(engine::AudioSystem::Current(), nullptr);
}

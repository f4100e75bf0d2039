/*
 * Steps voices through whole frames by hand and checks where playback, pausing and one-shots leave
 * them. The fixture tests open the null output, so no sound hardware is needed and expected clip
 * times follow from frame counts at 60 per second. The later tests swap in a recording back end,
 * which lets them read the gains and the number of live sources that a device and its voices pass
 * down. Voices come from a device, and time moves on as that device is updated.
 */
#include "engine/audio/AudioVoice.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioDevice.h"

using engine::AudioDevice;
using engine::AudioOutput;
using engine::VoiceState;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct NullDevice : ::testing::Test {
    std::shared_ptr<AudioDevice> device = AudioDevice::Open(AudioOutput::Null);
    // Moves the device clock on by n sixtieths of a second: 15 frames are 0.25 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            device->Update(kFrame);
    }
};
}  // namespace

TEST_F(NullDevice, PlayAdvancesTimeAndAClipThatEndsStops) {
    ASSERT_TRUE(device->IsNull());
    auto voice = device->CreateVoice();
    voice->SetClip(audiotest::Tone(0.5f));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
    Frames(15);
    EXPECT_NEAR(voice->Time(), 0.25f, 1e-4f);
    EXPECT_EQ(device->PlayingVoices().size(), 1u);
    // 31 frames in total come to about 0.517 s, past the end of the 0.5 s clip, so the voice stops
    // itself and its time goes back to exactly 0.
    Frames(16);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(voice->State(), VoiceState::Stopped);
    EXPECT_EQ(voice->Time(), 0.0f);
    EXPECT_TRUE(device->PlayingVoices().empty());
}

TEST_F(NullDevice, LoopWrapsAndPitchScalesTheClock) {
    auto voice = device->CreateVoice();
    voice->SetClip(audiotest::Tone(0.5f));
    voice->SetLoop(true);
    voice->SetPitch(2.0f);
    voice->Play();
    Frames(18);  // 0.3 s real at pitch 2 = 0.6 s of clip
    EXPECT_TRUE(voice->IsPlaying());
    // 0.6 s of clip time in a 0.5 s loop wraps once and leaves 0.1 s.
    EXPECT_NEAR(voice->Time(), 0.1f, 1e-4f);
    // Pitch has an upper limit of 4, so 9 reads back as 4.
    voice->SetPitch(9.0f);
    EXPECT_EQ(voice->Pitch(), 4.0f);
}

TEST_F(NullDevice, PauseHoldsTimeUnPauseGoesOnPlayRestarts) {
    auto voice = device->CreateVoice();
    voice->SetClip(audiotest::Tone(1.0f));
    voice->UnPause();  // nothing to resume
    EXPECT_EQ(voice->State(), VoiceState::Stopped);
    voice->Play();
    Frames(12);
    voice->Pause();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(voice->IsPaused());
    Frames(30);
    // The 12 frames before the pause give 0.2 s; the 30 paused ones add nothing.
    EXPECT_NEAR(voice->Time(), 0.2f, 1e-4f);
    voice->UnPause();
    Frames(6);
    EXPECT_NEAR(voice->Time(), 0.3f, 1e-4f);
    // Play on a voice that is already playing starts again from 0, while UnPause above went on
    // from 0.2 s.
    voice->Play();
    EXPECT_EQ(voice->Time(), 0.0f);
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_EQ(voice->State(), VoiceState::Stopped);
    voice->Pause();  // nothing to hold
    EXPECT_EQ(voice->State(), VoiceState::Stopped);
}

TEST_F(NullDevice, PlayWithoutClipDoesNothingAndChangingClipStops) {
    auto voice = device->CreateVoice();
    voice->Play();
    EXPECT_FALSE(voice->IsPlaying());
    voice->SetClip(audiotest::Tone(1.0f));
    voice->Play();
    // Setting a clip during playback stops the voice, even when the new clip is as long as the old
    // one.
    voice->SetClip(audiotest::Tone(1.0f));
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(NullDevice, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    auto voice = device->CreateVoice();
    voice->PlayOneShot(audiotest::Tone(0.1f));
    voice->PlayOneShot(audiotest::Tone(0.2f), 0.5f);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->State(), VoiceState::Stopped);  // the main clip is not playing
    EXPECT_EQ(voice->OneShotCount(), 2);
    // 7 frames are about 0.117 s: the 0.1 s one-shot is over, the 0.2 s one is not.
    Frames(7);
    EXPECT_EQ(voice->OneShotCount(), 1);
    voice->Pause();
    EXPECT_FALSE(voice->IsPlaying());
    // A full second would outlast the remaining one-shot, so a count still at 1 shows that Pause
    // freezes one-shots too.
    Frames(60);
    EXPECT_EQ(voice->OneShotCount(), 1);
    voice->UnPause();
    // With the 7 frames before the pause this makes 14, about 0.233 s, past the end of the 0.2 s
    // one-shot.
    Frames(7);
    EXPECT_EQ(voice->OneShotCount(), 0);
    EXPECT_FALSE(voice->IsPlaying());

    voice->PlayOneShot(audiotest::Tone(1.0f));
    voice->Stop();
    EXPECT_EQ(voice->OneShotCount(), 0);
}

TEST(AudioDevice, GainsReachTheBackEndThroughMixerMuteAndListener) {
    auto backend = std::make_shared<audiotest::RecordingBackend>();
    auto device = AudioDevice::WithBackend(backend);
    auto mixer = engine::AudioMixer::Create("Sfx");
    mixer->ExposeVolume("Master", mixer->Master().get());
    auto group = mixer->AddGroup("Additional");

    auto voice = device->CreateVoice();
    voice->SetClip(audiotest::Tone(1.0f));
    voice->SetVolume(0.8f);
    voice->SetOutputGroup(group);
    voice->Play();
    // A reference into the back end's own record, so each later gain change can be read through it
    // without another lookup.
    auto& src = backend->sources.begin()->second;
    EXPECT_TRUE(src.playing);
    EXPECT_FLOAT_EQ(src.gain, 0.8f);

    // A mixer change is picked up by the next frame; the voice goes on playing silently.
    mixer->SetFloat("Master", -80.0f);
    device->Update(kFrame);
    // -80 dB would be a factor of 0.0001, giving 0.00008 here, yet the gain must be exactly 0:
    // this level counts as silence.
    EXPECT_EQ(src.gain, 0.0f);
    EXPECT_TRUE(voice->IsPlaying());
    mixer->SetFloat("Master", -6.0206f);
    device->Update(kFrame);
    // -6.0206 dB halves the level, so 0.8 becomes 0.4.
    EXPECT_NEAR(src.gain, 0.4f, 1e-4f);

    voice->SetMute(true);
    // Mute reaches the source at once, with no Update in between, unlike the mixer changes above.
    EXPECT_EQ(src.gain, 0.0f);
    EXPECT_EQ(voice->EffectiveGain(), 0.0f);

    EXPECT_FLOAT_EQ(backend->listenerGain, 1.0f);
    device->SetListenerEnabled(false);
    EXPECT_EQ(backend->listenerGain, 0.0f);
    // A volume set while the listener is disabled is remembered and reaches the back end by the
    // time it is enabled again.
    device->SetListenerVolume(0.5f);
    device->SetListenerEnabled(true);
    EXPECT_FLOAT_EQ(backend->listenerGain, 0.5f);
}

TEST(AudioDevice, VoicesReleaseTheirSourcesAndOutliveNothing) {
    auto backend = std::make_shared<audiotest::RecordingBackend>();
    auto device = AudioDevice::WithBackend(backend);
    {
        auto voice = device->CreateVoice();
        voice->PlayOneShot(audiotest::Tone(1.0f));
        // One voice with a single one-shot accounts for two live sources; both must go when the
        // voice does.
        EXPECT_EQ(backend->AliveSources(), 2);
        EXPECT_EQ(device->Voices().size(), 1u);
    }
    EXPECT_EQ(backend->AliveSources(), 0);
    device->Update(kFrame);
    EXPECT_TRUE(device->Voices().empty());

    // A voice keeps the device alive, so dropping the device first is safe.
    auto voice = device->CreateVoice();
    device.reset();
    voice->SetClip(audiotest::Tone(0.1f));
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());
}

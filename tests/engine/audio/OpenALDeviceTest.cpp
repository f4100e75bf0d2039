// Exercises the OpenAL back end through OpenAL Soft's null output, so it runs without sound hardware.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"

TEST(OpenALDevice, PlaysPausesAndReleasesClipsOnARealBackEnd) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::LogCapture log;
    auto device = engine::AudioDevice::Open(engine::AudioOutput::OpenAL);
    if (device->IsNull()) GTEST_SKIP() << "OpenAL Soft null output not available";
    EXPECT_STREQ(device->BackendName(), "openal");

    auto voice = device->CreateVoice();
    voice->SetClip(audiotest::Tone(0.2f, 2, 8000));
    voice->SetLoop(true);
    voice->Play();
    voice->PlayOneShot(audiotest::Tone(0.05f));
    voice->Pause();
    voice->UnPause();
    voice->SetTime(0.1f);
    for (int i = 0; i < 30; ++i)
        device->Update(1.0f / 60.0f);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->OneShotCount(), 0);
    voice->SetClip(nullptr);  // the old clip's buffer can go once nothing plays it
    device->Update(1.0f / 60.0f);
    voice.reset();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "OpenAL"));
}

/*
 * Loads sound files generated into a temporary folder, so that length, format and sample values
 * are known in advance. WAV and Ogg Vorbis files must load, and files that cannot be used must
 * give a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "AudioTestSupport.h"
#include "engine/base/Log.h"

using engine::AudioClip;

TEST(AudioClip, LoadsGeneratedWavWithItsFormat) {
    audiotest::TempDir dir;
    const auto path = dir.Path() / "hit.wav";
    ASSERT_TRUE(audiotest::WriteWav(path, 2205, 2, 22050));
    auto clip = AudioClip::Load(path.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "hit");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    // Samples are counted per channel, so stereo does not double them: 2205 at 22050 Hz last 0.1
    // s.
    EXPECT_EQ(clip->Samples(), 2205);
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    // WriteWav stores (i * 37) % 2000 at index i, and 16-bit PCM keeps it exactly: index 3 holds
    // 111.
    EXPECT_EQ(clip->Data()[3], 37 * 3);
    // Loading the same path again makes a separate clip with its own id.
    EXPECT_NE(clip->Id(), AudioClip::Load(path.string())->Id());
}

TEST(AudioClip, LoadsGeneratedOgg) {
    audiotest::TempDir dir;
    const auto path = dir.Path() / "theme.ogg";
    if (!audiotest::WriteOgg(path, 4410, 1, 44100)) GTEST_SKIP() << "libsndfile built without Ogg Vorbis";
    auto clip = AudioClip::Load(path.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_EQ(clip->Samples(), 4410);
}

TEST(AudioClip, UnreadableFilesGiveNullAndALogLine) {
    audiotest::TempDir dir;
    engine::LogCapture log;
    EXPECT_FALSE(AudioClip::Load((dir.Path() / "missing.wav").string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing.wav"));

    const auto junk = dir.Path() / "junk.ogg";
    std::ofstream(junk) << "not a sound file at all";
    EXPECT_FALSE(AudioClip::Load(junk.string()));

    const auto quad = dir.Path() / "quad.wav";
    // The file itself is a valid WAV; it is refused for its four channels.
    ASSERT_TRUE(audiotest::WriteWav(quad, 100, 4, 8000));
    EXPECT_FALSE(AudioClip::Load(quad.string()));
    EXPECT_TRUE(log.Contains("4 channels"));
}

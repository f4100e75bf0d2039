#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace {
float Peak(const engine::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.Data())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32767.0f;
}
}  // namespace

TEST(SoundAssets, TheShippedSoundsLoadAsShortAudibleMonoClips) {
    const std::filesystem::path folder = std::filesystem::path(QB_ASSETS_DIR) / "Resources" / "Sounds";
    const struct {
        const char* name;
        float minSeconds;
        float maxSeconds;
    } cases[] = {{"Click", 0.02f, 0.1f}, {"Hit", 0.1f, 0.3f},  {"Coin", 0.2f, 0.5f},
                 {"Win", 0.5f, 1.5f},    {"Lose", 0.8f, 2.0f}, {"MenuMusicLoop", 7.9f, 8.1f}};
    for (const auto& c : cases) {
        auto clip = engine::AudioClip::Load((folder / (std::string(c.name) + ".wav")).string());
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->Channels(), 1) << c.name;
        EXPECT_EQ(clip->Frequency(), 22050) << c.name;
        EXPECT_GE(clip->Length(), c.minSeconds) << c.name;
        EXPECT_LE(clip->Length(), c.maxSeconds) << c.name;
        // Loud enough to hear, with headroom left.
        EXPECT_GT(Peak(*clip), 0.5f) << c.name;
        EXPECT_LT(Peak(*clip), 0.95f) << c.name;
    }
}

TEST(SoundAssets, TheMusicLoopStartsAndEndsNearSilenceSoItRepeatsWithoutAClick) {
    auto clip = engine::AudioClip::Load(
        (std::filesystem::path(QB_ASSETS_DIR) / "Resources" / "Sounds" / "MenuMusicLoop.wav").string());
    ASSERT_TRUE(clip);
    const auto& data = clip->Data();
    EXPECT_LT(std::abs(static_cast<int>(data.front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(data.back())), 200);
}

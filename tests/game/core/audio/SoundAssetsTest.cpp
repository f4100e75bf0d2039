/*
 * Checks the sound data that ships with the game, from the WAV files up to playback. The first
 * tests read clips straight from the assets folder and measure format, length and level without an
 * application. The last one loads units and channel settings as resources, gives the settings to a
 * game manager and plays each unit on its channel. It then compares the mixer each sound goes
 * through with the one in that channel's settings, so a broken link anywhere between data and
 * channel shows up.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/startup/GameManager.h"

namespace {
// Gives the largest absolute sample as a fraction of full scale, so a peak of 16384 is about 0.5.
// Samples are widened to int first, where -32768 has a positive counterpart. A clip without
// samples gives 0.
float Peak(const engine::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.Data())
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32767.0f;
}
}  // namespace

TEST(SoundAssets, TheShippedSoundsLoadAsShortAudibleMonoClips) {
    const std::filesystem::path folder = std::filesystem::path(QB_ASSETS_DIR) / "Resources" / "Sounds";
    // A replaced sound has to stay within its range here. Effects have wide ranges, but the music
    // loop must last 8 s to within 0.1 s.
    const struct {
        const char* name;
        float minSeconds;
        float maxSeconds;
    } cases[] = {{"Click", 0.02f, 0.1f}, {"Hit", 0.1f, 0.3f},  {"Coin", 0.2f, 0.5f},
                 {"Win", 0.5f, 1.5f},    {"Lose", 0.8f, 2.0f}, {"MenuMusicLoop", 7.9f, 8.1f}};
    for (const auto& c : cases) {
        auto clip = engine::AudioClip::Load((folder / (std::string(c.name) + ".wav")).string());
        // Stops the test on a missing file, because the checks below dereference the clip.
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
    // On repeat the last sample is followed by the first. With both below 200 in size, the jump
    // between them is at most 398, about 1.2 % of full scale.
    EXPECT_LT(std::abs(static_cast<int>(data.front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(data.back())), 200);
}

namespace {
class ShippedAudio : public audiofixture::AudioRun {};
}  // namespace

TEST_F(ShippedAudio, TheUnitsPlayOnTheChannelsThroughTheMixersOfTheirSettings) {
    // Opened before the first load, so that it also catches warnings from loading and set-up.
    engine::LogCapture log;
    auto* sfxConfig = engine::Resources::Load<Quorvin::AudioSystemConfig>("Settings/SfxAudioSystemConfig");
    auto* musicConfig =
        engine::Resources::Load<Quorvin::AudioSystemConfig>("Settings/MusicAudioSystemConfig");
    ASSERT_NE(sfxConfig, nullptr);
    ASSERT_NE(musicConfig, nullptr);
    ASSERT_NE(sfxConfig->Mixer(), nullptr);
    // The channels need separate mixers; with a shared one, switching off the effects would
    // silence the music too.
    EXPECT_NE(sfxConfig->Mixer(), musicConfig->Mixer());
    engine::GameObject* holder = engine::GameObject::Create("GameManager");
    // Inactive until both settings are added, so the manager has its full list when it becomes
    // active.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<Quorvin::GameManager>();
    manager->AddGameConfig(sfxConfig);
    manager->AddGameConfig(musicConfig);
    holder->SetActive(true);

    const struct {
        const char* unit;
        const char* clip;
        bool music;
        bool loop;
    } cases[] = {
        {"Audio/ButtonClick", "Click", false, false}, {"Audio/Hit", "Hit", false, false},
        {"Audio/Coin", "Coin", false, false},         {"Audio/Win", "Win", false, false},
        {"Audio/Lose", "Lose", false, false},         {"Audio/MenuMusic", "MenuMusicLoop", true, true}};
    for (const auto& c : cases) {
        auto* unit = engine::Resources::Load<Quorvin::AudioSystemUnit>(c.unit);
        ASSERT_NE(unit, nullptr) << c.unit;
        // With a single clip there is nothing to choose between, so the name of the played clip
        // can be compared.
        ASSERT_EQ(unit->Clips.size(), 1u) << c.unit;
        // The `music` flag decides both the channel and the settings whose mixer is expected
        // below, so a row with the wrong flag fails there.
        Quorvin::AudioSystemAudioSource* source = c.music ? Quorvin::MusicAudioSystem::Instance()->Play(unit)
                                                          : Quorvin::SfxAudioSystem::Instance()->Play(unit);
        ASSERT_NE(source, nullptr) << c.unit;
        engine::AudioSource* played = source->AudioSource();
        EXPECT_EQ(played->Clip()->Name(), c.clip);
        EXPECT_EQ(played->Loop(), c.loop) << c.unit;
        ASSERT_NE(played->OutputAudioMixerGroup(), nullptr);
        // Compared by address: the sound must go through the very mixer object the settings hold,
        // or a level set on that object would not reach it.
        EXPECT_EQ(&played->OutputAudioMixerGroup()->Mixer(),
                  (c.music ? musicConfig : sfxConfig)->Mixer().get());
    }
    // Switching the effects off silences their mixer from the data.
    Quorvin::SfxAudioSystem::Instance()->SwitchAudioAvailability();
    float db = 0.0f;
    ASSERT_TRUE(sfxConfig->Mixer()->GetFloat("Master", db));
    // -80 dB is one ten-thousandth of full amplitude, in practice silence; `db` starts at 0, which
    // would mean unchanged volume.
    EXPECT_FLOAT_EQ(db, -80.0f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "the shipped audio data warned";
}

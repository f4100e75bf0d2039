/*
 * Runs a short timeline on the null audio device and counts the clips that sound at chosen
 * moments. The fixture builds the tracks, hands the timeline to the player, and steps device and
 * player together at 60 frames per second. Each test picks frame counts that land clearly before
 * or after a slot edge, so rounding in the summed time cannot change the result.
 */
#include "engine/audio/TimelinePlayer.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"

using engine::AudioTrack;
using engine::TimelineState;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// A two-second cut scene: music from 0 s and a sting from 1 s, on separate audio tracks, plus an
// animation-like track that plays nothing.
struct CutScene : ::testing::Test {
    std::shared_ptr<engine::AudioDevice> device = engine::AudioDevice::Open(engine::AudioOutput::Null);
    std::shared_ptr<engine::TimelineAsset> timeline = std::make_shared<engine::TimelineAsset>("Intro");
    AudioTrack* music = nullptr;
    AudioTrack* sting = nullptr;
    engine::TimelinePlayer player{device};

    void SetUp() override {
        music = timeline->AddTrack<AudioTrack>("Music");
        // The 0.5 s tone outlasts its own length in this 2 s slot because it loops.
        music->AddClip({audiotest::Tone(0.5f), 0.0, 2.0, 1.0f, true});
        sting = timeline->AddTrack<AudioTrack>("Sting");
        sting->AddClip({audiotest::Tone(0.25f), 1.0});
        timeline->AddTrack<engine::TrackAsset>("Camera");
        player.SetTimeline(timeline);
    }
    // The device goes first, so a voice that the player starts in one frame gets its first device
    // time in the next.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            device->Update(static_cast<float>(kFrame));
            player.Update(kFrame);
        }
    }
};
}  // namespace

TEST_F(CutScene, ClipsSoundOnlyInsideTheirSlots) {
    EXPECT_DOUBLE_EQ(player.Duration(), 2.0);
    // The camera track counts as an output although it never adds to the playing clips.
    EXPECT_EQ(timeline->GetOutputTracks().size(), 3u);
    player.Play();
    EXPECT_EQ(player.PlayingClipCount(), 1);
    // 59 frames are 0.983 s, just short of the sting; two more reach 1.017 s, and the next 20
    // reach 1.35 s, past its end at 1.25 s.
    Frames(59);
    EXPECT_EQ(player.PlayingClipCount(), 1);
    Frames(2);
    EXPECT_EQ(player.PlayingClipCount(), 2);  // sting started at 1 s
    Frames(20);
    EXPECT_EQ(player.PlayingClipCount(), 1);  // its 0.25 s are over; music loops on
}

TEST_F(CutScene, MuteTakesEffectOnRebuildAndKeepsTime) {
    player.Play();
    // 66 frames are 1.1 s, inside the sting's span from 1 s to 1.25 s.
    Frames(66);
    ASSERT_EQ(player.PlayingClipCount(), 2);
    sting->SetMuted(true);
    EXPECT_EQ(player.PlayingClipCount(), 2);  // the built graph still holds the track

    const double time = player.Time();
    player.RebuildGraph();
    EXPECT_EQ(player.PlayingClipCount(), 1);
    EXPECT_DOUBLE_EQ(player.Time(), time);
    EXPECT_EQ(player.State(), TimelineState::Playing);

    sting->SetMuted(false);
    music->SetMuted(true);
    player.RebuildGraph();
    EXPECT_EQ(player.PlayingClipCount(), 1);  // the sting again, mid-slot, music silent
}

TEST_F(CutScene, EndsWithWrapModeNoneAndRaisesStopped) {
    int stopped = 0;
    player.OnStopped.Subscribe([&] { ++stopped; });
    player.Play();
    // 119 frames are 1.983 s and 121 are 2.017 s, which brackets the end at 2 s without testing
    // frame 120 itself.
    Frames(119);
    EXPECT_EQ(player.State(), TimelineState::Playing);
    Frames(2);
    EXPECT_EQ(player.State(), TimelineState::Stopped);
    EXPECT_EQ(player.Time(), 0.0);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(device->PlayingVoices().empty());
}

TEST_F(CutScene, LoopAndHoldWrapModes) {
    player.SetWrapMode(engine::DirectorWrapMode::Loop);
    player.Play();
    Frames(130);
    // The overshoot carries into the next pass: 2.1667 s wraps to 0.1667 s rather than restarting
    // at 0.
    EXPECT_NEAR(player.Time(), 130 * kFrame - 2.0, 1e-9);
    EXPECT_EQ(player.PlayingClipCount(), 1);
    player.Stop();

    player.SetWrapMode(engine::DirectorWrapMode::Hold);
    player.Play();
    Frames(150);
    // After 2.5 s the time stays at the end and the state stays Playing, though both slots are
    // over and nothing sounds.
    EXPECT_DOUBLE_EQ(player.Time(), 2.0);
    EXPECT_EQ(player.State(), TimelineState::Playing);
    EXPECT_EQ(player.PlayingClipCount(), 0);
}

TEST_F(CutScene, PauseHoldsEverythingAndSeekRestartsClips) {
    player.Play();
    // 63 frames are 1.05 s, so both clips are sounding when the pause comes.
    Frames(63);
    player.Pause();
    EXPECT_EQ(player.PlayingClipCount(), 0);
    const double time = player.Time();
    Frames(60);
    EXPECT_DOUBLE_EQ(player.Time(), time);
    player.Play();  // resumes
    EXPECT_EQ(player.PlayingClipCount(), 2);

    // SetTime picks the clips for the new time itself, with no Update: music alone at 0.5 s, both
    // at 1.1 s.
    player.SetTime(0.5);
    EXPECT_EQ(player.PlayingClipCount(), 1);
    player.SetTime(1.1);
    EXPECT_EQ(player.PlayingClipCount(), 2);
}

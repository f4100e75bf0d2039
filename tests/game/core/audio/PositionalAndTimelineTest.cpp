/*
 * Plays positional sound sources and a timeline on the null audio device and checks volume,
 * stopping and muting frame by frame. For most source tests one helper builds a source with a box
 * collider for its range, steps one frame and then hands it a unit; the test starts it and reads
 * the result. The level anchors supply the centre from which distance is measured, so moving that
 * object changes the volume. To see a sound from the channel's side, a test takes the front source
 * of the effects pool, which goes on existing after the component has let go of it.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/PlayableDirector.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/audio/Sound3dSfxSource.h"
#include "game/core/audio/TimelineUtils.h"
#include "support/LevelAnchors.h"

using audiofixture::MakeUnit;
using engine::GameObject;
using Quorvin::AudioSystemUnit;
using Quorvin::SfxAudioSystem;
using Quorvin::Sound3dSfxSource;

namespace {
class Positional : public audiofixture::AudioRun {
protected:
    // The base class has already created the application when this body runs, so physics can be
    // installed on it.
    Positional() { engine::physics::Install(*app); }

    // A source at the origin, audible within 2 units (a box 4 units wide).
    Sound3dSfxSource* Place(AudioSystemUnit* unit, bool loop) {
        GameObject* g = GameObject::Create("Waterfall");
        // Kept inactive until the loop flag and the collider are set, because Start reads them on
        // the first active frame.
        g->SetActive(false);
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize({4.0f, 4.0f, 4.0f});
        box->SetIsTrigger(true);
        box->SetEnabled(false);
        auto* source = g->AddComponent<Sound3dSfxSource>();
        // `_loop` goes in through the component's own Serialize, the same way loaded data would
        // reach it.
        nlohmann::json fields = {{"_loop", loop}};
        engine::ReadContext ctx("test");
        engine::Archive ar(ctx, fields);
        source->Serialize(ar);
        source->SetSourceCollider(box);
        g->SetActive(true);
        Frames(1);  // Start measures the radius and takes `_sound` (none here)
        source->SetSounds(unit);
        return source;
    }

    GameObject* centre = GameObject::Create("Centre");
    test::LevelAnchors level;
};
}  // namespace

TEST_F(Positional, VolumeFollowsTheDistanceToThePlayableCentre) {
    level.centre = centre->GetTransform();
    AudioSystemUnit* hum = MakeUnit("hum");
    hum->IsLoop = true;
    Sound3dSfxSource* source = Place(hum, false);
    EXPECT_FLOAT_EQ(source->Size(), 2.0f);
    // Volume falls in a straight line over the radius of 2, as 1 - distance / 2 and no lower than
    // zero: 1.5 units gives 0.25, while 5 units gives 0 and not -1.5.
    const struct {
        float distance;
        float volume;
    } cases[] = {{0.0f, 1.0f}, {1.0f, 0.5f}, {1.5f, 0.25f}, {2.0f, 0.0f}, {5.0f, 0.0f}};
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    for (const auto& c : cases) {
        centre->GetTransform()->SetPosition({c.distance, 0.0f, 0.0f});
        Frames(1);
        EXPECT_NEAR(source->Volume(), c.volume, 1e-4f) << c.distance;
    }
    // The volume reaches the channel's source.
    centre->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    Frames(1);
    // Nothing else plays in this test, so the pool's front source is the one holding the hum.
    Quorvin::AudioSystemAudioSource* held = SfxAudioSystem::Instance()->Pool()->Sources().front();
    EXPECT_NEAR(held->AudioSource()->Volume(), 0.5f, 1e-4f);
}

TEST_F(Positional, WithoutAPlayableCentreOrARadiusItIsSilent) {
    // With no level there is no centre to measure from. The sound still counts as playing, but at
    // volume 0 and not at full volume.
    level.hasLevel = false;
    AudioSystemUnit* hum = MakeUnit("hum");
    hum->IsLoop = true;
    Sound3dSfxSource* source = Place(hum, false);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    // A level but no audible radius (no collider): silent as well.
    level.hasLevel = true;
    level.centre = centre->GetTransform();
    // This source and the centre both sit at the origin, so distance and radius are both 0. That
    // case must come out as silence, not as full volume or the result of 0 / 0.
    auto* bare = GameObject::Create("Bare")->AddComponent<Sound3dSfxSource>();
    Frames(1);
    bare->SetSounds(hum);
    bare->Play();
    EXPECT_TRUE(bare->IsPlaying());
    EXPECT_FLOAT_EQ(bare->Size(), 0.0f);
    EXPECT_FLOAT_EQ(bare->Volume(), 0.0f);
}

TEST_F(Positional, LoopingSourcesStartOnTheNextFrameAndReleaseAFinishedSound) {
    level.centre = centre->GetTransform();
    // At 60 frames per second 0.1 s is 6 frames, so the ten frames at the end outlast the clip.
    // The unit itself is not set to loop; only the source is.
    AudioSystemUnit* drip = MakeUnit("drip", 0.1f);
    GameObject* g = GameObject::Create("Drip");
    g->SetActive(false);
    auto* source = g->AddComponent<Sound3dSfxSource>();
    nlohmann::json fields = {{"_loop", true}};
    engine::ReadContext ctx("test");
    engine::Archive ar(ctx, fields);
    source->Serialize(ar);
    g->SetActive(true);
    Frames(1);  // Start: no unit yet (`_sound` is empty), the play is queued
    source->SetSounds(drip);
    // Handing over the unit does not start it; the queued play runs in the next step.
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(10);  // the clip ends; the source lets go of it
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Positional, StoppingFadesTheHeldSoundAndForgettingLetsItPlayOn) {
    level.centre = centre->GetTransform();
    AudioSystemUnit* hum = MakeUnit("hum");
    hum->IsLoop = true;
    Sound3dSfxSource* source = Place(hum, false);
    source->Play();
    // Fetched while the sound plays, since after Stop the source no longer reports it and only the
    // pool's side shows the fade.
    Quorvin::AudioSystemAudioSource* held = SfxAudioSystem::Instance()->Pool()->Sources().front();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(held->IsStopping());
    Frames(5);
    EXPECT_TRUE(held->IsFree());

    source->Play();
    // Cuts the tie between component and sound, so destroying the object leaves the sound running.
    // `held` is still the right one to check because the second play takes the freed pool source
    // again.
    source->ForgetPreviousUnit();
    engine::Object::Destroy(source->GetGameObject());
    Frames(2);
    EXPECT_TRUE(held->AudioSource()->IsPlaying());
}

TEST_F(Positional, DestroyingTheComponentStopsItsSound) {
    level.centre = centre->GetTransform();
    AudioSystemUnit* hum = MakeUnit("hum");
    hum->IsLoop = true;
    Sound3dSfxSource* source = Place(hum, false);
    source->Play();
    Quorvin::AudioSystemAudioSource* held = SfxAudioSystem::Instance()->Pool()->Sources().front();
    engine::Object::Destroy(source->GetGameObject());
    // The step lets the destruction happen; the sound then fades out as it does after Stop.
    Frames(1);
    EXPECT_TRUE(held->IsStopping());
}

namespace {
class Timelines : public audiofixture::AudioRun {};
}  // namespace

TEST_F(Timelines, MutingFollowsTheChannelsAndTouchesOnlyAudioTracks) {
    auto timeline = std::make_shared<engine::TimelineAsset>("Intro");
    auto* voice = timeline->AddTrack<engine::AudioTrack>("Voice");
    // Two seconds long, so it is still sounding after the 30 frames (0.5 s) below. A clip that had
    // ended by itself would make the playing count 0 without any muting.
    voice->AddClip({audiofixture::Tone("line", 2.0f), 0.0});
    auto* moves = timeline->AddTrack<engine::TrackAsset>("Moves");
    GameObject* g = GameObject::Create("Director");
    auto* director = g->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    director->Play();
    Frames(30);
    const double time = director->Time();

    Quorvin::TimelineUtils::SwitchMuting(director, true, true);
    EXPECT_TRUE(voice->Muted());
    EXPECT_FALSE(moves->Muted());
    // Muting drops the clip in progress at once, without a step, and must not rewind or advance
    // the timeline.
    EXPECT_DOUBLE_EQ(director->Time(), time);
    EXPECT_EQ(director->PlayingClipCount(), 0);

    Quorvin::TimelineUtils::SwitchEnablingLikeSfx(director, true);  // effects are on
    EXPECT_FALSE(voice->Muted());
    // Effects stay on here. Switching the music channel alone is enough for the next call to mute
    // the track that was just unmuted.
    Quorvin::MusicAudioSystem::Instance()->SwitchAudioAvailability();
    Quorvin::TimelineUtils::SwitchEnablingLikeAudio(director, false);
    EXPECT_TRUE(voice->Muted());
}

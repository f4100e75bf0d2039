/*
 * Runs the effects and music channels from a play request down to the engine source and the mixer.
 * A channel takes a free source from its pool, and the source stays bound to its unit until the
 * clip ends or a stop's fade is over. Switched off, the effects channel mutes its mixer and
 * refuses plays, while the music channel pauses its sources and queues requests. The tests step
 * time with Frames(), 60 to the second, so fades, pitch and clip ends can be counted in frames.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/save/SaveStore.h"
#include "game/core/audio/MusicAudioSystem.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/startup/GameManager.h"

using audiofixture::MakeUnit;
using Quorvin::AudioSystemAudioSource;
using Quorvin::AudioSystemConfig;
using Quorvin::AudioSystemPool;
using Quorvin::AudioSystemUnit;
using Quorvin::MusicAudioSystem;
using Quorvin::SfxAudioSystem;

namespace {
class AudioChannels : public audiofixture::AudioRun {
protected:
    // Looks the instance up at each call, so a test reaches the current one after Restart() and
    // holds no reference to an earlier one.
    SfxAudioSystem& Sfx() { return *SfxAudioSystem::Instance(); }
    MusicAudioSystem& Music() { return *MusicAudioSystem::Instance(); }

    static float MasterDb(AudioSystemPool* pool) {
        // No expected volume equals 123, so a parameter that could not be read is not mistaken for
        // a level.
        float db = 123.0f;
        EXPECT_TRUE(pool->Mixer()->GetFloat(AudioSystemPool::MasterMixerGroupVolumeKey, db));
        return db;
    }
    // Counts sources, not units: one unit playing on two sources gives 2.
    static int PlayingCount(AudioSystemPool* pool, const AudioSystemUnit* unit) {
        int count = 0;
        for (AudioSystemAudioSource* s : pool->Sources())
            if (s->IsPlaying() && s->CurrentUnit() == unit) ++count;
        return count;
    }
};
}  // namespace

TEST_F(AudioChannels, APlayIsHeardOnThePooledSourceThroughTheAdditionalGroup) {
    AudioSystemUnit* click = MakeUnit("click");
    click->Volume = 0.7f;
    AudioSystemAudioSource* source = Sfx().Play(click);
    ASSERT_NE(source, nullptr);
    engine::AudioSource* engineSource = source->AudioSource();
    EXPECT_TRUE(engineSource->IsPlaying());
    EXPECT_EQ(engineSource->Clip(), click->Clips.front());
    EXPECT_FLOAT_EQ(engineSource->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(engineSource->Pitch(), 1.0f);
    EXPECT_FALSE(engineSource->Loop());
    ASSERT_NE(engineSource->OutputAudioMixerGroup(), nullptr);
    EXPECT_EQ(engineSource->OutputAudioMixerGroup()->Name(), "Additional");
    // The null device holds what a real one would play.
    EXPECT_EQ(engine::AudioSystem::CurrentDevice().PlayingVoices().size(), 1u);
    EXPECT_FALSE(source->IsFree());
    // The clip lasts 60 frames; one more lets the source notice the end and become free.
    Frames(61);  // the one-second clip ends
    EXPECT_TRUE(source->IsFree());
}

TEST_F(AudioChannels, EmptySoundsAndUnitsWithoutClipsGiveNone) {
    AudioSystemUnit* silent = MakeUnit("silent");
    silent->Clips.clear();
    EXPECT_EQ(Sfx().Play(nullptr), nullptr);
    EXPECT_EQ(Sfx().Play(silent), nullptr);
    EXPECT_TRUE(engine::AudioSystem::CurrentDevice().PlayingVoices().empty());
    EXPECT_TRUE(SfxAudioSystem::IsEmptySound(nullptr));
}

TEST_F(AudioChannels, ThePoolGrowsWhenBusyAndReusesTheFirstFreeSource) {
    // The effects channel's template starts with five sources; a pool made without one with one.
    AudioSystemPool* pool = Sfx().Pool();
    const std::size_t ready = pool->Sources().size();
    EXPECT_EQ(ready, 5u);
    // This pool is made by hand, without the channel's template, to show the smallest size.
    auto* bare = engine::GameObject::Create("BarePool")->AddComponent<AudioSystemPool>();
    bare->Initialize();
    EXPECT_EQ(bare->Sources().size(), 1u);

    // No frame runs during the seven plays below, so no clip can end in between. The first five
    // take the ready sources and the last two each add one.
    AudioSystemUnit* hit = MakeUnit("hit", 0.1f);
    std::vector<AudioSystemAudioSource*> played;
    for (std::size_t i = 0; i < ready + 2; ++i)
        played.push_back(Sfx().Play(hit));
    EXPECT_EQ(pool->Sources().size(), ready + 2);  // grown by one per busy play
    EXPECT_EQ(played.front(), pool->Sources().front());
    EXPECT_EQ(played.back(), pool->Sources().back());
    Frames(10);  // every 0.1 s clip has ended
    // The search begins at the front of the list. The first source is free again and is taken;
    // being busy then, it leaves the second for the next play.
    EXPECT_EQ(Sfx().Play(hit), played[0]);
    EXPECT_EQ(Sfx().Play(hit), played[1]);
    EXPECT_EQ(pool->Sources().size(), ready + 2);
}

TEST_F(AudioChannels, ThePitchComboRisesPerQuickPlayAndSinksBackToItsStart) {
    AudioSystemUnit* coin = MakeUnit("coin", 5.0f);
    coin->HasPitch = true;
    coin->PitchStartValue = 1.0f;
    coin->PitchIncreaseValue = 0.5f;
    coin->PitchMaxValue = 4.0f;
    coin->PitchDicreasePerSecondValue = 1.0f;
    // The pitch rises before the sound starts, so even the first play is at 1.0 + 0.5 = 1.5, and
    // the fifth reaches 3.5.
    for (float expected : {1.5f, 2.0f, 2.5f, 3.0f, 3.5f}) {
        AudioSystemAudioSource* source = Sfx().Play(coin);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->AudioSource()->Pitch(), expected);
    }
    // Five plays of one unit leave a single entry; a duplicate would make the pitch sink twice per
    // frame.
    ASSERT_EQ(Sfx().PitchUnits().size(), 1u);
    Frames(60);
    // One second at a fall of 1.0 per second: 3.5 - 1.0 = 2.5.
    EXPECT_NEAR(coin->PitchValue(), 2.5f, 1e-3f);
    // After 149 frames the pitch is 3.5 - 149/60, about 1.017 and still above the start. Frame 150
    // brings it to 1.0, and the unit leaves the list.
    Frames(89);
    EXPECT_EQ(Sfx().PitchUnits().size(), 1u);  // not quite back yet
    Frames(1);                                 // 2.5 s
    EXPECT_NEAR(coin->PitchValue(), 1.0f, 1e-4f);
    EXPECT_TRUE(Sfx().PitchUnits().empty());
    // A new combo starts from the start value again, and the maximum caps it.
    EXPECT_FLOAT_EQ(Sfx().Play(coin)->AudioSource()->Pitch(), 1.5f);
    // Uncapped, eight more plays would give 1.5 + 8 * 0.5 = 5.5; the maximum holds it at 4.0.
    for (int i = 0; i < 8; ++i)
        Sfx().Play(coin);
    EXPECT_FLOAT_EQ(coin->PitchValue(), 4.0f);
}

TEST_F(AudioChannels, TheComboPitchHoldsWhileTheGameTimeStands) {
    AudioSystemUnit* coin = MakeUnit("coin");
    coin->HasPitch = true;
    coin->PitchStartValue = 1.0f;
    Sfx().Play(coin);
    // The combo sinks by scaled game time. Two seconds' worth of frames pass here, but none of
    // them adds any, so the pitch stays at 1.5.
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_FLOAT_EQ(coin->PitchValue(), 1.5f);
}

TEST_F(AudioChannels, AFadeOutTakesFiveFramesAtTwentyPercentAndRestoresTheVolume) {
    AudioSystemUnit* loop = MakeUnit("loop");
    loop->IsLoop = true;
    loop->Volume = 0.5f;
    AudioSystemAudioSource* source = Sfx().Play(loop);
    int stopped = 0;
    source->SetOnStopped([&] { ++stopped; });
    Sfx().Stop(loop);
    engine::AudioSource* engineSource = source->AudioSource();
    EXPECT_TRUE(source->IsStopping());
    // Stop() takes the first step itself, before a frame runs. Each step is 20% of the starting
    // volume, 0.5 * 0.2 = 0.1, not of what is left, so the fall is even and does reach zero.
    EXPECT_NEAR(engineSource->Volume(), 0.4f, 1e-5f);
    for (float expected : {0.3f, 0.2f, 0.1f, 0.0f}) {
        Frames(1);
        EXPECT_NEAR(engineSource->Volume(), expected, 1e-5f);
        // Even at zero volume the source still plays and is not free; the next frame ends it.
        EXPECT_TRUE(engineSource->IsPlaying());
        EXPECT_FALSE(source->IsFree());
    }
    Frames(1);
    EXPECT_FALSE(engineSource->IsPlaying());
    // The full volume comes back once the source has stopped, so the restored level is not heard.
    EXPECT_FLOAT_EQ(engineSource->Volume(), 0.5f);
    EXPECT_TRUE(source->IsFree());
    EXPECT_EQ(source->CurrentUnit(), nullptr);
    EXPECT_EQ(stopped, 1);
    Frames(3);
    EXPECT_EQ(stopped, 1);  // the callback is cleared after it ran
}

TEST_F(AudioChannels, StopsThatCutAtOnce) {
    // Without a fade, and with a factor that could never reach silence.
    const struct {
        bool isSaveStop;
        float stopFactor;
    } cases[] = {{false, 0.2f}, {true, 0.0f}};
    for (const auto& c : cases) {
        AudioSystemUnit* unit = MakeUnit("cut");
        unit->IsLoop = true;
        unit->Volume = 0.8f;
        unit->IsSaveStop = c.isSaveStop;
        unit->StopFactor = c.stopFactor;
        AudioSystemAudioSource* source = Sfx().Play(unit);
        // No frame runs after this call, so the checks below see what Stop() did by itself. With a
        // factor of 0 each step would take 0.8 * 0 = 0 off the volume, and a fade would go on
        // forever.
        source->Stop();
        EXPECT_FALSE(source->AudioSource()->IsPlaying()) << c.isSaveStop;
        EXPECT_FLOAT_EQ(source->AudioSource()->Volume(), 0.8f);
        EXPECT_TRUE(source->IsFree());
        EXPECT_FALSE(source->IsStopping());
    }
}

TEST_F(AudioChannels, PauseIgnoresFadingSourcesAndResumeIgnoresSourcesThatAreNotPaused) {
    AudioSystemUnit* loop = MakeUnit("loop");
    loop->IsLoop = true;
    AudioSystemAudioSource* fading = Sfx().Play(loop);
    AudioSystemAudioSource* playing = Sfx().Play(loop);
    fading->Stop();
    // Holding a fading source would keep its stop from finishing, so the request is ignored and
    // the fade goes on.
    fading->Pause();
    EXPECT_FALSE(fading->IsPaused());
    EXPECT_TRUE(fading->AudioSource()->IsPlaying());
    playing->Resume();
    EXPECT_TRUE(playing->AudioSource()->IsPlaying());
    playing->Pause();
    EXPECT_TRUE(playing->IsPaused());
    EXPECT_FALSE(playing->IsFree());  // a paused source is kept for its sound
    EXPECT_TRUE(playing->AudioSource()->IsPaused());
    playing->Resume();
    EXPECT_TRUE(playing->AudioSource()->IsPlaying());
    // A free source cannot be paused.
    Frames(6);
    // Six frames have passed since the pause checks, and the fade needs five, so this source is
    // free by now.
    fading->Pause();
    EXPECT_FALSE(fading->IsPaused());
}

TEST_F(AudioChannels, StoppingAUnitThatNothingPlaysDoesNothing) {
    AudioSystemUnit* loop = MakeUnit("loop");
    loop->IsLoop = true;
    AudioSystemAudioSource* source = Sfx().Play(loop);
    // Stopping goes by unit, not by channel, so a source that plays another unit stays untouched.
    Sfx().Stop(MakeUnit("other"));
    EXPECT_FALSE(source->IsStopping());
    EXPECT_TRUE(source->AudioSource()->IsPlaying());
}

TEST_F(AudioChannels, AReplacingUnitFadesTheFirstPlayingSourceOfTheReplacedOne) {
    AudioSystemUnit* menu = MakeUnit("menu");
    menu->IsLoop = true;
    AudioSystemUnit* battle = MakeUnit("battle");
    battle->Replace = menu;
    // Two sources play the replaced unit, to show that only the first one found is faded and the
    // other plays on.
    AudioSystemAudioSource* first = Sfx().Play(menu);
    AudioSystemAudioSource* second = Sfx().Play(menu);
    AudioSystemAudioSource* started = Sfx().Play(battle);
    EXPECT_TRUE(first->IsStopping());
    EXPECT_FALSE(second->IsStopping());
    EXPECT_NE(started, first);  // the fading source is not free yet
    EXPECT_EQ(started->CurrentUnit(), battle);
    Frames(5);
    EXPECT_TRUE(first->IsFree());
    EXPECT_TRUE(second->AudioSource()->IsPlaying());
}

TEST_F(AudioChannels, MasterVolumeIsTheMixerParameterInDecibels) {
    AudioSystemPool* pool = Sfx().Pool();
    // Expected is 20 * log10(volume): 0.5 gives -6.0206 and 0.1 gives -20. Zero has no logarithm
    // and gets the floor of -80. Input is held to 0..1, so 2.0 counts as 1 and -1.0 as 0.
    const struct {
        float volume;
        float decibels;
    } cases[] = {{0.0f, -80.0f}, {1.0f, 0.0f}, {0.5f, -6.0206f},
                 {0.1f, -20.0f}, {2.0f, 0.0f}, {-1.0f, -80.0f}};
    for (const auto& c : cases) {
        pool->SetMasterVolume(c.volume);
        EXPECT_NEAR(MasterDb(pool), c.decibels, 1e-3f) << c.volume;
    }
}

TEST_F(AudioChannels, SwitchingEffectsOffMutesWhatPlaysAndRefusesNewPlays) {
    AudioSystemUnit* loop = MakeUnit("loop");
    loop->IsLoop = true;
    AudioSystemAudioSource* source = Sfx().Play(loop);
    ASSERT_TRUE(Sfx().IsAudioEnabled());
    EXPECT_FLOAT_EQ(MasterDb(Sfx().Pool()), 0.0f);
    Sfx().SwitchAudioAvailability();
    EXPECT_FALSE(Sfx().IsAudioEnabled());
    EXPECT_FLOAT_EQ(MasterDb(Sfx().Pool()), -80.0f);
    EXPECT_TRUE(source->AudioSource()->IsPlaying());  // goes on, silently
    // Taken literally, -80 dB would be a gain of 0.0001; the floor has to count as full silence.
    EXPECT_FLOAT_EQ(source->AudioSource()->Voice().EffectiveGain(), 0.0f);
    EXPECT_EQ(Sfx().Play(loop), nullptr);
    // The fallback passed in is the opposite of the expected value, here and after switching on
    // again, so the answer must come from the store.
    EXPECT_FALSE(engine::SaveStore::Global().Load("is_sfx_enabled", true));
    Sfx().SwitchAudioAvailability();
    EXPECT_TRUE(engine::SaveStore::Global().Load("is_sfx_enabled", false));
    // The voice that played on unheard is audible again without a new play.
    EXPECT_FLOAT_EQ(source->AudioSource()->Voice().EffectiveGain(), 1.0f);
}

TEST_F(AudioChannels, MusicAskedForWhileOffStartsWhenSwitchedOnOncePerRequest) {
    Music().SwitchAudioAvailability();
    ASSERT_FALSE(Music().IsAudioEnabled());
    AudioSystemUnit* theme = MakeUnit("theme");
    theme->IsLoop = true;
    EXPECT_EQ(Music().Play(theme), nullptr);
    EXPECT_EQ(Music().Play(theme), nullptr);
    // The queue keeps repeats: two requests for one unit are two entries and later start two
    // sources.
    EXPECT_EQ(Music().DelayedUnitsCount(), 2u);
    EXPECT_EQ(PlayingCount(Music().Pool(), theme), 0);
    Music().SwitchAudioAvailability();
    EXPECT_EQ(PlayingCount(Music().Pool(), theme), 2);
    EXPECT_EQ(Music().DelayedUnitsCount(), 0u);
    // Switching again does not replay the queue.
    Music().SwitchAudioAvailability();
    Music().SwitchAudioAvailability();
    // Off pauses the two sources and on resumes them. A queue that had not been emptied would have
    // brought the count to 4.
    EXPECT_EQ(PlayingCount(Music().Pool(), theme), 2);
}

TEST_F(AudioChannels, SwitchingMusicPausesAndResumesItsSources) {
    AudioSystemUnit* theme = MakeUnit("theme");
    theme->IsLoop = true;
    AudioSystemAudioSource* source = Music().Play(theme);
    Music().SwitchAudioAvailability();
    EXPECT_TRUE(source->IsPaused());
    EXPECT_TRUE(source->AudioSource()->IsPaused());
    Music().SwitchAudioAvailability();
    // The same source goes on, so the music continues where it was paused and is not started anew.
    EXPECT_TRUE(source->AudioSource()->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
}

TEST_F(AudioChannels, PauseAllAndResumeAllActOnlyWhileTheChannelIsOn) {
    AudioSystemUnit* loop = MakeUnit("loop");
    loop->IsLoop = true;
    AudioSystemAudioSource* source = Sfx().Play(loop);
    Sfx().PauseAll();
    EXPECT_TRUE(source->IsPaused());
    Sfx().ResumeAll();
    EXPECT_FALSE(source->IsPaused());
    Sfx().SwitchAudioAvailability();
    // The channel is off now, so the call does nothing: the source is muted but goes on playing,
    // and is not marked as paused.
    Sfx().PauseAll();
    EXPECT_FALSE(source->IsPaused());
    EXPECT_TRUE(source->AudioSource()->IsPlaying());
}

TEST_F(AudioChannels, StopAllFadesEverySource) {
    AudioSystemUnit* loop = MakeUnit("loop");
    loop->IsLoop = true;
    AudioSystemAudioSource* a = Music().Play(loop);
    AudioSystemAudioSource* b = Music().Play(loop);
    // Both sources play the same unit, yet both fade; StopAll() does not end at the first match as
    // a replacing unit does.
    Music().StopAll();
    EXPECT_TRUE(a->IsStopping());
    EXPECT_TRUE(b->IsStopping());
    Frames(5);
    EXPECT_TRUE(a->IsFree());
    EXPECT_TRUE(b->IsFree());
}

TEST_F(AudioChannels, ASourceDeactivatedMidFadeStillEndsItsStop) {
    AudioSystemUnit* loop = MakeUnit("loop");
    loop->IsLoop = true;
    AudioSystemAudioSource* source = Sfx().Play(loop);
    source->Stop();
    // Most of the fade is still to come. Deactivating must finish the stop at once, or the source
    // would stay bound to its unit and never return to the pool.
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsStopping());
    EXPECT_EQ(source->CurrentUnit(), nullptr);
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->IsFree());
}

TEST_F(AudioChannels, TheSavedSwitchSurvivesARestartAndWinsOverTheDefault) {
    Sfx().SwitchAudioAvailability();
    ASSERT_FALSE(Sfx().IsAudioEnabled());
    Restart();
    EXPECT_FALSE(Sfx().IsAudioEnabled());
    // The restored switch has to reach the mixer as well, not just the flag.
    EXPECT_FLOAT_EQ(MasterDb(Sfx().Pool()), -80.0f);
    EXPECT_TRUE(Music().IsAudioEnabled());  // nothing saved: the default, on
}

TEST_F(AudioChannels, SettingsFromTheRegistryGiveTheDefaultSwitchAndTheMixer) {
    auto* musicConfig = engine::ScriptableObject::CreateInstance<AudioSystemConfig>();
    // Both channels use the same config class; here the name is what ties each object to its
    // channel.
    musicConfig->SetName("MusicAudioSystemConfig");
    musicConfig->SetDefaultAvailability(false);
    engine::AudioMixerPtr mixer = AudioSystemPool::CreateDefaultMixer("MusicMixer");
    musicConfig->SetMixer(mixer);
    auto* sfxConfig = engine::ScriptableObject::CreateInstance<AudioSystemConfig>();
    sfxConfig->SetName("SfxAudioSystemConfig");
    sfxConfig->SetDefaultAvailability(false);
    engine::GameObject* holder = engine::GameObject::Create("GameManager");
    // Kept inactive while the configs are added, so that the manager wakes with both already in
    // its list.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<Quorvin::GameManager>();
    manager->AddGameConfig(sfxConfig);
    manager->AddGameConfig(musicConfig);
    holder->SetActive(true);
    // Music: the default says off and nothing is saved. Effects: a saved "on" wins.
    engine::SaveStore::Global().Save("is_sfx_enabled", true);
    // The test's first call to either channel, made only after the configs and the saved value are
    // in place for it to find.
    EXPECT_FALSE(Music().IsAudioEnabled());
    EXPECT_EQ(Music().Pool()->Mixer(), mixer);
    EXPECT_TRUE(Sfx().IsAudioEnabled());
    // The effects config names no mixer, so that channel has one of its own and does not share the
    // music's.
    EXPECT_NE(Sfx().Pool()->Mixer(), mixer);
}

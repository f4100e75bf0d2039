#pragma once
// One pooled sound source of a channel: plays a unit on its engine audio source and fades it out
// frame by frame on stop. Free once it is neither playing, fading nor paused.
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "game/core/audio/AudioSystemUnit.h"

namespace Quorvin {

class AudioSystemAudioSource : public engine::MonoBehaviour {
public:
    void Play(AudioSystemUnit* unit);
    // Fades out (or cuts, without IsSaveStop) the playing unit; nothing while a fade runs or when
    // nothing plays.
    void Stop();
    // Nothing when free, fading or already paused.
    void Pause();
    void Resume();
    // Runs once when the next fade-out ends.
    void SetOnStopped(std::function<void()> callback) { _onStopped = std::move(callback); }

    bool IsPlaying() const;
    bool IsFree() const { return !IsPlaying() && !_isStopping && !_isPaused; }
    bool IsStopping() const { return _isStopping; }
    bool IsPaused() const { return _isPaused; }
    AudioSystemUnit* CurrentUnit() const { return _currentUnit.Get(); }
    engine::AudioSource* AudioSource();

    void SetAudioSource(engine::AudioSource* source) { _audioSource = source; }
    void Serialize(engine::Archive& ar) { ar.Field("_audioSource", _audioSource); }

    // A fade cut short by deactivation still ends the stop, so the source becomes free again.
    void OnDisable() override;

private:
    engine::Routine FadeOut(AudioSystemUnit* unit);
    void FinishStop();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::RoutineHandle _fade;
    std::function<void()> _onStopped;
    bool _isPaused = false;
    bool _isStopping = false;
    float _fadeStartVolume = 1.0f;
    engine::Ref<AudioSystemUnit> _currentUnit;
};

}  // namespace Quorvin

/*
 * Drives one engine audio source through play, pause and a fading stop. The current unit and the
 * paused and stopping flags decide which calls take effect: while a stop runs, Pause and a second
 * Stop are ignored. Each stop, whether faded, cut or ended by deactivation, finishes in
 * FinishStop, which resets this state.
 */
#include "game/core/audio/AudioSystemAudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Routine.h"
#include "game/core/utils/ListUtills.h"

namespace Quorvin {

engine::AudioSource* AudioSystemAudioSource::AudioSource() {
    if (!_audioSource) {
        // A source made without data drives the engine source on its own object.
        engine::AudioSource* own = GetComponent<engine::AudioSource>();
        if (!own) {
            own = GetGameObject()->AddComponent<engine::AudioSource>();
            // Only a component added here gets this setting; one found on the object keeps its
            // own.
            own->SetPlayOnAwake(false);
        }
        _audioSource = own;
    }
    return _audioSource.Get();
}

bool AudioSystemAudioSource::IsPlaying() const {
    // Reads the field and not AudioSource(), so asking about the state never adds a component.
    const engine::AudioSource* source = _audioSource.Get();
    return source && source->IsPlaying();
}

void AudioSystemAudioSource::Play(AudioSystemUnit* unit) {
    engine::AudioSource* source = AudioSource();
    if (!unit || !source) return;
    _currentUnit = unit;
    float pitch = 1.0f;
    if (unit->HasPitch) {
        // The raised pitch is stored in the unit, so it climbs with each play, on whichever source
        // that happens: from 1.0 with an increase of 0.1, the next play asks for 1.1.
        unit->SetPitchValue(unit->PitchValue() + unit->PitchIncreaseValue);
        pitch = unit->PitchValue();
    }
    source->SetPitch(pitch);
    source->SetClip(unit->Clips.size() < 2 ? (unit->Clips.empty() ? nullptr : unit->Clips.front())
                                           : ListUtills::GetRandomElement(unit->Clips));
    source->SetVolume(unit->Volume);
    source->SetLoop(unit->IsLoop);
    source->Play();
}

void AudioSystemAudioSource::Stop() {
    AudioSystemUnit* unit = _currentUnit.Get();
    if (_isStopping || !unit) return;
    engine::RoutineHandle fade = StartCoroutine(FadeOut(unit));
    // A cut ends inside StartCoroutine; only a running fade keeps its handle.
    if (_isStopping) _fade = fade;
}

engine::Routine AudioSystemAudioSource::FadeOut(AudioSystemUnit* unit) {
    engine::AudioSource* source = AudioSource();
    const float startVolume = source ? source->Volume() : 0.0f;
    _fadeStartVolume = startVolume;
    // Stopping ends a pause, so a Resume during the fade does nothing.
    _isPaused = false;
    _isStopping = true;
    // A factor of 0 or less would never reach silence: such a unit is cut like one without fade.
    if (unit->IsSaveStop && unit->StopFactor > 0.0f && source) {
        const float step = startVolume * unit->StopFactor;
        // Counted in steps, so float error cannot add a frame: 0.2 takes exactly five.
        const int steps =
            startVolume > 0.0f ? static_cast<int>(std::ceil(1.0f / unit->StopFactor - 1e-4f)) : 0;
        for (int i = 1; i <= steps; ++i) {
            // With volume 0.8 and factor 0.25 the step is 0.2 and four frames give 0.6, 0.4, 0.2
            // and 0. With factor 0.3 the fourth step would fall below zero, hence the clamp.
            if (engine::AudioSource* s = _audioSource.Get())
                s->SetVolume(std::max(0.0f, startVolume - step * static_cast<float>(i)));
            co_await engine::NextFrame{};
        }
    }
    FinishStop();
}

void AudioSystemAudioSource::OnDisable() {
    if (!_isStopping) return;
    // The routine is stopped first so that it cannot resume and reach FinishStop a second time.
    _fade.Stop();
    FinishStop();
}

void AudioSystemAudioSource::FinishStop() {
    if (engine::AudioSource* source = _audioSource.Get()) {
        // Stopped before the volume goes back up, so the restored level is not heard.
        source->Stop();
        source->SetVolume(_fadeStartVolume);
    }
    // Moved out before the call, so a callback that sets a new one does not have it wiped.
    std::function<void()> callback = std::move(_onStopped);
    _onStopped = nullptr;
    // Runs while the unit is still set and the source still counts as stopping, so the callback
    // can read CurrentUnit, but IsFree is still false.
    if (callback) callback();
    _currentUnit.Reset();
    _isStopping = false;
    _fade = {};
}

void AudioSystemAudioSource::Pause() {
    if (IsFree() || _isStopping || _isPaused) return;
    // Keeps the source from counting as free during the pause, whatever the engine source reports.
    _isPaused = true;
    if (engine::AudioSource* source = _audioSource.Get()) source->Pause();
}

void AudioSystemAudioSource::Resume() {
    if (!_isPaused) return;
    _isPaused = false;
    if (engine::AudioSource* source = _audioSource.Get()) source->UnPause();
}

}  // namespace Quorvin

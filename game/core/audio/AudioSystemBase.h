#pragma once
// Base of the two sound channels: a scene-component singleton with its settings asset (found in
// the configuration registry under ConfigKey), its saved on/off switch ("is_<Key>_enabled" in the
// default save file), its source pool and the pitch combo of its units. A channel that is off
// plays nothing (its mixer is at -80 dB, so sounds already playing go on silently).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/save/SaveStore.h"
#include "game/core/audio/AudioSystemConfig.h"
#include "game/core/audio/AudioSystemPool.h"
#include "game/core/singletons/SingletonMonoBehaviour.h"
#include "game/core/startup/GameManager.h"

namespace Quorvin {

template <typename T>
class AudioSystemBase : public SingletonMonoBehaviour<T> {
public:
    virtual std::string Key() const = 0;
    virtual std::string ConfigKey() const = 0;

    void Initialize() override {
        SingletonMonoBehaviour<T>::Initialize();
        // The registry is asked only when it exists: a channel must not create the main entry point.
        if (!_config && (GameManager::HasInstance() || engine::GameObject::Find("GameManager"))) {
            if (GameManager* manager = GameManager::Instance())
                _config = manager->GetConfig<AudioSystemConfig>(ConfigKey());
        }
        if (!_config)
            engine::Log::Warning(engine::TypeName<T>() + ": no AudioSystemConfig \"" + ConfigKey() +
                                 "\" in the configuration registry; on by default, with a plain mixer");
        _storageEnablingKey = "is_" + Key() + "_enabled";
        _isAudioEnabled = engine::SaveStore::Global().Load(_storageEnablingKey, DefaultAvailability());
        AudioSystemPool* pool = Pool();
        engine::AudioMixerPtr mixer = _config ? _config->Mixer() : nullptr;
        if (!mixer) mixer = AudioSystemPool::CreateDefaultMixer(ConfigKey());
        pool->SetMixer(std::move(mixer));
        pool->Initialize();
        RefreshVolume();
    }

    // None while the channel is off or for an empty sound.
    virtual AudioSystemAudioSource* Play(AudioSystemUnit* unit) {
        if (!_isAudioEnabled) return nullptr;
        if (IsEmptySound(unit) || unit->Clips.empty()) return nullptr;
        if (unit->HasPitch && std::find(_pitchUnits.begin(), _pitchUnits.end(), unit) == _pitchUnits.end()) {
            unit->SetPitchValue(unit->PitchStartValue);
            _pitchUnits.emplace_back(unit);
        }
        return Pool()->Play(unit);
    }
    void Stop(AudioSystemUnit* unit) { Pool()->ReleaseSource(unit); }
    void Stop(AudioSystemAudioSource* source) { Pool()->ReleaseSource(source); }
    void StopAll() { Pool()->ReleaseAllSources(); }
    // Only while the channel is on (an ad pauses and resumes both channels).
    void PauseAll() {
        if (_isAudioEnabled) Pool()->PauseAll();
    }
    void ResumeAll() {
        if (_isAudioEnabled) Pool()->ResumeAll();
    }

    virtual void SwitchAudioAvailability() {
        engine::SaveStore& store = engine::SaveStore::Global();
        store.Save(_storageEnablingKey, !_isAudioEnabled);
        _isAudioEnabled = store.Load(_storageEnablingKey, !_isAudioEnabled);
        RefreshVolume();
    }

    bool IsAudioEnabled() const { return _isAudioEnabled; }
    void SetVolume(float volume) { Pool()->SetMasterVolume(volume); }
    void RefreshVolume() { SetVolume(_isAudioEnabled ? 1.0f : 0.0f); }
    static bool IsEmptySound(const AudioSystemUnit* unit) { return unit == nullptr; }

    // The units whose combo pitch is above its start value, in the order they were first played.
    std::vector<AudioSystemUnit*> PitchUnits() const {
        std::vector<AudioSystemUnit*> out;
        for (const auto& ref : _pitchUnits)
            if (AudioSystemUnit* unit = ref.Get()) out.push_back(unit);
        return out;
    }
    AudioSystemPool* Pool() {
        if (!_pool) {
            // A channel placed without a pool gets one on its own object.
            AudioSystemPool* own = this->template GetComponent<AudioSystemPool>();
            _pool = own ? own : this->GetGameObject()->template AddComponent<AudioSystemPool>();
        }
        return _pool.Get();
    }
    void SetConfig(AudioSystemConfig* config) { _config = config; }

    // The pitch combo sinks back in game time.
    void Update() override {
        if (_pitchUnits.empty()) return;
        const float dt = engine::Time::DeltaTime();
        std::vector<AudioSystemUnit*> settled;
        for (const auto& ref : _pitchUnits) {
            AudioSystemUnit* unit = ref.Get();
            if (!unit) continue;
            unit->SetPitchValue(unit->PitchValue() - unit->PitchDicreasePerSecondValue * dt);
            if (std::fabs(unit->PitchValue() - unit->PitchStartValue) <= 1e-5f) settled.push_back(unit);
        }
        std::erase_if(_pitchUnits, [&](const engine::Ref<AudioSystemUnit>& ref) {
            return !ref || std::find(settled.begin(), settled.end(), ref.Get()) != settled.end();
        });
    }

    void Serialize(engine::Archive& ar) {
        ar.Field("_pool", _pool);
        ar.Field("_config", _config);
    }

protected:
    bool DefaultAvailability() const { return _config ? _config->DefaultAvailability() : true; }

    engine::Ref<AudioSystemPool> _pool;
    engine::Ref<AudioSystemConfig> _config;
    std::string _storageEnablingKey;
    std::vector<engine::Ref<AudioSystemUnit>> _pitchUnits;
    bool _isAudioEnabled = true;
};

}  // namespace Quorvin

/*
 * Hands out audio sources for one channel and reuses those that have fallen silent. Initialize
 * makes the first sources, Play takes a free one or has CreateSource add another, and the release
 * and pause calls walk the same list. The mixer must be set before Initialize, because a source
 * gets its output group when it is created. List entries whose source is gone are skipped.
 */
#include "game/core/audio/AudioSystemPool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"

namespace Quorvin {

engine::AudioMixerPtr AudioSystemPool::CreateDefaultMixer(std::string name) {
    engine::AudioMixerPtr mixer = engine::AudioMixer::Create(std::move(name));
    engine::AudioMixerGroupPtr master = mixer->Master();
    // A child of the master group, so the one exposed master volume also governs whatever plays
    // through this group.
    mixer->AddGroup(std::string(AdditionalMixerGroupId), master.get());
    mixer->ExposeVolume(std::string(MasterMixerGroupVolumeKey), master.get());
    return mixer;
}

void AudioSystemPool::Initialize() {
    // A limit of 0 still gives one source, and 8 gives five.
    const int count = std::clamp(_sourcesLimit, 1, 5);
    // Counting from the present size makes a second call only top up: with 3 sources and a limit
    // of 5 it adds 2.
    for (int i = static_cast<int>(_sources.size()); i < count; ++i)
        CreateSource();
}

AudioSystemAudioSource* AudioSystemPool::Play(AudioSystemUnit* unit) {
    if (!unit) return nullptr;
    // Released before the search, so a source that becomes free at once can be picked for the new
    // sound.
    if (AudioSystemUnit* replaced = unit->Replace.Get()) ReleaseSource(replaced);
    AudioSystemAudioSource* source = FreeSource();
    if (!source) return nullptr;
    source->Play(unit);
    return source;
}

AudioSystemAudioSource* AudioSystemPool::FreeSource() {
    for (const auto& ref : _sources)
        if (AudioSystemAudioSource* source = ref.Get(); source && source->IsFree()) return source;
    return CreateSource();
}

AudioSystemAudioSource* AudioSystemPool::CreateSource() {
    engine::GameObject* made = nullptr;
    if (engine::GameObject* prefab = _sourcePrefab.Get()) {
        made = engine::Instantiate(prefab, GetTransform());
        // The copy is switched on even if the template is kept inactive.
        if (made) made->SetActive(true);
    }
    AudioSystemAudioSource* source = made ? made->GetComponent<AudioSystemAudioSource>() : nullptr;
    if (made && !source) {
        engine::Log::Warning("Audio source template \"" + made->Name() +
                             "\" has no AudioSystemAudioSource; a plain source is made instead");
        engine::Object::Destroy(made);
    }
    if (!source) {
        engine::GameObject* plain = engine::GameObject::Create("AudioSystemAudioSource", GetTransform());
        source = plain->AddComponent<AudioSystemAudioSource>();
    }
    // Sound must start only through Play, hence no play on awake. The group is assigned just this
    // once: a later SetMixer does not reroute sources that already exist.
    if (engine::AudioSource* engineSource = source->AudioSource()) {
        engineSource->SetPlayOnAwake(false);
        engineSource->SetOutputAudioMixerGroup(MixerGroup());
    }
    _sources.emplace_back(source);
    return source;
}

void AudioSystemPool::ReleaseSource(AudioSystemUnit* unit) {
    if (!unit) return;
    for (const auto& ref : _sources) {
        AudioSystemAudioSource* source = ref.Get();
        // Skipping a source that is already fading lets repeated calls work through duplicates:
        // with two sources on the same unit, the second call stops the second one.
        if (source && source->CurrentUnit() == unit && source->IsPlaying() && !source->IsStopping()) {
            source->Stop();
            return;
        }
    }
}

void AudioSystemPool::ReleaseSource(AudioSystemAudioSource* source) {
    if (source) source->Stop();
}

void AudioSystemPool::ReleaseAllSources() {
    for (AudioSystemAudioSource* source : Sources())
        source->Stop();
}

void AudioSystemPool::SetMasterVolume(float volume) {
    // NaN is replaced first because std::clamp would let it through. The lower bound keeps log10
    // finite; a volume of 0.5 gives about -6 dB.
    const float clamped = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0001f, 1.0f);
    engine::AudioMixerGroupPtr group = MixerGroup();
    if (!group) {
        engine::Log::Warning("Audio pool \"" + Name() + "\" has no mixer group \"" +
                             std::string(AdditionalMixerGroupId) + "\"; its volume is not set");
        return;
    }
    group->Mixer().SetFloat(MasterMixerGroupVolumeKey, 20.0f * std::log10(clamped));
}

void AudioSystemPool::PauseAll() {
    for (AudioSystemAudioSource* source : Sources())
        source->Pause();
}

void AudioSystemPool::ResumeAll() {
    for (AudioSystemAudioSource* source : Sources())
        source->Resume();
}

std::vector<AudioSystemAudioSource*> AudioSystemPool::Sources() const {
    std::vector<AudioSystemAudioSource*> out;
    out.reserve(_sources.size());
    for (const auto& ref : _sources)
        if (AudioSystemAudioSource* source = ref.Get()) out.push_back(source);
    return out;
}

engine::AudioMixerGroupPtr AudioSystemPool::MixerGroup() const {
    if (!_mixer) return nullptr;
    // The group serves as the output of new sources and as the way to the mixer in
    // SetMasterVolume.
    auto groups = _mixer->FindMatchingGroups(AdditionalMixerGroupId);
    return groups.empty() ? nullptr : groups.front();
}

}  // namespace Quorvin

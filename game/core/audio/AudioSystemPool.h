#pragma once
// The reusable sources of one channel. It starts with a few ready sources and grows without bound
// when all are busy; sources play through the mixer's "Additional" group, and the channel's
// volume is the mixer's exposed "Master" parameter, so switching a channel costs one change.
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "game/core/audio/AudioSystemAudioSource.h"

namespace Quorvin {

class AudioSystemPool : public engine::MonoBehaviour {
public:
    static constexpr std::string_view MasterMixerGroupVolumeKey = "Master";
    static constexpr std::string_view AdditionalMixerGroupId = "Additional";

    // Makes the first sources: `_sourcesLimit` of them, at least one.
    void Initialize();
    // Stops (fades) a playing source of the unit's Replace first, then plays on a free source.
    AudioSystemAudioSource* Play(AudioSystemUnit* unit);
    // The first free source in list order, else a new one.
    AudioSystemAudioSource* FreeSource();
    AudioSystemAudioSource* CreateSource();
    // Fades the first source that plays the unit and is not fading already.
    void ReleaseSource(AudioSystemUnit* unit);
    void ReleaseSource(AudioSystemAudioSource* source);
    void ReleaseAllSources();
    // 20·log10(volume) dB on "Master", the volume clamped to [0.0001, 1] (0 gives -80 dB).
    void SetMasterVolume(float volume);
    void PauseAll();
    void ResumeAll();
    std::vector<AudioSystemAudioSource*> Sources() const;

    void SetMixer(engine::AudioMixerPtr mixer) { _mixer = std::move(mixer); }
    const engine::AudioMixerPtr& Mixer() const { return _mixer; }
    // The mixer's first group matching "Additional"; null without one.
    engine::AudioMixerGroupPtr MixerGroup() const;

    void SetSourcesLimit(int limit) { _sourcesLimit = limit; }
    void SetSourcePrefab(engine::GameObject* prefab) { _sourcePrefab = prefab; }

    // A mixer as the channels expect it: root "Master" (its volume exposed as "Master") with an
    // "Additional" group under it. Used when a channel's settings bring no mixer.
    static engine::AudioMixerPtr CreateDefaultMixer(std::string name);

    void Serialize(engine::Archive& ar) {
        ar.Field("_sourcesLimit", _sourcesLimit, 0);
        ar.Field("_sourcePrefab", _sourcePrefab);
    }

private:
    int _sourcesLimit = 0;  // 0..5 made at start; not an upper bound
    engine::Ref<engine::GameObject> _sourcePrefab;
    std::vector<engine::Ref<AudioSystemAudioSource>> _sources;
    engine::AudioMixerPtr _mixer;
};

}  // namespace Quorvin

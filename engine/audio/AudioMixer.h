#pragma once
// Mixer assets: a tree of groups, each with a volume in decibels, and parameters exposed by name
// that drive a group's volume. A voice that outputs to a group is heard at its own volume times the
// linear gain of the group and of every group above it. -80 dB or less is silence.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr float kMixerSilenceDecibels = -80.0f;
inline constexpr float kMixerMaxDecibels = 20.0f;

// 10^(dB/20); -80 dB and below give exactly 0.
float DecibelsToLinear(float decibels);
// 20·log10(linear), with anything at or below 0.0001 giving -80 dB.
float LinearToDecibels(float linear);

class AudioMixer;

class AudioMixerGroup {
public:
    // Named in data as a group of a mixer asset: {"$guid": "<mixer>", "$group": "Music"}.
    static constexpr std::string_view AssetTypeName = "AudioMixerGroup";

    const std::string& Name() const { return name_; }
    // "Master/Music/Additional": names from the root down.
    const std::string& Path() const { return path_; }
    AudioMixerGroup* Parent() const { return parent_; }
    AudioMixer& Mixer() const { return *mixer_; }

    float VolumeDecibels() const { return volumeDb_; }
    // Linear gain of this group and all its ancestors.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name, float volumeDb);

    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::string name_;
    std::string path_;
    float volumeDb_;
    float authoredVolumeDb_;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr std::string_view AssetTypeName = "AudioMixer";

    // A mixer with one root group called "Master" at 0 dB.
    static std::shared_ptr<AudioMixer> Create(std::string name);

    // Reads {"name": ..., "groups": [{"name", "parent", "volume"}], "exposed": [{"name", "group"}]}.
    // Groups are listed parents first; a missing "parent" means the root. Bad entries are warnings
    // naming `source` and are skipped; the mixer keeps what could be read.
    static std::shared_ptr<AudioMixer> FromJson(const nlohmann::json& data, std::string_view source);

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    const std::string& Name() const { return name_; }

    // Handles keep the mixer alive (they share its ownership).
    AudioMixerGroupPtr Master();
    // Adds a group under `parent` (the root when null). A second group with the same name under the
    // same parent is refused with a warning and the existing one is returned.
    AudioMixerGroupPtr AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr,
                                float volumeDb = 0.0f);
    // Groups whose path contains `subPath`, in creation order.
    std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath);

    // Exposes the volume of `group` under `name`. Refuses (false, warning) a duplicate name or a
    // group of another mixer.
    bool ExposeVolume(const std::string& name, AudioMixerGroup* group);
    bool HasParameter(std::string_view name) const;

    // Sets an exposed parameter in decibels (clamped to -80..20). False, with a warning, for an
    // unknown name.
    bool SetFloat(std::string_view name, float decibels);
    // False (and `value` untouched) for an unknown name.
    bool GetFloat(std::string_view name, float& value) const;
    // Returns the parameter to the group's authored volume.
    bool ClearFloat(std::string_view name);

    // Changes whenever a volume changes, so players can skip recomputing gains.
    std::uint64_t Version() const { return version_; }

private:
    explicit AudioMixer(std::string name);
    AudioMixerGroupPtr Share(AudioMixerGroup* group);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
    std::uint64_t version_ = 0;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace engine

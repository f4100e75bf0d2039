/*
 * Builds a mixer's tree of groups, by calls or from JSON, and turns decibel volumes into the
 * linear gain that voices use. Groups sit in one flat list with the root first and link upward
 * through parent pointers, so a parent has to exist before its children. An exposed parameter is a
 * name bound to a group, and setting it writes that group's volume directly. Gains are not stored
 * here but worked out from the present volumes on each request.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/data/DataTraits.h"

namespace engine {

float DecibelsToLinear(float decibels) {
    if (!(decibels > kMixerSilenceDecibels)) return 0.0f;  // also catches NaN
    // -20 dB gives 10^-1 = 0.1, 0 dB gives 1 and 20 dB gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

float LinearToDecibels(float linear) {
    // The negated test also catches zero, negatives and NaN, so log10 is not reached with them.
    // 0.0001 is the point where 20·log10 comes to -80.
    if (!(linear > 0.0001f)) return kMixerSilenceDecibels;
    return std::max(kMixerSilenceDecibels, 20.0f * std::log10(linear));
}

// The path is built once, from the parent's finished path: "Music" under "Master" becomes
// "Master/Music". It reads name_, not the moved-from argument, so name_ must stay declared before
// path_.
AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name, float volumeDb)
    : mixer_(mixer),
      parent_(parent),
      name_(std::move(name)),
      path_(parent ? parent->path_ + "/" + name_ : name_),
      volumeDb_(volumeDb),
      authoredVolumeDb_(volumeDb) {}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Multiplies from this group up to the root: -20 dB under a Master at -20 dB gives 0.1 × 0.1 =
    // 0.01. Once the product is 0 no ancestor can raise it, so the walk ends.
    for (const AudioMixerGroup* g = this; g && gain > 0.0f; g = g->parent_)
        gain *= DecibelsToLinear(g->volumeDb_);
    return gain;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}
AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    // The root goes in before anyone sees the mixer, because Master, AddGroup and FromJson use
    // groups_.front() without a check.
    mixer->groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(mixer.get(), nullptr, "Master", 0.0f)));
    return mixer;
}

// The group stays owned by groups_; the handle only shares the mixer's count. The mixer must
// itself be held by a shared_ptr, which Create ensures.
AudioMixerGroupPtr AudioMixer::Share(AudioMixerGroup* group) {
    if (!group) return nullptr;
    return AudioMixerGroupPtr(shared_from_this(), group);  // aliasing: keeps the mixer alive
}

AudioMixerGroupPtr AudioMixer::Master() {
    return Share(groups_.front().get());
}

// Names are unique only among siblings. If two branches each have a "Hit", the one created first
// is returned.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name_ == name) return g.get();
    return nullptr;
}

AudioMixerGroupPtr AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent, float volumeDb) {
    if (!parent) parent = groups_.front().get();
    if (&parent->Mixer() != this) {
        Log::Warningf("AudioMixer '{}': parent of group '{}' belongs to another mixer", name_, name);
        return nullptr;
    }
    // The same name under another parent is fine. For a repeat under the same parent, the volume
    // passed in is ignored and the version stays as it was.
    for (const auto& g : groups_) {
        if (g->parent_ == parent && g->name_ == name) {
            Log::Warningf("AudioMixer '{}': group '{}' already exists under '{}'", name_, name,
                          parent->path_);
            return Share(g.get());
        }
    }
    volumeDb = std::clamp(volumeDb, kMixerSilenceDecibels, kMixerMaxDecibels);
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(this, parent, name, volumeDb)));
    ++version_;
    return Share(groups_.back().get());
}

// A plain substring match on the whole path: "Music" finds "Master/Music" and everything below it,
// and an empty string finds every group.
std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    std::vector<AudioMixerGroupPtr> found;
    for (const auto& g : groups_)
        if (g->path_.find(subPath) != std::string::npos) found.push_back(Share(g.get()));
    return found;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::ExposeVolume(const std::string& name, AudioMixerGroup* group) {
    if (!group || &group->Mixer() != this) {
        Log::Warningf("AudioMixer '{}': parameter '{}' needs a group of this mixer", name_, name);
        return false;
    }
    if (FindParameter(name)) {
        Log::Warningf("AudioMixer '{}': parameter '{}' is already exposed", name_, name);
        return false;
    }
    // The raw pointer stays good because each group has its own allocation and groups_ only grows.
    // One group may be exposed under several names.
    parameters_.push_back({name, group});
    return true;
}

bool AudioMixer::HasParameter(std::string_view name) const {
    return FindParameter(name) != nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* p = FindParameter(name);
    if (!p) {
        Log::Warningf("AudioMixer '{}': no exposed parameter '{}'", name_, name);
        return false;
    }
    // NaN fails both comparisons in clamp and would pass straight through, so it becomes silence
    // first.
    if (std::isnan(decibels)) decibels = kMixerSilenceDecibels;
    p->group->volumeDb_ = std::clamp(decibels, kMixerSilenceDecibels, kMixerMaxDecibels);
    ++version_;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    value = p->group->volumeDb_;
    return true;
}

// The authored volume is the one the group was created with or, for the root, the one read from
// data.
bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    p->group->volumeDb_ = p->group->authoredVolumeDb_;
    ++version_;
    return true;
}

// Reads groups before exposed parameters, since each parameter looks up its group by name.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& data, std::string_view source) {
    const std::string name = data.is_object() && data.contains("name") && data["name"].is_string()
                                 ? data["name"].get<std::string>()
                                 : std::string(source);
    auto mixer = Create(name);
    if (!data.is_object()) {
        Log::Warningf("AudioMixer '{}': data is not an object; using an empty mixer", source);
        return mixer;
    }
    if (auto it = data.find("groups"); it != data.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                Log::Warningf("AudioMixer '{}': group entry without a name is skipped", source);
                continue;
            }
            const std::string groupName = entry["name"].get<std::string>();
            AudioMixerGroup* parent = nullptr;
            if (auto p = entry.find("parent"); p != entry.end() && p->is_string()) {
                // Only groups read so far can be found, so a child listed ahead of its parent goes
                // under Master.
                parent = mixer->FindGroup(p->get<std::string>());
                if (!parent) {
                    Log::Warningf("AudioMixer '{}': group '{}' names unknown parent '{}'; put under Master",
                                  source, groupName, p->get<std::string>());
                }
            }
            float volume = 0.0f;
            if (auto v = entry.find("volume"); v != entry.end() && v->is_number()) {
                // Decibels: anything past the float range is a data error, not a cast.
                if (!detail::DoubleToFloat(v->get<double>(), volume))
                    Log::Warningf("AudioMixer '{}': group '{}' volume {} is out of range; 0 dB is used",
                                  source, groupName, v->dump());
            }
            // The root already exists, so this entry sets its volume instead of adding
            // "Master/Master". Both fields are written so that ClearFloat returns to the value
            // from the data.
            if (groupName == "Master" && !parent) {
                mixer->groups_.front()->volumeDb_ = mixer->groups_.front()->authoredVolumeDb_ = volume;
                continue;
            }
            // A null parent makes AddGroup choose the root.
            mixer->AddGroup(groupName, parent, volume);
        }
    }
    if (auto it = data.find("exposed"); it != data.end() && it->is_array()) {
        for (const auto& entry : *it) {
            const bool ok = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                            entry.contains("group") && entry["group"].is_string();
            if (!ok) {
                Log::Warningf("AudioMixer '{}': exposed parameter needs \"name\" and \"group\"; skipped",
                              source);
                continue;
            }
            AudioMixerGroup* group = mixer->FindGroup(entry["group"].get<std::string>());
            if (!group) {
                Log::Warningf("AudioMixer '{}': exposed parameter '{}' names unknown group '{}'; skipped",
                              source, entry["name"].get<std::string>(), entry["group"].get<std::string>());
                continue;
            }
            // A repeated parameter name is refused there, so the first entry wins.
            mixer->ExposeVolume(entry["name"].get<std::string>(), group);
        }
    }
    return mixer;
}

}  // namespace engine

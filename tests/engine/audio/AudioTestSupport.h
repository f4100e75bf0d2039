#pragma once
// Shared by the audio tests: generated clips, a WAV writer, and a back end that records what the
// device asked of it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/AudioBackend.h"
#include "support/TempFolder.h"

namespace audiotest {

// A sine tone of `seconds` at 1000 Hz sample rate (small, exact lengths).
engine::AudioClipPtr Tone(float seconds, int channels = 1, int frequency = 1000);

// Writes a 16-bit PCM WAV of `frames` frames; returns false when libsndfile refuses.
bool WriteWav(const std::filesystem::path& path, int frames, int channels, int rate);
// The same as Ogg Vorbis; false when this libsndfile cannot encode it.
bool WriteOgg(const std::filesystem::path& path, int frames, int channels, int rate);

// A fresh empty folder under the system temp folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    test::TempFolder folder_;
};

class RecordingBackend final : public engine::detail::AudioBackend {
public:
    struct Source {
        bool alive = true;
        bool playing = false;
        bool paused = false;
        float gain = -1.0f;
        float pitch = 1.0f;
        bool loop = false;
        std::string clip;
        int starts = 0;
    };

    const char* Name() const override { return "recording"; }
    engine::detail::BackendSource CreateSource() override;
    void DestroySource(engine::detail::BackendSource s) override;
    void Start(engine::detail::BackendSource s, const engine::AudioClipPtr& clip, float offset,
               bool loop) override;
    void Stop(engine::detail::BackendSource s) override { sources[s].playing = sources[s].paused = false; }
    void Pause(engine::detail::BackendSource s) override { sources[s].paused = true; }
    void Resume(engine::detail::BackendSource s) override { sources[s].paused = false; }
    void SetGain(engine::detail::BackendSource s, float gain) override { sources[s].gain = gain; }
    void SetPitch(engine::detail::BackendSource s, float pitch) override { sources[s].pitch = pitch; }
    void SetLoop(engine::detail::BackendSource s, bool loop) override { sources[s].loop = loop; }
    void SetOffset(engine::detail::BackendSource, float) override {}
    void SetListenerGain(float gain) override { listenerGain = gain; }

    int AliveSources() const;

    std::map<engine::detail::BackendSource, Source> sources;
    float listenerGain = -1.0f;

private:
    engine::detail::BackendSource next_ = 0;
};

}  // namespace audiotest

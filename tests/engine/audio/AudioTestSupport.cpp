/*
 * Makes the sounds the audio tests run on, in memory or as files written through libsndfile, and
 * implements a back end that plays nothing but notes the calls it gets. Sample values follow fixed
 * formulas, so tests can work out what a loaded clip must contain.
 */
#include "AudioTestSupport.h"

#include <sndfile.h>

#include <cmath>
#include <random>

namespace audiotest {

engine::AudioClipPtr Tone(float seconds, int channels, int frequency) {
    // Rounded, not cut off, so a product just below a whole number does not lose a frame: 0.1 s at
    // 1000 Hz is 100 frames.
    const int frames = static_cast<int>(std::lround(seconds * frequency));
    std::vector<std::int16_t> data(static_cast<std::size_t>(frames * channels));
    // Samples are interleaved and each channel of a frame gets the same value. The peak of 8000
    // stays well inside 16 bits.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[static_cast<std::size_t>(i * channels + c)] =
                static_cast<std::int16_t>(8000 * std::sin(i * 0.3));
    return engine::AudioClip::FromSamples("tone", std::move(data), channels, frequency);
}

namespace {
bool Write(const std::filesystem::path& path, int frames, int channels, int rate, int format) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<short> data(static_cast<std::size_t>(frames * channels));
    // A repeating ramp that tests can compute: index 3 holds 111, and index 55 wraps from 2035 to
    // 35.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<short>((i * 37) % 2000);
    const sf_count_t written = sf_writef_short(f, data.data(), frames);
    sf_close(f);
    // sf_writef_short counts frames, not single samples, so a partial write shows up here as
    // false.
    return written == frames;
}
}  // namespace

bool WriteWav(const std::filesystem::path& path, int frames, int channels, int rate) {
    return Write(path, frames, channels, rate, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

bool WriteOgg(const std::filesystem::path& path, int frames, int channels, int rate) {
    return Write(path, frames, channels, rate, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

TempDir::TempDir() : folder_("qb-audio") {}

engine::detail::BackendSource RecordingBackend::CreateSource() {
    // Counting up first makes 1 the first handle, so 0 is never given out.
    sources[++next_] = Source{};
    return next_;
}

void RecordingBackend::DestroySource(engine::detail::BackendSource s) {
    // The entry stays in the map, reset and marked dead, so tests can still look at it and
    // AliveSources skips it.
    sources[s] = Source{};
    sources[s].alive = false;
}

void RecordingBackend::Start(engine::detail::BackendSource s, const engine::AudioClipPtr& clip, float,
                             bool loop) {
    auto& src = sources[s];
    src.playing = true;
    src.paused = false;
    src.loop = loop;
    src.clip = clip ? clip->Name() : "";
    // Counts restarts too, which the playing flag alone would not show.
    ++src.starts;
}

int RecordingBackend::AliveSources() const {
    int n = 0;
    for (const auto& [id, s] : sources)
        if (s.alive) ++n;
    return n;
}

}  // namespace audiotest

/*
 * Makes immutable 16-bit clips, either from samples in memory or by decoding a file with
 * libsndfile. Load checks the header before it allocates anything, reads all frames in one call
 * and passes them to FromSamples, which constructs every clip. A file that cannot be opened or has
 * an unsupported format gives null, while one that ends early gives a shorter clip.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <atomic>
#include <cassert>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {
namespace {
// Atomic, so clips made on different threads never share an id. Counting starts at 1, which leaves
// 0 free of any clip.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Longer sounds are streamed by real engines; ours are effects and short loops, so a cap keeps a
// mistaken asset from eating memory.
constexpr sf_count_t kMaxFrames = 48000 * 60 * 10;
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      id_(NextClipId()) {}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name,
                                                        std::vector<std::int16_t> interleaved, int channels,
                                                        int frequency) {
    // Asserts vanish when NDEBUG is defined, so callers must keep these rules themselves. Five
    // samples in stereo would break the last one.
    assert(channels == 1 || channels == 2);
    assert(frequency > 0);
    assert(interleaved.size() % static_cast<std::size_t>(channels) == 0);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // With no handle to ask, a null argument fetches the error of the failed open.
        Log::Errorf("AudioClip: cannot open '{}': {}", path, sf_strerror(nullptr));
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip;
    if (info.channels < 1 || info.channels > 2) {
        Log::Errorf("AudioClip: '{}' has {} channels; only mono and stereo are supported", path,
                    info.channels);
    } else if (info.samplerate <= 0 || info.frames < 0 || info.frames > kMaxFrames) {
        Log::Errorf("AudioClip: '{}' has an unsupported length or rate ({} frames at {} Hz)", path,
                    info.frames, info.samplerate);
    } else {
        std::vector<std::int16_t> data(static_cast<std::size_t>(info.frames * info.channels));
        // Counts frames, not samples: 1000 stereo frames fill 2000 values.
        const sf_count_t read = sf_readf_short(file, data.data(), info.frames);
        if (read < info.frames) {
            Log::Warningf("AudioClip: '{}' ended early ({} of {} frames)", path, read, info.frames);
            // Drops the unread tail, which would otherwise play as silence: 600 stereo frames read
            // leave 1200 values.
            data.resize(static_cast<std::size_t>(read * info.channels));
        }
        const std::string name = std::filesystem::path(path).stem().string();
        clip = FromSamples(name, std::move(data), info.channels, info.samplerate);
    }
    // Every branch above falls through to here, so the handle is closed on refusal too.
    sf_close(file);
    return clip;
}

}  // namespace engine

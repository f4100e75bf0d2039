#pragma once
// A decoded sound: 16-bit PCM samples, mono or stereo, shared by every voice that plays it.
// Clips are immutable once made, so one clip may be played by many voices at once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr std::string_view AssetTypeName = "AudioClip";

    // Decodes a WAV or OGG file with libsndfile. A missing or unreadable file, or one with more than
    // two channels, is a log line and a null result.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    // A clip from interleaved samples already in memory (generated tones, tests).
    // `channels` is 1 or 2; `frequency` in Hz (> 0).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name,
                                                        std::vector<std::int16_t> interleaved, int channels,
                                                        int frequency);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Number of sample frames (one sample per channel each).
    int Samples() const { return static_cast<int>(data_.size() / static_cast<std::size_t>(channels_)); }
    // Duration in seconds at pitch 1.
    float Length() const { return frequency_ > 0 ? static_cast<float>(Samples()) / frequency_ : 0.0f; }
    const std::vector<std::int16_t>& Data() const { return data_; }
    // Unique for the run; back ends key their uploaded buffers on it.
    std::uint64_t Id() const { return id_; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> data, int channels, int frequency);

    std::string name_;
    std::vector<std::int16_t> data_;
    int channels_;
    int frequency_;
    std::uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

#pragma once
// What a sound output must do for the audio device. The device and its voices keep the logical
// state (what plays, where, how loud); a back end only mirrors it to real output. The null back
// end mirrors nothing, so headless runs and tests see the same logical state as a real device.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine::detail {

using BackendSource = std::uint32_t;  // 0 means "none"

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual bool IsNull() const { return false; }

    virtual BackendSource CreateSource() = 0;
    virtual void DestroySource(BackendSource source) = 0;
    // Starts `clip` on `source` from `offsetSeconds`, replacing whatever it played.
    virtual void Start(BackendSource source, const AudioClipPtr& clip, float offsetSeconds, bool loop) = 0;
    virtual void Stop(BackendSource source) = 0;
    virtual void Pause(BackendSource source) = 0;
    virtual void Resume(BackendSource source) = 0;
    virtual void SetGain(BackendSource source, float gain) = 0;
    virtual void SetPitch(BackendSource source, float pitch) = 0;
    virtual void SetLoop(BackendSource source, bool loop) = 0;
    virtual void SetOffset(BackendSource source, float seconds) = 0;
    virtual void SetListenerGain(float gain) = 0;
    // Called once a frame: release resources nothing uses any more.
    virtual void Collect() {}
};

std::shared_ptr<AudioBackend> MakeNullAudioBackend();
// Opens the default OpenAL device; null (with a log line) when none can be opened.
std::shared_ptr<AudioBackend> MakeOpenALAudioBackend();

}  // namespace engine::detail

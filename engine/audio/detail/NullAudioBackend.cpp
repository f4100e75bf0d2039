/*
 * An audio back end that makes no sound: it hands out source numbers and ignores the playback
 * commands, so callers follow their usual path without sound hardware.
 */
#include "engine/audio/detail/AudioBackend.h"

namespace engine::detail {
namespace {

class NullAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    bool IsNull() const override { return true; }
    // Counting up before returning makes the first source 1, as 0 means none; a destroyed source's
    // number is not reused.
    BackendSource CreateSource() override { return ++next_; }
    void DestroySource(BackendSource) override {}
    void Start(BackendSource, const AudioClipPtr&, float, bool) override {}
    void Stop(BackendSource) override {}
    void Pause(BackendSource) override {}
    void Resume(BackendSource) override {}
    void SetGain(BackendSource, float) override {}
    void SetPitch(BackendSource, float) override {}
    void SetLoop(BackendSource, bool) override {}
    void SetOffset(BackendSource, float) override {}
    void SetListenerGain(float) override {}

private:
    BackendSource next_ = 0;
};

}  // namespace

std::shared_ptr<AudioBackend> MakeNullAudioBackend() {
    return std::make_shared<NullAudioBackend>();
}

}  // namespace engine::detail

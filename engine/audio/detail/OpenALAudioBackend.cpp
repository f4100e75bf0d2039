// OpenAL Soft output. Each voice playback is one AL source; clips are uploaded once into AL buffers
// and released when their clip is gone and no source still plays them.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>

#include "engine/audio/detail/AudioBackend.h"
#include "engine/base/Log.h"

namespace engine::detail {
namespace {

// Maps sources to clips and clips to shared AL buffers. Start uploads a clip on first use and
// counts the source as a user of its buffer; Detach takes that count back when the source changes
// clip or is destroyed. Collect frees a buffer once its count is 0 and its clip has expired. The
// object owns the device and context and makes the context current before its AL calls.
class OpenALAudioBackend final : public AudioBackend {
public:
    OpenALAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ~OpenALAudioBackend() override {
        MakeCurrent();
        for (auto& [source, clip] : sourceClip_) {
            ALuint id = source;
            alSourceStop(id);
            alDeleteSources(1, &id);
        }
        // Buffers go after the sources, as AL refuses to delete a buffer that is still attached to
        // one.
        for (auto& [clipId, buffer] : buffers_)
            alDeleteBuffers(1, &buffer.id);
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    const char* Name() const override { return "openal"; }

    BackendSource CreateSource() override {
        MakeCurrent();
        ALuint id = 0;
        alGenSources(1, &id);
        if (alGetError() != AL_NO_ERROR || id == 0) {
            // Warned once per back end. The 0 returned is ignored by the other methods, so the
            // caller carries on in silence.
            if (!warnedSources_) Log::Warning("Audio: OpenAL ran out of sources; some sounds will be silent");
            warnedSources_ = true;
            return 0;
        }
        // Sounds are not positioned: every source sits on the listener.
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
        // Registers the source with no clip, so the destructor deletes it even if it never played.
        sourceClip_[id] = 0;
        return id;
    }

    void DestroySource(BackendSource source) override {
        if (source == 0) return;
        MakeCurrent();
        ALuint id = source;
        alSourceStop(id);
        alSourcei(id, AL_BUFFER, 0);
        // Must come before the erase, because Detach finds the buffer to release through the map
        // entry.
        Detach(source);
        sourceClip_.erase(source);
        alDeleteSources(1, &id);
    }

    void Start(BackendSource source, const AudioClipPtr& clip, float offsetSeconds, bool loop) override {
        if (source == 0 || !clip) return;
        MakeCurrent();
        const ALuint buffer = BufferFor(clip);
        if (buffer == 0) return;
        // AL lets the buffer of a source change only while it is not playing or paused, so the
        // source is stopped first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        Detach(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        sourceClip_[source] = clip->Id();
        // BufferFor has already made this entry. Restarting the same clip takes its count from 1
        // to 0 in Detach and back to 1 here.
        ++buffers_[clip->Id()].users;
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // Set before playing, so the sound begins at the offset and its opening is not heard.
        alSourcef(source, AL_SEC_OFFSET, std::max(0.0f, offsetSeconds));
        alSourcePlay(source);
    }

    void Stop(BackendSource source) override {
        Call([&] { alSourceStop(source); }, source);
    }
    void Pause(BackendSource source) override {
        Call([&] { alSourcePause(source); }, source);
    }
    void Resume(BackendSource source) override {
        Call(
            [&] {
                ALint state = 0;
                alGetSourcei(source, AL_SOURCE_STATE, &state);
                // Playing a source that already plays would rewind it to the start, so only a
                // paused one is resumed.
                if (state == AL_PAUSED) alSourcePlay(source);
            },
            source);
    }
    void SetGain(BackendSource source, float gain) override {
        Call([&] { alSourcef(source, AL_GAIN, std::max(0.0f, gain)); }, source);
    }
    void SetPitch(BackendSource source, float pitch) override {
        // AL needs a pitch above 0, so zero and negative values become 0.0001.
        Call([&] { alSourcef(source, AL_PITCH, std::max(0.0001f, pitch)); }, source);
    }
    void SetLoop(BackendSource source, bool loop) override {
        Call([&] { alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }, source);
    }
    void SetOffset(BackendSource source, float seconds) override {
        Call([&] { alSourcef(source, AL_SEC_OFFSET, std::max(0.0f, seconds)); }, source);
    }
    void SetListenerGain(float gain) override {
        MakeCurrent();
        alListenerf(AL_GAIN, std::max(0.0f, gain));
    }

    void Collect() override {
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            // Both tests are needed: a source may still hold the buffer of a clip that is gone,
            // and a living clip may be started again without a new upload. A sound that has ended
            // still counts as a user until its source is reused or destroyed.
            if (it->second.users == 0 && it->second.clip.expired()) {
                MakeCurrent();
                alDeleteBuffers(1, &it->second.id);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct Buffer {
        ALuint id = 0;
        std::weak_ptr<const AudioClip> clip;
        int users = 0;
    };

    // Shared guard for the one-source commands: skips source 0 and selects the context before
    // running the call.
    template <typename F>
    void Call(F&& f, BackendSource source) {
        if (source == 0) return;
        MakeCurrent();
        f();
    }

    void MakeCurrent() {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    void Detach(BackendSource source) {
        auto it = sourceClip_.find(source);
        if (it == sourceClip_.end() || it->second == 0) return;
        if (auto b = buffers_.find(it->second); b != buffers_.end() && b->second.users > 0) --b->second.users;
        // Marks the source as free, so a second Detach cannot lower the count twice.
        it->second = 0;
    }

    ALuint BufferFor(const AudioClipPtr& clip) {
        if (auto it = buffers_.find(clip->Id()); it != buffers_.end()) return it->second.id;
        ALuint id = 0;
        alGenBuffers(1, &id);
        const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        const auto& data = clip->Data();
        // AL wants the size in bytes, so 1000 samples of two bytes give 2000. It copies the data,
        // which is why the cache needs only a weak reference to the clip.
        alBufferData(id, format, data.data(), static_cast<ALsizei>(data.size() * sizeof(data[0])),
                     clip->Frequency());
        if (alGetError() != AL_NO_ERROR) {
            Log::Warningf("Audio: OpenAL refused clip '{}'; it will be silent", clip->Name());
            alDeleteBuffers(1, &id);
            return 0;
        }
        buffers_[clip->Id()] = Buffer{id, clip, 0};
        return id;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<BackendSource, std::uint64_t> sourceClip_;  // source -> clip id playing (0: none)
    std::unordered_map<std::uint64_t, Buffer> buffers_;
    bool warnedSources_ = false;
};

}  // namespace

std::shared_ptr<AudioBackend> MakeOpenALAudioBackend() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("Audio: no OpenAL output device could be opened");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // A null context fails the first test and is not passed on. After a failure, the context goes
    // before the device.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        Log::Warning("Audio: OpenAL context could not be created");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Infof("Audio: OpenAL output on '{}'", name ? name : "?");
    // Ownership of device and context passes to the back end, which finds the context already
    // current.
    return std::make_shared<OpenALAudioBackend>(device, context);
}

}  // namespace engine::detail

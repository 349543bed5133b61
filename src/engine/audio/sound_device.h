#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace tolvo {

/// An open OpenAL device with its context. Private to the mixer.
class SoundDevice {
public:
    /// The user's sound card, or nothing when there is none.
    static std::unique_ptr<SoundDevice> openDefault();
    /// A stereo device that mixes only when `render` asks. Throws when OpenAL has none.
    static std::unique_ptr<SoundDevice> openLoopback(int framesPerSecond);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// OpenAL has one current context for the whole process: call this before any use of a source.
    void select() const;
    /// Holds the sound card's own mixing where it is.
    void setPaused(bool paused);
    /// Mixes the next frames of a loopback device onto the end of `samples`.
    void render(int frames, std::vector<float>& samples);

private:
    SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    static std::unique_ptr<SoundDevice> adopt(ALCdevice* device, const ALCint* attributes);

    ALCdevice* device_;
    ALCcontext* context_;
};

}  // namespace tolvo

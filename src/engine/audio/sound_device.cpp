/*
 * Opens an OpenAL device, either the default one or a loopback one, and pairs it with a context.
 * Both ways go through `adopt`, which owns the raw device from then on. A missing default device
 * gives null, while a missing loopback device throws.
 */
#include "engine/audio/sound_device.h"

#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/core/error.h"

namespace tolvo {

std::unique_ptr<SoundDevice> SoundDevice::openDefault() {
    // Headphones would otherwise get a simulated room, which only dulls sounds that have no place in it.
    constexpr std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    return adopt(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int framesPerSecond) {
    // clang-format off
    const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY, framesPerSecond, 0};
    // clang-format on
    auto device = adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
    require(device != nullptr, "cannot open a loopback sound device");
    return device;
}

// Closes the device itself when no context can be made, so callers have nothing to clean up.
std::unique_ptr<SoundDevice> SoundDevice::adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The constructor is private, which rules out `std::make_unique`.
    return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
    // A context has to be released before it is destroyed, and destroyed before its device is
    // closed.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void SoundDevice::select() const {
    // Skips the switch when the context is already current, as this runs before nearly every
    // source call.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void SoundDevice::setPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

void SoundDevice::render(int frames, std::vector<float>& samples) {
    const std::size_t start = samples.size();
    // Two floats a frame: 705 frames add 1410. The write address is taken after the resize, which
    // may move the data.
    samples.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_, samples.data() + start, frames);
}

}  // namespace tolvo

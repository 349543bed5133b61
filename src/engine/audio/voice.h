#pragma once

#include <array>
#include <memory>
#include <vector>

#include <AL/al.h>

#include "engine/audio/sound.h"

namespace tolvo {

class SoundDevice;

/// The audible half of a playing channel: an OpenAL source, kept fed with the sound's samples. Repeats are
/// joined in the feed, so they are seamless for streams too. Private to the mixer.
class Voice {
public:
    /// The device and the sound outlive the voice. It is quiet until `cue` and `feed`.
    Voice(const SoundDevice& device, const Sound& sound);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Drops what is queued, to go on from `positionMs` and then repeat `loops` times (negative: for ever).
    void cue(double positionMs, int loops);
    /// Tops the queue up and plays, be it for the first time, after a pause or after running dry.
    void feed();
    void pause();
    void setGain(double gain);
    void setPitch(double pitch);

    /// Whether the last sample has been heard.
    bool isDrained() const { return atEnd_ && spare_.size() == buffers_.size(); }

private:
    /// With `kBufferFrames`, about a second and a half of sound: more than a screen takes to load.
    static constexpr std::size_t kBufferCount = 8;
    static constexpr std::size_t kBufferFrames = 8192;

    ALint get(ALenum property) const;
    void reclaimPlayedBuffers();
    std::size_t readOn(std::span<float> samples);

    const SoundDevice& device_;
    SoundFormat format_;
    std::unique_ptr<SampleReader> reader_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    std::vector<ALuint> spare_;
    int loopsLeft_ = 0;
    bool atEnd_ = false;
};

}  // namespace tolvo

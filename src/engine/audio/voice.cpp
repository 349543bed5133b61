/*
 * Streams a sound through one OpenAL source and a fixed set of buffers. Each buffer name is either
 * queued on the source or listed in `spare_`. `cue` makes them all spare and places the reader;
 * `feed` then takes back played buffers, refills them through `readOn` and starts the source if
 * needed. Since nothing else refills the queue, `feed` must be called often enough to keep ahead
 * of playback.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include <AL/alext.h>

#include "engine/audio/sound_device.h"

namespace tolvo {
namespace {

constexpr std::size_t kStereo = 2;

/// OpenAL would place a mono sound in a room, where it comes out quieter than a stereo one of the same level.
void spreadToStereo(std::span<float> samples, std::size_t frames) {
    // Works from the back because it widens in place: with three frames, the last goes to 4 and 5,
    // then the middle one to 2 and 3. From the front, writing sample 1 would destroy the second
    // frame before it was read.
    for (std::size_t frame = frames; frame-- > 0;) {
        samples[kStereo * frame] = samples[kStereo * frame + 1] = samples[frame];
    }
}

}  // namespace

Voice::Voice(const SoundDevice& device, const Sound& sound)
    : device_(device), format_(sound.format()), reader_(sound.open()) {
    device_.select();
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    // Left and right go straight to their speakers instead of being panned again.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    device_.select();
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

void Voice::cue(double positionMs, int loops) {
    device_.select();
    // OpenAL lets the queue be detached only from a source that is not playing, so the rewind
    // comes first. After that every buffer is spare.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    spare_.assign(buffers_.begin(), buffers_.end());
    // 1500 ms at 44100 frames a second is frame 66150. The cap keeps rounding from going past the
    // end.
    reader_->seek(std::min<std::int64_t>(std::llround(positionMs * format_.framesPerSecond / 1000), format_.frames));
    loopsLeft_ = loops;
    atEnd_ = false;
}

void Voice::feed() {
    device_.select();
    // Read first: a source that runs dry after this is restarted by the next call, without its played buffers.
    const bool playing = get(AL_SOURCE_STATE) == AL_PLAYING;
    reclaimPlayedBuffers();

    std::array<float, kBufferFrames * kStereo> samples;
    while (!spare_.empty() && !atEnd_) {
        const std::size_t width = format_.samplesPerFrame;
        // Mono fills just the first half of the array, leaving room to spread it to stereo.
        const std::size_t frames = readOn(std::span(samples).first(kBufferFrames * width)) / width;
        if (frames == 0) break;
        if (width == 1) spreadToStereo(samples, frames);
        alBufferData(spare_.back(), AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(frames * kStereo * sizeof(float)), format_.framesPerSecond);
        alSourceQueueBuffers(source_, 1, &spare_.back());
        spare_.pop_back();
    }
    // A drained voice is left stopped, or its source would be started with nothing to play.
    if (!playing && !isDrained()) alSourcePlay(source_);
}

void Voice::pause() {
    device_.select();
    alSourcePause(source_);
}

void Voice::setGain(double gain) {
    device_.select();
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void Voice::setPitch(double pitch) {
    device_.select();
    alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
}

ALint Voice::get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void Voice::reclaimPlayedBuffers() {
    for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
    }
}

// Joins repeats within one buffer. A mono sound of 5000 frames with one repeat gives 5000, rewinds
// and adds 3192 to fill 8192; the next call gives the last 1808 and sets `atEnd_`.
std::size_t Voice::readOn(std::span<float> samples) {
    std::size_t filled = 0;
    while (filled < samples.size() && !atEnd_) {
        std::size_t count = reader_->read(samples.subspan(filled));
        if (count == 0 && loopsLeft_ != 0) {
            if (loopsLeft_ > 0) --loopsLeft_;
            reader_->seek(0);
            count = reader_->read(samples.subspan(filled));
        }
        filled += count;
        // Reading nothing even after a rewind also ends here, so endless repeats cannot spin on a
        // sound that yields no samples.
        atEnd_ = count == 0;
    }
    return filled;
}

}  // namespace tolvo

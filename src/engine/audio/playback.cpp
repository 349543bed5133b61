/*
 * Keeps a sound's position, fade and remaining repeats by game time, and passes gain and pitch to
 * an optional `Voice`. `advance` decides when the sound is over from these numbers alone, so the
 * result is the same without a voice. The changing methods end in `updateVoice`, which also keeps
 * the voice's queue filled.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

namespace tolvo {
namespace {

/// Sixty steps of 1000/60 ms add up to a hair less than a second.
constexpr double kRoundingMs = 1e-6;

bool hasReached(double elapsedMs, double dueMs) {
    return elapsedMs + kRoundingMs >= dueMs;
}

}  // namespace

Audio::Playback::Playback(PlayId id, SoundPtr sound, PlayOptions options, const Channel& channel,
                          const SoundDevice* device)
    : id_(id),
      sound_(std::move(sound)),
      onComplete_(std::move(options.onComplete)),
      gain_{.from = 0, .to = channel.volume, .timeMs = options.fadeInMs},
      pitch_(channel.pitch),
      loopsLeft_(options.loops),
      durationLeftMs_(options.durationMs) {
    if (device) voice_.emplace(*device, *sound_);
    // Needs the voice in place: this cues it and, through `updateVoice`, starts it.
    seek(0);
}

double Audio::Playback::gain() const {
    // A fade of 0 ms counts as reached at once, which also keeps the division below from dividing
    // by 0.
    if (hasReached(gain_.elapsedMs, gain_.timeMs)) return gain_.to;
    return std::lerp(gain_.from, gain_.to, gain_.elapsedMs / gain_.timeMs);
}

Audio::Playback::Progress Audio::Playback::advance(double elapsedMs) {
    if (paused_) return Progress::Going;
    gain_.elapsedMs += elapsedMs;
    updateVoice();

    const double lengthMs = sound_->durationMs();
    positionMs_ += elapsedMs * pitch_;
    // Keeps the remainder, so repeats do not drift: 2300 ms into a 1000 ms sound with one repeat
    // leaves 1300 ms and no repeats, which is completed. A negative count is not used up. The loop
    // ends because `FileReader` refuses sounds without frames.
    while (loopsLeft_ != 0 && positionMs_ >= lengthMs) {
        positionMs_ -= lengthMs;
        if (loopsLeft_ > 0) --loopsLeft_;
    }

    if (fadingOut_ && hasReached(gain_.elapsedMs, gain_.timeMs)) return Progress::CutOff;
    if (loopsLeft_ == 0 && hasReached(positionMs_, lengthMs)) return Progress::Completed;
    // The time left shrinks inside the test, in game time whatever the pitch. A sound that reaches
    // its end in the same step has already returned as completed.
    if (durationLeftMs_ && hasReached(0, *durationLeftMs_ -= elapsedMs)) return Progress::CutOff;
    return Progress::Going;
}

void Audio::Playback::setPaused(bool paused) {
    paused_ = paused;
    // Must be done here, since `updateVoice` leaves a paused voice alone. On resuming, its `feed`
    // restarts the source.
    if (voice_ && paused) voice_->pause();
    updateVoice();
}

void Audio::Playback::seek(double positionMs) {
    positionMs_ = std::clamp(positionMs, 0.0, sound_->durationMs());
    if (voice_) voice_->cue(positionMs_, loopsLeft_);
    updateVoice();
}

void Audio::Playback::setPitch(double pitch) {
    pitch_ = pitch;
    updateVoice();
}

void Audio::Playback::fade(double timeMs, double gain, bool thenStop) {
    // The current gain is read before the ramp is replaced, so a new fade starts where the old one
    // had got to, with its elapsed time back at 0.
    gain_ = {.from = this->gain(), .to = gain, .timeMs = timeMs};
    fadingOut_ = thenStop;
    updateVoice();
}

void Audio::Playback::setGain(double gain) {
    // Only the ends of the ramp change. Its clock runs on, which is how a fade-out still stops on
    // time.
    gain_.from = gain_.to = gain;
    updateVoice();
}

void Audio::Playback::updateVoice() {
    if (!voice_ || paused_) return;
    voice_->setGain(gain());
    voice_->setPitch(pitch_);
    voice_->feed();
}

}  // namespace tolvo

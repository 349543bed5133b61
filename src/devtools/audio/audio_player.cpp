/*
 * Keeps a sound going by two counts that each frame advances: the time left until it pauses, which
 * `play` refills, and the time played since the last seek, which triggers the loop. Frames count
 * for nothing until `play` has obtained a sound handle, and `stop` drops that handle again.
 */
#include "devtools/audio/audio_player.h"

#include "engine/time/clock.h"

namespace tolvo::devtools {

namespace {

constexpr double kEasing = 0.2;
/// A sum of frames may fall short of a whole number of milliseconds by rounding alone.
constexpr double kRoundingMs = 1e-6;

double lengthOf(const BaseSoundList& table, const std::string& id) {
    const SoundRecord* record = table.findSound(id);
    require(record && record->handle, "the sound \"{}\" must be loaded before a player can keep it going", id);
    return record->handle->durationMs();
}

}  // namespace

AudioPlayer::AudioPlayer(std::string id, BaseSoundList& table)
    : id_(std::move(id)), table_(table), duration_(kLoopShare * lengthOf(table, id_)) {
    seekTime_ = lengthOf(table, id_) > kSeekTime ? kSeekTime : 0;
    gameClock().enterFrame.listen(*this, [this] { onFrame(); });
}

bool AudioPlayer::needsNewPlay() const {
    if (!soundController_ || !soundController_->isPlaying()) return true;
    for (int channel : table_.findTargetChannel(id_)) {
        if (audio().isActive(channel)) return false;
    }
    return true;
}

void AudioPlayer::play() {
    if (!isPlaying_) {
        if (soundController_) soundController_->resume();
        isPlaying_ = true;
    }
    // Refilled, not added to: two calls at once still buy 150 ms.
    limitTimer_ = kLimit;
    if (needsNewPlay()) soundController_ = table_.play(id_);
}

void AudioPlayer::setSpeed(double value) const {
    if (!soundController_) return;
    const int channel = soundController_->heldChannel();
    const double volume = audio().volume(channel);
    // From 0.5 towards 1 the first call gives 0.6, the next 0.68, so it takes repeated calls to
    // come near.
    table_.setVolume(volume + (value - volume) * kEasing, channel);
}

void AudioPlayer::stop() {
    table_.stop(id_);
    isPlaying_ = false;
    limitTimer_ = kLimit;
    soundController_.reset();
    // The clock stops with the sound, so that the next play counts from its own start.
    timePast_ = 0;
    lastTime_.reset();
}

void AudioPlayer::onFrame() {
    if (!soundController_) return;
    const double now = gameClock().now();
    const double step = now - lastTime_.value_or(now);
    // Kept up to date during a pause too, so that the pause is not counted as one long step on
    // resuming.
    lastTime_ = now;
    if (!isPlaying_) return;
    limitTimer_ -= step;
    if (limitTimer_ <= kRoundingMs) {
        limitTimer_ = kLimit;
        isPlaying_ = false;
        soundController_->pause();
        return;
    }
    timePast_ += step;
    if (timePast_ + kRoundingMs >= duration_) {
        timePast_ = 0;
        audio().seek(soundController_->heldChannel(), seekTime_);
    }
}

}  // namespace tolvo::devtools

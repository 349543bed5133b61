/*
 * Runs the numbered channels on the time passed to `update`. `play` builds a `Playback` in an idle
 * channel, and the setters store volume and pitch in the channel before passing them to the
 * playback there. A sound that ends goes through `finish`, which empties its channel at once but
 * leaves its callback in `ended_`. `update` then runs those callbacks after the channel loop, so
 * fades, endings and callbacks all stand still unless it is called regularly.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/playback.h"
#include "engine/audio/sound_device.h"
#include "engine/core/console.h"
#include "engine/core/guard.h"
#include "engine/files/files.h"

namespace tolvo {
namespace {

constexpr double kLowestPitch = 0.01;
constexpr double kHighestPitch = 8;

/// Unlike std::clamp, it gives `low` for what is not a number.
double limited(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

Audio::Audio(const Files& files, AudioOutput output) : files_(files), output_(output) {
    if (output == AudioOutput::Loopback) device_ = SoundDevice::openLoopback(kLoopbackRate);
    if (output == AudioOutput::Device) {
        device_ = SoundDevice::openDefault();
        if (!device_) printLine("There is no sound device: the game will be silent.");
    }
}

Audio::~Audio() = default;

SoundPtr Audio::load(const FilePath& path, Sound::Kind kind) const {
    const std::optional<std::string> systemPath = files_.systemPath(path);
    require(systemPath && files_.isFile(path), "cannot find the sound {}", path.name);
    return std::make_shared<const Sound>(path.name, *systemPath, kind);
}

// Walks all the channels once, wrapping past the last one: from 31 it tries 31, 32, 1, 2 and so
// on. Reserved channels are passed over in the walk, so a `from` among them leads to the first
// idle one above them.
int Audio::findFreeChannel(int from) const {
    const int first = std::clamp(from, 1, kChannelCount);
    for (int step = 0; step < kChannelCount; ++step) {
        const int channel = (first - 1 + step) % kChannelCount + 1;
        if (channel > reserved_ && !isActive(channel)) return channel;
    }
    return 0;
}

int Audio::play(SoundPtr sound, PlayOptions options) {
    require(sound != nullptr, "there is no sound to play");
    // With no free channel this becomes 0, which `exists` refuses below just as it does a number
    // out of range.
    const int number = options.channel == 0 ? findFreeChannel() : options.channel;
    if (!exists(number) || isActive(number)) return 0;
    Channel& channel = channels_[number - 1];
    // The count goes up before it is used, so the first id is 1 and 0 can mean no play. The
    // playback copies the channel's volume and pitch as it is built. If building it throws, the
    // channel stays empty.
    channel.playback =
        std::make_unique<Playback>(++lastPlay_, std::move(sound), std::move(options), channel, device_.get());
    return number;
}

void Audio::stop(int channel) {
    if (isActive(channel)) finish(channel, false);
}

void Audio::pause(int channel) {
    if (Playback* playback = playbackOn(channel)) playback->setPaused(true);
}

void Audio::resume(int channel) {
    if (Playback* playback = playbackOn(channel)) playback->setPaused(false);
}

void Audio::seek(int channel, double positionMs) {
    if (Playback* playback = playbackOn(channel))
        playback->seek(limited(positionMs, 0, playback->sound().durationMs()));
}

void Audio::setVolume(int channel, double volume) {
    if (!exists(channel)) return;
    channels_[channel - 1].volume = volume = limited(volume, 0, 1);
    if (Playback* playback = playbackOn(channel)) playback->setGain(volume);
}

void Audio::fade(int channel, double timeMs, double volume) {
    if (!exists(channel)) return;
    // The target is stored at once, so a sound started here later begins from the fade's end
    // value, while `volume` reports the moving gain of the current one.
    channels_[channel - 1].volume = volume = limited(volume, 0, 1);
    if (Playback* playback = playbackOn(channel)) playback->fade(timeMs, volume, false);
}

void Audio::fadeOut(int channel, double timeMs) {
    // The channel's stored volume is left alone on purpose: the next sound here must not start at
    // 0.
    if (Playback* playback = playbackOn(channel)) playback->fade(timeMs, 0, true);
}

void Audio::setPitch(int channel, double pitch) {
    if (!exists(channel)) return;
    channels_[channel - 1].pitch = pitch = limited(pitch, kLowestPitch, kHighestPitch);
    if (Playback* playback = playbackOn(channel)) playback->setPitch(pitch);
}

bool Audio::isPlaying(int channel) const {
    const Playback* playback = playbackOn(channel);
    return playback && !playback->isPaused();
}

PlayId Audio::playOn(int channel) const {
    const Playback* playback = playbackOn(channel);
    return playback ? playback->id() : 0;
}

double Audio::volume(int channel) const {
    if (const Playback* playback = playbackOn(channel)) return playback->gain();
    return exists(channel) ? channels_[channel - 1].volume : 0;
}

double Audio::position(int channel) const {
    const Playback* playback = playbackOn(channel);
    return playback ? playback->positionMs() : 0;
}

double Audio::pitch(int channel) const {
    return exists(channel) ? channels_[channel - 1].pitch : 1;
}

std::vector<std::string> Audio::playingFiles() const {
    std::vector<std::string> names;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        if (isPlaying(channel)) names.push_back(playbackOn(channel)->sound().file());
    }
    return names;
}

void Audio::update(double elapsedMs) {
    // Callbacks wait too: a sound stopped while suspended reports its end in the first update
    // after resuming.
    if (suspended_) return;
    // Mixing comes before the channels move on, because `finish` destroys a playback with its
    // voice, and the last share of an ending sound would go unmixed.
    if (output_ == AudioOutput::Loopback) mixLoopback(elapsedMs);

    for (int channel = 1; channel <= kChannelCount; ++channel) {
        Playback* playback = playbackOn(channel);
        if (!playback) continue;
        const Playback::Progress progress = playback->advance(elapsedMs);
        const bool completed = progress == Playback::Progress::Completed;
        // A game that catches up on lost frames runs ahead of the sound card, which is left to finish.
        if (completed && output_ == AudioOutput::Device && playback->isStillHeard()) continue;
        if (progress != Playback::Progress::Going) finish(channel, completed);
    }

    // Taking the list out first lets a callback call `stop` or `play` freely: ends it causes go
    // into the fresh `ended_` and wait for the next update. The owner is checked just before its
    // call, since an earlier callback may have ended it.
    for (const Ended& ended : std::exchange(ended_, {})) {
        if (ended.callback.owner.isAlive()) guarded([&] { ended.callback.call(ended.completion); });
    }
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    // A loopback device needs no pause, as it mixes only when `update` asks.
    if (device_ && output_ == AudioOutput::Device) device_->setPaused(suspended);
}

Audio::Playback* Audio::playbackOn(int channel) const {
    return exists(channel) ? channels_[channel - 1].playback.get() : nullptr;
}

// The channel must hold a playback, as both callers check. Moving it into a local frees the
// channel now and destroys the playback on return.
void Audio::finish(int channel, bool completed) {
    const std::unique_ptr<Playback> playback = std::move(channels_[channel - 1].playback);
    SoundCallback callback = playback->takeCallback();
    if (callback.call) ended_.push_back({std::move(callback), {channel, completed}});
}

void Audio::mixLoopback(double elapsedMs) {
    // Carries the rounding error over so that the total stays true. Updates of 16 ms owe 705.6
    // frames each: the first renders 706 and carries -0.4, the second owes 705.2, renders 705 and
    // carries 0.2.
    framesOwed_ += elapsedMs * kLoopbackRate / 1000;
    const auto frames = static_cast<int>(std::lround(framesOwed_));
    framesOwed_ -= frames;
    device_->render(frames, mixed_);
}

}  // namespace tolvo

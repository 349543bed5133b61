#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/owner.h"
#include "engine/core/service.h"
#include "engine/files/file_path.h"

namespace tolvo {

class Files;
class SoundDevice;

enum class AudioOutput {
    Device,    ///< The sound card, or silence when there is none.
    Silent,    ///< Keeps time and decodes nothing.
    Loopback,  ///< Mixes each update's share of samples, and keeps them for `takeSamples`.
};

struct SoundCompletion {
    int channel = 0;
    bool completed = false;  ///< False when it was stopped, faded out or cut off by its `durationMs`.
};

/// What to call when a sound is over, unless its owner is over first: `{*this, [this](auto&) { ... }}`.
struct SoundCallback {
    Lifetime owner;
    std::function<void(const SoundCompletion&)> call;
};

constexpr int kLoopForever = -1;

struct PlayOptions {
    int channel = 0;  ///< 0 for any free one.
    int loops = 0;    ///< Repeats after the first time.
    double fadeInMs = 0;
    std::optional<double> durationMs;  ///< Stops it early.
    SoundCallback onComplete;
};

/// Tells one play on a channel from the next. Never 0.
using PlayId = std::uint64_t;

/// The mixer: numbered channels that each play one sound at a time.
///
/// Channels count from 1. Any other number, such as the 0 of a refused play, is a channel that is never active
/// and ignores what it is told. A channel keeps its volume and pitch from one sound to the next. Fades and
/// endings follow the time given to `update`, so the game runs the same with and without a sound card.
class Audio : public Service<Audio> {
public:
    static constexpr int kChannelCount = 32;
    static constexpr int kLoopbackRate = 44100;

    Audio(const Files& files, AudioOutput output);
    ~Audio();

    /// Both throw, naming the file, when it is missing or is no sound.
    SoundPtr loadSound(const FilePath& path) const { return load(path, Sound::Kind::Whole); }
    SoundPtr loadStream(const FilePath& path) const { return load(path, Sound::Kind::Stream); }

    /// Keeps the channels from 1 to `count` for those who ask for them by number.
    void reserveChannels(int count) { reserved_ = count; }
    /// The first unreserved idle channel, searching up from `from` and then from the bottom; 0 when all are busy.
    int findFreeChannel(int from = 1) const;

    /// Gives the channel, or 0 when the one asked for is busy or none is free. A refused play never calls back.
    int play(SoundPtr sound, PlayOptions options = {});
    /// Frees the channel at once. The sound's callback runs in the next update.
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void seek(int channel, double positionMs);
    void rewind(int channel) { seek(channel, 0); }

    /// From 0 to 1. It ends a fade, though a fade-out still stops the sound when its time is up.
    void setVolume(int channel, double volume);
    /// Replaces any fade under way. The sound plays on, even at 0.
    void fade(int channel, double timeMs, double volume);
    /// Fades to 0 and stops. The channel then has its volume back.
    void fadeOut(int channel, double timeMs);
    /// 2 is an octave up and twice as fast.
    void setPitch(int channel, double pitch);

    /// Whether it holds a sound, playing or paused.
    bool isActive(int channel) const { return playOn(channel) != 0; }
    bool isPlaying(int channel) const;
    /// The play that the channel holds, or 0.
    PlayId playOn(int channel) const;
    double volume(int channel) const;
    double pitch(int channel) const;
    /// Where the channel's sound has got to, in milliseconds of the sound; 0 on an empty channel.
    double position(int channel) const;
    /// The files on the channels that are playing, in the order of the channels.
    std::vector<std::string> playingFiles() const;

    /// Moves every channel on and then runs the callbacks of the sounds that are over, each as an event.
    void update(double elapsedMs);
    /// Holds all sound where it is while the game is minimised.
    void setSuspended(bool suspended);

    /// What was mixed since the last call, left and right interleaved. Empty unless the output is `Loopback`.
    std::vector<float> takeSamples() { return std::exchange(mixed_, {}); }

private:
    class Playback;

    struct Channel {
        double volume = 1;  ///< Where a fade under way will leave it.
        double pitch = 1;
        std::unique_ptr<Playback> playback;
    };

    struct Ended {
        SoundCallback callback;
        SoundCompletion completion;
    };

    SoundPtr load(const FilePath& path, Sound::Kind kind) const;
    static bool exists(int channel) { return channel >= 1 && channel <= kChannelCount; }
    Playback* playbackOn(int channel) const;
    void finish(int channel, bool completed);
    void mixLoopback(double elapsedMs);

    const Files& files_;
    AudioOutput output_;
    std::unique_ptr<SoundDevice> device_;
    std::array<Channel, kChannelCount> channels_;
    std::vector<Ended> ended_;
    std::vector<float> mixed_;
    double framesOwed_ = 0;
    PlayId lastPlay_ = 0;
    int reserved_ = 0;
    bool suspended_ = false;
};

inline Audio& audio() {
    return Audio::get();
}

}  // namespace tolvo

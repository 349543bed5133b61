#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

namespace tolvo {

/// One sound on one channel: where it has got to by the game's clock, and the voice that makes it heard.
class Audio::Playback {
public:
    enum class Progress { Going, Completed, CutOff };

    /// Without a device it only keeps time.
    Playback(PlayId id, SoundPtr sound, PlayOptions options, const Channel& channel, const SoundDevice* device);

    PlayId id() const { return id_; }
    const Sound& sound() const { return *sound_; }
    bool isPaused() const { return paused_; }
    double positionMs() const { return positionMs_; }
    double gain() const;
    /// Whether the device has yet to play some of it.
    bool isStillHeard() const { return voice_ && !voice_->isDrained(); }

    Progress advance(double elapsedMs);
    void setPaused(bool paused);
    void seek(double positionMs);
    void setPitch(double pitch);
    /// Makes for `gain`, and stops there when `thenStop`.
    void fade(double timeMs, double gain, bool thenStop);
    void setGain(double gain);
    SoundCallback takeCallback() { return std::move(onComplete_); }

private:
    struct Ramp {
        double from = 0;
        double to = 0;
        double timeMs = 0;
        double elapsedMs = 0;
    };

    void updateVoice();

    PlayId id_;
    SoundPtr sound_;
    SoundCallback onComplete_;
    std::optional<Voice> voice_;
    Ramp gain_;
    double pitch_;
    double positionMs_ = 0;
    int loopsLeft_;
    std::optional<double> durationLeftMs_;
    bool fadingOut_ = false;
    bool paused_ = false;
};

}  // namespace tolvo

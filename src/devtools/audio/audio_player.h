#pragma once

#include <optional>
#include <string>

#include "engine/core/owner.h"
#include "foundation/sound/base_sound_list.h"
#include "ui/sound/sound_list.h"

namespace tolvo::devtools {

/// Keeps one sound of a sound table going for as long as its owner keeps asking: each `play` buys 150 ms more, after
/// which the sound pauses until the next. It loops by seeking back near its start once three quarters have played,
/// so a sound tied to a continuing action, such as a hum while a finger drags, never ends or clicks at its end.
///
/// Time is counted in frames of the game's clock, not by the mixer. It ends with `removeSelf`, which leaves the sound
/// alone: call `stop` first.
class AudioPlayer : public Owner {
public:
    static constexpr double kLimit = 150;
    /// Of the sound's length, played before it seeks back.
    static constexpr double kLoopShare = 0.75;
    static constexpr double kSeekTime = 200;

    /// The sound must be loaded already; throws when it is not.
    explicit AudioPlayer(std::string id, BaseSoundList& table = ui::soundLoader());

    void play();
    /// Moves the volume a fifth of the way to `value`.
    void setSpeed(double value) const;
    /// Stops every play of the sound, and its clock with it.
    void stop();
    void removeSelf() { end(); }

    const std::string& id() const { return id_; }
    double duration() const { return duration_; }
    double seekTime() const { return seekTime_; }
    bool isPlaying() const { return isPlaying_; }
    double timePast() const { return timePast_; }
    const std::optional<SoundHandle>& soundController() const { return soundController_; }

private:
    void onFrame();
    bool needsNewPlay() const;

    std::string id_;
    BaseSoundList& table_;
    double duration_;
    double seekTime_;
    double limitTimer_ = kLimit;
    bool isPlaying_ = false;
    /// The time of the last frame seen; none before the first.
    std::optional<double> lastTime_;
    double timePast_ = 0;
    std::optional<SoundHandle> soundController_;
};

}  // namespace tolvo::devtools

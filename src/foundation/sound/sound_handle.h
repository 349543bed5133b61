#pragma once

#include <string>

#include "engine/audio/audio.h"

namespace tolvo {

/// One play of a sound. Copy it and keep it as long as you like: once that play is over, or if it was refused,
/// the handle does nothing, whatever its channel plays by then.
struct SoundHandle {
    std::string id;
    double initVolumn = 0;  ///< The volume it started with.
    int channel = 0;        ///< 0 when the play was refused.
    PlayId play = 0;

    /// True while it is paused, too.
    bool isPlaying() const { return play != 0 && audio().playOn(channel) == play; }

    void pause() const { audio().pause(heldChannel()); }
    void resume() const { audio().resume(heldChannel()); }
    void stop() const { audio().stop(heldChannel()); }
    void fade(double timeMs, double volume) const { audio().fade(heldChannel(), timeMs, volume); }

    /// Its channel while it plays, and afterwards 0, which the mixer ignores.
    int heldChannel() const { return isPlaying() ? channel : 0; }
};

}  // namespace tolvo

#pragma once

#include <optional>

#include "ui/sound/sound_manager.h"

namespace tolvo::craft {

/// The cues of a mini-game. Its sounds are those of the craft, which it holds from `init` to `removeSelf`.
class GameSoundManager : public ui::GroupSoundManager {
public:
    /// The scissors, looped until stopped.
    static constexpr std::string_view kCut = "cut_scissors";

    GameSoundManager() : GroupSoundManager("cut") {}

    void removeSelf() {
        stopBg();
        destroy();
    }

    /// Plays the music and keeps the play, in place of one started before.
    SoundHandle startBg();
    void stopBg();
    /// Plays the scissors on and on; stop it through the handle.
    SoundHandle cut() const;

private:
    std::optional<SoundHandle> bg_;
};

/// The mini-games' toolbar, which has nothing to do yet.
class ToolbarController {};

}  // namespace tolvo::craft

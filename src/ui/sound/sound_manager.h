#pragma once

#include <optional>
#include <string>

#include "ui/sound/sound_list.h"

namespace tolvo::ui {

/// A screen's way to its cues and to the common music, which plays on from screen to screen.
class SoundManager {
public:
    virtual ~SoundManager() = default;

    virtual void init() {}

    SoundHandle tap() const { return soundLoader().play("touch"); }
    SoundHandle flip() const { return soundLoader().play("paging"); }

    /// Starts the music unless it plays already or is switched off. Gives the play that this manager started.
    std::optional<SoundHandle> startCommonBg();
    /// Dims the music and brings it back. Neither touches music that is switched off.
    void fadeCommonBg() const;
    void restoreCommonBg() const;
    void stopCommonBg() const;

    void stopAll() const { soundLoader().stopAll(); }
    void removeSelf() const { stopAll(); }

private:
    std::optional<SoundHandle> commonBg_;
};

/// A manager whose cues need a group of sounds, which it holds from `init` to `destroy`.
class GroupSoundManager : public SoundManager {
public:
    explicit GroupSoundManager(std::string word) : word_(std::move(word)) {}

    void init() override { soundLoader().dynamicLoadSounds(word_); }
    void destroy() const { soundLoader().removeDynamicSounds(word_); }

private:
    std::string word_;
};

}  // namespace tolvo::ui

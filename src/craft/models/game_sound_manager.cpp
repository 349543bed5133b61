#include "craft/models/game_sound_manager.h"

namespace tolvo::craft {

SoundHandle GameSoundManager::startBg() {
    // One play is kept, so the one before ends here rather than play on unheard of.
    stopBg();
    return *(bg_ = ui::soundLoader().play("bg"));
}

void GameSoundManager::stopBg() {
    if (bg_) std::exchange(bg_, std::nullopt)->stop();
}

SoundHandle GameSoundManager::cut() const {
    return ui::soundLoader().play(std::string(kCut), {.loops = kLoopForever});
}

}  // namespace tolvo::craft

#include "ui/sound/sound_manager.h"

#include <fmt/format.h>

#include "foundation/config/app.h"
#include "foundation/log/logger.h"

namespace tolvo::ui {
namespace {

constexpr double kFadeInMs = 2000;
constexpr double kFadeOutMs = 1000;
constexpr double kDimMs = 500;
constexpr double kDimmedVolume = 0.3;

}  // namespace

std::optional<SoundHandle> SoundManager::startCommonBg() {
    if (!APP().config.music_state) return std::nullopt;
    const std::vector<int> channels = soundLoader().findTargetChannel("bg");
    Log().debug(fmt::format("Background channel {}", fmt::join(channels, ", ")));
    if (channels.empty()) {
        commonBg_ =
            soundLoader().play("bg", {.channel = kCommonMusicChannel, .loops = kLoopForever, .fadein = kFadeInMs});
    }
    return commonBg_;
}

void SoundManager::fadeCommonBg() const {
    if (APP().config.music_state) audio().fade(kCommonMusicChannel, kDimMs, kDimmedVolume);
}

void SoundManager::restoreCommonBg() const {
    if (APP().config.music_state) audio().fade(kCommonMusicChannel, kDimMs, 1);
}

void SoundManager::stopCommonBg() const {
    audio().fadeOut(kCommonMusicChannel, kFadeOutMs);
}

}  // namespace tolvo::ui

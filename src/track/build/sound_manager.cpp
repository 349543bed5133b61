/*
 * Starts, bends and fades looped sounds by their ids. A loop that is already playing is not
 * started again, so the calls that start one may be repeated.
 */
#include "track/build/sound_manager.h"

#include <algorithm>

namespace tolvo::track {
namespace {

using ui::soundLoader;

constexpr const char* kEngine = "build_run";
constexpr double kFadeMs = 500;

struct Siren {
    std::string_view light;
    const char* sound;
};
constexpr Siren kSirens[] = {{"light_green", "light1"}, {"light_red", "light2"}};

}  // namespace

void BuildSoundManager::carMove() {
    soundLoader().playIfNotPlaying(kEngine, {.channel = kEngineChannel, .loops = kLoopForever, .fadein = kFadeMs});
}

void BuildSoundManager::setCarEngineVolume(double level) {
    // Pitch stays between 0.8 and 2: level 0.5 gives 0.8, level 1.2 gives 1.3, and level 3 gives
    // 2.
    const double pitch = std::clamp(0.1 + level, 0.8, 2.0);
    for (const int channel : soundLoader().findTargetChannel(kEngine)) audio().setPitch(channel, pitch);
}

void BuildSoundManager::carMoveStop() {
    for (const int channel : soundLoader().findTargetChannel(kEngine)) audio().fadeOut(channel, kFadeMs);
}

void SignalSoundManager::light(const std::vector<Handle<car::Equipment>>& alarms, bool isOn) const {
    for (const Siren& siren : kSirens) {
        if (!isOn) {
            // Switching off stops both sirens whatever `alarms` holds, so an empty list will do.
            soundLoader().stop(prefix_ + siren.sound);
        } else if (std::ranges::any_of(alarms, [&](const auto& alarm) { return alarm->name == siren.light; })) {
            // Several lights of one name share a single siren.
            soundLoader().playIfNotPlaying(prefix_ + siren.sound, {.loops = kLoopForever, .fadein = kFadeMs});
        }
    }
}

}  // namespace tolvo::track

#pragma once

#include "car/equipment/equipment.h"
#include "car/physics/car_sounds.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::track {

/// A car's horn and sirens, from the group of sounds whose ids begin with `word`.
class SignalSoundManager : public ui::GroupSoundManager, public car::CarSounds {
public:
    explicit SignalSoundManager(const std::string& word) : GroupSoundManager(word), prefix_(word + "_") {}

    /// Starts the siren of each of these alarm lights, or stops every siren.
    void light(const std::vector<Handle<car::Equipment>>& alarms, bool isOn) const;
    void horn(SoundCallback onEnded) const {
        ui::soundLoader().play(prefix_ + "speak", {.callback = std::move(onEnded)});
    }

private:
    std::string prefix_;
};

/// The sounds of a track level.
class BuildSoundManager : public SignalSoundManager {
public:
    BuildSoundManager() : SignalSoundManager("build") {}

    void carMove() override;
    /// Bends the engine's pitch.
    void setCarEngineVolume(double level) override;
    void carMoveStop() override;
    void carTouch() override { ui::soundLoader().play("build_jump"); }

    void fail() const { ui::soundLoader().play("build_fail"); }
    void finish() const { ui::soundLoader().play("build_finish"); }
    void blockPick() const { ui::soundLoader().play("build_hit_block"); }
    void blockPlace() const { ui::soundLoader().play("build_place_block"); }
    void blockVanish() const { ui::soundLoader().play("build_block_vanish"); }
};

}  // namespace tolvo::track

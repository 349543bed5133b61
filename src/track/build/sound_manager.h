#pragma once

#include "car/equipment/equipment.h"
#include "car/physics/car_sounds.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::track {

/// The sounds of a track level.
class BuildSoundManager : public ui::GroupSoundManager, public car::CarSounds {
public:
    BuildSoundManager() : GroupSoundManager("build") {}

    void carMove() override;
    /// Bends the engine's pitch.
    void setCarEngineVolume(double level) override;
    void carMoveStop() override;
    void carTouch() override { ui::soundLoader().play("build_jump"); }

    /// Starts the siren of each of these alarm lights, or stops every siren.
    void light(const std::vector<Handle<car::Equipment>>& alarms, bool isOn) const;
    void horn(SoundCallback onEnded) const { ui::soundLoader().play("build_speak", {.callback = std::move(onEnded)}); }

    void fail() const { ui::soundLoader().play("build_fail"); }
    void finish() const { ui::soundLoader().play("build_finish"); }
    void blockPick() const { ui::soundLoader().play("build_hit_block"); }
    void blockPlace() const { ui::soundLoader().play("build_place_block"); }
    void blockVanish() const { ui::soundLoader().play("build_block_vanish"); }
};

}  // namespace tolvo::track

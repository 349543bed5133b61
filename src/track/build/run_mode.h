#pragma once

#include "car/physics/car_sounds.h"
#include "car/physics/physics_car.h"
#include "track/build/level_view.h"

namespace tolvo::track {

/// What goes on while the child drives: a finger beside the car pulls it that way. The power goes off with it.
class RunMode : public Owner {
public:
    RunMode(LevelView& view, car::PhysicsCar& car, std::shared_ptr<car::CarSounds> sounds, Callback onFallenOut);

    /// Either way the power goes off, until the next finger.
    void setPaused(bool isPaused);

private:
    bool onTouch(const TouchEvent& event);
    void onFrame();
    void cutPower();
    void onEnd() override { cutPower(); }

    Handle<LevelView> view_;
    Handle<car::PhysicsCar> car_;
    std::shared_ptr<car::CarSounds> sounds_;
    Callback onFallenOut_;
    bool isPaused_ = false;
};

}  // namespace tolvo::track

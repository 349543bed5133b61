#pragma once

#include "car/physics/physics_car.h"
#include "engine/particles/emitter.h"

namespace tolvo::track {

/// The dust behind a car: the more the faster it drives, and none in the air. It rises from the point of the screen
/// that was under the car when it was made, since the camera holds the car there. Stopped at first.
class Dust : public Emitter {
public:
    explicit Dust(car::PhysicsCar& car);

private:
    void follow(const car::PhysicsCar& car);

    Vec2 onScreen_;
};

}  // namespace tolvo::track

#pragma once

#include "car/document/car_data.h"
#include "car/physics/physics_car.h"

namespace tolvo::fuzz {

/// The first course's.
car::CarData smallCar();

/// Starts the world, and in it the context's car, at `place` and under power. It shows a course car's picture.
car::PhysicsCar& startCar(car::CarContext& ctx, const car::CarData& document, Vec2 place,
                          car::CarKind kind = car::CarKind::Live);

/// Runs frames, in which the context's car drives.
void drive(const car::CarContext& ctx, int frames);

}  // namespace tolvo::fuzz

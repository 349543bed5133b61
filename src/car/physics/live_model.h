#pragma once

#include "car/physics/car_model.h"

namespace tolvo::car {

/// The car of the levels and the home screen. Its bricks are traced and weigh next to nothing; a heavy sensor box
/// at the height of the axles keeps it on its wheels, whose spin is set outright.
const CarModel& liveModel();

/// The fastest that the rim of a live car's wheel goes, in units a second.
double rimSpeedLimit(double radius, bool isSpeedUp);

}  // namespace tolvo::car

#pragma once

#include "car/physics/car_model.h"

namespace tolvo::car {

/// The car of the course game. Its pieces are plain boxes, and its wheels hang softly on a heavy chassis and are
/// turned by torque.
const CarModel& olderModel();

}  // namespace tolvo::car

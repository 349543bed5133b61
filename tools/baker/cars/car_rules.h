#pragma once

#include "tools/baker/cars/car.h"

namespace tolvo::baker {

/// Refuses a car that a child could not build in the workshop, or that would not get over a ramp. The fault is
/// reported at the piece's line, or at `source` when it is the whole car's.
void checkCar(const Car& car, const Place& source);

}  // namespace tolvo::baker

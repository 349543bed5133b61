#pragma once

#include "engine/core/geometry.h"

namespace tolvo::car {

/// The scale of the world that cars are tuned for.
inline constexpr double kUnitsPerMetre = 60;

/// The gravity that they are tuned for, in m/s².
Vec2 carGravity();

/// Starts the physics world, or lets it run on, with that scale and gravity.
void startCarWorld();

}  // namespace tolvo::car

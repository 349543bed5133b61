#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/files/json.h"

/// The numbers of a car's files, which may come from anyone. Each reads as nothing unless it is of the right type
/// and in proportion, so that no later sum overflows and no size comes to zero.
namespace tolvo::car::checked {

std::optional<double> within(const Json& value, double low, double high);

/// From two values, and from a list of two.
std::optional<Vec2> position(const Json& x, const Json& y);
std::optional<Vec2> position(const Json& pair);
std::optional<Vec2> scale(const Json& x, const Json& y);
std::optional<Vec2> scale(const Json& pair);
std::optional<Size> size(const Json& pair);

}  // namespace tolvo::car::checked

#pragma once

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/geometry/polygon.h"
#include "foundation/geometry/vector2.h"

namespace tolvo {

using Points = std::vector<Vec2>;

inline double areaOf(const std::vector<Points>& shapes) {
    double sum = 0;
    for (const Points& shape : shapes) sum += Polygon(shape).area();
    return sum;
}

/// Matches the same points in the same order, but for rounding.
MATCHER_P(AreNear, expected, "") {
    for (const Vec2 point : arg) *result_listener << vector2::toString(point);
    return std::ranges::equal(arg, expected, [](Vec2 a, Vec2 b) { return distance(a, b) < 1e-9; });
}

}  // namespace tolvo

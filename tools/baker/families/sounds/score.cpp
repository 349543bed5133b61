/*
 * Reads a curve at any share of its way, by equal steps or by equal ratios, after finding the two
 * points around that share.
 */
#include "tools/baker/families/sounds/score.h"

#include <algorithm>
#include <cmath>

namespace tolvo::baker {
namespace {

struct Stretch {
    double from;
    double to;
    double share;
};

// With three points, share 0.75 is place 1.5: halfway from point 1 to point 2. At share 1 the end
// index is held to the last point. There must be at least one point.
Stretch stretchAt(const std::vector<double>& points, double share) {
    const double place = std::clamp(share, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return {points[index], points[std::min(index + 1, points.size() - 1)], place - static_cast<double>(index)};
}

}  // namespace

double Curve::at(double share) const {
    const Stretch stretch = stretchAt(points, share);
    return std::lerp(stretch.from, stretch.to, stretch.share);
}

double Curve::ratioAt(double share) const {
    const Stretch stretch = stretchAt(points, share);
    // Halfway from 100 to 400 is 200. A level stretch skips the division, so 0 to 0 stays 0.
    return stretch.from == stretch.to ? stretch.from
                                      : stretch.from * std::pow(stretch.to / stretch.from, stretch.share);
}

}  // namespace tolvo::baker

#include "workshop/rules/piece_size.h"

#include <algorithm>
#include <cmath>

namespace tolvo::workshop {
namespace {

constexpr double kSmallestScale = 0.1;
constexpr double kBandWidth = 0.25;
/// Everything up to here is the first band, so that no wheel becomes too small to roll.
constexpr double kFirstBandEnd = -0.5;

double reachTowards(double direction) {
    return direction < 0 ? getScaleRange().shrink : getScaleRange().growth;
}

}  // namespace

double sliderPositionOf(double offset) {
    return std::clamp((offset / reachTowards(offset) + 1) / 2, 0.0, 1.0);
}

double scaleAt(double value, double reference) {
    return std::max(kSmallestScale, reference + value * reachTowards(value));
}

double wheelBandOf(double value) {
    const double bandEnd = std::clamp(std::ceil(value / kBandWidth) * kBandWidth, kFirstBandEnd, 1.0);
    return bandEnd - kBandWidth / 2;
}

}  // namespace tolvo::workshop

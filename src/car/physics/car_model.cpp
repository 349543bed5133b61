#include "car/physics/car_model.h"

#include <algorithm>

namespace tolvo::car {

WheelSize CarModel::measureWheel(const PlacedPiece& wheel) const {
    constexpr double kTyreShare = 0.46;
    // A downloaded car's wheels may be of any size.
    constexpr double kLeastRadius = 2;
    constexpr double kGreatestRadius = 1000;
    const double width = wheel.bounds().width();
    return {width, std::clamp(wheelRadius(width * kTyreShare, wheel.radiusScale), kLeastRadius, kGreatestRadius)};
}

}  // namespace tolvo::car

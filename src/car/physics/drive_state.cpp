#include "car/physics/drive_state.h"

#include "foundation/helpers/numbers.h"

namespace tolvo::car {

void DriveState::step() {
    if (!isPower_) {
        if (speed_ != 0) brake(direction_);
    } else if (isReversing_) {
        brake(-direction_);
    } else {
        speed_ = clamp2(std::abs(speed_) + step_, 0, maxSpeed_).value * direction_;
    }
}

void DriveState::brake(int direction) {
    const Clamped slower = clamp2(std::abs(speed_) - step_, 0, maxSpeed_);
    speed_ = slower.value * direction;
    if (slower.hitBound) isReversing_ = false;
}

void DriveState::setDirection(int direction) {
    if (direction != direction_) isReversing_ = true;
    direction_ = direction;
}

void DriveState::speedUp(double amount, const Boost& boost) {
    // A script may slow the car, but the wheels' spin is a share of the top speed, so some must be left.
    constexpr double kLeastTopSpeed = 1;
    isSpeedUp_ = amount != 0;
    maxSpeed_ = std::fmax(kTopSpeed + boost.gain * amount, kLeastTopSpeed);
    step_ = isSpeedUp_ ? boost.step : kStep;
}

void DriveState::reset() {
    const int direction = direction_;
    *this = {};
    direction_ = direction;
}

}  // namespace tolvo::car

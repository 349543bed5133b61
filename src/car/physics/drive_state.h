#pragma once

namespace tolvo::car {

/// The throttle: a signed drive speed that climbs while the power is on and falls while it is off. Negative is
/// to the left.
class DriveState {
public:
    /// The drive speed at which the wheels reach their limit, unless sped up.
    static constexpr double kTopSpeed = 160;

    /// What speeding up does.
    struct Boost {
        /// The top speed gained for each unit of the amount.
        double gain = 0;
        /// The change of speed a frame.
        double step = 0;
    };

    /// One frame.
    void step();

    void setPower(bool isOn) { isPower_ = isOn; }
    /// -1 or 1. After a change the car first brakes to a halt.
    void setDirection(int direction);
    /// An amount of 0 ends it.
    void speedUp(double amount, const Boost& boost);
    /// At rest, with the power off and not sped up. The direction stays.
    void reset();

    double speed() const { return speed_; }
    double maxSpeed() const { return maxSpeed_; }
    int direction() const { return direction_; }
    bool isPower() const { return isPower_; }
    bool isSpeedUp() const { return isSpeedUp_; }

private:
    static constexpr double kStep = 10;

    void brake(int direction);

    double speed_ = 0;
    double maxSpeed_ = kTopSpeed;
    double step_ = kStep;
    int direction_ = -1;
    bool isReversing_ = false;
    bool isPower_ = false;
    bool isSpeedUp_ = false;
};

}  // namespace tolvo::car

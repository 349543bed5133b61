#pragma once

namespace tolvo::car {

/// The sounds that a car asks its host for. As it stands it is silent; a host's sound manager derives from it.
class CarSounds {
public:
    virtual ~CarSounds() = default;

    /// Every frame while the power is on.
    virtual void carMove() {}
    /// The same, with the car's speed over the ground: 1 at 1,500 units a second.
    virtual void setCarEngineVolume(double /*level*/) {}
    /// For whoever cuts the power.
    virtual void carMoveStop() {}
    /// The car was tapped, and hops.
    virtual void carTouch() {}
};

}  // namespace tolvo::car

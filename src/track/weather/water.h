#pragma once

#include <deque>

#include "car/physics/physics_car.h"

namespace tolvo::track {

struct WaterOptions {
    /// The tiles in a row beyond the least three.
    int amount = 0;
    /// The gravity scale of a car in it.
    double gravity = 1;
    /// 1 flows right and -1 left.
    int dir = 0;
};

/// A stretch of water: two rows of tiles that flow at different speeds.
class Water : public Group {
public:
    /// Takes `tile` as the second of its back row, where it is, and makes the others to match.
    Water(DisplayObject& tile, const WaterOptions& options);

    /// Until `owner` ends, and while it is on screen, it flows and slows the car that is in it.
    void flow(const Lifetime& owner, car::PhysicsCar& car);

private:
    /// From left to right.
    using Row = std::deque<Handle<DisplayObject>>;

    void holdBack(car::PhysicsCar& car, bool isInside);
    void shift(Row& row, double distance) const;

    WaterOptions options_;
    double tileWidth_ = 0;
    /// The centres of the outermost tiles as they were laid.
    double leftmost_ = 0;
    double rightmost_ = 0;
    Row back_;
    Row front_;
    bool holdsCar_ = false;
};

}  // namespace tolvo::track

#pragma once

#include <array>

#include "car/physics/physics_car.h"

namespace tolvo::track {

/// A window, centred on its origin, in which a copy of the context's car drives over endless ground. Its bodies
/// share the level's world and touch nothing of it.
class RaceView : public Group {
public:
    static constexpr const char* kGroundImage = "/scene/build/finish/success-8.png";

    /// Lets the world run. The context's `smokeLayer` and `bodyImageWidth` become those of this car.
    explicit RaceView(car::CarContext& ctx);

    Size groundSize() const { return groundSize_; }

private:
    DisplayObject& addGround(double x) const;
    void addCar(car::CarContext& ctx);
    void step();

    Size groundSize_;
    Handle<Group> strip_;
    /// The left one first.
    std::array<Handle<DisplayObject>, 2> endlessBg_;
    Handle<car::PhysicsCar> car_;
};

}  // namespace tolvo::track

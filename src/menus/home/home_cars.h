#pragma once

#include <string_view>
#include <vector>

#include "car/physics/physics_car.h"

namespace tolvo::menus {

/// The course cars that drive across the home screen from left to right, again and again. They pass through each
/// other and cannot be touched. It belongs in the group of the ground that they drive on.
class HomeCars : public Group {
public:
    explicit HomeCars(car::CarContext& ctx);

    /// A few different courses' cars, picked at random. The first comes soon, and the others at their leisure.
    void createCars();
    /// Drops a course's car onto the ground, `lead` units left of the screen, at a drive speed.
    car::PhysicsCar& addCar(std::string_view courseKey, double lead, double speed);

private:
    struct Runner {
        Handle<car::PhysicsCar> car;
        double speed = 0;
    };

    static void step(Runner& runner);

    Handle<car::CarContext> ctx_;
    std::vector<Runner> runners_;
};

}  // namespace tolvo::menus

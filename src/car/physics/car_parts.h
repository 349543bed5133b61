#pragma once

#include <vector>

#include "car/physics/car_model.h"
#include "engine/display/group.h"

namespace tolvo::car {

/// The display objects that get a car's bodies. They are children of its group.
struct CarParts {
    /// More than the workshop lets a child build. A downloaded car loses the rest.
    static constexpr std::size_t kMaxWheels = 100;
    /// A car with more gets one box for them all.
    static constexpr std::size_t kMaxShapedPieces = 600;

    Handle<Group> body;
    Handle<DisplayObject> chassis;
    std::vector<Handle<DisplayObject>> wheels;
    CarLayout layout;
    /// Of the body and the wheels together.
    double height = 0;

    /// Moves the pieces of a loaded car into `car`, as they lie on screen: the wheels into the group itself, and the
    /// others into a body. Adds the hidden chassis.
    static CarParts assemble(Group& car, Group& bricks, const CarModel& model);
};

}  // namespace tolvo::car

#pragma once

#include <string>
#include <vector>

#include "car/document/loaders.h"
#include "car/physics/physics_car.h"
#include "tests/car/support/car_test.h"

namespace tolvo::car {

/// A piece of a car document, at the size that the workshop gives it.
CarPiece pieceAt(const std::string& name, Vec2 position);
/// A row of six bricks on two wheels, around (380, -47), and then `extras`.
CarData twoWheeler(const std::vector<CarPiece>& extras = {});

/// A test with a world, a long flat road across the screen, and a context whose car drives every frame.
class DrivingTest : public CarTest {
protected:
    static constexpr double kRoadY = 1800;

    DrivingTest();

    /// The car at a fifth of its size, not yet started. It shows a course car's picture.
    PhysicsCar& build(const CarData& document, CarKind kind = CarKind::Live);
    /// The same as the context's car, started, and at rest on the road.
    PhysicsCar& park(const CarData& document = twoWheeler(), CarKind kind = CarKind::Live);
    /// Holds the power on for a time.
    static void driveFor(PhysicsCar& car, int direction, double ms);

    CarContext ctx;
    Handle<DisplayObject> road;
};

}  // namespace tolvo::car

/*
 * Builds small car documents and sets up the world in which tests drive them. pieceAt() and
 * twoWheeler() make the document, build() turns it into a car, and park() also makes it the
 * context's car and lets it settle on the road.
 */
#include "tests/car/support/driving_test.h"

#include "car/catalogue/config.h"
#include "car/document/car_folder.h"
#include "car/physics/car_world.h"
#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "ui/screens/course.h"

namespace tolvo::car {

CarPiece pieceAt(const std::string& name, Vec2 position) {
    CarPiece piece{.name = name, .blockType = config::getBlockType(name), .position = position};
    if (piece.blockType == BlockType::Block) {
        // A brick is placed by its bottom-left corner and carries its size; other pieces are
        // scaled instead.
        piece.anchor = {0, 1};
        piece.wh = config::getBlockWH(name, config::liveCell());
    } else {
        piece.scale *= config::getWheelOrPasterScale();
    }
    return piece;
}

CarData twoWheeler(const std::vector<CarPiece>& extras) {
    CarData car{.ipadPro = true};
    for (int i = 0; i < 6; ++i) car.children.push_back(pieceAt("blocks-block-red-1", {126.0 * i, 0}));
    for (const double x : {110, 646}) car.children.push_back(pieceAt("equips-tire-1-3", {x, 20}));
    car.children.insert(car.children.end(), extras.begin(), extras.end());
    return car;
}

DrivingTest::DrivingTest() {
    startCarWorld();
    // Placed by its centre: 100 below kRoadY and 200 high, so its top is exactly kRoadY.
    road = display::newRect(stage(), {0, kRoadY + 100}, {100'000, 200});
    physics().addBody(*road, {.type = BodyType::Static, .fixtures = {{.friction = 1, .bounce = 0}}});
    ctx.setCarFolder(CarFolder::ofCourse(ui::course::courseInfo().front().key), {});
    gameClock().enterFrame.listen(ctx, [this] {
        // Looked up anew each frame, so a test can change cars or have none.
        if (ctx.car) ctx.car->drive();
    });
}

PhysicsCar& DrivingTest::build(const CarData& document, CarKind kind) {
    CarGroup& bricks = save::loadSimpleCar(stage(), document, WheelPictures::Full);
    bricks.scale(0.2);
    bricks.setPosition({1000, 1400});
    PhysicsCar& car = stage().add<PhysicsCar>(ctx, bricks, kind);
    // The bricks served only as a model for the car.
    bricks.removeSelf();
    return car;
}

PhysicsCar& DrivingTest::park(const CarData& document, CarKind kind) {
    PhysicsCar& car = build(document, kind);
    ctx.car = car;
    car.start([&] {
        car.setCollisionListener();
        car.setPosition({0, kRoadY - car.bodyH()});
    });
    sim::waitMs(1000);
    return car;
}

void DrivingTest::driveFor(PhysicsCar& car, int direction, double ms) {
    // The power stays on afterwards, so a test that waits further keeps driving.
    car.setPower(true);
    car.setDriveDir(direction);
    sim::waitMs(ms);
}

}  // namespace tolvo::car

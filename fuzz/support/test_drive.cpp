/*
 * Puts a car on the stage without a game screen: the world is started, the context gets its folder
 * and document, and the car is built from them and set going. After that, drive moves the car that
 * the context holds, one engine step at a time.
 */
#include "fuzz/support/test_drive.h"

#include "car/document/car_folder.h"
#include "car/document/loaders.h"
#include "car/physics/car_world.h"
#include "engine/engine.h"
#include "ui/screens/course.h"

namespace tolvo::fuzz {
namespace {

constexpr double kScaleOnTrack = 0.2;

car::CarFolder firstCourse() {
    return car::CarFolder::ofCourse(ui::course::courseInfo().front().key);
}

}  // namespace

car::CarData smallCar() {
    return car::readCarData(firstCourse().document()).value();
}

car::PhysicsCar& startCar(car::CarContext& ctx, const car::CarData& document, Vec2 place, car::CarKind kind) {
    car::startCarWorld();
    ctx.setCarFolder(firstCourse(), document);
    // The bricks only serve to build the car: they are scaled before it is made from them, and
    // removed once it is.
    car::CarGroup& bricks = car::save::loadSimpleCar(stage(), document, car::WheelPictures::Full);
    bricks.scale(kScaleOnTrack);
    auto& car = stage().add<car::PhysicsCar>(ctx, bricks, kind);
    bricks.removeSelf();
    ctx.car = car;
    car.start([&] {
        car.setCollisionListener();
        car.setPosition(place);
    });
    car.setPower(true);
    car.setDriveDir(1);
    return car;
}

void drive(const car::CarContext& ctx, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Looked up anew in each frame; without a car the engine still steps.
        if (ctx.car) ctx.car->drive();
        engine().step();
    }
}

}  // namespace tolvo::fuzz

/*
 * Keeps a few physics cars driving across the screen. For each course picked, createCars has
 * addCar build a car, start it left of the screen and record it as a runner. From then on every
 * frame event runs step over the runners, which renews their speed and restarts those that have
 * passed the right edge.
 */
#include "menus/home/home_cars.h"

#include <algorithm>

#include "car/document/car_folder.h"
#include "car/document/loaders.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/lists.h"
#include "ui/screens/course.h"

namespace tolvo::menus {
namespace {

constexpr int kMostCars = 4;
constexpr double kCarScale = 0.16;
constexpr double kFirstLead = 500;
constexpr double kFirstSpeed = 55;
/// How far past the screen's right edge a car's tail gets before the car starts again.
constexpr double kOvershoot = 50;

double randomLead() {
    return rng().integer(1000, 4000);
}

double randomSpeed() {
    return rng().integer(30, 60);
}

}  // namespace

HomeCars::HomeCars(car::CarContext& ctx) : ctx_(ctx) {
    gameClock().enterFrame.listen(*this, [this] { std::ranges::for_each(runners_, step); });
}

void HomeCars::createCars() {
    const auto courses = ui::course::courseInfo();
    const int count = static_cast<int>(courses.size());
    // The indices are distinct, and the smaller of the two counts keeps the request within what
    // exists: three courses give three cars, ten give four.
    for (const int index : randomSomeUnique(0, count - 1, std::min(count, kMostCars))) {
        // True only until addCar has recorded its first runner, so one car alone gets the fixed
        // short lead and speed.
        const bool isFirst = runners_.empty();
        const double lead = isFirst ? kFirstLead : randomLead();
        addCar(courses[index].key, lead, isFirst ? kFirstSpeed : randomSpeed());
    }
}

car::PhysicsCar& HomeCars::addCar(std::string_view courseKey, double lead, double speed) {
    const car::CarFolder folder = car::CarFolder::ofCourse(courseKey);
    car::CarGroup& bricks = car::save::loadSimpleCar(*this, folder.document());
    bricks.scale(kCarScale * screen().IPAD_PRO);
    ctx_->setCarFolder(folder, bricks.data);
    // The physics car is built from the bricks, so they may be removed only after this.
    auto& car = add<car::PhysicsCar>(*ctx_, bricks);
    bricks.removeSelf();

    // The lead is scaled like the car itself: with a factor of 1.5, a lead of 500 puts the car 750
    // units left of the edge.
    const Vec2 start{screen().L - lead * screen().IPAD_PRO, screen().CY};
    car.useSimpleBodyShape();
    car.start([&] {
        car.setPosition(start);
        car.setDriveDir(1);
        car.ignoreTouches();
    });
    runners_.push_back({car, speed});
    return car;
}

void HomeCars::step(Runner& runner) {
    // A runner stays in the list when its car is gone and is simply passed over.
    if (!runner.car) return;
    car::PhysicsCar& car = *runner.car;
    car.setSpeed(runner.speed * car.getDriveDir());
    // The test uses the car's left edge, so the whole car is out of sight before it is sent back.
    // It then gets a new random speed, and the first car loses its fixed one.
    if (car.contentBounds().xMin <= screen().R + kOvershoot * screen().IPAD_PRO) return;
    car.repaired();
    runner.speed = randomSpeed();
}

}  // namespace tolvo::menus

/*
 * Drives a small car over two ground pictures that take turns. Car and ground sit in strip_, which
 * step shifts back by the car's x each frame, so the car stays in the window while the ground
 * slides past. step uses the car and both pictures, so listening starts last.
 */
#include "track/popups/race_view.h"

#include "car/document/loaders.h"
#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/image.h"

namespace tolvo::track {
namespace {

constexpr CollisionFilter kGroundFilter{.categoryBits = 4, .maskBits = 4};
// Category and mask 4 let the car meet only bodies of that category, such as the ground. The
// shared negative group keeps its own parts from colliding.
constexpr CollisionFilter kCarFilter{.categoryBits = 4, .maskBits = 4, .groupIndex = -1};
/// The road's top and bottom below the picture's centre, as shares of its height.
constexpr double kRoadTop = 0.37;
constexpr double kRoadBottom = 0.45;
constexpr double kCarScale = 0.15;
constexpr double kDriveSpeed = 15;

}  // namespace

RaceView::RaceView(car::CarContext& ctx)
    : groundSize_(Image().listedSize(image(kGroundImage))), strip_(display::newGroup(*this)) {
    name = "raceView";
    physics().start();
    endlessBg_ = {addGround(0), addGround(groundSize_.width)};
    setMask(listedMask(image("/scene/build/finish/success-8-mask.png")));
    addCar(ctx);
    gameClock().enterFrame.listen(*this, [this] { step(); });
}

DisplayObject& RaceView::addGround(double x) const {
    DisplayObject& ground = Image().newImageRect(*strip_, image(kGroundImage));
    ground.setX(x);
    // For a picture 200 high, the box is 16 thick and reaches from 74 to 90 below the middle, with
    // its centre at 82.
    const BoxCollider road{.size = {groundSize_.width, groundSize_.height * (kRoadBottom - kRoadTop)},
                           .center = {0, groundSize_.height * (kRoadTop + kRoadBottom) / 2}};
    physics().addBody(
        ground, {.type = BodyType::Static, .fixtures = {{.shape = road, .friction = 1, .filter = kGroundFilter}}});
    return ground;
}

void RaceView::addCar(car::CarContext& ctx) {
    car::CarGroup& bricks = car::save::loadSimpleCar(*this, FilePath{ctx.savedDir + "data.json", ctx.baseDir});
    bricks.scale(kCarScale);
    ctx.bodyImageWidth = bricks.data.imageWH.body.value_or(Size{}).width;
    ctx.smokeLayer = strip_;

    car_ = strip_->add<car::PhysicsCar>(ctx, bricks);
    car_->useSimpleBodyShape();
    car_->setFilter(kCarFilter);
    car_->start([this] {
        car_->setPosition({});
        car_->ignoreTouches();
    });
}

void RaceView::step() {
    car_->setSpeed(kDriveSpeed);
    strip_->setX(-car_->getBody().x());

    auto& [left, right] = endlessBg_;
    // Waits until the left picture is a full width away. With a width of 800 that is at car x 800:
    // the left one jumps from 0 to 1600, and the swap keeps the array in order for the next round.
    if (strip_->x() + left->x() > -groundSize_.width) return;
    left->setX(right->x() + groundSize_.width);
    std::swap(left, right);
}

}  // namespace tolvo::track

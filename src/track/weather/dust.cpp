/*
 * Trails dust from a fixed point of the screen, tuned each frame to the car's speed, tilt and
 * contact with the ground. The constructor records the point, and the frame listener then calls
 * follow while the emitter runs and the car exists.
 */
#include "track/weather/dust.h"

#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "track/weather/particle_image.h"

namespace tolvo::track {
namespace {

constexpr double kScale = 2;
constexpr double kBackwards = -90;
/// For each unit of the car's drive speed.
constexpr double kVelocityPerSpeed = 0.3;
constexpr double kRatePerSpeed = 0.1;

EmitterOptions dust() {
    return {.images = {particleImage("smoke3")},
            .type = {.size = Size{256, 256} * screen().IPAD_PRO,
                     .color = {1, 0.78, 0.39},
                     .blendMode = kBlendScreen,
                     .lifeTime = 1500,
                     .directionSpread = 30,
                     .weight = -0.25,
                     .takesEmitterRotation = false,
                     .rotationVariation = 360,
                     .scaleStart = 0.2,
                     .scaleSpeed = 1.2,
                     .scaleMax = 2,
                     .alphaStart = 0,
                     .fadeInSpeed = 1.2,
                     .fadeOutSpeed = -2,
                     .fadeOutDelay = 600}};
}

}  // namespace

// Half the body's height is added to get from its origin to its underside.
Dust::Dust(car::PhysicsCar& car)
    : Emitter(dust()), onScreen_(car.getBody().localToContent() + Vec2{0, car.getBody().contentHeight() / 2}) {
    setScale(kScale);
    gameClock().enterFrame.listen(*this, [this, followed = Handle(car)] {
        if (followed && isEmitting()) follow(*followed);
    });
}

void Dust::follow(const car::PhysicsCar& car) {
    type.velocityStart = kVelocityPerSpeed * car.getSpeed();
    // Speed keeps its sign in the velocity but not in the rate: 20 gives 6 and 2, and -20 gives -6
    // and 2.
    rate = car.isInTheAir() ? 0 : kRatePerSpeed * std::abs(car.getSpeed());
    // On level ground this is -90, which points left.
    setRotation(car.getBody().rotation() + kBackwards);
    // Converted anew each frame, because the parent may have moved beneath the fixed screen point.
    setPosition(parent()->contentToLocal(onScreen_));
}

}  // namespace tolvo::track

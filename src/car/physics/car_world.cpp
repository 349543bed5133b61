/*
 * Sets up the physics world for cars, with a gravity that shrinks as the game's scales grow.
 */
#include "car/physics/car_world.h"

#include "engine/physics/physics.h"
#include "foundation/config/app.h"

namespace tolvo::car {

Vec2 carGravity() {
    // About 10.45, before the two scales divide it.
    constexpr double kFullSizeGravity = 4.9 * 128 / kUnitsPerMetre;
    const GameSettings& game = APP().config.game;
    return {0, kFullSizeGravity / game.sceneScale / game.carScaleOld};
}

void startCarWorld() {
    if (physics().scale() != kUnitsPerMetre) physics().setScale(kUnitsPerMetre);
    physics().setGravity(carGravity());
    physics().start();
}

}  // namespace tolvo::car

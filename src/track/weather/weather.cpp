/*
 * Runs the weather from the game clock's frame signal, one step a frame while it is visible;
 * visibility doubles as the running flag, so hiding also stops it.
 */
#include "track/weather/weather.h"

#include "engine/core/random.h"
#include "engine/time/clock.h"

namespace tolvo::track {

Weather::Weather() {
    gameClock().enterFrame.listen(*this, [this] {
        if (isVisible) step();
    });
}

void Weather::pause() {
    if (std::exchange(isVisible, false)) onFalling(false);
}

void Weather::resume() {
    if (!std::exchange(isVisible, true)) onFalling(true);
}

double randomWhole(double low, double high) {
    return rng().integer(static_cast<int>(low), static_cast<int>(high));
}

}  // namespace tolvo::track

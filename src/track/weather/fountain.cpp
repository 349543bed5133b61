/*
 * Runs a water jet that is switched each frame according to a flag and to whether the watched
 * object can be seen. Nothing sprays until `stopped` is cleared, since it begins as true.
 */
#include "track/weather/fountain.h"

#include "engine/particles/emitter.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "track/weather/particle_image.h"

namespace tolvo::track {
namespace {

constexpr double kScale = 2.5;

EmitterOptions spray() {
    return {.images = {particleImage("water_ps1")},
            .type = {.size = {128, 128},
                     .anchor = {0.5, 0},
                     .lifeTime = 6000,
                     .velocityStart = 250,
                     .velocityVariation = 5,
                     .weight = 0.3,
                     .rotationVariation = 25,
                     .scaleStart = 0.1,
                     .scaleVariation = 0.15,
                     .scaleSpeed = 0.39,
                     .alphaStart = 0,
                     .alphaVariation = 0.25,
                     .alphaMax = 0.6,
                     .fadeInSpeed = 3,
                     .fadeOutSpeed = -1,
                     .fadeOutDelay = 1200},
            .rate = 10};
}

}  // namespace

Fountain::Fountain(DisplayObject& source) {
    name = "fountain";
    Emitter& jet = add<Emitter>(spray());
    jet.setScale(kScale);
    // The listener belongs to the jet, so it does not outlive the emitter it refers to. The source
    // is held by a handle, because it may be destroyed first.
    gameClock().enterFrame.listen(jet, [this, &jet, watched = Handle(source)] {
        // Checked anew each frame, so a change to `stopped` takes effect at the next one.
        if (!stopped && watched && watched->contentBounds().intersects(SCREEN_BOUNDS())) {
            jet.start();
        } else {
            jet.stop();
        }
    });
}

}  // namespace tolvo::track

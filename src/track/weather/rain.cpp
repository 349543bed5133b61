/*
 * Drops a fixed set of streaks down the screen in a loop and drives the storm effects along with
 * them. The constructor scatters the drops and remembers their starts, to which step returns them.
 */
#include "track/weather/rain.h"

#include "engine/display/display.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::track {
namespace {

constexpr int kDropCount = 200;
constexpr Size kDropSize{8, 150};
constexpr double kAlpha = 0.2;
constexpr double kSlant = 5.2217;
/// Units a frame.
constexpr Vec2 kFall{-8.75, 50.4};
constexpr double kStartLift = 100;
constexpr double kFloorLift = 20;

}  // namespace

Rain::Rain() {
    name = "rain";
    const TexturePtr texture = loadTexture({image("/scene/game/raindrop.png")});
    for (int i = 0; i < kDropCount; ++i) {
        Picture& drop = display::newImageRect(*this, texture, kDropSize);
        drop.setAlpha(kAlpha);
        drop.setRotation(kSlant);
        drop.setPosition({randomWhole(screen().L, screen().RW), randomWhole(screen().T, screen().B) - kStartLift});
        starts_.push_back(drop.position());
    }
    // Added after the drops, because step takes children 0 to kDropCount - 1 to be drops.
    rainParticle_ = add<RainParticle>();
    rainParticle_->setEmitting(true);
}

void Rain::step() {
    const double rainFloor = screen().RH - kFloorLift;
    for (int i = 0; i < kDropCount; ++i) {
        DisplayObject& drop = child(i);
        // With the floor at 700, a drop from 500 passes 651.2, reaches 701.6 after four steps, and
        // is back at 500 on the fifth.
        drop.setPosition(drop.y() < rainFloor ? drop.position() + kFall : starts_[i]);
    }
    rainParticle_->stepLightning();
}

}  // namespace tolvo::track

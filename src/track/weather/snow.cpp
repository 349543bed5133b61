#include "track/weather/snow.h"

#include "engine/device/device.h"
#include "engine/display/display.h"
#include "foundation/config/assets.h"

namespace tolvo::track {
namespace {

constexpr int kFlakeCount = 200;
constexpr double kSmallestFlake = 4;
constexpr double kLargestFlake = 20;
constexpr double kAlpha = 0.8;
/// Units a frame; the slowest flake has half of it.
constexpr double kTopSpeed = 4;
/// How far above the screen the flakes may start, and where they come back.
constexpr double kStartLift = 36;
constexpr double kReturnLift = 20;

}  // namespace

Snow::Snow() : field_(device().info().visibleArea()) {
    name = "snow";
    const TexturePtr texture = loadTexture({image("/scene/game/snowflake.png")});
    for (int i = 0; i < kFlakeCount; ++i) {
        const double side = randomWhole(kSmallestFlake, kLargestFlake);
        Picture& flake = display::newImageRect(*this, texture, {side, side});
        flake.setAlpha(kAlpha);
        flake.setPosition({randomWhole(field_.xMin, field_.xMax), randomWhole(field_.yMin, field_.yMax) - kStartLift});
        speeds_.push_back(kTopSpeed * randomWhole(50, 100) / 100);
    }
}

void Snow::step() {
    for (int i = 0; i < kFlakeCount; ++i) {
        DisplayObject& flake = child(i);
        flake.setY(flake.y() < field_.yMax ? flake.y() + speeds_[i] : field_.yMin - kReturnLift);
    }
}

}  // namespace tolvo::track

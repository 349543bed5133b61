/*
 * Sizes the base strip at once, so that lists can be made to fit it, and positions the tray later,
 * when they are in it.
 */
#include "workshop/palettes/tray.h"

#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"

namespace tolvo::workshop {
namespace {

constexpr double kExtraHeight = 100;
/// Keeps the base's ends off the screen.
constexpr double kExtraWidth = 60;

}  // namespace

Tray::Tray() : base_(Image().newImageRect(*this, image("/scene/draw/layout/ui1.png"))) {
    room_ = {screen().RW, base_->height() + kExtraHeight};
    base_->setSize(room_);
}

void Tray::place(double shift, double share) {
    const Bounds box = contentBounds();
    translate(Vec2{screen().L + box.width() / 2 + shift, screen().B - share * box.height()} - box.center());
    bounds_ = contentBounds();
    // The base is widened only after the measuring, so the extra width affects neither the
    // position nor `bounds_`.
    base_->setWidth(room_.width + kExtraWidth);
}

}  // namespace tolvo::workshop

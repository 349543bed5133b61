/*
 * Loads a car into a hidden group, where it can be scaled, stripped of its moving parts, measured
 * and captured as a PNG. The car sits in a frame of its own, so that a margin can be added around
 * it without touching the car. Stripping cannot be undone, so a picture of the whole car has to be
 * taken first.
 */
#include "car/document/car_photo.h"

#include <algorithm>

#include "car/catalogue/equip_names.h"
#include "engine/display/display.h"
#include "engine/texture/png.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::car {
namespace {

/// A car as wide as the widest screen takes fewer.
constexpr double kMaxPixels = 2000;

}  // namespace

CarPhoto::CarPhoto(const CarData& document) : frame_(add<Group>()), car_(save::loadSimpleCar(*frame_, document)) {
    isVisible = false;
}

void CarPhoto::setCarScale(double scale) {
    const double longestSide = std::max({car_->width(), car_->height(), 1.0});
    // The longest side sets the limit: at a RATIO of 2, a side of 500 units allows a scale of 2 at
    // most. The 1.0 above keeps an empty car from causing a division by zero.
    car_->setScale(std::min(scale, kMaxPixels / (longestSide * screen().RATIO)));
}

void CarPhoto::stripToBody() {
    for (Piece* piece : piecesOf(*car_)) {
        if (piece->isWheel()) piece->removeSelf();
    }
    for (Piece* equipment : findOutEquips(*car_)) equipment->isVisible = false;
}

Size CarPhoto::pixels() const {
    const Size size = car_->contentBounds().size() * screen().RATIO;
    return {std::max(1.0, std::round(size.width)), std::max(1.0, std::round(size.height))};
}

std::string CarPhoto::take(double margin) {
    const Bounds area = frame_->localBounds().grown(margin / 2);
    // The rectangle is there for its bounds alone, which carry the margin on all sides, and is
    // hidden so that it does not show in the picture.
    Rect& border = display::newRect(*frame_, area.center(), area.size());
    border.isVisible = false;
    std::string png = encodePng(display::capturePixels(*frame_));
    // Has to go again, or the next picture would add its margin to this one.
    border.removeSelf();
    return png;
}

}  // namespace tolvo::car

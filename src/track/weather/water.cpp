/*
 * Builds two rows of water tiles around one tile of the level, scrolls them endlessly at different
 * speeds, and slows a car that is in them. The constructor lays out the rows and notes their outer
 * limits. After flow is called, each frame first updates the car through holdBack and then moves
 * both rows through shift, if the water is on screen.
 */
#include "track/weather/water.h"

#include "engine/time/clock.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"

namespace tolvo::track {
namespace {

constexpr double kTileWidth = 993;
/// Units a frame.
constexpr double kBackSpeed = 8;
constexpr double kFrontSpeed = 3;
constexpr double kWheelDamping = 20;

DisplayObject& addTile(Group& parent, std::string_view path, const DisplayObject& model, double offset) {
    DisplayObject& tile = Image().newImageRect(parent, image(path));
    tile.setPosition(model.position() + Vec2{offset, 0});
    tile.setScale(model.scales());
    return tile;
}

}  // namespace

// A mirrored tile has a negative scale, so the size is taken without its sign: -0.5 gives a width
// of 496.5.
Water::Water(DisplayObject& tile, const WaterOptions& options)
    : options_(options), tileWidth_(kTileWidth * std::abs(tile.xScale())) {
    name = "water";
    // Spare tiles on both sides cover the edges while the row moves. An amount of 2 gives places
    // -1 to 3, five tiles with the level's own at 0.
    for (int place = -1; place <= std::max(0, options.amount + 1); ++place) {
        if (place == 0) insert(tile);
        back_.emplace_back(place == 0 ? tile : addTile(*this, "/scene/game/road-31.png", tile, place * tileWidth_));
    }
    // Added after the whole back row, so these are drawn over it.
    for (const Handle<DisplayObject>& behind : back_) {
        front_.emplace_back(addTile(*this, "/scene/game/road-30.png", *behind, 0));
    }
    leftmost_ = back_.front()->x();
    rightmost_ = back_.back()->x();
}

void Water::flow(const Lifetime& owner, car::PhysicsCar& car) {
    // The owner may outlive both the water and the car, hence the handles.
    gameClock().enterFrame.listen(owner, [self = Handle(this), swimmer = Handle(car)] {
        if (!self) return;
        const Bounds bounds = self->contentBounds();
        const bool isSeen = bounds.intersects(SCREEN_BOUNDS());
        // Runs before the early return, so that a car is also released when the water goes off
        // screen.
        if (swimmer) self->holdBack(*swimmer, isSeen && bounds.intersects(swimmer->getBody().contentBounds()));
        if (!isSeen) return;
        self->shift(self->back_, kBackSpeed * self->options_.dir);
        self->shift(self->front_, kFrontSpeed * self->options_.dir);
    });
}

void Water::holdBack(car::PhysicsCar& car, bool isInside) {
    if (isInside) {
        car.setGravityScale(options_.gravity);
        car.setCarDamping(kWheelDamping);
    } else if (holdsCar_) {
        // Only as the car leaves, or one stretch would undo what another does.
        car.setGravityScale(1);
        car.resetCarDamping();
    }
    // Remembered for the next frame, so the car is reset once on leaving and then left alone.
    holdsCar_ = isInside;
}

void Water::shift(Row& row, double distance) const {
    // A script may have destroyed the level's own tile.
    std::erase_if(row, [](const Handle<DisplayObject>& tile) { return !tile; });
    for (const Handle<DisplayObject>& tile : row) tile->translate({distance, 0});

    // The row stays sorted from left to right. With tiles at -993, 0 and 993, a step of 8 brings
    // the last to 1001, past the limit of 993, so it goes to -985 - 993 = -1978 and becomes the
    // first. Measuring from the neighbour after the move keeps the spacing exact.
    if (distance > 0 && row.back()->x() > rightmost_) {
        row.back()->setX(row.front()->x() - tileWidth_);
        row.push_front(row.back());
        row.pop_back();
    } else if (distance < 0 && row.front()->x() < leftmost_) {
        row.front()->setX(row.back()->x() + tileWidth_);
        row.push_back(row.front());
        row.pop_front();
    }
}

}  // namespace tolvo::track

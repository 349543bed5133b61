/*
 * Checks a placed car against limits on its make-up, size, overlaps and ground clearance. The
 * whole car is checked first, which also ensures the two contacts that the clearance check reads.
 * Then each piece is compared with those stacked before it, and if it is not a wheel, its lower
 * outline is measured against the ground and the outermost contacts. Contacts must be in ascending
 * order, as the Car constructor leaves them.
 */
#include "tools/baker/cars/car_rules.h"

#include <algorithm>

#include "tools/baker/pieces/brick_shape.h"

namespace tolvo::baker {
namespace {

constexpr std::ptrdiff_t kMostWheels = 15;
constexpr std::ptrdiff_t kMostStickers = 30;
/// In cells: what an upright tablet shows between the step bar and the palette.
constexpr Size kLargest{15.5, 15};
constexpr double kLeastWheelbase = 0.4;  ///< share of the car's length
constexpr double kLeastClearance = 0.7 * kCell.height;
constexpr double kLeastApproachDegrees = 22;
/// The share of a sticker's or a light's picture that is solid when the car drives.
constexpr double kSolidShare = 0.9;

std::ptrdiff_t countOf(const Car& car, PieceKind kind) {
    return std::ranges::count(car.pieces, kind, [](const Placed& placed) { return placed.piece.kind(); });
}

void checkWhole(const Car& car, const Place& source) {
    // Counts contacts and not wheel pieces, since one component can bring several wheels.
    source.require(countOf(car, PieceKind::Block) > 0 && car.contacts.size() >= 2,
                   "a car needs a block and two wheels");
    source.require(countOf(car, PieceKind::Wheel) <= kMostWheels && countOf(car, PieceKind::Sticker) <= kMostStickers,
                   "a car has at most {} wheels and {} stickers", kMostWheels, kMostStickers);
    // The limit comes to 1953 by 1410 canvas units.
    const Size size = car.bounds().size();
    source.require(size.width <= kLargest.width * kCell.width && size.height <= kLargest.height * kCell.height,
                   "the car is larger than {} by {} cells", kLargest.width, kLargest.height);
    // A car 1000 units long needs its outermost contacts at least 400 apart.
    source.require(car.contacts.back() - car.contacts.front() >= kLeastWheelbase * size.width,
                   "the wheels are too close together for so long a car");
}

/// Stricter than the workshop, which lets a brick into the free corners of a car body.
void checkPair(const Placed& first, const Placed& second) {
    if (first.piece.kind() == PieceKind::Block && second.piece.kind() == PieceKind::Block) {
        // Footprints leave out the studs, which reach into the brick above. Shrinking one of them
        // by a unit lets bricks that merely touch pass despite rounding.
        second.line.require(!first.footprint().grown(-1).intersects(second.footprint()),
                            "overlaps the block of line {}", first.line.line);
    }
    // The rules below concern only pieces of the same name, which share a card.
    if (first.piece.name != second.piece.name) return;
    second.line.require(!first.piece.name.starts_with("pasters-airscrew"), "a car takes only one of these");
    second.line.require(std::abs(first.box.width() - second.box.width()) < 1,
                        "shares its card with line {}, so it needs the same size", first.line.line);
}

Polyline solidEdge(const Placed& placed) {
    if (!placed.piece.name.starts_with("blocks-")) {
        // The box shrinks about its centre, so one of 100 by 100 loses 5 on each side and its
        // solid bottom edge lies 5 higher.
        const Bounds solid = Bounds::around(placed.box.center(), placed.box.size() * kSolidShare);
        return {{solid.xMin, solid.yMax}, {solid.xMax, solid.yMax}};
    }
    const Bounds footprint = placed.footprint();
    // The outline is in picture units from the footprint's top left corner and is rescaled to the
    // canvas. The shape is dereferenced, so a piece with a `blocks-` name must have one.
    Polyline edge = BrickShape(*placed.piece.shape, placed.piece.isMirrored()).edge;
    for (Vec2& point : edge) {
        point = {footprint.xMin + point.x * kCell.width / kPictureCell.width,
                 footprint.yMin + point.y * kCell.height / kPictureCell.height};
    }
    return edge;
}

void checkClearance(const Car& car, const Placed& placed) {
    for (const Vec2 point : solidEdge(placed)) {
        // With contacts at 100 and 500, a point at 560 overhangs by 60, and one between them by 0,
        // which makes the angle 90 degrees.
        const double overhang = std::max({0.0, car.contacts.front() - point.x, point.x - car.contacts.back()});
        placed.line.require(-point.y >= kLeastClearance, "hangs too low");
        // At the least clearance of 65.8 units, a point may reach about 163 units beyond the outer
        // contact.
        placed.line.require(toDegrees(std::atan2(-point.y, overhang)) >= kLeastApproachDegrees,
                            "reaches so far beyond the wheels that it would dig into a ramp");
    }
}

}  // namespace

void checkCar(const Car& car, const Place& source) {
    checkWhole(car, source);
    for (auto placed = car.pieces.begin(); placed != car.pieces.end(); ++placed) {
        // Meets each pair once and passes the piece later in stacking order second, so the fault
        // is reported at its line.
        for (auto earlier = car.pieces.begin(); earlier != placed; ++earlier) checkPair(*earlier, *placed);
        if (placed->piece.kind() != PieceKind::Wheel) checkClearance(car, *placed);
    }
}

}  // namespace tolvo::baker

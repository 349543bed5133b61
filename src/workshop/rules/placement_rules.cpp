/*
 * Turns a finger's travel into a piece's place by adding the distance the piece still owes the
 * finger, then snapping the result to the grid. The state of a drag sits in a `Placement` attached
 * to the piece: `begin` resets it, `testBounds` sets its `flag`, `move` snaps or fades by that
 * flag, and `drop` removes by it. `ended` runs the last adjustment, the drop, the ordering and the
 * report in that order, each relying on the one before. Wheels and stickers also pass through two
 * lists that hold them to their limits, while bricks are limited by overlap alone.
 */
#include "workshop/rules/placement_rules.h"

#include <algorithm>

#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "workshop/rules/limits.h"

namespace tolvo::workshop {
namespace {

using car::Operation;
using car::Piece;

constexpr double kRefusedAlpha = 0.5;
/// A wheel that only brushes a piece does not lie over it.
constexpr double kBrushInset = 2;

template <typename Pieces>
std::vector<std::string> namesOf(const Pieces& pieces) {
    std::vector<std::string> names;
    names.reserve(pieces.size());
    for (const auto& piece : pieces) names.push_back(piece->name);
    return names;
}

/// The bricks trade places among themselves, and every other piece keeps its index.
void sortBricks(Group& build) {
    // Bringing each piece to the front in turn rebuilds the whole order. A brick's turn goes to
    // the next brick by falling y, so brick at 100, wheel, brick at 300 becomes brick at 300,
    // wheel, brick at 100. The stable sort keeps bricks of equal y in their present order.
    std::vector<Piece*> pieces = car::piecesOf(build);
    std::vector<Piece*> bricks;
    std::ranges::copy_if(pieces, std::back_inserter(bricks), &Piece::isBrick);
    std::ranges::stable_sort(bricks, std::greater(), &Piece::y);
    auto nextBrick = bricks.begin();
    for (Piece* piece : pieces) (piece->isBrick() ? *nextBrick++ : piece)->toFront();
}

}  // namespace

PlacementRules::PlacementRules(Workbench& bench, std::vector<CellMask> masks)
    : bench_(bench), masks_(std::move(masks)) {
    // Pieces found in the build count as dropped already, so their next drop is a move and not an
    // addition. They come back to front, which makes the rearmost wheel or sticker the oldest in
    // its list.
    for (Piece* piece : bench.pieces()) {
        Placement::of(*piece).originPos = piece->position();
        piece->blockType = car::config::getBlockType(piece->name);
        if (!piece->isBrick()) placedLike(*piece).emplace_back(piece);
    }
}

bool PlacementRules::block(const Piece& brick) const {
    const Footprint own = footprint(brick, brick.contentBounds());
    return std::ranges::any_of(bench_.pieces(), [&](const Piece* other) {
        // By the time of a drop the brick is itself among the build's pieces, and would block
        // itself if it were not skipped.
        return other != &brick && other->isBrick() &&
               bricksOverlap(own, footprint(*other, other->contentBounds()), bench_.grids, APP().config.game.gridScale);
    });
}

bool PlacementRules::checkCarComplete() const {
    return isCompleteCar(namesOf(bench_.pieces()));
}

void PlacementRules::begin(Piece& piece, Vec2 finger) {
    bench_.makeScaleSliderVisible(!piece.isBrick());
    // From here on, the finger's position minus `followed` is the distance that the piece has
    // still to go.
    Placement::of(piece).followed = finger;
    Placement::of(piece).hasFollowed = false;
    Placement::of(piece).flag = false;
}

void PlacementRules::checkOrderAtDrop(Piece& piece) {
    checkOrder(piece);
    sortBricks(*bench_.buildGroup);
}

void PlacementRules::move(Piece& piece, Vec2 finger) {
    if (!piece.isBrick()) bench_.makeScaleSliderVisible(false);
    Placement& placement = Placement::of(piece);
    // `testBounds` has to run before the snaps, which read the flag it sets. A piece that is out
    // of bounds follows the finger without snapping.
    Vec2 place = piece.position() + testBounds(piece, finger);
    if (!placement.flag && piece.isWheel()) place = snapWheel(place, bench_.grids);
    if (!placement.flag && piece.isBrick()) place = snapBrick(place, bench_.grids);
    // Adds what the piece really moved, not what the finger did. If the finger goes 7 and the snap
    // carries the piece 10, the finger at 12 next asks for 2 more, so rounding never piles up over
    // a drag.
    placement.followed += place - piece.position();
    placement.hasFollowed = true;
    piece.setPosition(place);

    if (placement.flag || !piece.isBrick()) return;
    // The overlap is read from the brick's own bounds, so the new position must be set first.
    const bool isInTheWay = block(piece);
    if (isInTheWay) piece.setAlpha(kRefusedAlpha);
    // A blocked brick keeps the cell of its last free place; one that has no cell yet takes even a
    // blocked one.
    if (!isInTheWay || !piece.gridId) piece.gridId = bench_.grids.cellAtCorner(place);
}

void PlacementRules::ended(Piece& piece, Vec2 finger) {
    finishMove(piece, finger);
    const Operation operation = drop(piece);
    if (operation == Operation::Delete) {
        bench_.makeScaleSliderVisible(false);
    } else {
        piece.setAlpha(1);
        // Ordering comes before the report, because a subclass may compare the drawing order there
        // with the one at the start of the drag.
        checkOrderAtDrop(piece);
    }
    report(piece, operation);
    // Selecting can resize a wheel, which is a step of its own after the drop.
    if (operation != Operation::Delete && !piece.isBrick()) bench_.setCurrentScaleTarget(piece);
}

void PlacementRules::amountControl(Piece& piece, Amount change) {
    if (piece.isBrick()) return;
    std::vector<Handle<Piece>>& placed = placedLike(piece);
    // Taking the piece out first keeps it from being listed twice, and clearing empty handles lets
    // `namesOf` read each entry.
    std::erase_if(placed, [&piece](const Handle<Piece>& each) { return !each || each == &piece; });
    if (change == Amount::Decrease) return;
    if (const auto index = pieceToReplace(namesOf(placed), piece.name, piece.isWheel() ? kMostWheels : kMostStickers)) {
        Piece& replaced = *placed[*index];
        // `discard` comes back into this method with `Decrease` and erases the entry from this
        // same list, so the index no longer holds after this line.
        report(replaced, discard(replaced));
    }
    placed.emplace_back(piece);
}

bool PlacementRules::isOutside(const Piece& piece, const Bounds& box) const {
    return workshop::isOutside(piece.blockType, box, workspace());
}

Workspace PlacementRules::workspace() const {
    return {SCREEN_BOUNDS(), paletteBounds()};
}

Footprint PlacementRules::footprint(const Piece& brick, const Bounds& box) const {
    return footprintOf(brick.name, box, masks_);
}

Vec2 PlacementRules::testBounds(Piece& piece, Vec2 finger) const {
    Placement& placement = Placement::of(piece);
    const Vec2 way = finger - placement.followed;
    const Bounds box = piece.contentBounds();
    // A snap or the slider may have left a piece over the edge, and a mere tap must not take it away.
    const bool staysPut = placement.originPos == piece.position() + way;
    // The piece has not moved yet, so its box is shifted to where the finger would have it, before
    // any snap.
    placement.flag = !staysPut && isOutside(piece, Matrix::placing(way).apply(box));
    piece.setAlpha(placement.flag ? kRefusedAlpha : 1);
    return way;
}

void PlacementRules::sinkBelow(Piece& brick, bool (*covers)(const Piece&)) const {
    const std::vector<Piece*> pieces = bench_.pieces();
    // The pieces run back to front, so the first match is the rearmost one, and a place beneath it
    // is beneath the others too.
    const auto first = std::ranges::find_if(pieces, [covers](const Piece* piece) { return covers(*piece); });
    if (first == pieces.end()) return brick.toFront();
    brick.parent()->insert(display::getZIndex(**first), brick);
}

std::vector<Piece*> PlacementRules::wheelsOver(const Piece& piece) const {
    // Both boxes shrink by 2 on each side, so an overlap of 3 counts as none: 0 to 100 and 97 to
    // 197 become 2 to 98 and 99 to 195.
    const Bounds box = piece.contentBounds().grown(-kBrushInset);
    std::vector<Piece*> wheels = bench_.pieces();
    std::erase_if(wheels, [&box](const Piece* other) {
        return !other->isWheel() || !other->contentBounds().grown(-kBrushInset).intersects(box);
    });
    return wheels;
}

Operation PlacementRules::drop(Piece& piece) {
    Placement& placement = Placement::of(piece);
    if (placement.flag) {
        bench_.sndMgr.blockVanish2();
        return discard(piece);
    }
    bench_.buildGroup->insert(piece);
    if (check(piece)) {
        // A blocked piece goes back to its last good place if it has one and may stay there. A new
        // piece has none and is removed.
        if (placement.originPos) {
            piece.setPosition(*placement.originPos);
            piece.gridId = bench_.grids.cellAtCorner(piece.position());
            if (mayReturn(piece)) return Operation::Move;
        }
        bench_.sndMgr.blockVanish1();
        return discard(piece);
    }
    bench_.sndMgr.blockPlace();
    // The exchange stores the new place and yields the old one. An old place means a move; none
    // means a first drop, which is when a wheel or sticker is counted.
    if (std::exchange(placement.originPos, piece.position())) return Operation::Move;
    amountControl(piece, Amount::Increase);
    return Operation::Add;
}

Operation PlacementRules::discard(Piece& piece) {
    amountControl(piece, Amount::Decrease);
    piece.removeSelf();
    return Operation::Delete;
}

std::vector<Handle<Piece>>& PlacementRules::placedLike(const Piece& piece) {
    return piece.isWheel() ? wheels_ : stickers_;
}

}  // namespace tolvo::workshop

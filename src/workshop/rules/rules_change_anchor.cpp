/*
 * Orders and bounds pieces differently from the base rules: moved bricks and stickers send the
 * wheels they touch to the back, and a brick is out of bounds by its filled cells, not its box.
 * The base class runs the drag and calls these two overrides from it.
 */
#include "workshop/rules/rules_change_anchor.h"

#include <algorithm>

namespace tolvo::workshop {
namespace {

std::vector<CellMask> masks() {
    return {{"car_1", {33}},
            {"car_2", {4, 5, 10, 15}},
            {"car_3", {5, 6, 7, 8, 14, 15, 16, 22, 23, 24, 61, 62}},
            {"car_4", {1, 2, 7, 8, 14, 15, 16, 17, 19, 22, 23, 24}},
            {"block_37", {2, 3}},
            {"block_38", {6, 7}}};
}

}  // namespace

ChangeAnchorRules::ChangeAnchorRules(Workbench& bench) : PlacementRules(bench, masks()) {
    // Replaces the places that the base constructor has just noted.
    for (car::Piece* piece : bench.pieces()) Placement::of(*piece).originPos = piece->localToContent();
}

void ChangeAnchorRules::checkOrder(car::Piece& piece) {
    if (piece.isBrick()) {
        // Wheels do not count as covers here, so a brick may end up above one.
        sinkBelow(piece, [](const car::Piece& other) { return other.isSticker(); });
    } else {
        piece.toFront();
    }
    if (piece.isWheel()) return;
    for (car::Piece* wheel : wheelsOver(piece)) wheel->toBack();
}

bool ChangeAnchorRules::isOutside(const car::Piece& piece, const Bounds& box) const {
    if (!piece.isBrick()) return PlacementRules::isOutside(piece, box);
    const Workspace room = workspace();
    const car::BaseGrid& grid = bench().grids;
    // One filled cell is enough to refuse a brick, but just its centre counts: a cell that
    // overlaps the palette by less than half still passes.
    return std::ranges::any_of(filledCells(footprint(piece, box), grid), [&](car::CellId cell) {
        const Vec2 center = grid.getGridPostionInIndex(cell);
        return room.palette.contains(center) || !room.screen.contains(center);
    });
}

}  // namespace tolvo::workshop

/*
 * Decides where a piece may lie: clear of the palette and the screen's edge, snapped to the grid
 * and not inside another brick. A footprint joins a brick's box with the cells that it leaves
 * empty, and the overlap test counts cells only where such a mask is involved. The functions keep
 * no state of their own.
 */
#include "workshop/rules/placement.h"

#include <algorithm>

#include "foundation/geometry/util.h"
#include "foundation/helpers/boxes.h"

namespace tolvo::workshop {
namespace {

using car::BlockType;

constexpr double kBrickTolerance = 8;
constexpr double kLooseTolerance = 16;
/// The share of its height by which a wheel may sink further into the palette.
constexpr double kWheelSink = 0.34;
/// These two are for each unit of the grid scale.
constexpr double kOverlapInset = 10;
constexpr double kFitInset = 12;

// One point is tested for each filled cell, so a box that covers part of a cell but not that point
// does not count.
bool reachesInto(const Footprint& masked, const Bounds& box, const car::BaseGrid& grid) {
    return std::ranges::any_of(filledCells(masked, grid),
                               [&](car::CellId cell) { return box.contains(grid.getGridPostionInIndex(cell)); });
}

}  // namespace

bool isOutside(BlockType type, const Bounds& box, const Workspace& workspace) {
    const bool isBrick = type == BlockType::Block;
    const Bounds core = box.grown(isBrick ? -kBrickTolerance : -kLooseTolerance);
    // Loose pieces are given room twice, by their own smaller box and by a smaller palette.
    Bounds palette = workspace.palette.grown(isBrick ? 0 : -kLooseTolerance);
    // A wheel 100 high lowers the palette's top edge by 34.
    if (type == BlockType::Wheel) palette.yMin += kWheelSink * box.height();
    return core.intersects(palette) || !workspace.screen.encloses(core);
}

bool isOutOfReach(BlockType type, Vec2 origin, const Bounds& box, const Workspace& workspace, Size cell) {
    // A piece whose origin is on the screen and off the palette can still be reached, however far
    // its box sticks out.
    if (workspace.screen.contains(origin) && !workspace.palette.contains(origin)) return false;
    // A drop is tested where the finger has the piece, which may have snapped this far from there.
    const Size snap = cell * (type == BlockType::Block ? 0.5 : type == BlockType::Wheel ? 0.25 : 0);
    // The piece is lost only if it is outside at all four corners of the snap's range. With cells
    // of 40, a brick is tried 20 away along both axes and a wheel 10; other types are tried where
    // they lie.
    return std::ranges::all_of(util::cornersOf(Bounds::around({}, snap * 2)),
                               [&](Vec2 way) { return isOutside(type, Matrix::placing(way).apply(box), workspace); });
}

Vec2 snapWheel(Vec2 center, const car::BaseGrid& grid) {
    // Half a cell as the step takes in centres as well as edges. With cells of 40 and the origin
    // at 0, 47 is 2.35 steps, which rounds to 2 and gives 40.
    const Size pitch = grid.cell() * 0.5;
    const Vec2 from = center - grid.origin();
    return grid.origin() +
           Vec2{std::round(from.x / pitch.width) * pitch.width, std::round(from.y / pitch.height) * pitch.height};
}

Vec2 snapBrick(Vec2 corner, const car::BaseGrid& grid) {
    return grid.cornerOf(grid.cellAtCorner(corner));
}

std::vector<CellMask> carBodyMasks() {
    return {{"car_2", {6, 7, 8, 14, 15, 16, 23, 24, 31, 32, 40}},
            {"car_3", {6, 7, 8, 9, 10, 17, 18, 19, 20, 27, 28, 29, 30, 38, 39, 40, 97, 106, 107}},
            {"car_4", {1, 2, 9, 10, 11, 19, 20, 28, 29, 30, 38, 39, 40}}};
}

Footprint footprintOf(std::string_view pieceName, const Bounds& box, std::span<const CellMask> masks) {
    const std::vector<std::string> parts = car::config::getBlockInfo(pieceName);
    // A name with fewer than four parts has no shape to look up, so its brick counts as filling
    // the box.
    if (parts.size() < 4) return {box};
    const auto mask = std::ranges::find(masks, parts[1] + "_" + parts[3], &CellMask::shape);
    return mask == masks.end() ? Footprint{box} : Footprint{box, mask->emptyCells};
}

std::vector<car::CellId> filledCells(const Footprint& brick, const car::BaseGrid& grid) {
    // Going half a cell inwards from the corners keeps a box that ends on a grid line from taking
    // in the next cell.
    const Vec2 halfCell{grid.cell().width / 2, grid.cell().height / 2};
    const car::CellId first = grid.getIndexInPostion(brick.box.at(Vec2{0, 0}) + halfCell);
    const car::CellId last = grid.getIndexInPostion(brick.box.at(Vec2{1, 1}) - halfCell);
    std::vector<car::CellId> cells;
    int number = 0;
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            // The number rises for empty cells too, since masks count through the whole box. In a
            // box three cells wide, a mask of {2} leaves the first and third cells of the top row.
            if (std::ranges::count(brick.emptyCells, ++number) == 0) cells.push_back({row, column});
        }
    }
    return cells;
}

bool bricksOverlap(const Footprint& a, const Footprint& b, const car::BaseGrid& grid, double gridScale) {
    if (!a.box.intersects(b.box)) return false;
    // Without masks the boxes settle it, each drawn in a little: by 5 at a grid scale of 0.5.
    if (a.emptyCells.empty() && b.emptyCells.empty()) {
        const double inset = kOverlapInset * gridScale;
        return a.box.grown(-inset).intersects(b.box.grown(-inset));
    }
    if (b.emptyCells.empty()) return reachesInto(a, b.box, grid);
    if (a.emptyCells.empty()) return reachesInto(b, a.box, grid);
    // Two masked bricks collide only in a cell that both fill, so one may sit in the other's
    // hollow although their boxes intersect.
    const std::vector<car::CellId> cells = filledCells(a, grid);
    return std::ranges::find_first_of(cells, filledCells(b, grid)) != cells.end();
}

bool fitsGhost(const Bounds& box, const Bounds& ghost, double gridScale) {
    return checkBoxInBox(box, ghost, kFitInset * gridScale);
}

bool isCompleteCar(std::span<const std::string> pieceNames) {
    const auto count = [pieceNames](BlockType type) {
        return std::ranges::count(pieceNames, type, car::config::getBlockType);
    };
    // An empty list is no car, and neither is a brick with a single wheel unless a component is
    // there as well.
    return count(BlockType::Block) > 0 &&
           (count(BlockType::Wheel) >= 2 || std::ranges::any_of(pieceNames, car::config::isComponent));
}

}  // namespace tolvo::workshop

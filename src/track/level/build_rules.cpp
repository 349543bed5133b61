/*
 * Snaps road blocks to the grid's crossings and leaves props where they are.
 */
#include "track/level/build_rules.h"

#include "foundation/geometry/square_grid.h"
#include "track/level/piece_names.h"

namespace tolvo::track {

Vec2 snapPosition(Vec2 position) {
    constexpr double kReach = 1'000'000 * kCellSide;
    constexpr Vec2 kCornerToCenter{kCellSide / 2, -kCellSide / 2};
    const SquareGrid grid({-kReach, -kReach, 2 * kReach, 2 * kReach}, {kCellSide, kCellSide});
    // The shift by half a cell turns the nearest crossing into the cell that holds the point: (60,
    // 60) becomes (85, 35), in the cell centred on (75, 25), which gives (50, 50).
    const std::optional<SquareGrid::Cell> cell = grid.gridInPos(position + kCornerToCenter);
    return cell ? cell->center - kCornerToCenter : position;
}

Vec2 restingPosition(std::string_view pieceName, Vec2 position) {
    return isProp(pieceName) ? position : snapPosition(position);
}

bool alignsLevel(std::string_view pieceName) {
    return !isProp(pieceName) && !pieceName.starts_with("kuai-4");
}

}  // namespace tolvo::track

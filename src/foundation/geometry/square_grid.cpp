/*
 * Cuts a region into rows and columns and finds the cell for a point, an id or a pair of indices.
 * The lookups by point and by id turn their input into a row and a column and hand them to
 * gridInIdx, which checks the range and builds the cell. The row and column counts and the lookup
 * by point round up through the same cellsIn, so they agree on where a cell ends.
 */
#include "foundation/geometry/square_grid.h"

#include "engine/display/display.h"

namespace tolvo {
namespace {

std::int64_t cellsIn(double length, double cell) {
    return static_cast<std::int64_t>(std::ceil(length / cell));
}

}  // namespace

SquareGrid::SquareGrid(const Bounds& region, Size cell)
    : region_(region),
      cell_(cell),
      rows_(cellsIn(region.height(), cell.height)),
      columns_(cellsIn(region.width(), cell.width)) {}

std::optional<SquareGrid::Cell> SquareGrid::gridInPos(Vec2 point) const {
    // Turns far-off points away, so the quotients below stay small enough for the cast to an
    // integer. Near ones outside the grid fail the range check instead: a point on the region's
    // left edge gives column 0.
    if (!region_.grown(cell_.width + cell_.height).contains(point)) return std::nullopt;
    return gridInIdx(cellsIn(point.y - region_.yMin, cell_.height), cellsIn(point.x - region_.xMin, cell_.width));
}

std::optional<SquareGrid::Cell> SquareGrid::gridInId(std::int64_t id) const {
    if (columns_ == 0) return std::nullopt;
    // With 4 columns, id 6 gives row 5 / 4 + 1 = 2 and column 5 % 4 + 1 = 2. Id 0 gives column 0
    // and is refused.
    return gridInIdx((id - 1) / columns_ + 1, (id - 1) % columns_ + 1);
}

std::optional<SquareGrid::Cell> SquareGrid::gridInIdx(std::int64_t row, std::int64_t column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return std::nullopt;
    return Cell{.id = (row - 1) * columns_ + column,
                .row = row,
                .column = column,
                .center = {region_.xMin + (static_cast<double>(column) - 0.5) * cell_.width,
                           region_.yMin + (static_cast<double>(row) - 0.5) * cell_.height}};
}

void SquareGrid::drawLines(Group& parent) const {
    const auto draw = [&parent](Vec2 from, Vec2 to) {
        Line& line = display::newLine(parent, from, to);
        line.strokeColor = kBlack.withAlpha(0.5);
        line.strokeWidth = 2;
    };
    for (int row = 0; row <= rows_; ++row) {
        const double y = region_.yMin + row * cell_.height;
        draw({region_.xMin, y}, {region_.xMax, y});
    }
    for (int column = 0; column <= columns_; ++column) {
        const double x = region_.xMin + column * cell_.width;
        draw({x, region_.yMin}, {x, region_.yMax});
    }
}

}  // namespace tolvo

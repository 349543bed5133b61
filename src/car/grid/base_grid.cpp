/*
 * Converts between points and cells numbered outward from the origin, keeps one record for each
 * cell asked about, and draws the grid for debugging. The index and centre helpers work on one
 * axis at a time, and the methods apply them to rows and columns. The conversions depend only on
 * the origin and cell size, so they need no cached records.
 */
#include "car/grid/base_grid.h"

#include "engine/device/device.h"
#include "engine/display/display.h"
#include "foundation/helpers/numbers.h"
#include "foundation/log/logger.h"

namespace tolvo::car {
namespace {

constexpr Color kSolidColor = kBlack.withAlpha(0.5);
constexpr Color kDottedColor = kBlack.withAlpha(0x77 / 255.0);
constexpr double kLinePixels = 2;
constexpr double kDash = 10;
constexpr double kGap = 8;

// Rounds away from zero, which leaves an edge with the nearer cell. With cells of 100, an offset
// of 100 gives 1, 101 gives 2, -1 gives -1 and 0 gives 0.
int indexAt(double offset, double cellSize) {
    return sign(offset) * static_cast<int>(std::ceil(std::abs(offset) / cellSize));
}

// With cells of 100, index 3 has its centre at 250 and index -1 at -50. Index 0 gives the origin's
// own line.
double centerAt(int index, double cellSize) {
    return sign(index) * (std::abs(index) - 0.5) * cellSize;
}

Line& drawGridLine(Group& parent, Vec2 from, Vec2 way) {
    Line& line = display::newLine(parent, from, from + way);
    line.strokeColor = kSolidColor;
    line.strokeWidth = kLinePixels * hairline();
    return line;
}

void drawDottedLine(Group& parent, Vec2 from, Vec2 way) {
    Line& line = drawGridLine(parent, from, way);
    line.strokeColor = kDottedColor;
    line.dash = kDash;
    line.gap = kGap;
}

}  // namespace

double hairline() {
    return device().info().visibleArea().height() / device().info().pixels.width;
}

CellId BaseGrid::getIndexInPostion(Vec2 point) const {
    return {.row = indexAt(point.y - origin_.y, cell_.height), .column = indexAt(point.x - origin_.x, cell_.width)};
}

Vec2 BaseGrid::getGridPostionInIndex(CellId id) const {
    return origin_ + Vec2{centerAt(id.column, cell_.width), centerAt(id.row, cell_.height)};
}

std::vector<CellId> BaseGrid::getRegion(CellId middle, double radius) {
    // A part of a cell is dropped: a radius of 1.9 reaches one cell each way, which makes nine. A
    // negative radius gives an empty region.
    const int reach = static_cast<int>(std::floor(radius));
    std::vector<CellId> region;
    for (int row = middle.row - reach; row <= middle.row + reach; ++row) {
        for (int column = middle.column - reach; column <= middle.column + reach; ++column) {
            region.push_back({row, column});
        }
    }
    return region;
}

CellId BaseGrid::cellAtCorner(Vec2 corner) const {
    // Half a cell right and half a cell up leads from the bottom-left corner to the cell's centre,
    // well away from edges where rounding could pick a neighbour. With cells of 100 and the origin
    // at 0, the corner (200, 300) gives row 3, column 3.
    return getIndexInPostion(corner + Vec2{cell_.width / 2, -cell_.height / 2});
}

Vec2 BaseGrid::cornerOf(CellId id) const {
    return getGridPostionInIndex(id) - Vec2{cell_.width / 2, -cell_.height / 2};
}

const GridCell& BaseGrid::genGrid(Vec2 center, CellId id) {
    // The first record wins: a later call with another centre gets the old one back. Map entries
    // do not move when others are added, so the reference stays good.
    return blocks_.try_emplace(id, GridCell{id, center}).first->second;
}

void BaseGrid::cacheGrids(Size area) {
    // Taking off half a cell first drops a last row that is covered by half or less. With cells of
    // 100, a height of 250 gives 2 rows and 251 gives 3.
    const int rows = indexAt(area.height - cell_.height / 2, cell_.height);
    const int columns = indexAt(area.width - cell_.width / 2, cell_.width);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) gridInIndex({row, column});
    }
}

void BaseGrid::debugDraw(Group& parent, Size area) const {
    const CellId last = getIndexInPostion(origin_ + Vec2{area.width, area.height});
    debugLine(fmt::format("grid lines from 0,0 to {}", last.text()));
    // Runs from 0 up to and including the last row, so the far edge gets a line too: 3 rows need 4
    // lines.
    for (int row = 0; row <= last.row; ++row) {
        const Vec2 from = origin_ + Vec2{0, row * cell_.height};
        drawGridLine(parent, from, Vec2{area.width, 0});
    }
    for (int column = 0; column <= last.column; ++column) {
        const Vec2 from = origin_ + Vec2{column * cell_.width, 0};
        drawGridLine(parent, from, Vec2{0, area.height});
    }
}

void BaseGrid::debugDrawSubGrid(Group& parent, Size area) const {
    const CellId last = getIndexInPostion(origin_ + Vec2{area.width, area.height});
    for (int row = 0; row <= last.row; ++row) {
        drawDottedLine(parent, origin_ + Vec2{0, (row - 0.5) * cell_.height}, {area.width, 0});
    }
    for (int column = 0; column <= last.column; ++column) {
        drawDottedLine(parent, origin_ + Vec2{(column - 0.5) * cell_.width, 0}, {0, area.height});
    }
}

}  // namespace tolvo::car

/*
 * Translates running cell numbers into rows and columns, using the region's far corner for the
 * column count.
 */
#include "car/grid/square_grid.h"

namespace tolvo::car {

SquareGrid::SquareGrid(const Bounds& region, Size cell, Group* lineParent)
    : cells_({region.xMin, region.yMin}, cell), last_(cells_.getIndexInPostion({region.xMax, region.yMax})) {
    if (lineParent) cells_.debugDraw(*lineParent, region.size());
}

CellId SquareGrid::getIndexInId(int number) const {
    // With 12 columns, number 12 is row 1, column 12, and 13 is row 2, column 1.
    const int rowsBefore = (number - 1) / last_.column;
    return {.row = rowsBefore + 1, .column = number - rowsBefore * last_.column};
}

}  // namespace tolvo::car

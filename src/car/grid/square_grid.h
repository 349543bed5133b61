#pragma once

#include "car/grid/base_grid.h"

namespace tolvo::car {

/// The grid of the documents of versions 1.0 and 2.0: a bounded region whose cells are numbered from 1, row by row.
class SquareGrid {
public:
    /// With a `lineParent`, its lines are drawn there.
    SquareGrid(const Bounds& region, Size cell, Group* lineParent = nullptr);

    double gridW() const { return cells_.cell().width; }
    /// The same cells by row and column, both from 1, without the bounds.
    const BaseGrid& cells() const { return cells_; }
    CellId getIndexInId(int number) const;
    int getIdInIndex(CellId id) const { return (id.row - 1) * last_.column + id.column; }

private:
    BaseGrid cells_;
    CellId last_;
};

}  // namespace tolvo::car

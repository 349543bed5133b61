#pragma once

#include <map>
#include <vector>

#include "car/grid/cell_id.h"
#include "engine/core/geometry.h"

namespace tolvo {
class Group;
}

namespace tolvo::car {

struct GridCell {
    CellId id;
    Vec2 center;
};

/// About one pixel of the screen, in canvas units.
double hairline();

/// An unbounded grid of equal cells. It answers where cells are; what may stand on them is the workshop's rules.
class BaseGrid {
public:
    BaseGrid(Vec2 origin, Size cell) : origin_(origin), cell_(cell) {}

    Vec2 origin() const { return origin_; }
    Size cell() const { return cell_; }

    /// The cell that contains the point. An edge belongs to the cell nearer the origin.
    CellId getIndexInPostion(Vec2 point) const;
    /// The centre of a cell, and of the one that contains a point.
    Vec2 getGridPostionInIndex(CellId id) const;
    Vec2 getGridPosition(Vec2 point) const { return getGridPostionInIndex(getIndexInPostion(point)); }
    /// The square of cells that reaches `radius` whole cells to each side of `middle`, row by row.
    static std::vector<CellId> getRegion(CellId middle, double radius);

    /// The `gridId` of a brick whose bottom-left corner lies at `corner`, and the way back.
    CellId cellAtCorner(Vec2 corner) const;
    Vec2 cornerOf(CellId id) const;

    /// A cell's record. It is made at the first question, and is the same one for as long as the grid lasts.
    const GridCell& gridInPosition(Vec2 point) { return gridInIndex(getIndexInPostion(point)); }
    const GridCell& gridInIndex(CellId id) { return genGrid(getGridPostionInIndex(id), id); }
    const GridCell& genGrid(Vec2 center, CellId id);
    /// Makes the record of every cell that reaches more than half way into an area that starts at the origin.
    void cacheGrids(Size area);
    const std::map<CellId, GridCell>& blocks() const { return blocks_; }

    /// Over an area that starts at the origin: solid lines between the cells, and dotted ones through their centres.
    void debugDraw(Group& parent, Size area) const;
    void debugDrawSubGrid(Group& parent, Size area) const;

private:
    Vec2 origin_;
    Size cell_;
    std::map<CellId, GridCell> blocks_;
};

}  // namespace tolvo::car

#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/geometry.h"

namespace tolvo {

class Group;

/// A region cut into equal cells. The last row and column may overhang it.
class SquareGrid {
public:
    /// Rows count downwards and columns rightwards. They and the id, which runs row by row, count from 1.
    struct Cell {
        std::int64_t id = 0;
        std::int64_t row = 0;
        std::int64_t column = 0;
        Vec2 center;
    };

    SquareGrid(const Bounds& region, Size cell);

    Size cellSize() const { return cell_; }

    /// A point on a line belongs to the cell on its left or above it.
    std::optional<Cell> gridInPos(Vec2 point) const;
    std::optional<Cell> gridInId(std::int64_t id) const;
    std::optional<Cell> gridInIdx(std::int64_t row, std::int64_t column) const;

    void drawLines(Group& parent) const;

private:
    Bounds region_;
    Size cell_;
    std::int64_t rows_;
    std::int64_t columns_;
};

}  // namespace tolvo

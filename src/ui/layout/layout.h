#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo::ui {

struct CellGrid {
    int row = 1;
    int column = 1;
    /// What the first page's cells share.
    Bounds area;
    /// From one page to the next; without it, the screen's width.
    std::optional<double> moveW;
};

/// The boxes of `count` cells, row by row on pages that lie side by side. Each is a little smaller than its share.
std::vector<Bounds> layoutSetting(const CellGrid& grid, int count);

}  // namespace tolvo::ui

/*
 * Works out cell boxes page by page, each placed from the area's centre and moved sideways by
 * whole pages.
 */
#include "ui/layout/layout.h"

#include "foundation/config/screen_metrics.h"
#include "ui/views/page_layout.h"

namespace tolvo::ui {

std::vector<Bounds> layoutSetting(const CellGrid& grid, int count) {
    constexpr double kFilledShare = 0.9;
    const PageLayout page({.size = grid.area.size(), .rows = grid.row, .columns = grid.column});
    // An area of 300 by 200 with 3 columns and 2 rows gives shares of 100 by 100 and boxes of 90
    // by 90.
    const Size size = Size{grid.area.width() / grid.column, grid.area.height() / grid.row} * kFilledShare;
    std::vector<Bounds> cells;
    for (int cell = 0; cell < count; ++cell) {
        const Vec2 shift{(page.pageOf(cell) - 1) * grid.moveW.value_or(screen().RW), 0};
        cells.push_back(Bounds::around(grid.area.center() + shift + page.cellCenter(cell % page.cellsPerPage()), size));
    }
    return cells;
}

}  // namespace tolvo::ui

#include "ui/views/page_layout.h"

#include <algorithm>

namespace tolvo::ui {
namespace {

/// The share of a page that a drag must exceed to turn it.
constexpr double kTurnShare = 0.15;
/// In pages. Without it, a strip at rest could read as lying just short of its page.
constexpr double kRounding = 1e-9;

}  // namespace

PageLayout::PageLayout(const GridShape& shape) : shape_(shape) {
    const auto& [size, rows, columns, insets, direction] = shape;
    require(rows > 0 && columns > 0, "a grid needs rows and columns");
    const Bounds page = Bounds::around({}, size);
    const Bounds area{page.xMin + insets.left, page.yMin + insets.top, page.xMax - insets.right,
                      page.yMax - insets.bottom};
    cell_ = insets.cell.value_or(Size{area.width() / columns, area.height() / rows});
    const Size spare{area.width() - columns * cell_.width, area.height() - rows * cell_.height};
    gap_ = std::min(spare.width / (columns + 1), spare.height / (rows + 1));
    boundary_ = {area, (spare.width - (columns - 1) * gap_) / 2, (spare.height - (rows - 1) * gap_) / 2};
}

Vec2 PageLayout::cellCenter(int cell) const {
    const int row = cell % cellsPerPage() / shape_.columns;
    const int column = cell % shape_.columns;
    const Vec2 onPage{boundary_.xMin + boundary_.paddingX + column * (cell_.width + gap_) + cell_.width / 2,
                      boundary_.yMin + boundary_.paddingY + row * (cell_.height + gap_) + cell_.height / 2};
    return onPage - stepAlong(shape_.direction, restOf(pageOf(cell)));
}

int PageLayout::pageAfterDrag(double from, double to) const {
    const double moved = (to - from) / pageLength();
    const bool isLong = std::abs(moved) > kTurnShare + kRounding;
    // The strip lies between two pages, or on the later of them.
    const int later = 1 - static_cast<int>(std::floor(to / pageLength() + kRounding));
    const bool isOnPage = std::abs(to - restOf(later)) <= kRounding * pageLength();
    const bool headsForEarlier = isLong ? moved > 0 : moved < 0;
    return headsForEarlier && !isOnPage ? later - 1 : later;
}

}  // namespace tolvo::ui

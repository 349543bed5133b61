#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "ui/views/scroll_motion.h"

// The arithmetic of a paged grid. Pages count from 1 and cells from 0, row by row.
namespace tolvo::ui {

/// The margins of a page around its cells.
struct GridInsets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    /// Without one, the cells share the area between the margins.
    std::optional<Size> cell;
};

struct GridShape {
    /// Of one page.
    Size size;
    int rows = 1;
    int columns = 1;
    GridInsets insets;
    Axis direction = Axis::Horizontal;
};

/// The area between the margins, about the page's centre, and how far inside it the outer cells' edges lie.
struct GridBoundary : Bounds {
    double paddingX = 0;
    double paddingY = 0;
};

/// Where the cells lie: centred on each page, with the same gap across and down.
class PageLayout {
public:
    explicit PageLayout(const GridShape& shape);

    const GridShape& shape() const { return shape_; }
    const GridBoundary& boundary() const { return boundary_; }
    int cellsPerPage() const { return shape_.rows * shape_.columns; }
    int pageCount(int records) const { return (records + cellsPerPage() - 1) / cellsPerPage(); }
    int pageOf(int cell) const { return cell / cellsPerPage() + 1; }
    /// How far it is from one page to the next.
    double pageLength() const { return along(shape_.direction, shape_.size); }
    /// From the centre of the first page.
    Vec2 cellCenter(int cell) const;

    /// Where the strip of pages stands while `page` is shown.
    double restOf(int page) const { return (1 - page) * pageLength(); }
    /// The page that a drag of the strip leads to: on for a long drag, back for a short one. It may not exist.
    int pageAfterDrag(double from, double to) const;

private:
    GridShape shape_;
    GridBoundary boundary_;
    Size cell_;
    double gap_ = 0;
};

}  // namespace tolvo::ui

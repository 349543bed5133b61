#pragma once

#include <vector>

#include "ui/views/dragable_scroll_view.h"

namespace tolvo::ui {

/// The items of a horizontal list as they come and go. The shown ones stand side by side from the list's start, and
/// the list scrolls only while they need more room than it has. Lengths are in the space of the list's item group.
class ClosingRow {
public:
    struct Item {
        Handle<DisplayObject> object;
        double width = 0;
    };

    /// For a rendered list whose items are all shown, with their origins at their centres and `gap` between them.
    ClosingRow(DragableScrollView& list, std::vector<Item> items, double gap);

    /// The other items slide to close the gap, or to make room.
    void setShown(DisplayObject& item, bool isShown) const;

private:
    void fitScrolling() const;

    Handle<DragableScrollView> list_;
    std::vector<Item> items_;
    double gap_;
    /// The first item's left edge.
    double start_ = 0;
    /// The list's own, with every item shown.
    double trailingPadding_;
};

}  // namespace tolvo::ui

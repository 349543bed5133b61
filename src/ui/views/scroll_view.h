#pragma once

#include "ui/views/dragable_scroll_view.h"

namespace tolvo::ui::ui_new {

struct ScrollViewOptions {
    Size size;
    Axis direction = Axis::Horizontal;
    Padding padding;
    bool scrollDisabled = false;
    bool dragDisabled = false;
};

/// A drag-out list, ready for touches, whose items are the children of `content`.
DragableScrollView& newScrollView(Group& parent, const ScrollViewOptions& options, Group& content);

}  // namespace tolvo::ui::ui_new

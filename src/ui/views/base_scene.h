#pragma once

#include <string>

#include "ui/buttons/button_view.h"
#include "ui/screens/scene_helper.h"
#include "ui/views/dragable_scroll_view.h"
#include "ui/views/pager_slide_view.h"

namespace tolvo::ui {

/// A template for a plain screen that lists things. Its grids and lists are given back not yet rendered.
class BaseScene : public MyScene {
public:
    /// Its pictures are `imageBase` with ".png" and with "_hover.png".
    static ButtonView& addTopLeftButton(Group& parent, const std::string& imageBase, Callback onRelease);
    /// Two rows of three.
    static PagerSlideView& addSlideViewWithDotPager(Group& parent, int recordCount);
    /// Four rows of four.
    static PagerSlideView& addSlideViewWithNumberPager(Group& parent, int recordCount);
    /// The same two with rows, columns and margins of the caller's; the size is always the base's.
    static PagerSlideView& addSlideViewWithDotPager(Group& parent, int recordCount, GridShape shape);
    static PagerSlideView& addSlideViewWithNumberPager(Group& parent, int recordCount, GridShape shape);
    static DragableScrollView& addDragListView(Group& parent, Size size, Axis direction, int itemCount,
                                               Padding padding = {});
};

}  // namespace tolvo::ui

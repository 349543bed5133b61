#pragma once

#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "ui/views/pager_slide_view.h"

namespace tolvo::ui {

struct PageSliderOptions {
    int itemCount = 0;
    int rows = 2;
    int columns = 3;
    /// Without them, wide margins all round.
    std::optional<GridInsets> insets;
    /// Fills the group of a cell, about its origin. It is called for the blank cells too, whose id is `itemCount` or
    /// more.
    std::function<void(Group&, PagerSlideView&, const GridCell&)> makeCell;
    /// The page to slide to at once.
    std::optional<int> pageNo;
    Color numberColor = kWhite;
};

/// A lazy grid over the whole screen, with its page number beneath and the sound of turning pages.
class PageSlider : public Group {
public:
    PagerSlideView& grid() const { return *grid_; }

private:
    friend PageSlider& newPageSlider(Group& parent, PageSliderOptions options);

    Handle<PagerSlideView> grid_;
};

PageSlider& newPageSlider(Group& parent, PageSliderOptions options);

}  // namespace tolvo::ui

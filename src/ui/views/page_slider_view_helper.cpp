/*
 * Builds a full-screen paged grid and wires it to a page number and a sound. Each cell gets a
 * group in the grid's moving layout, which the caller's makeCell fills. The number follows the
 * grid's pager callback, while the sound hangs on flip, so only a drag that turns the page is
 * heard.
 */
#include "ui/views/page_slider_view_helper.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "ui/sound/sound_manager.h"
#include "ui/views/pagers.h"

namespace tolvo::ui {
namespace {

constexpr double kSideMargin = 150;
constexpr double kEndMargin = 300;
constexpr double kNumberSize = 65;

GridInsets defaultInsets() {
    const double side = kSideMargin * screen().IPAD_PRO - screen().L;
    const double end = kEndMargin * screen().IPAD_PRO - screen().T;
    return {.left = side, .right = side, .top = end, .bottom = end};
}

}  // namespace

PageSlider& newPageSlider(Group& parent, PageSliderOptions options) {
    auto& slider = parent.add<PageSlider>();
    const GridShape shape{screen().size(), options.rows, options.columns, options.insets.value_or(defaultInsets())};
    auto& grid = slider.add<PagerSlideView>(shape, options.itemCount);
    slider.grid_ = grid;
    grid.setPosition(screen().center());
    grid.setLazyLoading(true);
    grid.setAutoBlank(true);
    grid.flip.listen(grid, [] { SoundManager().flip(); });
    grid.attachCellRender(
        [makeCell = std::move(options.makeCell)](const GridCell& cell, PagerSlideView& view) -> Group& {
            Group& group = display::newGroup(view.layout());
            makeCell(group, view, cell);
            return group;
        });

    auto& number = slider.add<NumberPager>(ppi(kNumberSize), " / ");
    // The grid must stand in its place by now, as cellsBottom converts from its coordinates.
    number.setPosition({screen().CX, (grid.cellsBottom() + screen().B) / 2});
    number.text().fillColor = options.numberColor;
    showPagesIn(number, grid);

    // Drawing a cell requires the cell callback, and the first number comes through the pager's,
    // so both are attached before this.
    grid.render();
    if (options.pageNo) grid.swithToPage(*options.pageNo);
    return slider;
}

}  // namespace tolvo::ui

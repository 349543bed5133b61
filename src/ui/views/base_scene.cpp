#include "ui/views/base_scene.h"

#include "foundation/config/screen_metrics.h"
#include "ui/buttons/widget.h"
#include "ui/views/pagers.h"

namespace tolvo::ui {
namespace {

constexpr double kCornerMargin = 20;
constexpr double kPagerAboveBottom = 120;
/// The grid's size, as shares of the screen's.
constexpr Size kGridShare{0.8, 0.7};

template <typename Pager>
PagerSlideView& addSlideView(Group& parent, int recordCount, GridShape shape) {
    shape.size = {kGridShare.width * screen().AW, kGridShare.height * screen().AH};
    auto& grid = parent.add<PagerSlideView>(shape, recordCount);
    auto& pager = parent.add<Pager>();
    pager.setPosition({screen().CX, screen().B - kPagerAboveBottom});
    showPagesIn(pager, grid);
    return grid;
}

}  // namespace

ButtonView& BaseScene::addTopLeftButton(Group& parent, const std::string& imageBase, Callback onRelease) {
    ButtonView& button = newEasyButton(parent, imageBase + ".png", imageBase + "_hover.png", {},
                                       [onRelease = std::move(onRelease)](const ButtonEvent&) { onRelease(); });
    button.setPosition(
        {screen().L + button.width() / 2 + kCornerMargin, screen().T + button.height() / 2 + kCornerMargin});
    return button;
}

PagerSlideView& BaseScene::addSlideViewWithDotPager(Group& parent, int recordCount) {
    return addSlideViewWithDotPager(parent, recordCount,
                                    {.rows = 2, .columns = 3, .insets = {.left = 50, .right = 50}});
}

PagerSlideView& BaseScene::addSlideViewWithNumberPager(Group& parent, int recordCount) {
    return addSlideViewWithNumberPager(parent, recordCount,
                                       {.rows = 4, .columns = 4, .insets = {.top = 100, .bottom = 100}});
}

PagerSlideView& BaseScene::addSlideViewWithDotPager(Group& parent, int recordCount, GridShape shape) {
    return addSlideView<DotPager>(parent, recordCount, shape);
}

PagerSlideView& BaseScene::addSlideViewWithNumberPager(Group& parent, int recordCount, GridShape shape) {
    return addSlideView<NumberPager>(parent, recordCount, shape);
}

DragableScrollView& BaseScene::addDragListView(Group& parent, Size size, Axis direction, int itemCount,
                                               Padding padding) {
    return parent.add<DragableScrollView>(size, direction, padding, itemCount);
}

}  // namespace tolvo::ui

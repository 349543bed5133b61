/*
 * Fills a paged grid from items_ and lets cells be deleted faster than the grid is laid out.
 * newCell builds each cell from its item and, in delete mode, adds a button that leads to
 * deleteCell. That method shifts the objects itself and records the run in burst_, while a timer
 * restarted by each delete calls settle, which gives the grid its new count. Scrolling is off from
 * the first delete until then.
 */
#include "devtools/demos/scene_removeable_pager_slider.h"

#include <algorithm>

#include "devtools/menus/test_scene_info.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"
#include "ui/buttons/widget.h"
#include "ui/buttons/widget_helper.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kGreen = "#00ff45ff";
constexpr double kFrameWidth = 20;
constexpr Size kCellSize{350, 350};
constexpr double kLabelSize = 42;
constexpr Color kLabelColor{1, 0, 0.5, 1};
constexpr double kDeleteScale = 0.2;
constexpr double kDeleteBelow = 120;
constexpr double kToggleInset = 100;

}  // namespace

void SceneRemoveablePagerSlider::onCreate() {
    for (int number = 1; number <= kItemCount; ++number) items_.push_back(fmt::format("[{}]", number));
    display::addFullScreenColorBackground(view(), hexColor(kGreen));
    logInfo("home page no:");
    addBackToMenu(view(), info.pageNo);

    grid_ = BaseScene::addSlideViewWithNumberPager(view(), static_cast<int>(items_.size()));
    grid_->setDebug(false);
    grid_->setLazyLoading(true);
    grid_->setPosition({screen().CX, screen().CY});
    grid_->showStroke(true, kFrameWidth);
    grid_->attachCellRender([this](const ui::GridCell& cell, auto&) -> DisplayObject& { return newCell(cell); });
    grid_->render();

    ui::ButtonView& toggle =
        ui::newNormalButton(view(), image("/scene/common/btn_back.png"), {}, ui::playTap, ui::whenReleased([this] {
                                // The flag has to change before the refresh, because newCell reads
                                // it.
                                isDeleteMode_ = deleteMode_.toggle();
                                grid_->refresh();
                            }));
    toggle.name = "delete mode";
    toggle.setPosition({screen().R - kToggleInset, screen().T + kToggleInset});
}

DisplayObject& SceneRemoveablePagerSlider::newCell(const ui::GridCell& cell) {
    Group& group = display::newGroup(view());
    // Ids count from 0, so id 0 shows "[1]". An id past the last item gets an empty group.
    if (cell.id >= std::ssize(items_)) return group;
    const std::string& item = items_[cell.id];
    // deleteCell finds the item again by this name, so the items' texts must differ from each
    // other.
    group.name = item;
    display::newRect(group, {}, kCellSize);
    display::newText(group, {.text = item, .fontSize = kLabelSize, .color = kLabelColor, .align = TextAlign::Center});
    if (isDeleteMode_) {
        ui::ButtonView& remove = ui::newNormalButton(group, image("/scene/home/start.png"), {}, ui::playTap,
                                                     ui::whenReleased([this, &group] { deleteCell(group); }));
        remove.name = "delete " + item;
        remove.setScale(kDeleteScale);
        remove.setPosition({0, kDeleteBelow});
    }
    return group;
}

void SceneRemoveablePagerSlider::deleteCell(DisplayObject& cell) {
    grid_->setScrollAble(false);
    if (!burst_) {
        // The cells stand where the grid put them until the deletes stop, so each delete works on the objects
        // themselves: a quick second one must not take the place of a cell for its item.
        burst_.emplace();
        for (const ui::GridCell& place : grid_->getCells()) {
            burst_->places.push_back(place.position);
            burst_->cells.push_back(place.displayObject);
        }
    }
    // A second tap on a cell already deleted finds nothing here and changes nothing.
    const auto found = std::ranges::find(burst_->cells, Handle(cell));
    if (found == burst_->cells.end()) return;
    const int index = static_cast<int>(found - burst_->cells.begin());
    Log().debug(fmt::format("delete id  {}", index + 1));

    const int perPage = grid_->getCellsPerPage();
    const int page = index / perPage + 1;
    // Followers slide on this page and the next, whose first cell moves over to this one. With 16
    // a page and 50 cells, index 20 is on page 2 and last is 48, so after the erase the objects at
    // 20 to 46 move.
    const int last = std::min<int>((page + 1) * perPage, std::ssize(burst_->cells));
    burst_->cells.erase(found);
    for (int follower = index; follower < last - 1; ++follower) {
        // With lazy loading a place may have no object yet.
        if (DisplayObject* object = burst_->cells[follower].get()) {
            const Vec2 to = burst_->places[follower];
            transMgr.add(*object, {.time = kSlideMs, .x = to.x, .y = to.y});
        }
    }
    std::erase(items_, cell.name);
    cell.isVisible = false;

    // Each delete starts the wait anew: deletes at 0 and 150 ms settle at 350 ms.
    settling_.cancel();
    settling_ = timerMgr.setTimeout(kSlideMs, [this] { settle(); });
}

void SceneRemoveablePagerSlider::settle() {
    // The next delete must record the places afresh, as the layout below changes them.
    burst_.reset();
    if (items_.empty()) {
        ui::gotoScene(test_scene_info::home(info.pageNo), ui::transition::back());
        return;
    }
    grid_->adjustCellNum(static_cast<int>(items_.size()));
    grid_->setScrollAble(true);
    grid_->swithToPage(grid_->getCurrentPageNo(), kSlideMs);
}

}  // namespace tolvo::devtools

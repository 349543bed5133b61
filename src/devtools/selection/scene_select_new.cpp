/*
 * Lays out the members of the courses as one flat, paged row of tiles and opens the screen for the
 * one picked. `onCreate` settles the function that chooses the screen, flattens the courses into
 * `members_` and then builds the grid over that list. A tile's pick passes its course key and
 * member name to `openPick` together with that function.
 */
#include "devtools/selection/scene_select_new.h"

#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_manager.h"
#include "foundation/touch/touch_record.h"
#include "ui/views/pagers.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kBackground = "#aff3feff";
constexpr const char* kTileFill = "#ffc807ff";
constexpr Size kTileSize{500, 200};
constexpr double kPressedScale = 0.99;
constexpr double kGridHeightShare = 0.45;
constexpr double kPagerAboveBottom = 120;

}  // namespace

void SceneSelectNew::onCreate() {
    // A function given by the caller wins; an empty one falls back to `cutOrDraw`.
    next_ = info.sceneFunc ? PickedScreen(info.sceneFunc) : PickedScreen(cutOrDraw);
    display::addFullScreenColorBackground(view(), hexColor(kBackground));

    // Must be finished before the grid is made, which takes its count from the list and looks its
    // cells up by index. Courses with two, no and one members give the cells 0, 1 and 2; the empty
    // course gets no tile.
    for (const ui::CourseEntry& course : courses_) {
        for (const std::string_view member : course.members)
            members_.push_back({std::string(course.key), std::string(member)});
    }

    // Three tiles to a page, so seven members need three pages.
    grid_ = view().add<ui::PagerSlideView>(
        ui::GridShape{.size = {screen().AW, screen().AH * kGridHeightShare}, .rows = 1, .columns = 3},
        static_cast<int>(members_.size()));
    auto& pager = view().add<ui::NumberPager>();
    pager.text().fillColor = kPageCountInk;
    pager.setPosition({screen().CX, screen().B - kPagerAboveBottom});
    ui::showPagesIn(pager, *grid_);
    grid_->setDebug(true);
    grid_->setLazyLoading(false);
    grid_->setPosition({screen().CX, screen().CY});
    grid_->setScrollAble(true);
    grid_->attachCellRender(
        [this](const ui::GridCell& cell, auto&) -> DisplayObject& { return newCell(members_.at(cell.id)); });
    grid_->render();
    logInfo("page info:");
    if (info.pageNo) grid_->swithToPage(*info.pageNo);
}

DisplayObject& SceneSelectNew::newCell(const Member& member) {
    // The course key is part of the cell's name, which tells apart members of the same name in
    // different courses.
    return newPickCell(view(), member.courseKey + "/" + member.name, member.name,
                       {.size = kTileSize, .fill = hexColor(kTileFill), .pressedScale = kPressedScale}, [this, member] {
                           Log().debug(member.courseKey + "/" + member.name);
                           pick(member);
                       });
}

void SceneSelectNew::pick(const Member& member) {
    openPick(*this, {.pageNo = grid_->getCurrentPageNo(), .courseName = member.courseKey, .roleName = member.name},
             next_);
}

}  // namespace tolvo::devtools

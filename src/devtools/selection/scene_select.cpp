/*
 * Shows the courses as a paged grid of tiles and opens the first member of the one picked.
 * `onCreate` builds the grid, and each tile carries a copy of its course into `pick`, which
 * gathers the page, course and member and hands them to `openPick`. Once the level is settled
 * there, `screenOf` chooses the screen.
 */
#include "devtools/selection/scene_select.h"

#include "devtools/menus/developer_scene.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_manager.h"
#include "foundation/touch/touch_record.h"
#include "menus/home/music_switch.h"
#include "ui/views/pagers.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kTileFill = "#a96511ff";
constexpr Size kTileSize{400, 200};
constexpr double kPressedScale = 0.95;

/// A locked course opens in the course game's host, with the params that the workshop would take.
ui::SceneDescriptor screenOf(const ui::CourseEntry& course, const ui::SceneInfo& pick) {
    // The lock is tested first, so a locked course goes to the game's host whether or not
    // `course::find` knows its key.
    if (course.lock) return ui::scene_info::game(pick);
    return cutOrDraw(pick);
}

}  // namespace

SceneSelect::SceneSelect(std::vector<ui::CourseEntry> courses) : courses_(std::move(courses)) {}

void SceneSelect::onCreate() {
    display::addFullScreenColorBackground(view(), kWhite);
    DeveloperScene::addShareButton(view(), [] { ui::soundLoader().play("button"); });

    grid_ = addSlideViewWithNumberPager(view(), static_cast<int>(courses_.size()));
    grid_->setDebug(true);
    grid_->setLazyLoading(false);
    grid_->setPosition({screen().CX, screen().CY});
    // Sixteen to a page: without swiping, most courses could not be reached.
    grid_->setScrollAble(true);
    grid_->attachCellRender(
        [this](const ui::GridCell& cell, auto&) -> DisplayObject& { return newCell(courses_.at(cell.id)); });
    // The page count is read on a white page.
    for (const Owned<DisplayObject>& child : view().childList()) {
        // The pager is found by its type among the view's direct children, as only the slide view
        // is at hand here.
        if (auto* pager = dynamic_cast<ui::NumberPager*>(child.get())) pager->text().fillColor = kPageCountInk;
    }
    // The cell renderer has to be attached by now, as it makes the tiles.
    grid_->render();
    // A missing page is logged as 0 as well, so the log does not tell it from page 0.
    Log().debug(fmt::format("page info:{}", info.pageNo.value_or(0)));
    if (info.pageNo) grid_->swithToPage(*info.pageNo);

    auto& music = view().add<menus::MusicSwitch>(
        *this, menus::MusicFaces{.on = "/scene/select/music_on.png", .off = "/scene/select/music_off.png"});
    // Half its own size in from the right and top edges: a button 100 wide with R at 500 gets x =
    // 450.
    music.setPosition({screen().R - music.width() / 2, screen().T + music.height() / 2});
    DeveloperScene::addDeveloperModeButton(view(), developerReleases_);
}

DisplayObject& SceneSelect::newCell(const ui::CourseEntry& course) {
    return newPickCell(view(), fmt::format("course {}", course.key), std::string(course.name),
                       {.size = kTileSize, .fill = hexColor(kTileFill), .pressedScale = kPressedScale},
                       [this, course] { pick(course); });
}

// The current page travels with the pick, so that the next screen can lead back to it. A course
// without members leaves `roleName` unset.
void SceneSelect::pick(const ui::CourseEntry& course) {
    ui::SceneInfo pick{.pageNo = grid_->getCurrentPageNo(), .courseName = std::string(course.key)};
    if (!course.members.empty()) pick.roleName = std::string(course.members.front());
    // The course is captured because the pick has no field for the lock that `screenOf` reads.
    openPick(*this, std::move(pick), [course](const ui::SceneInfo& picked) { return screenOf(course, picked); });
}

}  // namespace tolvo::devtools

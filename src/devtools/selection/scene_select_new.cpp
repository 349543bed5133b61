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
constexpr double kLabelSize = 44;
constexpr double kPressedScale = 0.99;
constexpr double kGridHeightShare = 0.45;
constexpr double kPagerAboveBottom = 120;
/// A finger that goes this far from where it went down turns the pages instead.
constexpr double kSwipeDistance = 30;

}  // namespace

void SceneSelectNew::onCreate() {
    next_ = info.sceneFunc ? PickedScreen(info.sceneFunc) : PickedScreen(cutOrDraw);
    display::addFullScreenColorBackground(view(), hexColor(kBackground));

    for (const ui::CourseEntry& course : developerCourseList()) {
        for (const std::string_view member : course.members)
            members_.push_back({std::string(course.key), std::string(member)});
    }

    grid_ = view().add<ui::PagerSlideView>(
        ui::GridShape{.size = {screen().AW, screen().AH * kGridHeightShare}, .rows = 1, .columns = 3},
        static_cast<int>(members_.size()));
    auto& pager = view().add<ui::NumberPager>();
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
    Group& cell = display::newGroup(view());
    cell.name = member.courseKey + "/" + member.name;
    Rect& tile = display::newRect(cell, {}, kTileSize);
    tile.fillColor = hexColor(kTileFill);
    display::newText(
        cell,
        {.text = member.name, .fontSize = kLabelSize, .align = TextAlign::Center, .font = labelFont(member.name)});

    // The cell hears the touches of its label too, ahead of the grid that it lies in.
    TouchRecordMgr().addFunctionListener(cell, [this, &cell, &tile, member](const TouchEvent& event) {
        const bool isHeld = TouchManager().getFocusTarget(event.id) == &cell;
        if (event.phase == TouchPhase::Began) {
            TouchManager().setFocus(cell, event.id);
            tile.setScale(kPressedScale);
            ui::soundLoader().play("button");
            return true;
        }
        if (!isHeld) return false;
        if (event.phase == TouchPhase::Moved) {
            if (distance(event.position, event.start) < kSwipeDistance) return true;
            // The finger goes on to turn the pages.
            TouchManager().unsetFocus(event.id);
            tile.setScale(1);
            return false;
        }
        TouchManager().unsetFocus(event.id);
        tile.setScale(1);
        if (event.phase == TouchPhase::Ended) {
            Log().debug(member.courseKey + "/" + member.name);
            pick(member);
        }
        return true;
    });
    return cell;
}

void SceneSelectNew::pick(const Member& member) {
    openPick(*this, {.pageNo = grid_->getCurrentPageNo(), .courseName = member.courseKey, .roleName = member.name},
             next_);
}

}  // namespace tolvo::devtools

/*
 * Carries a developer list's pick from the touch on a tile to the next screen. A tile takes the
 * finger's focus and calls its `onPick` when that finger is lifted; the lists answer with
 * `openPick`, which settles the level first and then asks the given function for the screen.
 * `cutOrDraw` is such a function, and `developerCourseList` supplies the courses to choose from.
 */
#include "devtools/selection/developer_courses.h"

#include "craft/cut/scene_cut.h"
#include "devtools/menus/developer_scene.h"
#include "engine/display/display.h"
#include "foundation/config/app.h"
#include "foundation/touch/touch_manager.h"
#include "foundation/touch/touch_record.h"
#include "ui/pickers/level_pickers.h"
#include "ui/screens/loading.h"
#include "ui/sound/sound_list.h"

namespace tolvo::devtools {
namespace {

constexpr int kFirstLevel = 1;
constexpr double kLabelSize = 44;
/// A finger that goes this far from where it went down turns the pages instead.
constexpr double kSwipeDistance = 30;

// Both conditions must hold: outside test mode even "vehicles" gets the fixed first level.
bool picksItsLevel(const std::string& courseKey) {
    return APP().config.testMode && (courseKey == "vehicles" || courseKey == "insects");
}

}  // namespace

// The listener holds the cell and the tile by reference, so it must not be called after they are
// gone. The look and `onPick` are its own copies.
DisplayObject& newPickCell(Group& parent, const std::string& name, const std::string& label, const PickCellLook& look,
                           std::function<void()> onPick) {
    Group& cell = display::newGroup(parent);
    cell.name = name;
    Rect& tile = display::newRect(cell, {}, look.size);
    tile.fillColor = look.fill;
    display::newText(cell,
                     {.text = label, .fontSize = kLabelSize, .align = TextAlign::Center, .font = labelFont(label)});
    TouchRecordMgr().addFunctionListener(cell,
                                         [&cell, &tile, look, onPick = std::move(onPick)](const TouchEvent& event) {
                                             // Read before the phases are told apart: a finger
                                             // that went down elsewhere, or was given up to the
                                             // pages, is not held, and its later events pass
                                             // through.
                                             const bool isHeld = TouchManager().getFocusTarget(event.id) == &cell;
                                             if (event.phase == TouchPhase::Began) {
                                                 TouchManager().setFocus(cell, event.id);
                                                 tile.setScale(look.pressedScale);
                                                 ui::soundLoader().play("button");
                                                 return true;
                                             }
                                             if (!isHeld) return false;
                                             if (event.phase == TouchPhase::Moved) {
                                                 // Measured from the touch's start, not from its last
                                                 // position: 29 units away still counts as a press,
                                                 // 30 gives it up, and so does a slow drift that adds
                                                 // up to 30.
                                                 if (distance(event.position, event.start) < kSwipeDistance)
                                                     return true;
                                                 // The finger goes on to turn the pages.
                                                 TouchManager().unsetFocus(event.id);
                                                 tile.setScale(1);
                                                 return false;
                                             }
                                             // Ended and any phase not handled above arrive here,
                                             // but only Ended picks. Focus and scale are restored
                                             // first, because `onPick` may change the screen.
                                             TouchManager().unsetFocus(event.id);
                                             tile.setScale(1);
                                             if (event.phase == TouchPhase::Ended && onPick) onPick();
                                             return true;
                                         });
    return cell;
}

std::vector<ui::CourseEntry> developerCourseList() {
    std::vector<ui::CourseEntry> courses(ui::course::ALL_COURSES().begin(), ui::course::ALL_COURSES().end());
    courses.insert(courses.end(), ui::course::developerCourses().begin(), ui::course::developerCourses().end());
    return courses;
}

// The key decides: one that `course::find` knows goes to the workshop, while an unknown or missing
// one goes to the cutting host with the same four params.
ui::SceneDescriptor cutOrDraw(const ui::SceneInfo& pick) {
    const ui::CourseEntry* template_ = pick.courseName ? ui::course::find(*pick.courseName) : nullptr;
    if (template_) return ui::scene_info::draw(pick.pageNo, pick.courseName, pick.roleName, pick.levelID);
    return {std::string(craft::SceneCut::kName),
            {.pageNo = pick.pageNo, .courseName = pick.courseName, .levelID = pick.levelID, .roleName = pick.roleName}};
}

void openPick(const Lifetime& owner, ui::SceneInfo pick, const PickedScreen& screenOf) {
    if (picksItsLevel(pick.courseName.value_or(""))) {
        ui::testLevel::createTestLevelList(owner, [pick, screenOf](int level) mutable {
            pick.levelID = level;
            DeveloperScene::openIfThere(screenOf(pick));
        });
        return;
    }
    // Overwrites any level that the caller had put into the pick.
    pick.levelID = kFirstLevel;
    ui::loading().start(owner, [pick = std::move(pick), screenOf] {
        const ui::SceneDescriptor next = screenOf(pick);
        // `openIfThere` may log and stay, and the overlay is taken down in that case too, so the
        // list does not remain covered.
        DeveloperScene::openIfThere(next);
        // A developer screen need not know of the overlay; the one that does shares this fade.
        ui::loading().destroy();
    });
}

}  // namespace tolvo::devtools

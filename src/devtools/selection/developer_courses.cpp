#include "devtools/selection/developer_courses.h"

#include "devtools/menus/developer_scene.h"
#include "foundation/config/app.h"
#include "ui/pickers/level_pickers.h"
#include "ui/screens/loading.h"

namespace tolvo::devtools {
namespace {

constexpr int kFirstLevel = 1;

bool picksItsLevel(const std::string& courseKey) {
    return APP().config.testMode && (courseKey == "vehicles" || courseKey == "insects");
}

}  // namespace

std::vector<ui::CourseEntry> developerCourseList() {
    std::vector<ui::CourseEntry> courses(ui::course::ALL_COURSES().begin(), ui::course::ALL_COURSES().end());
    courses.insert(courses.end(), ui::course::developerCourses().begin(), ui::course::developerCourses().end());
    return courses;
}

ui::SceneDescriptor cutOrDraw(const ui::SceneInfo& pick) {
    const ui::CourseEntry* template_ = pick.courseName ? ui::course::find(*pick.courseName) : nullptr;
    if (template_) return ui::scene_info::draw(pick.pageNo, pick.courseName, pick.roleName, pick.levelID);
    return {std::string(kCutHost),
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
    pick.levelID = kFirstLevel;
    ui::loading().start(owner, [pick = std::move(pick), screenOf] {
        const ui::SceneDescriptor next = screenOf(pick);
        DeveloperScene::openIfThere(next);
        // A developer screen need not know of the overlay; the one that does shares this fade.
        ui::loading().destroy();
    });
}

}  // namespace tolvo::devtools

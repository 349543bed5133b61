#pragma once

#include "devtools/menus/developer_scene.h"
#include "devtools/selection/developer_courses.h"

namespace tolvo::devtools {

/// The member list: one tile for each figure of each course, which opens the screen that the caller chose for
/// it (`info.sceneFunc`), or else the cutting host or the workshop.
class SceneSelectNew : public DeveloperScene {
public:
    /// The members of these courses, in their order.
    explicit SceneSelectNew(std::vector<ui::CourseEntry> courses = developerCourseList())
        : courses_(std::move(courses)) {}

private:
    struct Member {
        std::string courseKey;
        std::string name;
    };

    void onCreate() override;
    DisplayObject& newCell(const Member& member);
    void pick(const Member& member);

    std::vector<ui::CourseEntry> courses_;
    PickedScreen next_;
    std::vector<Member> members_;
    Handle<ui::PagerSlideView> grid_;
};

}  // namespace tolvo::devtools

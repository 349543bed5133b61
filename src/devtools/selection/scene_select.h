#pragma once

#include "devtools/selection/developer_courses.h"
#include "ui/views/base_scene.h"

namespace tolvo::devtools {

/// The developer course list: a tile for each course, car templates and craft courses alike, which opens its
/// first member in the workshop or the cutting host.
class SceneSelect : public ui::BaseScene {
public:
    explicit SceneSelect(std::vector<ui::CourseEntry> courses = developerCourseList());

private:
    void onCreate() override;
    DisplayObject& newCell(const ui::CourseEntry& course);
    void pick(const ui::CourseEntry& course);

    std::vector<ui::CourseEntry> courses_;
    Handle<ui::PagerSlideView> grid_;
    int developerReleases_ = 0;
};

}  // namespace tolvo::devtools

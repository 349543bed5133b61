#pragma once

#include "menus/common/menu_scene.h"
#include "ui/screens/course.h"
#include "ui/views/pager_slide_view.h"

namespace tolvo::menus {

/// Course select: which car to build in the workshop. Free building opens once a course has been tried.
class SceneSelect : public MenuScene {
private:
    void onCreate() override;

    void addDots(Vec2 position);
    DisplayObject& newCell(int index);
    DisplayObject& newCourseCard(const ui::CourseEntry& course);
    void openCourse(DisplayObject& card, std::string_view courseKey);
    void addFreeBuildingButton();
    ui::SceneDescriptor workshop(std::string_view courseKey, int levelID) const;

    Handle<ui::PagerSlideView> scrollView_;
    bool isFreeOpen_ = false;
};

}  // namespace tolvo::menus

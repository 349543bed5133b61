#pragma once

#include <optional>
#include <vector>

#include "ui/screens/course.h"
#include "workshop/controls/step_controller.h"
#include "workshop/course/course_build_toolbar.h"
#include "workshop/rules/rules.h"

namespace tolvo::workshop {

/// Building a course: the template shows as ghosts, and the child fills it in from a palette of just its pieces.
/// The car may go once every piece is on the build, on its ghost or not. One piece is dragged at a time.
class CourseBuild : public BuildPage {
public:
    CourseBuild(Workbench& bench, const Exits& exits, const ui::CourseEntry& course);

    void setCanGoToNextStep(bool can) override { stepController_->setCanGoToNextStep(can); }
    Bounds getBounds() const override { return toolbar_->getBounds(); }

    /// In the template's order.
    const std::vector<Ghost*>& ghosts() const { return ghosts_; }

private:
    struct Handout;

    car::Piece* newPiece(CourseCard& card);
    bool onPieceTouch(car::Piece& piece, const TouchEvent& event);
    void beginDrag(car::Piece& piece, Vec2 finger);
    void endDrag(car::Piece& piece, Vec2 finger);
    void place(car::Piece& piece);
    void returnToPalette(car::Piece& piece);
    void updateCard(CourseCard& card);

    Workbench& bench_;
    const bool showsHint_;
    std::vector<Ghost*> ghosts_;
    std::optional<Rules> rules_;
    Handle<StepControllerCourse> stepController_;
    Handle<CourseBuildToolbar> toolbar_;
    Handle<car::Piece> dragged_;
    Handle<DisplayObject> dashedLine_;
};

}  // namespace tolvo::workshop

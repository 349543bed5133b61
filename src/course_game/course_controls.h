#pragma once

#include "course_game/car_game.h"
#include "track/build/alarm_switch.h"
#include "ui/buttons/widget_helper.h"

namespace tolvo::course_game {

/// The buttons around one game: "stop", which hides behind a hand, and the "horn" and "alarm" switches, which
/// slide out of the way of a finger that drives.
class CourseControls : public Group {
public:
    CourseControls(TransitionManager& transMgr, const CarGame& game, const Callback& onStop);

    void hideStop() const { hand_.hide(); }
    Vec2 stopPosition() const { return homeButton_->localToContent(); }
    /// As if the driving finger had lifted.
    void release() const { hiddenDetect_->release(); }

private:
    struct SideSwitch {
        Handle<DisplayObject> object;
        double shownX = 0;
        double hiddenX = 0;
    };

    void addStop(const Callback& onStop);
    DisplayObject& addHorn(const std::shared_ptr<track::SignalSoundManager>& sounds);
    void dock(DisplayObject& object, Size size, double y);
    void slideSwitches(bool isShown) const;

    Handle<TransitionManager> transMgr_;
    Handle<DisplayObject> homeButton_;
    ui::HiddenTrigger hand_;
    std::vector<SideSwitch> switches_;
    Handle<ui::HiddenDetector> hiddenDetect_;
};

}  // namespace tolvo::course_game

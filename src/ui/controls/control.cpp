/*
 * Feeds one finger's touches to a subclass through onGrab(), onMove() and onLift(). The listener
 * and the focus sit on the touch region, while moves are measured in the parent of the target.
 */
#include "ui/controls/control.h"

#include "engine/display/group.h"
#include "engine/input/touches.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::ui {

Control::Control(DisplayObject& target, const Handle<DisplayObject>& touchRegion)
    : Component(target), touchRegion_(touchRegion ? touchRegion : Handle(target)) {}

void Control::enable() {
    listener_.disconnect();
    listener_ = TouchRecordMgr().addTableListener(*touchRegion_, *this, std::bind_front(&Control::touch, this));
}

void Control::disable() {
    listener_.disconnect();
    letGo();
}

Vec2 Control::localMove(Vec2 from, Vec2 to) const {
    const Group& parent = *target().parent();
    // Subtracting two converted points cancels the parent's own position; under a parent at double
    // scale, 10 on screen becomes 5.
    return parent.contentToLocal(to) - parent.contentToLocal(from);
}

bool Control::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // If the finger ends unheard, this event carries its id, passes the check in touch() and
        // reaches onLift() as a cancel.
        hold_.take(*this, event.id, [this] { touch({.phase = TouchPhase::Cancelled, .id = hold_.finger()}); });
        touches().setFocus(*touchRegion_, event.id);
        return onGrab(event);
    }
    if (!isFocused() || (event.isFinger() && event.id != hold_.finger())) return false;
    if (event.isOver()) {
        // The finger is given up first, so isFocused() is already false within onLift().
        letGo();
        onLift(event);
    } else {
        onMove(event);
    }
    return true;
}

void Control::letGo() {
    // A control that is still on the stage as the game shuts down outlives the touches.
    if (isFocused() && touchRegion_ && Touches::find()) touches().releaseFocus(*touchRegion_);
    hold_.letGo();
}

}  // namespace tolvo::ui

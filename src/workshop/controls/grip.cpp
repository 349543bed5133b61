/*
 * Turns an object's touch events into the steps of one drag, from the finger that began it to that
 * finger's end.
 */
#include "workshop/controls/grip.h"

#include "engine/input/touches.h"

namespace tolvo::workshop {

Grip::Step Grip::follow(DisplayObject& object, const TouchEvent& event) {
    if (!isHeld()) {
        if (event.phase != TouchPhase::Began || !event.isFinger()) return Step::None;
        finger_ = event.id;
        position_ = event.position;
        hasMoved_ = false;
        touches().setFocus(object, finger_);
        return Step::Began;
    }
    // Another finger is ignored, but an end that comes from no finger falls through and ends the
    // drag at the last known position.
    if (event.id == finger_) {
        position_ = event.position;
        if (!event.isOver()) return std::exchange(hasMoved_, true) ? Step::Move : Step::FirstMove;
    } else if (event.isFinger() || !event.isOver()) {
        return Step::None;
    }
    touches().releaseFocus(std::exchange(finger_, kNoFinger));
    return Step::Ended;
}

}  // namespace tolvo::workshop

/*
 * Moves the target by the finger's step since the last event, not to the finger itself, so it does
 * not jump when grabbed away from its origin.
 */
#include "ui/controls/draggable.h"

namespace tolvo::ui {

bool Draggable::onGrab(const TouchEvent& event) {
    lastPoint_ = event.position;
    if (params_.onBegan) params_.onBegan(event);
    return false;
}

void Draggable::onMove(const TouchEvent& event) {
    target().translate(localMove(std::exchange(lastPoint_, event.position), event.position));
    if (params_.onMoved) params_.onMoved(event);
}

void Draggable::onLift(const TouchEvent& event) {
    if (event.phase == TouchPhase::Ended && params_.onEnded) params_.onEnded(event);
}

}  // namespace tolvo::ui

/*
 * Turns the trackers' touch events into moves of their targets. A Began stores the finger's point,
 * and each later event is measured from the stored one. Events of a finger without a stored point
 * are dropped, so nothing is announced after its end.
 */
#include "foundation/dragging/mtouch_dragger.h"

#include <utility>

#include "foundation/log/logger.h"

namespace tolvo {

void MTouchDragger::updateOffset(Vec2 offset) {
    offset_ = offset;
    Log().debug("updateOffset");
    for (const Entry& entry : entries()) entry.tracker->updateOffset(offset);
}

Owned<MToucher> MTouchDragger::newTracker(DisplayObject& object, TouchListener listener) const {
    auto tracker = makeOwned<MToucher>(object, std::move(listener));
    tracker->updateOffset(offset_);
    return tracker;
}

void MTouchDragger::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        lastPoints_[event.id] = event.position;
        return announce(event);
    }
    const auto last = lastPoints_.find(event.id);
    if (last == lastPoints_.end()) return;
    if (event.isOver()) {
        lastPoints_.erase(last);
        TouchEvent ended = event;
        ended.phase = TouchPhase::Ended;
        announce(ended);
    } else if (event.target) {
        // std::exchange stores the new point and gives back the old, so a finger at x 10, 14 and
        // 15 yields steps of 4 and 1 before scaling.
        event.target->translate(unscaled(event.position - std::exchange(last->second, event.position), *event.target));
        announce(event);
    }
}

}  // namespace tolvo

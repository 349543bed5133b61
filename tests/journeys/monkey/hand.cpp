/*
 * Describes a stroke as one place per frame and plays up to five strokes side by side as touch
 * events. A stroke is extended from its last place, so the order of the chained calls is the order
 * of the movement. begin() sends the landing, and each advance() then sends one event per busy
 * finger until the lift or cancellation frees it.
 */
#include "tests/journeys/monkey/hand.h"

#include <algorithm>

namespace tolvo::monkey {

Stroke& Stroke::moveTo(Vec2 place, int frames) {
    const Vec2 from = path_.back();
    // Starts at 1 so that the starting place is not repeated: 4 frames give the fractions 0.25,
    // 0.5, 0.75 and 1, the last being exactly `place`.
    for (int frame = 1; frame <= frames; ++frame) path_.push_back(lerp(from, place, 1.0 * frame / frames));
    return *this;
}

Stroke& Stroke::hold(int frames) {
    const Vec2 place = path_.back();
    // Counts down so that the finger ends where it began: hold(3) adds the offsets (4, 0), (2, 2)
    // and (0, 0).
    for (int left = frames - 1; left >= 0; --left) path_.push_back(place + Vec2{left % 3 * 2.0, left % 2 * 2.0});
    return *this;
}

Stroke& Stroke::cancelled() {
    end_ = TouchPhase::Cancelled;
    return *this;
}

void Hand::begin(Stroke stroke) {
    const auto free = std::ranges::find_if(fingers_, [](const auto& finger) { return !finger; });
    if (free == fingers_.end()) return;
    send(free - fingers_.begin(), TouchPhase::Began, stroke.path_.front());
    *free = std::move(stroke);
    ++strokes_;
}

void Hand::advance() {
    for (PointerId finger = 0; finger < std::ssize(fingers_); ++finger) {
        std::optional<Stroke>& stroke = fingers_[finger];
        if (!stroke) continue;
        // The front place has already been sent. A path of 3 places thus gives 4 events: the
        // landing, two moves, and the end at the third place.
        if (stroke->path_.size() > 1) {
            stroke->path_.pop_front();
            send(finger, TouchPhase::Moved, stroke->path_.front());
        } else {
            send(finger, stroke->end_, stroke->path_.front());
            stroke.reset();
        }
    }
}

bool Hand::isIdle() const {
    return std::ranges::none_of(fingers_, &std::optional<Stroke>::has_value);
}

void Hand::send(PointerId finger, TouchPhase phase, Vec2 place) {
    touches().queue(finger, phase, place);
    ++events_;
}

}  // namespace tolvo::monkey

/*
 * Moves a sprite along its points, one step each frame while not paused. step calls travel as long
 * as a stretch lies ahead, and arrive once the last point is reached, which either pauses or
 * prepares the next round. Both go through moveTo, which hands the sprite only the change since
 * pathPosition_, so that field must match the last place on the path.
 */
#include "level_doc/motion/path_node.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "level_doc/nodes/sprite.h"
#include "level_doc/runtime.h"

namespace tolvo::level_doc {
namespace {

constexpr double kArrivalDistance = 0.001;

}  // namespace

LDPathNode::LDPathNode(LDSprite& sprite, std::vector<Vec2> points, PathInfo settings)
    : sprite_(sprite), points_(std::move(points)), settings_(std::move(settings)) {
    // The sprite stands where its travel begins, so a path that starts at its far end begins there.
    if (settings_.startsAtEnd) std::ranges::reverse(points_);
    if (!points_.empty()) pathPosition_ = points_.front();
    gameClock().enterFrame.listen(*this, [this] { step(); });
}

void LDPathNode::restart() {
    // pathPosition_ stays, so the next moveTo carries the sprite back to the first point by the
    // difference.
    currentPoint_ = 0;
    elapsed_ = 0;
}

void LDPathNode::setStartAtEndPoint(bool startsAtEnd) {
    if (startsAtEnd && !settings_.startsAtEnd && !points_.empty()) {
        // Must be worked out before the reversal, as it compares with the old first point.
        const bool hasSetOut = currentPoint_ > 0 || elapsed_ > 0 || pathPosition_ != points_.front();
        std::ranges::reverse(points_);
        if (!hasSetOut) pathPosition_ = points_.front();
    }
    settings_.startsAtEnd = startsAtEnd;
}

void LDPathNode::setMoveUsingDelta(bool isRelative) {
    if (isRelative || points_.empty()) return;
    // Sets the sprite's place outright, so pathPosition_ has to change with it or the next
    // difference would be wrong.
    pathPosition_ = points_.front();
    sprite_.setPosition(pathPosition_);
}

void LDPathNode::step() {
    if (isPaused_ || points_.empty()) return;
    if (currentPoint_ < lastPoint()) {
        travel();
    } else {
        arrive();
    }
}

void LDPathNode::travel() {
    const Vec2 from = points_[currentPoint_];
    const Vec2 to = points_[currentPoint_ + 1];
    // 6 seconds over 4 points give 3 stretches of 2 seconds. travel runs only with a stretch
    // ahead, so the divisor is at least 1.
    const double interval = settings_.speed / lastPoint();
    // Past the interval the factor stays at 1, so the sprite does not overshoot. An interval of 0
    // also takes this way and is never divided by.
    moveTo(lerp(from, to, elapsed_ < interval ? elapsed_ / interval : 1));
    face(to - from);
    if (distance(pathPosition_, to) <= kArrivalDistance) reach(currentPoint_ + 1);
    elapsed_ += kFrameSeconds;
}

void LDPathNode::arrive() {
    moveTo(points_.back());
    if (lastPoint() > 0) face(points_.back() - points_[lastPoint() - 1]);
    if (settings_.isCyclic) {
        // Points A, B, C then run back as C, B, A. When restarting at the other end they keep
        // their order, and the next move jumps from C to A.
        if (!settings_.restartsAtOtherEnd) std::ranges::reverse(points_);
        sprite_.scale(settings_.flipX ? -1 : 1, settings_.flipY ? -1 : 1);
        reach(0);
        elapsed_ += kFrameSeconds;
    } else {
        // Before the listeners hear of it, so that they can start it again.
        pause();
    }
    if (isAlive()) ldNotifications().pathMovementHasEnded.emit(sprite_);
    if (isAlive()) sprite_.pathMovementHasEnded.emit();
}

void LDPathNode::moveTo(Vec2 pathPosition) {
    sprite_.translate(pathPosition - pathPosition_);
    pathPosition_ = pathPosition;
}

void LDPathNode::face(Vec2 direction) {
    // Two equal points give no direction, so the sprite keeps its rotation.
    if (settings_.orientation == PathOrientation::None || direction == Vec2{}) return;
    double heading = toDegrees(std::atan2(direction.y, direction.x));
    // Shifts the range of atan2 to between -90 and 270: -135 becomes 225.
    if (heading < -90) heading += 360;
    sprite_.setRotation(settings_.orientation == PathOrientation::X ? heading : heading - 90);
}

void LDPathNode::reach(int point) {
    currentPoint_ = point;
    elapsed_ = 0;
    ldNotifications().pathMovementHasChangedPoint.emit(sprite_);
    if (isAlive()) sprite_.pathMovementHasChangedPoint.emit();
}

}  // namespace tolvo::level_doc

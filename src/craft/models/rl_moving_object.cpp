/*
 * Moves an object sideways by a fixed step on each frame and flips its picture when it turns
 * round. step() asks the edge tests that the caller sets, reports edges entered and left, then
 * moves the object and tells the moving listeners. Entering an edge turns the object round by
 * itself only when there are no enter listeners; otherwise the turn is left to them. While a turn
 * runs, step() does nothing.
 */
#include "craft/models/rl_moving_object.h"

#include <cmath>

#include "engine/time/clock.h"

namespace tolvo::craft {

RlMovingObject& RlMovingObject::extend(figures::GameContext& context, DisplayObject& object, int facing) {
    return object.attach<RlMovingObject>(context, object, facing);
}

RlMovingObject::RlMovingObject(figures::GameContext& context, DisplayObject& object, int facing)
    : context_(context), object_(object), facing_(facing), moveDir_(facing) {
    gameClock().enterFrame.listen(*this, [this] { step(); });
}

void RlMovingObject::move(double speed, std::optional<int> direction) {
    moveSpeed_ = speed;
    if (direction) moveDir_ = *direction;
}

void RlMovingObject::turnDir(std::optional<int> direction) {
    if (isTurning()) return;
    const int next = direction.value_or(-moveDir_);
    if (next == moveDir_) return;
    moveDir_ = next;
    // The sign makes the flip: a picture that looks left (facing -1) at scale 0.8 gets -0.8 to go
    // right. Since a turn is refused during another, the size is not read halfway through a flip.
    const double target = moveDir_ * std::abs(object_.xScale()) * facing_;
    turnTransition_ = context_.transMgr.add(object_, {.time = kTurnMs, .xScale = target});
}

void RlMovingObject::turnDirToScreenPosition(Vec2 point) {
    // Without whichDir the call does nothing.
    if (whichDir) turnDir(whichDir(point));
}

void RlMovingObject::turnDirToObject(const DisplayObject& other) {
    turnDirToScreenPosition(other.localToContent());
}

void RlMovingObject::onEnterEdge(int edge) {
    nearWhichEdge_ = edge;
    isNearEdge_ = true;
    if (enterEdge_.empty()) return turnDir(-edge);
    // Runs over a copy, so a listener may add or remove listeners during the call.
    for (const EdgeListener& listener : std::vector(enterEdge_)) listener(edge);
}

void RlMovingObject::onLeaveEdge(int edge) {
    isNearEdge_ = false;
    for (const EdgeListener& listener : std::vector(leaveEdge_)) listener(edge);
}

void RlMovingObject::onMoving() {
    for (const MovingListener& listener : std::vector(moving_)) listener(isNearEdge_);
}

void RlMovingObject::step() {
    if (context_.paused || moveSpeed_ <= 0 || isTurning()) return;
    const auto arrived = [](const EdgeTest& test) { return test && test(); };
    const auto away = [](const EdgeTest& test) { return test && !test(); };
    if (!isNearEdge_) {
        // Arrival counts only while the object heads for that edge, so one that is walking away is
        // not turned back.
        if (arrived(isArrivedRightEdge) && moveDir_ == 1) {
            onEnterEdge(1);
        } else if (arrived(isArrivedLeftEdge) && moveDir_ == -1) {
            onEnterEdge(-1);
        }
    }
    if (isNearEdge_) {
        if (away(isArrivedRightEdge) && moveDir_ == -1) {
            onLeaveEdge(1);
        } else if (away(isArrivedLeftEdge) && moveDir_ == 1) {
            onLeaveEdge(-1);
        }
    }
    // If entering an edge has just turned the object, moveDir_ is already the new direction and
    // this step leads away from the edge.
    object_.translate({moveSpeed_ * moveDir_, 0});
    onMoving();
}

}  // namespace tolvo::craft

/*
 * Rotates a wheel with the finger's angle around a pivot, between two limits, and reports its lean
 * as a direction and a share. Letting go reports straight on at once, while the tween is still
 * bringing the wheel back.
 */
#include "ui/controls/steer.h"

#include "foundation/helpers/numbers.h"
#include "foundation/helpers/points.h"

namespace tolvo::ui {
namespace {

constexpr double kFullLock = 70;
constexpr double kDeadZone = 0.11;
constexpr double kSpringBackMs = 300;

}  // namespace

Steer::Steer(DisplayObject& target, Params params)
    : Control(target, params.touchRegion),
      base_(params.base ? params.base : Handle(target)),
      leftAngle_(params.initAngle - kFullLock),
      rightAngle_(params.initAngle + kFullLock) {
    require(!equalToZero(leftAngle_), "Component steer-> Param initAngle {} leaves no range!", params.initAngle);
    if (params.onControl) onControl.listen(*this, std::move(params.onControl));
}

void Steer::disable() {
    Control::disable();
    springBack_.cancel();
}

bool Steer::onGrab(const TouchEvent& event) {
    springBack_.cancel();
    prevAngle_ = angleOf(base_->localToContent(), event.position);
    return true;
}

void Steer::onMove(const TouchEvent& event) {
    const double angle = angleOf(base_->localToContent(), event.position);
    const double turn = angleTranslate(angle - std::exchange(prevAngle_, angle));
    const double before = angleTranslate(target().rotation());
    // The angle before the turn is what counts, so one move may pass a limit: with `initAngle` 0,
    // a turn of 5 from 69 gives 74, and further turns to the right are then refused.
    const bool isAtStop = turn > 0 ? before > rightAngle_ : before < leftAngle_;
    if (!isAtStop) target().rotate(turn);

    const double share = std::abs(before / leftAngle_);
    // At 35 of 70 degrees the value is 0.5; at 7 it is 0, though the direction is still 1.
    onControl.emit({event, sign(before), share < kDeadZone ? 0 : sign(before) * share});
}

void Steer::onLift(const TouchEvent& event) {
    springBack_ = tweens().to(target(), {.time = kSpringBackMs, .easing = easing::outElastic, .rotation = 0}, *this);
    onControl.emit({event});
}

}  // namespace tolvo::ui

/*
 * Turns finger positions into angles around the base's origin, rotates the target by the
 * difference and reports that turn. The grab has to come first, since it sets the angle and time
 * that moves are measured from.
 */
#include "ui/controls/joystick.h"

#include "foundation/helpers/numbers.h"
#include "foundation/helpers/points.h"

namespace tolvo::ui {
namespace {

constexpr double kLeastTurn = 5;
/// What two events of one frame count as.
constexpr double kSameFrameMs = 17;

}  // namespace

Joystick::Joystick(DisplayObject& target, Params params)
    : Control(target, params.touchRegion), base_(params.base), radius_(params.radius) {
    require(static_cast<bool>(base_), "Component joystick-> Param base is missing!");
    if (params.onControl) onControl.listen(*this, std::move(params.onControl));
}

bool Joystick::onGrab(const TouchEvent& event) {
    prevAngle_ = angleOf(base_->localToContent(), event.position);
    prevTime_ = event.time;
    return true;
}

void Joystick::onMove(const TouchEvent& event) {
    const double angle = angleOf(base_->localToContent(), event.position);
    const double turn = angleTranslate(angle - prevAngle_);
    // The stored angle and time stay as they are, so small moves add up: two of 3 degrees pass as
    // one turn of 6.
    if (std::abs(turn) < kLeastTurn) return;
    target().rotate(turn);
    prevAngle_ = angle;
    const double elapsed = event.time - std::exchange(prevTime_, event.time);
    onControl.emit({event, turn, toRadians(turn) * radius_, elapsed == 0 ? kSameFrameMs : elapsed});
}

}  // namespace tolvo::ui

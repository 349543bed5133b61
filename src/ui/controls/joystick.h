#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace tolvo::ui {

struct JoystickEvent : TouchEvent {
    /// Degrees, clockwise.
    double deltaAngle = 0;
    /// The same turn along a circle of the joystick's radius.
    double deltaArcLength = 0;
    /// Milliseconds since the last turn; never 0, so a speed can be worked out.
    double deltaTime = 0;
};

struct JoystickParams {
    /// What takes the touches; without one, the target.
    Handle<DisplayObject> touchRegion;
    /// Its origin is the pivot. Required.
    Handle<DisplayObject> base;
    double radius = 20;
    std::function<void(const JoystickEvent&)> onControl;
};

/// A crank: its target turns with a finger that circles the pivot, in steps of at least 5 degrees.
class Joystick : public Control {
public:
    using Params = JoystickParams;

    Joystick(DisplayObject& target, Params params);

    Event<const JoystickEvent&> onControl;

private:
    bool onGrab(const TouchEvent& event) override;
    void onMove(const TouchEvent& event) override;

    Handle<DisplayObject> base_;
    double radius_;
    double prevAngle_ = 0;
    double prevTime_ = 0;
};

}  // namespace tolvo::ui

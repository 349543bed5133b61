#pragma once

#include <map>
#include <string>

#include "devtools/test2/vista.h"
#include "engine/display/polygon_shape.h"

namespace tolvo::devtools {

/// The steering toy's numbers: how the turn rate and the speed grow while a control is held and fade after.
struct Steering {
    enum class Control { None, RotateLeft, RotateRight, Move };

    static constexpr double kAngularAcceleration = 1.05;
    static constexpr double kAngularDamping = 0.9;
    static constexpr double kAngularMax = 10;
    static constexpr double kLinearAcceleration = 1.05;
    static constexpr double kLinearDamping = 0;
    static constexpr double kLinearMax = 10;
    /// What a press gives at once.
    static constexpr double kTurnKick = 2;
    static constexpr double kSpeedKick = 2;

    /// Degrees a frame, positive clockwise.
    double angularVelocity = 0;
    /// Units a frame.
    double moveSpeed = 0;

    /// A press of the control.
    void kick(Control control);
    /// One frame with the control held.
    void step(Control control);
};

/// The steering demo: an outlined triangle that three controls turn and drive, seen through a parallax camera of
/// four layers strewn with coloured circles. All of it is in the parent, and ends with it.
class SteeringDemo : public Group {
public:
    static constexpr int kCircleCount = 100;
    static constexpr double kCameraDamping = 10;

    SteeringDemo();

    PolygonShape& triangle() const { return *triangle_; }
    Vista& camera() const { return *vista_; }
    const Steering& steering() const { return steering_; }
    Steering::Control control() const;

private:
    void addCircles();
    void addControl(Steering::Control control, Vec2 position, Size size, const char* name);
    bool onControlTouch(Steering::Control control, DisplayObject& area, const TouchEvent& event);
    void frame();

    Handle<Vista> vista_;
    Handle<PolygonShape> triangle_;
    Steering steering_;
    /// The controls that fingers hold, by finger. The latest finger's control steers.
    std::map<TouchId, Steering::Control> held_;
    TouchId latest_ = kNoFinger;
};

}  // namespace tolvo::devtools

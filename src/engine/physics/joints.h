#pragma once

#include <memory>
#include <optional>

#include "engine/physics/body.h"

namespace tolvo {

namespace physics_internal {
struct JointState;
}

/// A tie between two bodies, which then pass through each other. It ends with either of them; keep it as a
/// Handle. Its points and axes are given in the space of the objects' positions, as the bodies stand now.
class Joint : public Owner {
public:
    explicit Joint(const physics_internal::JointState& state);
    ~Joint() override;

    /// Harmless the second time.
    void removeSelf();

protected:
    /// Throws once the joint has ended.
    physics_internal::JointState& state() const;

private:
    void onEnd() override;

    std::unique_ptr<physics_internal::JointState> state_;
};

/// Removes the joint, if there still is one.
void removeJoint(const Handle<Joint>& joint);

/// Drives the second body against the first.
struct Motor {
    bool isEnabled = false;
    /// Degrees a second, clockwise; for a piston, units a second along its axis.
    double speed = 0;
    /// N·m; for a piston, newtons.
    double maxForce = 0;
};

/// A pivot, a piston or a wheel joint.
class MotorJoint : public Joint {
public:
    using Joint::Joint;

    Motor motor() const;
    void setMotor(const Motor& motor);
    void setMotorEnabled(bool isEnabled);
    void setMotorSpeed(double speed);
    void setMaxMotorForce(double maxForce);
};

/// Pulls a point of one body towards a target, as a finger would.
class TouchJoint : public Joint {
public:
    using Joint::Joint;

    Vec2 target() const;
    void setTarget(Vec2 target);
    double maxForce() const;
    void setMaxForce(double newtons);
};

/// How far a joint may go from where it was made: degrees for a pivot, units for a piston. In either order.
struct JointLimits {
    double lower = 0;
    double upper = 0;
};

struct Spring {
    double frequency = 0;  ///< Hertz.
    double dampingRatio = 0;
};

struct PivotOptions {
    Vec2 anchor;
    Motor motor;
    std::optional<JointLimits> limits;
};

struct PistonOptions {
    Vec2 anchor;
    /// Of any length; none means along x.
    Vec2 axis;
    Motor motor;
    std::optional<JointLimits> limits;
};

struct WheelOptions {
    Vec2 anchor;
    /// The direction in which the suspension gives.
    Vec2 axis;
    /// With a frequency of 0 the wheel slides freely along the axis.
    Spring spring{.frequency = 2, .dampingRatio = 0.7};
    Motor motor;
};

struct DistanceOptions {
    Vec2 anchorA;
    Vec2 anchorB;
    /// With a frequency of 0 the joint is a rigid rod.
    Spring spring;
};

struct PulleyOptions {
    Vec2 groundA;
    Vec2 groundB;
    Vec2 anchorA;
    Vec2 anchorB;
    /// The length on side A + ratio × the length on side B stays the same.
    double ratio = 1;
};

struct FrictionOptions {
    Vec2 anchor;
    double maxForce = 0;
    double maxTorque = 0;
};

struct TouchJointOptions {
    /// The point that is held, and the first target.
    Vec2 anchor;
    double maxForce = 100000;
    Spring spring{.frequency = 5, .dampingRatio = 0.7};
};

// Each throws when `a` and `b` are one body.
Joint& addWeldJoint(Body& a, Body& b, Vec2 anchor);
MotorJoint& addPivotJoint(Body& a, Body& b, const PivotOptions& options);
MotorJoint& addPistonJoint(Body& a, Body& b, const PistonOptions& options);
MotorJoint& addWheelJoint(Body& carrier, Body& wheel, const WheelOptions& options);
Joint& addDistanceJoint(Body& a, Body& b, const DistanceOptions& options);
Joint& addPulleyJoint(Body& a, Body& b, const PulleyOptions& options);
Joint& addFrictionJoint(Body& a, Body& b, const FrictionOptions& options);
TouchJoint& addTouchJoint(Body& body, const TouchJointOptions& options);

}  // namespace tolvo

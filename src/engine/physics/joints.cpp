/*
 * Makes Box2D joints from the game's options and lets the game adjust their motors and touch
 * targets afterwards. The functions that join two bodies start with an Ends, which brings both to
 * where their objects stand, fill a definition in metres and radians, and hand it to makeJoint.
 * That creates the Box2D joint and attaches its owner to the second body, or to the only one for a
 * touch joint. Owner and Box2D joint point at each other until onEnd destroys the latter and
 * clears the state.
 */
#include "engine/physics/joints.h"

#include "engine/physics/internal/world.h"

namespace tolvo {

using namespace physics_internal;

namespace {

/// The two ends of a joint in the making, brought to where their objects stand.
struct Ends {
    // Initialize measures anchors and axes from the bodies' present transforms. If an object had
    // been moved since the last step and its body had not followed, the joint would be fixed to
    // the wrong point of it.
    Ends(Body& first, Body& second)
        : holder(second), a(&first.state().native), b(&second.state().native), units(second.state().world.units) {
        require(&first != &second, "a joint needs two different bodies");
        first.state().followObject();
        second.state().followObject();
    }

    Body& holder;
    b2Body* a;
    b2Body* b;
    Units units;
};

template <typename T>
T& makeJoint(Body& holder, const b2JointDef& definition) {
    World& world = holder.state().world;
    // The holder keeps the joint, so the reference returned is good only as long as the joint
    // stays attached.
    T& joint = holder.attach<T>(JointState{*world.native.CreateJoint(&definition), world, holder});
    // Box2D does not wake bodies when a joint is created, and a sleeping pair would ignore it.
    definition.bodyA->SetAwake(true);
    definition.bodyB->SetAwake(true);
    return joint;
}

// The motor is set through setMotor once the joint exists, so the choice of units for each kind of
// joint is made in one place.
MotorJoint& makeMotorJoint(Body& holder, const b2JointDef& definition, const Motor& motor) {
    auto& joint = makeJoint<MotorJoint>(holder, definition);
    joint.setMotor(motor);
    return joint;
}

// An axis of (3, 4) gives (0.6, 0.8). A length that is zero, subnormal, infinite or NaN cannot be
// divided by, and gives the x axis instead.
b2Vec2 unitAxis(Vec2 axis) {
    const double length = axis.length();
    return std::isnormal(length) ? bounded(axis / length) : b2Vec2(1, 0);
}

// The definition must have its bodies already, because the stiffness is worked out from their
// masses at this moment. Two bodies of 2 kg act as 1 kg, so 2 Hz with a damping ratio of 0.7 gives
// about 158 N/m and 17.6 N·s/m.
template <typename Definition>
void setSpring(Definition& definition, const Spring& spring) {
    b2LinearStiffness(definition.stiffness, definition.damping, nonNegative(spring.frequency, kMaxCoefficient),
                      nonNegative(spring.dampingRatio, kMaxCoefficient), definition.bodyA, definition.bodyB);
}

// A template because the pivot and the wheel joint name these methods alike but share no base
// class that declares them.
template <typename Native>
Motor turningMotor(const Native& joint) {
    return {joint.IsMotorEnabled(), toDegrees(joint.GetMotorSpeed()), joint.GetMaxMotorTorque()};
}

template <typename Native>
void setTurningMotor(Native& joint, const Motor& motor) {
    joint.EnableMotor(motor.isEnabled);
    joint.SetMotorSpeed(radians(motor.speed));
    // A negative torque becomes 0, which leaves even an enabled motor without effect.
    joint.SetMaxMotorTorque(nonNegative(motor.maxForce));
}

// The cast is unchecked. It holds because addTouchJoint makes each TouchJoint from a mouse joint
// definition.
b2MouseJoint& asMouseJoint(const JointState& state) {
    return static_cast<b2MouseJoint&>(state.native);
}

}  // namespace

Joint::Joint(const JointState& state) : state_(std::make_unique<JointState>(state)) {
    // The address stored is that of the Joint base, so ownerOf must be asked for a Joint and not
    // for a derived class.
    state.native.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

// Defined here because the header only declares JointState, and unique_ptr needs the whole type to
// delete it.
Joint::~Joint() = default;

// Must run while the Box2D joint still exists; destroying either of its bodies in Box2D would take
// the joint with it. Clearing the state afterwards is what makes later use throw.
void Joint::onEnd() {
    state_->world.native.DestroyJoint(&state_->native);
    state_.reset();
}

JointState& Joint::state() const {
    require(state_ != nullptr, "use of a joint that is gone");
    return *state_;
}

void Joint::removeSelf() {
    // An ended joint has no state, so a second call does nothing and does not reach for a holder
    // that may be gone.
    if (state_) state_->holder.detach(*this);
}

void removeJoint(const Handle<Joint>& joint) {
    if (joint) joint->removeSelf();
}

Motor MotorJoint::motor() const {
    const b2Joint& native = state().native;
    if (native.GetType() == e_revoluteJoint) return turningMotor(static_cast<const b2RevoluteJoint&>(native));
    if (native.GetType() == e_wheelJoint) return turningMotor(static_cast<const b2WheelJoint&>(native));
    // Whatever is neither a pivot nor a wheel is taken for a piston, so a new kind of motor joint
    // needs its own branch here and in setMotor.
    const auto& piston = static_cast<const b2PrismaticJoint&>(native);
    return {piston.IsMotorEnabled(), state().world.units.units(piston.GetMotorSpeed()), piston.GetMaxMotorForce()};
}

void MotorJoint::setMotor(const Motor& motor) {
    b2Joint& native = state().native;
    if (native.GetType() == e_revoluteJoint) return setTurningMotor(static_cast<b2RevoluteJoint&>(native), motor);
    if (native.GetType() == e_wheelJoint) return setTurningMotor(static_cast<b2WheelJoint&>(native), motor);
    auto& piston = static_cast<b2PrismaticJoint&>(native);
    piston.EnableMotor(motor.isEnabled);
    // A piston's speed is a length a second: at 30 units a metre, 60 units a second becomes 2 m/s.
    piston.SetMotorSpeed(state().world.units.metres(motor.speed));
    piston.SetMaxMotorForce(nonNegative(motor.maxForce));
}

void MotorJoint::setMotorEnabled(bool isEnabled) {
    // Like the two setters below, this writes the whole motor again, with the other values read
    // back from Box2D. They are the bounded ones: a maximum force given as 1e12 stays 1e9.
    setMotor({isEnabled, motor().speed, motor().maxForce});
}

void MotorJoint::setMotorSpeed(double speed) {
    setMotor({motor().isEnabled, speed, motor().maxForce});
}

void MotorJoint::setMaxMotorForce(double maxForce) {
    setMotor({motor().isEnabled, motor().speed, maxForce});
}

Vec2 TouchJoint::target() const {
    return state().world.units.units(asMouseJoint(state()).GetTarget());
}

void TouchJoint::setTarget(Vec2 target) {
    asMouseJoint(state()).SetTarget(state().world.units.metres(target));
}

double TouchJoint::maxForce() const {
    return asMouseJoint(state()).GetMaxForce();
}

void TouchJoint::setMaxForce(double newtons) {
    asMouseJoint(state()).SetMaxForce(nonNegative(newtons));
    // SetTarget wakes the body by itself, but SetMaxForce does not, so a stronger pull would go
    // unfelt by a sleeping body.
    state().native.GetBodyB()->SetAwake(true);
}

Joint& addWeldJoint(Body& a, Body& b, Vec2 anchor) {
    const Ends ends(a, b);
    b2WeldJointDef definition;
    // Initialize also records the present angle between the bodies, which the weld then holds.
    definition.Initialize(ends.a, ends.b, ends.units.metres(anchor));
    return makeJoint<Joint>(ends.holder, definition);
}

MotorJoint& addPivotJoint(Body& a, Body& b, const PivotOptions& options) {
    const Ends ends(a, b);
    b2RevoluteJointDef definition;
    definition.Initialize(ends.a, ends.b, ends.units.metres(options.anchor));
    if (options.limits) {
        definition.enableLimit = true;
        // Box2D wants the lower limit first. Limits of 45 and -45 degrees become about -0.785 and
        // 0.785 radians.
        std::tie(definition.lowerAngle, definition.upperAngle) =
            std::minmax({radians(options.limits->lower), radians(options.limits->upper)});
    }
    return makeMotorJoint(ends.holder, definition, options.motor);
}

MotorJoint& addPistonJoint(Body& a, Body& b, const PistonOptions& options) {
    const Ends ends(a, b);
    b2PrismaticJointDef definition;
    // The axis is stored relative to the first body and turns with it.
    definition.Initialize(ends.a, ends.b, ends.units.metres(options.anchor), unitAxis(options.axis));
    if (options.limits) {
        definition.enableLimit = true;
        // Distances count from where the piston is made, which is 0. At 30 units a metre, limits
        // of 60 and -30 become -1 m and 2 m.
        std::tie(definition.lowerTranslation, definition.upperTranslation) =
            std::minmax({ends.units.metres(options.limits->lower), ends.units.metres(options.limits->upper)});
    }
    return makeMotorJoint(ends.holder, definition, options.motor);
}

MotorJoint& addWheelJoint(Body& carrier, Body& wheel, const WheelOptions& options) {
    const Ends ends(carrier, wheel);
    b2WheelJointDef definition;
    definition.Initialize(ends.a, ends.b, ends.units.metres(options.anchor), unitAxis(options.axis));
    // Comes after Initialize, which sets the two bodies that setSpring weighs.
    setSpring(definition, options.spring);
    return makeMotorJoint(ends.holder, definition, options.motor);
}

Joint& addDistanceJoint(Body& a, Body& b, const DistanceOptions& options) {
    const Ends ends(a, b);
    b2DistanceJointDef definition;
    definition.Initialize(ends.a, ends.b, ends.units.metres(options.anchorA), ends.units.metres(options.anchorB));
    // Initialize sets the shortest and the longest length to the present one, which makes a rigid
    // rod. A spring needs that range opened, or the limits would keep it from giving. A negative
    // or NaN frequency fails this test and leaves the rod.
    if (options.spring.frequency > 0) {
        setSpring(definition, options.spring);
        definition.minLength = 0;
        definition.maxLength = static_cast<float>(kMaxQuantity);
    }
    return makeJoint<Joint>(ends.holder, definition);
}

Joint& addPulleyJoint(Body& a, Body& b, const PulleyOptions& options) {
    constexpr double kMaxRatio = 100;
    const Ends ends(a, b);
    const Units units = ends.units;
    // Zero, negative and NaN ratios count as 1, and the rest are held between 0.01 and 100, since
    // Box2D cannot use a ratio near zero.
    const double ratio = options.ratio > 0 ? std::clamp(options.ratio, 1 / kMaxRatio, kMaxRatio) : 1;
    b2PulleyJointDef definition;
    definition.Initialize(ends.a, ends.b, units.metres(options.groundA), units.metres(options.groundB),
                          units.metres(options.anchorA), units.metres(options.anchorB), static_cast<float>(ratio));
    // A pulley definition, unlike the others here, lets its two bodies collide by default.
    definition.collideConnected = false;
    return makeJoint<Joint>(ends.holder, definition);
}

Joint& addFrictionJoint(Body& a, Body& b, const FrictionOptions& options) {
    const Ends ends(a, b);
    b2FrictionJointDef definition;
    definition.Initialize(ends.a, ends.b, ends.units.metres(options.anchor));
    // A limit of 0, the default for both force and torque, leaves that part of the friction
    // without effect.
    definition.maxForce = nonNegative(options.maxForce);
    definition.maxTorque = nonNegative(options.maxTorque);
    return makeJoint<Joint>(ends.holder, definition);
}

TouchJoint& addTouchJoint(Body& body, const TouchJointOptions& options) {
    BodyState& state = body.state();
    // Box2D finds the held point of the body from the target and the body's present transform, so
    // the body must have followed its object first.
    state.followObject();
    b2MouseJointDef definition;
    definition.bodyA = &state.world.ground();
    definition.bodyB = &state.native;
    definition.target = state.world.units.metres(options.anchor);
    definition.maxForce = nonNegative(options.maxForce);
    // The ground has no mass, so the body's own counts alone: 2 kg with the default spring gives
    // about 1974 N/m and 88 N·s/m.
    setSpring(definition, options.spring);
    return makeJoint<TouchJoint>(body, definition);
}

}  // namespace tolvo

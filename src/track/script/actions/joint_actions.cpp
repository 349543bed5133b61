/*
 * Actions that turn, slide or swing their targets on a joint. Each builds its joint in join, at
 * init, and sets it going in setOff. The ones that go to and fro share a small state machine: a
 * frame listener watches the progress along a course, and two timers in a row lead through the
 * rest and the getaway before it may turn again. Listeners and timers are owned by the joint and
 * end with it.
 */
#include "engine/physics/collision_event.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/helpers/numbers.h"
#include "track/script/action_manager.h"
#include "track/script/actions/joint_action.h"

namespace tolvo::track {
namespace {

/// Enough to move anything.
constexpr double kFullForce = 999'999;

class Rotate : public JointAction {
public:
    explicit Rotate(const ActionSetup& setup)
        : JointAction(setup), speed_(setup.properties.number("speed", {-100'000, 10'000})) {
        // Read for its check alone; the pivot is the target's position whatever x says.
        setup.properties.number("x", {0, 1}, 0.5);
    }

private:
    static constexpr double kDegreesPerSpeed = -10;
    static constexpr double kTorque = 300'000;

    MotorJoint& join(DisplayObject& object, Body& body) override {
        // Dynamic from init on, but free of gravity, so it does not drop or swing before the motor
        // starts.
        body.setType(BodyType::Dynamic);
        body.setGravityScale(0);
        return addPivot(body, object.position());
    }

    void setOff() override {
        // A script speed of 3 becomes a motor speed of -30.
        joint().setMotor({.isEnabled = true, .speed = speed_ * kDegreesPerSpeed, .maxForce = kTorque});
    }

    const double speed_;
};

/// Drives its target to and fro, with a rest at each end.
class Shuttle : public JointAction {
protected:
    // low and high are in the unit of progress(): a position for a Mover, a rotation for a
    // Pendulum.
    struct Course {
        double low = 0;
        double high = 0;
        /// The motor's, on the first leg.
        double speed = 0;
        double restMs = 0;
        /// From the end of a rest until it may turn again.
        double getawayMs = 0;
    };

    using JointAction::JointAction;

    /// Where the target is between `low` and `high`.
    virtual double progress() const = 0;

    void patrol(MotorJoint& motor, const Course& course) {
        course_ = course;
        // Must be called from join, with the joint just made, because joint() is not set until
        // join returns.
        gameClock().enterFrame.listen(motor, [this] {
            if (isReady_ && (isBlocked_ || isLeavingCourse())) turnBack();
        });
    }

    // The turn itself is left to the frame listener, and a block that comes during a rest or
    // getaway is wiped at its end. The wall it is just leaving therefore does not turn it round
    // again.
    void block() { isBlocked_ = true; }

private:
    /// The share of its speed that it keeps while it rests.
    static constexpr double kCreep = 0.01;

    void setOff() final {
        // The course's speed carries the present direction, so a repeated execution drives on the
        // way it was going instead of beginning the first leg again.
        joint().setMotor({.isEnabled = true, .speed = course_.speed, .maxForce = kFullForce});
        makeDynamic();
    }

    /// Only on the way out: a rest can run out beyond an end, as it does while the world is paused.
    bool isLeavingCourse() const { return course_.speed > 0 ? progress() > course_.high : progress() < course_.low; }

    void turnBack() {
        // Cleared first, or the listener would turn it again on the next frame. From speed 50 it
        // creeps at -0.5 through the rest, then goes at -50, and may turn again after the getaway.
        isReady_ = false;
        course_.speed = -course_.speed;
        joint().setMotorSpeed(course_.speed * kCreep);
        after(course_.restMs, [this] {
            joint().setMotorSpeed(course_.speed);
            after(course_.getawayMs, [this] {
                // Both flags change together: a block left standing would cause a turn as soon as
                // it is ready.
                isBlocked_ = false;
                isReady_ = true;
            });
        });
    }

    Course course_;
    bool isReady_ = true;
    bool isBlocked_ = false;
};

/// What sets the two kinds of Mover apart.
struct Axis {
    Vec2 direction;
    Limit speedLimit;
    const char* backName = nullptr;
    const char* forthName = nullptr;
    Limit reachLimit;
};

// The kinds take these by address as template arguments, so they must stay objects with static
// storage.
constexpr Axis kAcross{{1, 0}, {}, "left", "right", {0, 10'000}};
constexpr Axis kUpAndDown{{0, 1}, {-100'000, 100'000}, "up", "down", {0, 1'000'000}};

/// Slides along an axis, and turns back early at a wall.
class Mover : public Shuttle {
public:
    Mover(const ActionSetup& setup, const Axis* axis)
        : Shuttle(setup),
          direction_(axis->direction),
          speed_(setup.properties.number("speed", axis->speedLimit)),
          back_(setup.properties.number(axis->backName, axis->reachLimit, kDefaultReach)),
          forth_(setup.properties.number(axis->forthName, axis->reachLimit, kDefaultReach)) {}

private:
    static constexpr double kDefaultReach = 50;
    static constexpr double kUnitsPerSpeed = 25;
    static constexpr double kRestMs = 1000;
    static constexpr double kGetawayMs = 100;

    // Static bodies without a name, or with one that begins with "prop", do not turn a Mover
    // round.
    static bool isWall(const DisplayObject& object) {
        const Body* body = bodyOf(object);
        return body && body->type() == BodyType::Static && !object.name.empty() && !object.name.starts_with("prop");
    }

    double progress() const override { return dot(target()->position(), direction_); }

    MotorJoint& join(DisplayObject& object, Body& body) override {
        // The axis alone guides it: it neither sinks under its weight nor tips when something
        // lands on it.
        body.setGravityScale(0);
        body.setFixedRotation(true);
        MotorJoint& piston =
            addPistonJoint(addAnchor(object.position()), body, {.anchor = object.position(), .axis = direction_});
        // The reach counts from where the target stands at init, scaled to the screen. At 400 with
        // reaches of 50 and 100 and a factor of 2, the course runs from 300 to 600. A speed of 4
        // gives 100, or -100 for a mirrored target, which sets out the other way while its ends
        // stay as they are.
        patrol(piston, {.low = progress() - back_ * screen().IPAD_PRO,
                        .high = progress() + forth_ * screen().IPAD_PRO,
                        .speed = speed_ * kUnitsPerSpeed * sign(dot(object.scales(), direction_)),
                        .restMs = kRestMs,
                        .getawayMs = kGetawayMs});
        object.collision.listen(piston, [this](const CollisionEvent& event) {
            if (event.phase != CollisionPhase::Began || !event.other || !isWall(*event.other)) return;
            // Delayed and passed on as a flag, so the collision handler does not touch the motor
            // itself.
            after(kContactDelayMs, [this] { block(); });
        });
        return piston;
    }

    const Vec2 direction_;
    const double speed_;
    const double back_;
    const double forth_;
};

// Swings from a pivot near its top, driven by the motor at full force instead of by its weight.
// The bounds count from rotation 0, not from how the target stood at first.
class Pendulum : public Shuttle {
public:
    explicit Pendulum(const ActionSetup& setup)
        : Shuttle(setup),
          speed_(setup.properties.number("speed", {})),
          left_(setup.properties.number("left", kSwingLimit, kDefaultSwing)),
          right_(setup.properties.number("right", kSwingLimit, kDefaultSwing)) {}

private:
    static constexpr Limit kSwingLimit{0, 90};
    static constexpr double kDefaultSwing = 50;
    /// From the centre up to the pivot, as a share of the height.
    static constexpr double kPivotShare = 0.465;
    static constexpr double kRestMs = 20;

    double progress() const override { return target()->rotation(); }

    MotorJoint& join(DisplayObject& object, Body& body) override {
        // For a scaled height of 200 the pivot lies 93 above the centre.
        MotorJoint& pivot = addPivot(body, object.position() - Vec2{0, kPivotShare * scaledSize(object).height});
        // Left is the positive side: left 30 and right 50 give a course from -50 to 30.
        patrol(pivot, {.low = -right_, .high = left_, .speed = speed_, .restMs = kRestMs, .getawayMs = kRestMs});
        return pivot;
    }

    const double speed_;
    const double left_;
    const double right_;
};

// Has no motor: once released, it turns about one end under half its weight.
class RevolvingStick : public JointAction {
public:
    using JointAction::JointAction;

private:
    /// From the centre back to the pivot, as a share of the width.
    static constexpr double kPivotShare = 0.482156;
    static constexpr double kGravityScale = 0.5;

    MotorJoint& join(DisplayObject& object, Body& body) override {
        body.setGravityScale(kGravityScale);
        // The signed scale moves the pivot to the other end of a mirrored stick. A width of 1000
        // puts it 482.156 to the left at scale 1, and as far to the right at scale -1.
        return addPivot(body, object.position() - Vec2{kPivotShare * object.width() * object.xScale(), 0});
    }

    void setOff() override { makeDynamic(); }
};

// Pivots on its centre of mass, so its own weight does not tip it. A short push from the motor
// gives the first tilt, and then it moves freely.
class Seesaw : public JointAction {
public:
    explicit Seesaw(const ActionSetup& setup)
        : JointAction(setup), balance_(setup.properties.number("balance", {-1, 1}, 0)) {}

private:
    static constexpr double kTiltSpeed = 57;
    static constexpr double kTiltMs = 100;

    MotorJoint& join(DisplayObject& /*object*/, Body& body) override { return addPivot(body, body.worldCenter()); }

    void setOff() override {
        // A balance of 0.5 gives 28.5, or -28.5 when mirrored. With 0 the motor holds the target
        // still for its 100 ms.
        const double tilt = kTiltSpeed * sign(target()->xScale()) * balance_;
        // Set before makeDynamic, so the motor already acts when the body is let go.
        joint().setMotor({.isEnabled = true, .speed = tilt, .maxForce = kFullForce});
        after(kTiltMs, [this] { joint().setMotor({}); });
        makeDynamic();
    }

    const double balance_;
};

}  // namespace

std::vector<ActionKind> jointActions() {
    return {
        kind<Rotate>("rotate"),     kind<Mover, &kAcross>("move_left_right"), kind<Mover, &kUpAndDown>("move_up_down"),
        kind<Pendulum>("pendulum"), kind<RevolvingStick>("revolving_stick"),  kind<Seesaw>("seesaw"),
    };
}

}  // namespace tolvo::track

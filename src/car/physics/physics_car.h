#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "car/equipment/equips_manager.h"
#include "car/physics/car_context.h"
#include "car/physics/drive_state.h"
#include "engine/physics/body.h"
#include "engine/physics/collision_event.h"

namespace tolvo::car {

class CarModel;
class CarRig;

enum class CarKind {
    /// Traced bricks, and wheels whose spin is set.
    Live,
    /// The course game's: boxes, and wheels turned by torque.
    Older,
};

/// A saved car in the physics world: a body that shows the car's picture and equipment, a hidden chassis welded
/// to it, and sprung wheels. Make it with `parent.add<PhysicsCar>(ctx, bricks)` in the group of the bodies that it
/// is to meet, and `start` it in the world of `startCarWorld`. The group itself stays at its parent's origin.
///
/// Whatever acts on the bodies does nothing while there are none.
class PhysicsCar : public Group {
public:
    using CollisionListener = std::function<void(const CollisionEvent&)>;

    /// Takes the pieces out of a loaded car's group, at the size that they have on screen.
    PhysicsCar(CarContext& ctx, Group& bricks, CarKind kind = CarKind::Live);
    ~PhysicsCar() override;

    /// The level's outcome. `resetStatus` clears both.
    bool isDead = false;
    bool isInGoal = false;
    /// Empty until `start`.
    EquipsManager equipsMgr;

    /// For a car that is only shown: its body touches nothing. This and the filters come before `start`.
    void useSimpleBodyShape() { hasSimpleBody_ = true; }
    void setFilter(const CollisionFilter& filter);
    void setWheelCollideFilter(const CollisionFilter& filter);
    /// Swaps the pieces for the car's picture and equipment, and makes the bodies. Where `onReady` leaves the car
    /// is where `repaired` returns it to. Throws when the picture is missing.
    void start(const Callback& onReady = {});
    /// Taps pass through the car from now on.
    void ignoreTouches() { touchListener_.disconnect(); }

    /// Replaced by `start`.
    Group& getBody() const;
    DisplayObject& getChassis() const;
    const std::vector<Handle<DisplayObject>>& getWheels() const;
    /// The height of the whole car as it was built.
    double bodyH() const;
    /// The body's right edge on screen.
    double getHeadPos() const { return getBody().contentBounds().xMax; }
    double getMass() const;
    /// The body's, in units a second.
    Vec2 getLinearSpeed() const;

    /// Moves the parts, not the group, so that the body's centre lies on a point of the parent.
    void setPosition(Vec2 center);

    /// One frame of driving.
    void drive();
    void setPower(bool isOn) { drive_.setPower(isOn); }
    /// The wheel joints have motors, but no car uses them.
    void setMotorPower(bool /*isOn*/) {}
    /// -1 for left or 1 for right.
    void setDriveDir(int direction) { drive_.setDirection(direction); }
    /// Whether taps hop the car and `setSpeed` turns its wheels.
    void setControllable(bool isOn) { isUnderControl_ = isOn; }
    /// Raises the top speed; 0 restores it.
    void speedUp(double amount);
    /// Turns the wheels for a signed drive speed. Out of control, a sped-up car goes flat out and any other rolls.
    void setSpeed(double speed);
    /// The same, in or out of control.
    void setAutoSpeed(double speed);

    bool isPower() const { return drive_.isPower(); }
    bool isControllable() const { return isUnderControl_; }
    int getDriveDir() const { return drive_.direction(); }
    double getSpeed() const { return drive_.speed(); }
    double getMaxSpeed() const { return drive_.maxSpeed(); }

    /// The hop, in which the car turns itself upright.
    void turn();
    /// An impulse in proportion to the car's mass. Negative is up.
    void bounce(double force) { giveLinearInmpulse({0, force}); }
    void giveLinearInmpulse(Vec2 force);
    /// Glides to the target's left edge and halts there, or where it is after 1.5 s. Without a target it halts at
    /// the next frame.
    void stop(const Handle<DisplayObject>& target, Callback onStopped);

    void setLinearSpeed(Vec2 unitsPerSecond);
    void setGravityScale(double scale);
    /// The wheels' angular damping.
    void setCarDamping(double damping);
    void resetCarDamping();
    /// The body, the chassis, then each wheel.
    void eachSetProperties(const std::function<void(Body&)>& visit) const;

    /// Starts counting the contacts of the body and the wheels. After `start`.
    void setCollisionListener(CollisionListener listener = {});
    /// Hears those contacts until `owner` ends or the listeners are cleared.
    void addCollisionCallBack(Lifetime owner, CollisionListener listener);
    void clearCollisionCallBack() { collided_.clear(); }
    bool isInTheAir() const { return isInTheAir_; }
    int touchCount() const { return touchCount_; }
    void resetTouch() { touchCount_ = 0; }

    /// Flings the parts apart, at up to these units and degrees a second.
    void broken(int speed = 10000, int spin = 720);
    /// Puts the parts together again, at rest, where `start` left them.
    void repaired();
    bool isBroken() const { return isBroken_; }
    /// The pictures stay.
    void removeAllPhysics();
    /// Undoes `removeAllPhysics`, in the present world, and repairs the car.
    void resetAllPhysics();
    bool hasNoPhysics() const { return hasNoPhysics_; }
    /// As for a fresh run: at rest, under control, neither hopping nor stopping, and without collision listeners.
    void resetStatus();

private:
    void swapPiecesForPicture();
    bool onTouch(const TouchEvent& event);
    void onCollision(const CollisionEvent& event);
    void cancelTimers();

    Handle<CarContext> ctx_;
    const CarModel& model_;
    std::unique_ptr<CarRig> rig_;
    DriveState drive_;
    Event<const CollisionEvent&> collided_;
    Connection touchListener_;
    Timer turnTimer_;
    Timer stopCheckTimer_;
    int touchCount_ = 0;
    bool isMirrored_ = false;
    bool hasSimpleBody_ = false;
    bool isStarted_ = false;
    bool isUnderControl_ = true;
    bool isCountingContacts_ = false;
    bool isInTheAir_ = false;
    bool isBroken_ = false;
    bool hasNoPhysics_ = false;
};

}  // namespace tolvo::car

/*
 * Joins a car's display group, its rig of bodies and its throttle into one car that can be driven,
 * tapped, broken and repaired. `start` comes first and runs once: it swaps the loaded pieces for a
 * picture, makes the bodies and joints, and notes the places to which a repair returns. After
 * that, `drive` steps the throttle by a frame and hands its speed to the wheels, as far as the car
 * is under control or running away. Counted contacts tell whether the car is in the air, which
 * decides whether a tap makes it hop.
 */
#include "car/physics/physics_car.h"

#include <algorithm>

#include "car/physics/car_rig.h"
#include "car/physics/live_model.h"
#include "car/physics/older_model.h"
#include "engine/core/random.h"
#include "engine/input/touches.h"
#include "engine/time/clock.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/helpers/numbers.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::car {
namespace {

/// Units a second at which the engine's level is 1.
constexpr double kNominalEngineSpeed = 1500;
constexpr int kHopFrames = 36;
constexpr double kGlideSpeed = 500;
/// How near to its target a gliding car halts, in units on screen.
constexpr double kGlideReach = 10;
constexpr double kLongestGlideMs = 1500;

}  // namespace

// Assembling the rig uses `model_`, so that member must be declared ahead of `rig_` in the class.
PhysicsCar::PhysicsCar(CarContext& ctx, Group& bricks, CarKind kind)
    : ctx_(ctx),
      model_(kind == CarKind::Live ? liveModel() : olderModel()),
      rig_(std::make_unique<CarRig>(CarParts::assemble(*this, bricks, model_), model_)),
      isMirrored_(bricks.xScale() < 0) {
    name = "car";
    Log().debug(fmt::format("car._maxSpeed={}", drive_.maxSpeed()));
}

PhysicsCar::~PhysicsCar() = default;

void PhysicsCar::setFilter(const CollisionFilter& filter) {
    // Changes the templates, which `createShapes` copies. Set the filter before `start`: the
    // shapes are kept from then on, even for bodies that are made again.
    FixtureTemplates& materials = rig_->materials;
    materials.body.filter = materials.wheel.filter = materials.chassis.filter = filter;
}

void PhysicsCar::setWheelCollideFilter(const CollisionFilter& filter) {
    // Call this after `setFilter`, which overwrites the wheels' filter too.
    rig_->materials.wheel.filter = filter;
}

void PhysicsCar::start(const Callback& onReady) {
    require(!isStarted_, "the car has been started already");
    touchListener_ =
        TouchRecordMgr().addTableListener(*this, [this](const TouchEvent& event) { return onTouch(event); });
    // Must precede the shapes and bodies, because it replaces the display object that the body is
    // attached to.
    swapPiecesForPicture();
    rig_->createShapes(hasSimpleBody_);
    rig_->addBodies();
    rig_->addJoints();
    Log().debug(fmt::format("Car Mass = {}", getMass()));
    // Runs before the car counts as started and before its places are noted: a call to `drive`
    // from here does nothing, and a move made here is kept by later repairs.
    if (onReady) onReady();
    isStarted_ = true;
    rig_->recordPlaces();
}

void PhysicsCar::swapPiecesForPicture() {
    Group& pieces = getBody();
    Picture& picture = display::newImage(*this, {ctx_->savedDir + "body.png", ctx_->baseDir});
    // The picture has a margin, so its own width serves only where the document gives none.
    const double carPixels = ctx_->bodyImageWidth > 0 ? ctx_->bodyImageWidth : picture.width();
    // A layout 300 wide with a picture of 600 pixels gives a scale of 0.5.
    const double scale = rig_->parts.layout.body.width() / carPixels;
    picture.setScale({isMirrored_ ? -scale : scale, scale});

    Group& body = display::newGroup(*this);
    // The new group takes the place of the pieces in the drawing order, so what lay in front of
    // them or behind them still does.
    insert(display::getZIndex(pieces), body);
    body.setPosition(pieces.position());
    body.insert(picture);
    // Reads the pieces, so it has to run before they are removed.
    equipsMgr = EquipsManager::create(*ctx_, pieces, body);
    for (DisplayObject* piece : pieces.children()) {
        // Dampers move to the new body where the tuning keeps them; the other pieces left in the
        // old group go with it.
        if (model_.tuning.keepsDampers && piece->name == "damper") body.insert(*piece);
    }
    pieces.removeSelf();
    // From here on `getBody` and the rig's members mean the new group.
    rig_->parts.body = body;
}

Group& PhysicsCar::getBody() const {
    return *rig_->parts.body;
}

DisplayObject& PhysicsCar::getChassis() const {
    return *rig_->parts.chassis;
}

const std::vector<Handle<DisplayObject>>& PhysicsCar::getWheels() const {
    return rig_->parts.wheels;
}

double PhysicsCar::bodyH() const {
    return rig_->parts.height;
}

double PhysicsCar::getMass() const {
    return rig_->mass();
}

Vec2 PhysicsCar::getLinearSpeed() const {
    const Body* body = bodyOf(getBody());
    return body ? body->linearVelocity() : Vec2{};
}

void PhysicsCar::setPosition(Vec2 center) {
    // The target is mapped into the group's own coordinates. The group stays where it is and its
    // members move by one offset, which keeps their distances and so suits the joints.
    const Vec2 offset = transform().inverse().apply(center) - getBody().boundsIn(getBody().transform()).center();
    for (DisplayObject* member : rig_->members()) member->translate(offset);
}

void PhysicsCar::drive() {
    if (!isStarted_) return;
    if (drive_.isPower()) {
        ctx_->sndMgr->carMove();
        // Either direction counts alike: 750 units a second gives a level of 0.5.
        ctx_->sndMgr->setCarEngineVolume(std::abs(getLinearSpeed().x) / kNominalEngineSpeed);
    }
    // Stepped with the power off as well, since that is how the speed falls back to 0.
    drive_.step();
    setSpeed(drive_.speed());
}

void PhysicsCar::speedUp(double amount) {
    drive_.speedUp(amount, model_.tuning.boost);
}

void PhysicsCar::setSpeed(double speed) {
    // Out of control, the wheels are given no new spin unless a speed-up runs away with the car.
    // Then the throttle's climb is ignored: an amount of 100 on the live model gives 160 + 0.4 *
    // 100 = 200 at once, signed by the direction.
    if (isUnderControl_) {
        setAutoSpeed(speed);
    } else if (drive_.isSpeedUp() && model_.tuning.runsAwayWhenSpedUp) {
        setAutoSpeed(drive_.maxSpeed() * drive_.direction());
    }
}

void PhysicsCar::setAutoSpeed(double speed) {
    rig_->spinWheels(speed, drive_);
}

bool PhysicsCar::onTouch(const TouchEvent& event) {
    // Only the finger that made the car hop is the car's; the lift of any other must reach whoever drives.
    if (touches().focusOf(event.id) == this) return true;
    // A hop has to start from the ground and after the last one's uprighting has ended, so quick
    // taps do not add up.
    if (event.phase != TouchPhase::Began || !isUnderControl_ || isInTheAir_ || turnTimer_.isActive()) return false;
    const auto isUnderFinger = [&](const DisplayObject* part) {
        return part->contentBounds().contains(event.position);
    };
    if (std::ranges::none_of(rig_->members(), isUnderFinger)) return false;

    ctx_->sndMgr->carTouch();
    turn();
    // With the focus set, the later events of this finger end at the first test above.
    touches().setFocus(*this, event.id);
    return true;
}

void PhysicsCar::turn() {
    bounce(model_.tuning.hopForce);
    // `turn` may come again while the last run is going; two timers would push the car upright
    // twice a frame.
    turnTimer_.cancel();
    turnTimer_ = ctx_->timerMgr.setInterval(
        *this, kFrameMs, [this] { rig_->pushUpright(); }, kHopFrames);
}

void PhysicsCar::giveLinearInmpulse(Vec2 force) {
    rig_->push(force);
}

void PhysicsCar::stop(const Handle<DisplayObject>& target, Callback onStopped) {
    setPower(false);
    setControllable(false);
    // A second call replaces a glide that is still running, and the first one's callback is then
    // not called.
    stopCheckTimer_.cancel();
    auto glide = [this, target, onStopped = std::move(onStopped)](const TimerEvent& tick) {
        // Arrival is judged for a car that comes from the left: with the target's left edge at
        // 800, it halts past 790. Without a target, or once the target is gone, it halts at the
        // first tick.
        const bool hasArrived = !target || getBody().localToContent().x > target->contentBounds().xMin - kGlideReach;
        // The time limit ends the glide wherever the car is, so `onStopped` does not wait on a car
        // that is stuck.
        if (!hasArrived && tick.count * kFrameMs < kLongestGlideMs) {
            setLinearSpeed({kGlideSpeed * sign(getLinearSpeed().x), 0});
            return;
        }
        tick.timer.cancel();
        setLinearSpeed({});
        if (onStopped) onStopped();
    };
    stopCheckTimer_ = ctx_->timerMgr.setInterval(*this, kFrameMs, std::move(glide));
}

void PhysicsCar::setLinearSpeed(Vec2 unitsPerSecond) {
    for (Body* body : rig_->bodies()) body->setLinearVelocity(unitsPerSecond);
}

void PhysicsCar::setGravityScale(double scale) {
    for (Body* body : rig_->bodies()) body->setGravityScale(scale);
}

void PhysicsCar::setCarDamping(double damping) {
    rig_->setWheelDamping(damping);
}

void PhysicsCar::resetCarDamping() {
    rig_->resetDamping();
}

void PhysicsCar::eachSetProperties(const std::function<void(Body&)>& visit) const {
    for (Body* body : rig_->bodies()) visit(*body);
}

void PhysicsCar::setCollisionListener(CollisionListener listener) {
    require(bodyOf(getBody()) || isStarted_, "the car must be started before it can count its contacts");
    // The car counts as in the air until a contact begins.
    isInTheAir_ = true;
    touchCount_ = 0;
    if (listener) addCollisionCallBack(*this, std::move(listener));
    // The parts are listened to once; a later call restarts the count and adds its listener, but
    // must not count each contact twice.
    if (std::exchange(isCountingContacts_, true)) return;
    for (DisplayObject* member : rig_->members()) {
        // The chassis is a sensor, and its overlaps say nothing about standing on the ground.
        if (member == &getChassis()) continue;
        member->collision.listen(*this, [this](const CollisionEvent& event) { onCollision(event); });
    }
}

void PhysicsCar::addCollisionCallBack(Lifetime owner, CollisionListener listener) {
    collided_.listen(std::move(owner), std::move(listener));
}

void PhysicsCar::onCollision(const CollisionEvent& event) {
    // A contact from before `resetTouch` still ends.
    touchCount_ = std::max(0, touchCount_ + (event.phase == CollisionPhase::Began ? 1 : -1));
    // Without the floor of 0, a stray end would leave -1, and the next landing would bring the
    // count to 0 and still read as in the air.
    isInTheAir_ = touchCount_ == 0;
    collided_.emit(event);
}

void PhysicsCar::broken(int speed, int spin) {
    const auto within = [](int limit) { return static_cast<double>(rng().integer(-limit, limit)); };
    // Each body draws its own values, so the parts fly apart once the joints are gone: a speed of
    // 300 gives from -300 to 300 each way.
    for (Body* body : rig_->bodies()) {
        body->setLinearVelocity({within(speed), within(speed)});
        body->setAngularVelocity(within(spin));
    }
    rig_->removeJoints();
    isBroken_ = true;
}

void PhysicsCar::repaired() {
    // The places come before the joints, which are anchored wherever the parts stand.
    rig_->restorePlaces();
    rig_->addJoints();
    isBroken_ = false;
    resetCarDamping();
}

void PhysicsCar::removeAllPhysics() {
    // The timers act on the bodies, so they stop before these go.
    cancelTimers();
    rig_->removeBodies();
    hasNoPhysics_ = true;
}

void PhysicsCar::resetAllPhysics() {
    // Does nothing unless the physics was removed, so bodies are not added twice.
    if (!std::exchange(hasNoPhysics_, false)) return;
    rig_->addBodies();
    // The new bodies have no joints yet; this puts the parts back in place and ties them.
    repaired();
}

void PhysicsCar::resetStatus() {
    // Clears the flags and the throttle but moves nothing: the parts and joints of a broken car
    // still need `repaired`.
    cancelTimers();
    clearCollisionCallBack();
    drive_.reset();
    isUnderControl_ = true;
    isDead = isInGoal = isBroken_ = isInTheAir_ = false;
}

void PhysicsCar::cancelTimers() {
    turnTimer_.cancel();
    // A glide cut short here does not call its `onStopped`.
    stopCheckTimer_.cancel();
}

}  // namespace tolvo::car

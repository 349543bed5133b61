/*
 * Gives a car's display objects their physics bodies, ties these with joints and drives them as
 * one. The shapes are made once and kept, so bodies can be removed and added again; joints have to
 * be added after the bodies, since removing the bodies drops the joints as well. Shapes and noted
 * places are matched to the members by index, so the order of body, chassis, then wheels must stay
 * the same throughout. Without bodies, the methods that push, damp or spin do nothing.
 */
#include "car/physics/car_rig.h"

#include "engine/physics/physics.h"
#include "foundation/helpers/body_helpers.h"
#include "foundation/helpers/numbers.h"
#include "foundation/log/logger.h"

namespace tolvo::car {
namespace {

constexpr double kBodyAngularDamping = 3;
constexpr double kBodyLinearDamping = 0.01;
/// The mass at which a push has its nominal strength.
constexpr double kStandardMass = 29.92;
constexpr Vec2 kSuspensionAxis{0, 1};

}  // namespace

CarRig::CarRig(CarParts assembled, const CarModel& model)
    : parts(std::move(assembled)),
      materials(FixtureTemplates::withBodyFriction(model.tuning.bodyFriction)),
      model_(model) {
    // One size for each wheel of the layout, in its order, because `spinWheels` uses the same
    // index for the size and the wheel.
    for (const PlacedPiece& wheel : parts.layout.wheels) wheelSizes_.push_back(model.measureWheel(wheel));
}

std::vector<DisplayObject*> CarRig::members() const {
    std::vector<DisplayObject*> members{&*parts.body, &*parts.chassis};
    for (const auto& wheel : parts.wheels) members.push_back(&*wheel);
    return members;
}

std::vector<Body*> CarRig::bodies() const {
    if (!hasBodies()) return {};
    std::vector<Body*> bodies = wheelBodies();
    // A wheel without a body is left out, so past the first two an index here need not match one
    // in `members`.
    bodies.insert(bodies.begin(), {bodyOf(*parts.body), bodyOf(*parts.chassis)});
    return bodies;
}

std::vector<Body*> CarRig::wheelBodies() const {
    std::vector<Body*> bodies;
    for (const auto& wheel : parts.wheels) {
        if (Body* body = bodyOf(*wheel)) bodies.push_back(body);
    }
    return bodies;
}

double CarRig::mass() const {
    double mass = 0;
    for (const Body* body : bodies()) mass += body->mass();
    return mass;
}

void CarRig::createShapes(bool hasSimpleBody) {
    const CarLayout& layout = parts.layout;
    // The order of these appends has to follow `members`, which `addBodies` pairs with the shapes
    // by index.
    shapes_.push_back(hasSimpleBody ? model_.createSimpleBodyShape(layout, materials.body)
                                    : model_.createBodyShape(layout, materials.body));
    shapes_.push_back(model_.createChassisShape(layout.chassis.size(), materials.chassis));
    for (const WheelSize& wheel : wheelSizes_) {
        Log().debug(fmt::format("wheel radius = {}", wheel.radius));
        shapes_.push_back(circleOfMass(wheel.radius, materials.wheel, kWheelMass));
    }
}

void CarRig::addBodies() {
    const std::vector<DisplayObject*> objects = members();
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        Body& body = physics().addBody(*objects[i], {.fixtures = shapes_[i]});
        // The chassis is made of sensor material, which stops nothing, so it goes without the
        // costlier test for fast bodies.
        body.setBullet(parts.chassis != objects[i]);
        body.setAngularDamping(kBodyAngularDamping);
        Log().debug(fmt::format("Mass ---------> {}", body.mass()));
    }
    // After the loop, because it replaces the angular damping that the wheels were given there.
    setWheelDamping(kWheelAngularDamping);
}

void CarRig::removeBodies() {
    removeJoints();
    for (const DisplayObject* member : members()) removeBody(*member);
}

void CarRig::addJoints() {
    // The weld is the first joint made, so its handle alone tells whether the car is tied.
    if (!hasBodies() || (!joints_.empty() && joints_.front())) return;
    Body& body = *Handle(bodyOf(*parts.body));
    Body& chassis = *Handle(bodyOf(*parts.chassis));
    // The joints are anchored where the parts stand now, so the parts must be in place before
    // this.
    joints_ = {addWeldJoint(chassis, body, parts.chassis->position())};
    for (Body* wheel : wheelBodies()) {
        joints_.emplace_back(addWheelJoint(
            model_.tuning.wheelsHangOnChassis ? chassis : body, *wheel,
            {.anchor = wheel->object().position(), .axis = kSuspensionAxis, .spring = model_.tuning.suspension}));
    }
}

void CarRig::removeJoints() {
    // The list is emptied before the first joint goes, so a second call finds nothing to remove.
    for (const Handle<Joint>& joint : std::exchange(joints_, {})) removeJoint(joint);
}

void CarRig::recordPlaces() {
    places_.clear();
    for (const DisplayObject* member : members()) places_.push_back({member->position(), member->rotation()});
}

void CarRig::restorePlaces() const {
    const std::vector<DisplayObject*> objects = members();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        objects[i]->setPosition(places_[i].position);
        objects[i]->setRotation(places_[i].rotation);
    }
    // Parts put back with their old velocities would drift off again at the next step.
    for (Body* body : bodies()) {
        body->setLinearVelocity({});
        body->setAngularVelocity(0);
    }
}

void CarRig::setWheelDamping(double damping) const {
    if (!hasBodies()) return;
    bodyOf(*parts.body)->setLinearDamping(kBodyLinearDamping);
    bodyOf(*parts.chassis)->setLinearDamping(kBodyLinearDamping);
    for (Body* wheel : wheelBodies()) wheel->setAngularDamping(damping);
}

void CarRig::resetDamping() const {
    // `setWheelDamping` then overrides part of this: the wheels keep their linear drag from the
    // loop, and the body and chassis their angular damping.
    for (Body* body : bodies()) {
        body->setAngularDamping(kBodyAngularDamping);
        body->setLinearDamping(model_.tuning.wheelDrag);
    }
    setWheelDamping(kWheelAngularDamping);
}

void CarRig::spinWheels(double speed, const DriveState& drive) const {
    for (std::size_t i = 0; i < wheelSizes_.size(); ++i) {
        if (Body* wheel = bodyOf(*parts.wheels[i])) model_.spin(*wheel, wheelSizes_[i], speed, drive);
    }
}

double CarRig::strength() const {
    // Growing with the mass keeps the change of speed equal for light and heavy cars: at 59.84,
    // twice the standard mass, a push is twice as strong.
    return mass() / kStandardMass / kTuningScale;
}

void CarRig::push(Vec2 force) const {
    Body* chassis = bodyOf(*parts.chassis);
    // The impulse goes to the chassis, but at the centre of mass of the bodies together; the
    // joints pass it on.
    if (chassis) chassis->applyLinearImpulse(force * strength(), getMassCenter(bodies()));
}

void CarRig::pushUpright() const {
    Body* chassis = bodyOf(*parts.chassis);
    const double tilt = angleTranslate(parts.chassis->rotation());
    // The minus sign turns the chassis against its tilt, and harder the further it leans.
    if (chassis) chassis->applyAngularImpulse(-tilt * model_.tuning.uprighting * strength() / kTuningScale);
}

}  // namespace tolvo::car

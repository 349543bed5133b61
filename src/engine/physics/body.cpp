/*
 * Ties a Box2D body to a display object and converts between units and degrees outside and metres
 * and radians inside. The constructor builds the native body and its fixtures, then stores them
 * with their mass sum in `state_`, which the other methods go through. That sum, not Box2D's own
 * reckoning, decides the mass, so it is applied again wherever Box2D would reset it. After `onEnd`
 * has cleared `state_`, `state()` throws.
 */
#include "engine/physics/body.h"

#include "engine/physics/internal/world.h"
#include "engine/physics/joints.h"

namespace tolvo {

using namespace physics_internal;

namespace {

b2BodyType nativeType(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// The body, brought to where its object stands.
b2Body& placed(BodyState& state) {
    state.followObject();
    return state.native;
}

}  // namespace

Body::Body(World& world, DisplayObject& object, const BodyOptions& options) {
    b2BodyDef definition;
    definition.type = nativeType(options.type);
    definition.position = world.units.metres(object.position());
    definition.angle = radians(object.rotation());
    // Box2D hands this address back as it is, so the Body must stay at one address while the
    // native body exists.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    b2Body& native = *world.native.CreateBody(&definition);

    // A default Fixture holds the first collider of the variant, which is the object's box.
    const std::vector<Fixture> objectBox(1);
    const MassSum mass =
        addFixtures(native, options.fixtures.empty() ? objectBox : options.fixtures, object.localBounds(), world.units);
    // The fixtures are created without a density, so Box2D has no mass from them and needs this
    // sum.
    mass.applyTo(native);
    state_ = std::make_unique<BodyState>(BodyState{world, object, native, mass, object.position(), object.rotation()});
}

Body::~Body() = default;

void Body::onEnd() {
    // Joints go first, because DestroyBody would free their native halves under them. The loop
    // takes the head of the list each time, since a removal changes the list. `state_` is reset
    // last, so it still exists while the joints go.
    b2Body& native = state_->native;
    while (b2JointEdge* edge = native.GetJointList()) ownerOf<Joint>(*edge->joint)->removeSelf();
    state_->world.native.DestroyBody(&native);
    state_.reset();
}

BodyState& Body::state() const {
    require(state_ != nullptr, "use of a body that is gone");
    return *state_;
}

DisplayObject& Body::object() const {
    return state().object;
}

void Body::removeSelf() {
    if (state_) object().detach(*this);
}

BodyType Body::type() const {
    const b2BodyType type = state().native.GetType();
    if (type == b2_dynamicBody) return BodyType::Dynamic;
    return type == b2_kinematicBody ? BodyType::Kinematic : BodyType::Static;
}

void Body::setType(BodyType type) {
    // A change of type makes Box2D work out the mass afresh from fixtures without density, so the
    // sum has to follow it.
    placed(state()).SetType(nativeType(type));
    state().mass.applyTo(state().native);
}

double Body::mass() const {
    return state().native.GetMass();
}

Vec2 Body::worldCenter() const {
    // From the shapes, since Box2D forgets the centre of a body that is not dynamic.
    const MassSum& sum = state().mass;
    // The sum is in metres: a moment of 1 over a mass of 2 is 0.5 m, or 50 units at 100 to the
    // metre. Without mass, the object's position itself is the answer.
    const Vec2 local = sum.mass > 0 ? sum.moment / sum.mass * state().world.units.perMetre : Vec2{};
    return object().position() + rotated(local, object().rotation());
}

Vec2 Body::linearVelocity() const {
    return state().world.units.units(state().native.GetLinearVelocity());
}

void Body::setLinearVelocity(Vec2 unitsPerSecond) {
    state().native.SetLinearVelocity(state().world.units.metres(unitsPerSecond));
}

double Body::angularVelocity() const {
    return toDegrees(state().native.GetAngularVelocity());
}

void Body::setAngularVelocity(double degreesPerSecond) {
    state().native.SetAngularVelocity(radians(degreesPerSecond));
}

double Body::linearDamping() const {
    return state().native.GetLinearDamping();
}

void Body::setLinearDamping(double damping) {
    state().native.SetLinearDamping(nonNegative(damping));
}

double Body::angularDamping() const {
    return state().native.GetAngularDamping();
}

void Body::setAngularDamping(double damping) {
    state().native.SetAngularDamping(nonNegative(damping));
}

double Body::gravityScale() const {
    return state().native.GetGravityScale();
}

void Body::setGravityScale(double scale) {
    state().native.SetGravityScale(bounded(scale, kMaxCoefficient));
    // Box2D does not wake a body for a new gravity scale, so a sleeping one would stay where it
    // hangs.
    state().native.SetAwake(true);
}

bool Body::isSensor() const {
    const b2Fixture* fixture = state().native.GetFixtureList();
    // A body without shapes is no sensor, though the loop below would pass it as one.
    if (!fixture) return false;
    while (fixture && fixture->IsSensor()) fixture = fixture->GetNext();
    return fixture == nullptr;
}

void Body::setSensor(bool isSensor) {
    for (b2Fixture* fixture = state().native.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(isSensor);
    }
    state().wake();
}

bool Body::isBullet() const {
    return state().native.IsBullet();
}

void Body::setBullet(bool isBullet) {
    state().native.SetBullet(isBullet);
}

bool Body::isFixedRotation() const {
    return state().native.IsFixedRotation();
}

void Body::setFixedRotation(bool isFixed) {
    // This also stops any spin and resets the mass, hence the next line.
    state().native.SetFixedRotation(isFixed);
    state().mass.applyTo(state().native);
}

bool Body::isSleepingAllowed() const {
    return state().native.IsSleepingAllowed();
}

void Body::setSleepingAllowed(bool isAllowed) {
    state().native.SetSleepingAllowed(isAllowed);
}

bool Body::isAwake() const {
    return state().native.IsAwake();
}

void Body::applyLinearImpulse(Vec2 impulse, Vec2 at) {
    // The object is followed first, so that the lever arm to `at` is measured from where it stands
    // now. Only the point is converted; the impulse is already in N·s.
    placed(state()).ApplyLinearImpulse(bounded(impulse), state().world.units.metres(at), true);
}

void Body::applyAngularImpulse(double impulse) {
    // With an inertia of 1, an impulse of 90 goes in as about 1.57 and adds 90 degrees a second.
    state().native.ApplyAngularImpulse(bounded(toRadians(impulse)), true);
}

void Body::applyForce(Vec2 force, Vec2 at) {
    // The flag wakes the body; Box2D ignores a force on one that is asleep.
    placed(state()).ApplyForce(bounded(force), state().world.units.metres(at), true);
}

void Body::applyTorque(double torque) {
    // Already in N·m, so unlike the angular impulse it is not converted from degrees.
    state().native.ApplyTorque(bounded(torque), true);
}

}  // namespace tolvo

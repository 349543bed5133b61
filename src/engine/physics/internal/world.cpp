/*
 * Steps the Box2D world and keeps each body and its display object in agreement. World::step first
 * pushes into Box2D whatever the game has moved, then solves, then copies the results back to the
 * objects, with the last agreed place in BodyState as the measure of who moved. Contacts heard
 * during Box2D's callbacks are only queued, because the world is locked then; takeNotice hands
 * them out later and drops those whose bodies have gone in the meantime.
 */
#include "engine/physics/internal/world.h"

#include "engine/core/profile.h"
#include "engine/physics/internal/seams.h"
#include "engine/time/clock.h"

namespace tolvo::physics_internal {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// `visit` may remove the body that it is given.
template <typename Visit>
void forEachBody(b2World& world, const Visit& visit) {
    for (b2Body* native = world.GetBodyList(); native;) {
        // The ground has no owner and is passed over.
        Body* body = ownerOf<Body>(*native);
        native = native->GetNext();
        if (body) visit(*body);
    }
}

// Tells the contact from the side of `own`. The ground has no shapes and so takes part in no
// contact, which is why both owners can be followed without a check.
ContactNotice noticeFor(b2Fixture& own, b2Fixture& other, const b2Contact& contact, CollisionPhase phase) {
    Body& body = *ownerOf<Body>(*own.GetBody());
    Body& otherBody = *ownerOf<Body>(*other.GetBody());
    return {.event = {.phase = phase,
                      .target = body.object(),
                      .other = otherBody.object(),
                      .targetFixture = static_cast<int>(own.GetUserData().pointer),
                      .otherFixture = static_cast<int>(other.GetUserData().pointer)},
            .body = body,
            .otherBody = otherBody,
            .contact = &contact};
}

}  // namespace

// The comparison is exact and in the game's units, so an object left alone costs no SetTransform
// and does not keep its body awake.
void BodyState::followObject() {
    if (object.position() == position && object.rotation() == rotation) return;
    position = object.position();
    rotation = object.rotation();
    native.SetTransform(world.units.metres(position), radians(rotation));
    wake();
}

void BodyState::moveObject() {
    // A body that has not moved leaves its object's exact numbers alone.
    if (native.GetPosition() != world.units.metres(position)) position = world.units.units(native.GetPosition());
    // The stored angle is converted just as followObject converts it, so a body at rest compares
    // equal. Copying back regardless would wear the numbers down: at 30 units a metre, a position
    // of 100 becomes 3.3333333 m as a float and returns as 99.9999976.
    if (native.GetAngle() != radians(rotation)) rotation = toDegrees(native.GetAngle());
    object.setPosition(position);
    object.setRotation(rotation);
}

bool BodyState::haltIfDiverged() const {
    // A NaN fails the comparison with kMaxQuantity, so it counts as diverged too.
    const bool isNear = native.GetPosition().Length() <= kMaxQuantity && b2IsValid(native.GetAngle());
    if (isNear && native.GetLinearVelocity().IsValid() && b2IsValid(native.GetAngularVelocity())) return false;
    native.SetTransform(world.units.metres(position), radians(rotation));
    // A static body takes no velocity, not even to be rid of a spoilt one.
    const bool isStatic = native.GetType() == b2_staticBody;
    if (isStatic) native.SetType(b2_kinematicBody);
    native.SetLinearVelocity(b2Vec2_zero);
    native.SetAngularVelocity(0);
    if (isStatic) native.SetType(b2_staticBody);
    return true;
}

void BodyState::wake() const {
    native.SetAwake(true);
    // A static body does not wake its neighbours through the solver, so they are woken here.
    // Otherwise a crate asleep on a platform would hang in the air once the platform moved.
    for (b2ContactEdge* edge = native.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = native.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

World::World(Units units, b2Vec2 gravity) : units(units), native(gravity) {
    const b2BodyDef fixed;
    ground_ = native.CreateBody(&fixed);
    native.SetContactListener(this);
}

World::~World() {
    // Destroying bodies ends their contacts, and those ends must not be queued in a world that is
    // going away.
    native.SetContactListener(nullptr);
    forEachBody(native, [](Body& body) { body.removeSelf(); });
}

void World::followObjects() {
    forEachBody(native, [](Body& body) { body.state().followObject(); });
}

void World::step() {
    followObjects();
    {
        const Profile::Scope timed(&Profile::solver);
        native.Step(static_cast<float>(kFrameSeconds), kVelocityIterations, kPositionIterations);
    }
    bool isSound = true;
    forEachBody(native, [&](Body& body) {
        // This must come before moveObject, which overwrites the last good place that a diverged
        // body is put back to.
        if (body.state().haltIfDiverged()) isSound = false;
        body.state().moveObject();
    });
    // The next step must not start from the impulses of one that went wrong.
    native.SetWarmStarting(isSound);
}

void World::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables the contact again for the next step, so this is decided anew each time. The
    // contact still begins and ends for listeners.
    if (isAtBuriedCorner(*contact)) contact->SetEnabled(false);
}

// Queues three notices for one contact: one for each body, then the global one, told from the side
// of fixture A. The queue's order is the order of telling.
void World::note(b2Contact& contact, CollisionPhase phase) {
    ContactNotice first = noticeFor(*contact.GetFixtureA(), *contact.GetFixtureB(), contact, phase);
    notices_.push_back(first);
    notices_.push_back(noticeFor(*contact.GetFixtureB(), *contact.GetFixtureA(), contact, phase));
    first.isGlobal = true;
    notices_.push_back(std::move(first));
}

std::optional<ContactNotice> World::takeNotice() {
    while (!notices_.empty()) {
        ContactNotice notice = std::move(notices_.front());
        notices_.pop_front();
        if (notice.event.phase == CollisionPhase::Began && !(notice.body && notice.otherBody)) {
            // A Began with a body gone is not told, so its Ended must not be told either. An Ended
            // whose Began was told still goes out, even if the other body has gone.
            forgetEndOf(notice);
        } else if (notice.body || notice.isGlobal) {
            return notice;
        }
    }
    return std::nullopt;
}

void World::forgetEndOf(const ContactNotice& began) {
    // The earliest match is the right one, since Box2D may reuse the address of a destroyed
    // contact for a later one.
    const auto ended = std::ranges::find_if(notices_, [&](const ContactNotice& later) {
        return later.contact == began.contact && later.isGlobal == began.isGlobal && later.body == began.body &&
               later.event.phase == CollisionPhase::Ended;
    });
    if (ended != notices_.end()) notices_.erase(ended);
}

}  // namespace tolvo::physics_internal

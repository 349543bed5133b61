#pragma once

#include <deque>
#include <optional>

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/collision_event.h"
#include "engine/physics/internal/shapes.h"

namespace tolvo::physics_internal {

struct BodyState {
    World& world;
    DisplayObject& object;
    b2Body& native;
    MassSum mass;
    /// Where the object stood when it and the body last agreed. A difference means the game has moved it.
    Vec2 position;
    double rotation = 0;

    void followObject();
    void moveObject();
    /// An impossible joint can drive the solver past what a float holds. The body then rests where it last was.
    bool haltIfDiverged() const;
    /// Wakes the body and whatever rests on it.
    void wake() const;
};

struct JointState {
    b2Joint& native;
    World& world;
    /// The body that the joint is attached to.
    Body& holder;
};

/// One listener's copy of a contact, waiting for the end of the step.
struct ContactNotice {
    CollisionEvent event;
    Handle<Body> body;
    Handle<Body> otherBody;
    /// Pairs a Began with its Ended. Never followed.
    const b2Contact* contact = nullptr;
    /// For the world's listeners and not the target's.
    bool isGlobal = false;
};

/// The Box2D world from `start` to `stop`, and the contacts that have yet to be told.
class World : private b2ContactListener {
public:
    World(Units units, b2Vec2 gravity);
    ~World() override;

    Units units;
    b2World native;

    /// A fixed body without shapes, for the joints that have only one end.
    b2Body& ground() const { return *ground_; }
    int bodyCount() const { return native.GetBodyCount() - 1; }

    /// Brings every body to where the game has put its object.
    void followObjects();
    void step();
    /// The next contact that is still worth telling.
    std::optional<ContactNotice> takeNotice();

private:
    void BeginContact(b2Contact* contact) override { note(*contact, CollisionPhase::Began); }
    void EndContact(b2Contact* contact) override { note(*contact, CollisionPhase::Ended); }
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    void note(b2Contact& contact, CollisionPhase phase);
    void forgetEndOf(const ContactNotice& began);

    b2Body* ground_;
    std::deque<ContactNotice> notices_;
};

/// The Body or Joint that a Box2D object stands for; null for the ground.
template <typename T, typename Native>
T* ownerOf(Native& native) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<T*>(native.GetUserData().pointer);
}

}  // namespace tolvo::physics_internal

#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/body.h"
#include "engine/physics/collision_event.h"
#include "engine/physics/joints.h"

namespace tolvo {

struct RayHit {
    Handle<DisplayObject> object;
    Vec2 position;
    Vec2 normal;
    /// How far along the ray, from 0 to 1.
    double fraction = 0;
};

/// The rigid-body world. Points are in the space of the objects' own positions, whatever their parents.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// Hears each contact once, after the two objects have.
    Event<const CollisionEvent&> collision;

    /// Makes the world, or lets a paused one run on.
    void start();
    void pause() { isRunning_ = false; }
    /// Ends every body and joint, and the world. The objects stay where they are.
    void stop();
    /// Whether there is a world, running or paused.
    bool isStarted() const { return world_ != nullptr; }
    bool isRunning() const { return isRunning_; }

    /// Units a metre. Like gravity it outlasts the world. It cannot change while there are bodies.
    double scale() const { return scale_; }
    void setScale(double unitsPerMetre);
    /// m/s².
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);

    /// Gives the object a body, in place of any that it has. The world must be started.
    Body& addBody(DisplayObject& object, const BodyOptions& options = {});
    int bodyCount() const;
    int jointCount() const;

    /// The objects with a shape whose bounding box meets `region`, each once.
    std::vector<DisplayObject*> queryRegion(const Bounds& region);
    /// Every shape that the ray enters, sensors included, nearest first.
    std::vector<RayHit> rayCast(Vec2 from, Vec2 to);

    /// One frame: moves the bodies and their objects, then sends the collision events.
    void step();

private:
    static constexpr double kDefaultScale = 30;
    static constexpr Vec2 kDefaultGravity{0, 9.8};

    std::unique_ptr<physics_internal::World> world_;
    double scale_ = kDefaultScale;
    Vec2 gravity_ = kDefaultGravity;
    bool isRunning_ = false;
};

inline Physics& physics() {
    return Physics::get();
}

}  // namespace tolvo

#pragma once

#include <memory>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/physics/fixture.h"

namespace tolvo {

namespace physics_internal {
struct BodyState;
class World;
}  // namespace physics_internal

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    /// None means the object's box.
    std::vector<Fixture> fixtures;
};

/// The rigid body of a display object, made by `physics().addBody`. It ends with its object or with the world,
/// and takes its joints along; keep it as a Handle, or ask `bodyOf` each time.
///
/// Its place is the object's local position and rotation: parents and scale are ignored, and moving the object
/// moves the body. Lengths and speeds are in units, angles and spins in degrees. A value that is not a number
/// counts as 0, and an absurd one is clamped.
class Body : public Owner {
public:
    Body(physics_internal::World& world, DisplayObject& object, const BodyOptions& options);
    ~Body() override;

    DisplayObject& object() const;
    /// Takes the body off its object, whose listeners stay. Harmless the second time.
    void removeSelf();

    BodyType type() const;
    void setType(BodyType type);

    /// Kilograms; 0 unless the body is dynamic. A dynamic body whose shapes weigh nothing weighs 1.
    double mass() const;
    /// The centre of mass, in the space of the object's position.
    Vec2 worldCenter() const;

    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 unitsPerSecond);
    double angularVelocity() const;
    void setAngularVelocity(double degreesPerSecond);

    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    double gravityScale() const;
    void setGravityScale(double scale);

    /// Whether every shape is a sensor.
    bool isSensor() const;
    /// Applies to every shape.
    void setSensor(bool isSensor);
    /// A bullet does not tunnel through other moving bodies.
    bool isBullet() const;
    void setBullet(bool isBullet);
    bool isFixedRotation() const;
    void setFixedRotation(bool isFixed);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool isAllowed);
    bool isAwake() const;

    /// N·s, at a point in the space of the object's position.
    void applyLinearImpulse(Vec2 impulse, Vec2 at);
    /// In kg·m²·degrees a second: the spin changes by `impulse` ÷ the moment of inertia.
    void applyAngularImpulse(double impulse);
    /// Newtons, for the next step.
    void applyForce(Vec2 force, Vec2 at);
    /// N·m, for the next step.
    void applyTorque(double torque);

    /// For the rest of the physics module. Throws once the body has ended.
    physics_internal::BodyState& state() const;

private:
    void onEnd() override;

    std::unique_ptr<physics_internal::BodyState> state_;
};

/// The object's body, or null.
inline Body* bodyOf(const DisplayObject& object) {
    return object.attached<Body>();
}

/// Removes the object's body, if it has one.
inline void removeBody(const DisplayObject& object) {
    if (Body* body = bodyOf(object)) body->removeSelf();
}

}  // namespace tolvo

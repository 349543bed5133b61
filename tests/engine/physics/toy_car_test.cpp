/*
 * Builds a car and compares its mass, hop, top speed and way of righting itself with fixed
 * figures. build() has to come first: it fills the list of bodies whose order the rest relies on
 * (the weighted body, the chassis, two wheels), adds the floor and lets the car settle for 60
 * frames. hop() then pushes the chassis and runs 36 frames itself.
 */
#include "tests/engine/physics/physics_rig.h"

namespace tolvo {
namespace {

using sim::runFrames;

/// A sprung two-wheeler with the masses and impulses of the game's car, whose feel rests on the engine's units.
class ToyCarTest : public PhysicsTest {
protected:
    static constexpr double kRadius = 36;
    static constexpr double kImpulseScale = 60.0 / 128;
    static constexpr double kStandardMass = 29.92;

    static Fixture part(Collider shape, double area, double mass, double friction, bool isSensor) {
        // Turns the wanted mass into a density: 0.2 over 240 * 110 gives 0.0273, which on 7.33
        // squares of 60 makes 0.2 again.
        return {std::move(shape), mass * kScale * kScale / area, friction, 0, isSensor, {.groupIndex = -1}};
    }

    /// Upright for `up` = -1 and on its roof for 1.
    void build(double up = -1) {
        // Upright, the wheels of radius 36 just touch the floor at 0. On the roof, the body's
        // centre is at -60 and its lower side starts 5 above the floor.
        const Vec2 axle{0, up < 0 ? -kRadius : -120};
        const Fixture bricks = part(BoxCollider{{240, 110}}, 240 * 110, 0.2, 0.6, false);
        // Weight without contact: as a sensor it only pulls the centre of mass towards the wheels.
        const Fixture ballast = part(BoxCollider{{220, 100}, {0, 60}}, 220 * 100, 12.36, 0.6, true);
        members = {&addBox(axle + Vec2{0, 60 * up}, {}, {.fixtures = {bricks, ballast}}),
                   &addBox(axle, {}, {.fixtures = {part(BoxCollider{{16, 16}}, 16 * 16, 1, 1, true)}})};
        for (Body* member : members) {
            member->object().setRotation(up < 0 ? 0 : 180);
            member->setAngularDamping(3);
            member->setLinearDamping(0.01);
        }
        addWeldJoint(chassis(), *members[0], axle);
        for (const double x : {-72, 72}) {
            const Fixture tyre = part(CircleCollider{kRadius}, std::numbers::pi * kRadius * kRadius, 1.8, 5, false);
            Body& wheel = *members.emplace_back(&addBox(axle + Vec2{x, 0}, {}, {.fixtures = {tyre}}));
            wheel.setAngularDamping(17.5);
            wheel.setBullet(true);
            addWheelJoint(*members[0], wheel, {wheel.object().position(), {0, 60}, {30, 0.1}});
        }
        addFloor(100'000);
        runFrames(60);
    }

    Body& chassis() const { return *members[1]; }

    double mass() const {
        double sum = 0;
        for (const Body* member : members) sum += member->mass();
        return sum;
    }

    /// Hops, and gives the height that it reached.
    double hop() const {
        Vec2 center;
        for (const Body* member : members) center += member->worldCenter() * (member->mass() / mass());
        // For this car 17.16 / 0.46875 / 29.92, about 1.22.
        const double strength = mass() / kImpulseScale / kStandardMass;
        chassis().applyLinearImpulse({0, -260 * strength}, center);
        const double ground = chassis().object().y();
        double height = 0;
        for (int push = 0; push < 36; ++push) {
            // Brings the angle into -180 to 180, so that the pushes turn the car the short way.
            const double tilt = std::remainder(chassis().object().rotation(), 360);
            chassis().applyAngularImpulse(-tilt * 1.5 * strength / kImpulseScale);
            runFrames(1);
            height = std::max(height, ground - chassis().object().y());
        }
        return height;
    }

    std::vector<Body*> members;
};

TEST_F(ToyCarTest, HopsAndReachesItsTopSpeed) {
    build();
    EXPECT_NEAR(mass(), 17.16, 1e-3);
    EXPECT_NEAR(hop(), 188, 5);

    runFrames(30);
    // 2400 / 36 is 66.7 radians a second; the last factor, 1.29, makes up for what the wheel's
    // angular damping of 17.5 takes in a frame of 1/60 s.
    const double topSpin = toDegrees(2400 / kRadius) * (1 + 17.5 / 60);
    for (int frame = 1; frame <= 300; ++frame) {
        for (Body* wheel : {members[2], members[3]}) wheel->setAngularVelocity(topSpin * std::min(frame / 16.0, 1.0));
        runFrames(1);
    }
    EXPECT_NEAR(members[0]->linearVelocity().x, 2250, 150);
}

TEST_F(ToyCarTest, OneHopRightsItFromItsRoof) {
    build(1);
    ASSERT_NEAR(chassis().object().rotation(), 180, 1);
    hop();
    runFrames(120);
    EXPECT_NEAR(std::remainder(chassis().object().rotation(), 360), 0, 1);
}

}  // namespace
}  // namespace tolvo

/*
 * Puts bodies on display objects, lets simulated frames move them and compares the outcome with
 * plain mechanics, at 60 display units to one unit of length in the world. Besides units, masses,
 * contacts, queries and joints, it covers what ends with what: objects, bodies, joints and the
 * world itself, also from inside a collision listener. The last test feeds in random and extreme
 * numbers and asks only that velocities stay finite.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "tests/engine/physics/physics_rig.h"

namespace tolvo {
namespace {

using sim::runFrames;
using testing::ElementsAre;

BodyOptions shaped(Collider shape) {
    return {.fixtures = {{.shape = std::move(shape)}}};
}

/// Notes an object's collisions as "+" for a beginning and "-" for an end.
std::shared_ptr<std::string> recordContacts(DisplayObject& object) {
    // Shared by the listener and the caller, so the notes can still be read after the object and
    // its listener are gone.
    auto record = std::make_shared<std::string>();
    object.collision.listen(
        object, [record](const CollisionEvent& event) { *record += event.phase == CollisionPhase::Began ? '+' : '-'; });
    return record;
}

TEST_F(PhysicsTest, ABodyIsItsObjectsLocalPlaceWhateverTheParentAndScale) {
    addFloor();
    Group& parent = stage().add<Group>();
    parent.setPosition({500, 500});
    parent.setScale(3);
    // Rest is at -30, half the box's height, in the parent's coordinates: neither the parent's
    // scale of 3 nor the object's own of 2 reaches the body.
    Body& box = addBox({0, -300}, {60, 60}, {}, parent);
    box.object().setScale(2);
    runFrames(120);
    EXPECT_NEAR(box.object().y(), -30, 1.5);
    ASSERT_FALSE(box.isAwake());

    // The floor ends at x = 2000. Moving the object must wake its body, which then falls about 390
    // in half a second.
    box.object().setPosition({3000, -30});
    runFrames(30);
    EXPECT_GT(box.object().y(), 300) << "moved past the floor's end in its sleep, it falls";
}

TEST_F(PhysicsTest, UnitsOfSpeedsAndImpulses) {
    physics().setGravity({});
    Body& box = addBox({}, {120, 60}, {.fixtures = {{.density = 3}}});
    EXPECT_NEAR(box.mass(), 6, 1e-5);
    // For a 2 by 1 box of mass 6 this is 2.5, and an impulse of 90 times that turns the box by 90
    // degrees a second. The linear impulse gives 12 / 6 = 2 lengths of 60 a second.
    const double inertia = 6 * (2 * 2 + 1 * 1) / 12.0;

    box.applyLinearImpulse({12, 0}, box.worldCenter());
    box.applyAngularImpulse(90 * inertia);
    runFrames(60);
    EXPECT_NEAR(box.object().x(), 2 * kScale, 0.01);
    EXPECT_NEAR(box.object().rotation(), 90, 0.01);

    // Torque counts in radians, unlike the angular impulse: one frame of 60 times the inertia adds
    // 1 radian a second.
    box.applyTorque(inertia * 60);
    runFrames(1);
    EXPECT_NEAR(box.angularVelocity(), 90 + toDegrees(1), 0.01);
}

TEST_F(PhysicsTest, ShapesWeighWhatTheyCover) {
    std::vector<Vec2> round;
    for (int corner = 0; corner < 36; ++corner) round.push_back(rotated({60, 0}, corner * 10));
    // Masses are areas in squares of 60 by 60 at density 1. The second triangle has a repeated
    // corner, a point along a straight side and the opposite winding, and still weighs 2; the
    // circle and the box take negative sizes by their magnitude.
    const std::pair<Collider, double> cases[] = {
        {PolygonCollider{{{0, 0}, {120, 0}, {0, 120}}}, 2},
        {PolygonCollider{{{0, 120}, {120, 0}, {120, 0}, {60, 0}, {0, 0}}}, 2},
        {PolygonCollider{round}, 18 * std::sin(toRadians(10))},
        {CircleCollider{-60}, std::numbers::pi},
        {BoxCollider{{-180, 60}, {500, 0}}, 3},
        {PolygonCollider{{{0, 0}, {300, 0.01}, {600, 0}}}, 1},  // Dropped: a body without shapes weighs 1.
    };
    for (const auto& [shape, mass] : cases) {
        Body& body = addBox({}, {1, 1}, {.fixtures = {{.shape = shape, .isSensor = true}}});
        body.setType(BodyType::Static);
        body.setType(BodyType::Dynamic);
        EXPECT_NEAR(body.mass(), mass, 1e-4);
    }

    Body& wheel = addBox({5000, 0}, {1, 1}, shaped(PolygonCollider{round}));
    for (const Vec2 corner : round) {
        // Each ray comes in at the middle of a side, where the polygon is 60 * cos(5 degrees) =
        // 59.8 from its centre. A missing piece would let the ray get further in. The wheel stands
        // far from the bodies above, which the rays would hit too.
        const auto hits = physics().rayCast(wheel.worldCenter() + rotated(corner, 5) * 2, wheel.worldCenter());
        ASSERT_FALSE(hits.empty());
        EXPECT_NEAR(distance(hits[0].position, wheel.worldCenter()), 60, 0.5) << "no piece of the fan is missing";
    }
}

TEST_F(PhysicsTest, EdgesStopBodiesFromBothSides) {
    physics().setGravity({});
    addBox({}, {1, 1}, {BodyType::Static, {{.shape = EdgeCollider{{{-500, 0}, {-500, 0}, {500, 0}}}}}});
    for (const double side : {-1, 1}) {
        Body& ball = addBox({side * 200, side * 200}, {}, shaped(CircleCollider{20}));
        // In 30 frames the ball would travel 450 and end far across the line; held back, its
        // centre stays about one radius of 20 away.
        ball.setLinearVelocity({0, side * -900});
        runFrames(30);
        EXPECT_GT(ball.object().y() * side, 19);
    }
}

TEST_F(PhysicsTest, ContactsComeForEachPairOfShapesThatTheFiltersAllow) {
    const Fixture sensor{.shape = BoxCollider{{200, 20}}, .isSensor = true};
    Fixture masked = sensor;
    masked.filter.maskBits = 2;
    // The first shape's mask leaves out the ball, so only the shapes with index 1 and 2 report,
    // each with a beginning and an end.
    Body& gate = addBox({0, 200}, {}, {BodyType::Static, {masked, sensor, sensor}});
    Body& ball = addBox({}, {20, 20});
    const auto contacts = recordContacts(ball.object());
    std::vector<int> fixtures;
    ball.object().collision.listen(ball, [&](const CollisionEvent& event) {
        EXPECT_TRUE(event.other == &gate.object());
        fixtures.push_back(event.otherFixture);
    });
    int globalEvents = 0;
    // Hears each event once, not once for each of the two bodies, hence 4 below.
    physics().collision.listen(ball, [&](const CollisionEvent&) { ++globalEvents; });

    runFrames(60);
    EXPECT_EQ(*contacts, "++--");
    EXPECT_THAT(fixtures, testing::UnorderedElementsAre(1, 1, 2, 2));
    EXPECT_EQ(globalEvents, 4);
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsFloorTurnsSensorAndHearsTheEndWhenItGoes) {
    Body& floor = addFloor();
    Body& box = addBox({0, -31}, {60, 60}, {.fixtures = {{.bounce = 0}}});
    const auto contacts = recordContacts(box.object());
    runFrames(90);
    ASSERT_FALSE(box.isAwake());
    // Must wake the box, or it would sleep on in the air. The two still overlap afterwards, so the
    // contact goes on without an end or a new beginning until the floor is removed.
    floor.setSensor(true);
    runFrames(8);
    EXPECT_GT(box.object().y(), -10);

    floor.object().removeSelf();
    runFrames(1);
    EXPECT_EQ(*contacts, "+-");
}

TEST_F(PhysicsTest, AListenerMayRemoveAnything) {
    const std::function<void(const CollisionEvent&)> deeds[] = {
        [](const CollisionEvent& event) { event.target->removeSelf(); },
        [](const CollisionEvent& event) { event.target->parent()->removeSelf(); },
        [](const CollisionEvent& event) { removeBody(*event.target); },
        [](const CollisionEvent&) { physics().stop(); },
    };
    for (const auto& deed : deeds) {
        physics().start();
        Body& floor = addFloor();
        const auto floorContacts = recordContacts(floor.object());
        Group& parent = stage().add<Group>();
        // Three shapes touch the floor, yet only 1 event may be heard: the others are dropped once
        // the deed has ended the body.
        const Handle<Body> box = addBox({0, -40}, {60, 60}, {.fixtures = {{}, {}, {}}}, parent);
        const Handle<Joint> joint = addWeldJoint(*box, addBox({0, -200}, {10, 10}, {}, parent), {});
        int heard = 0;
        box->object().collision.listen(parent, [&](const CollisionEvent& event) {
            ++heard;
            deed(event);
        });

        runFrames(20);
        EXPECT_EQ(heard, 1);
        EXPECT_FALSE(box || joint);
        // A body that vanishes must not leave the floor with a beginning that lacks its end. The
        // deed that stops the whole world is left out of this check.
        if (physics().isStarted()) {
            EXPECT_EQ(std::ranges::count(*floorContacts, '+'), std::ranges::count(*floorContacts, '-'));
        }
        physics().stop();
    }
}

TEST_F(PhysicsTest, PauseHoldsStopEndsAndABodyCanComeBack) {
    const Handle<Body> body = addBox({}, {60, 60});
    DisplayObject& box = body->object();
    const Handle<Joint> joint = addTouchJoint(*body, {.maxForce = 0});
    const auto contacts = recordContacts(box);
    physics().pause();
    runFrames(5);
    EXPECT_EQ(box.y(), 0);
    physics().start();
    runFrames(5);
    EXPECT_GT(box.y(), 0);
    EXPECT_THROW(physics().setScale(150), Error);

    physics().stop();
    EXPECT_FALSE(body || joint || bodyOf(box));
    // Adding a body needs a started world. Gravity, scale and the listeners on the object outlast
    // the stop, as the lines below show.
    EXPECT_THROW(physics().addBody(box), Error);

    physics().start();
    EXPECT_EQ(physics().gravity().y, kGravity);
    addFloor();
    physics().addBody(box);
    // A second call replaces the object's body instead of adding one, so the floor and the box
    // make 2.
    EXPECT_NEAR(physics().addBody(box).mass(), 1, 1e-5) << "the scale outlasted the world";
    EXPECT_EQ(physics().bodyCount(), 2);
    runFrames(1);
    EXPECT_EQ(*contacts, "+");
}

TEST_F(PhysicsTest, QueriesSeeWhereObjectsAreNow) {
    // The two shapes of this body give two hits to a ray but one entry to a region query.
    DisplayObject& far = addBox({900, 0}, {100, 100}, {BodyType::Static, {{}, {}}}).object();
    DisplayObject& near = addBox({0, 900}, {100, 100}).object();
    // No frame runs after the move, so the queries themselves must take the new place into
    // account. The box then spans 250 to 350, and the region at 354 lies only a few units clear of
    // it.
    near.setPosition({300, 0});
    EXPECT_THAT(physics().queryRegion(Bounds::around({900, 0}, {2, 2})), ElementsAre(&far));
    EXPECT_THAT(physics().queryRegion(Bounds::around({354, 0}, {2, 2})), ElementsAre());

    const auto hits = physics().rayCast({}, {1000, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_TRUE(hits[0].object == &near && hits[2].object == &far);
    EXPECT_NEAR(hits[0].position.x, 250, 0.01);
    EXPECT_TRUE(physics().rayCast({5, 5}, {5, 5}).empty());
}

TEST_F(PhysicsTest, JointsWorkInUnitsAndDegrees) {
    // The shared negative group keeps the boxes from colliding, since many of them start in one
    // place.
    const CollisionFilter apart{.groupIndex = -1};
    Body& wall = addBox({}, {10, 10}, {BodyType::Static, {{.filter = apart}}});
    const auto box = [&](Vec2 at = {}, double density = 1) -> Body& {
        return addBox(at, {60, 60}, {.fixtures = {{.density = density, .filter = apart}}});
    };
    Body &spun = box(), &stopped = box(), &slid = box(), &sprung = box(), &hung = box({0, 100}), &welded = box();
    Body &light = box({-100, 0}), &heavy = box({100, 0}, 3), &braked = box(), &dragged = box();

    MotorJoint& pivot = addPivotJoint(wall, spun, {});
    pivot.setMotorEnabled(true);
    pivot.setMaxMotorForce(1e6);
    pivot.setMotorSpeed(90);
    // The limits are given upside down and still hold: the motor turns the box to -30 and no
    // further.
    addPivotJoint(wall, stopped, {.motor = {true, -90, 1e3}, .limits = {{10, -30}}});
    addPistonJoint(wall, slid, {.axis = {25, 0}, .motor = {true, 200, 1e6}});
    addWheelJoint(wall, sprung, {.axis = {0, 60}, .spring = {.frequency = 2, .dampingRatio = 1}});
    addDistanceJoint(wall, hung, {.anchorB = {0, 100}});
    addWeldJoint(wall, welded, {50, 0});
    // With masses 1 and 3 the pull is (3 - 1) / (3 + 1), half of gravity, so the light box rises
    // by half a free fall.
    addPulleyJoint(light, heavy, {{-100, -2000}, {100, -2000}, {-100, 0}, {100, 0}});
    addFrictionJoint(wall, braked, {.maxForce = kGravity / 2});
    addTouchJoint(dragged, {}).setTarget({400, -400});
    runFrames(60);

    // A free fall covers 3136 / 2 = 1568 in this second. The spring sags by gravity over its
    // angular frequency squared, 3136 / 157.9 or about 19.9, and friction of half the weight
    // halves the fall of a box of mass 1.
    const double freeFall = kGravity * kScale / 2;
    EXPECT_NEAR(spun.object().rotation(), 90, 0.1);
    EXPECT_NEAR(stopped.object().rotation(), -30, 2.1);
    EXPECT_NEAR(distance(slid.object().position(), {200, 0}), 0, 0.5);
    EXPECT_NEAR(sprung.object().y(), kGravity * kScale / std::pow(2 * std::numbers::pi * 2, 2), 0.5);
    EXPECT_NEAR(hung.object().y(), 100, 0.5);
    EXPECT_NEAR(welded.object().y(), 0, 0.5);
    EXPECT_NEAR(light.object().y(), -freeFall / 2, 20);
    EXPECT_NEAR(braked.object().y(), freeFall / 2, 20);
    EXPECT_NEAR(distance(dragged.object().position(), {400, -400}), 0, 5);

    EXPECT_THROW(addWeldJoint(wall, wall, {}), Error);
    // Takes along the seven joints that hold on to it; the pulley and the touch joint are not
    // fixed to the wall.
    wall.removeSelf();
    EXPECT_EQ(physics().jointCount(), 2);
}

TEST_F(PhysicsTest, NoNumberAbortsOrSpoilsTheWorld) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double awkward[] = {0, 1e-300, 1e-7, 0.16, -1, 1e5, -1e9, 1e30, 1e300, kInfinity, -kInfinity, std::nan("")};
    const auto number = [&] {
        // About three numbers in ten come from the awkward list and the rest are ordinary, so that
        // strange values meet working bodies.
        return rng().unit() < 0.3 ? awkward[rng().integer(0, std::size(awkward) - 1)] : rng().between(-100, 100);
    };
    const auto point = [&] { return Vec2{number(), number()}; };
    const auto body = [&]() -> Body& {
        BodyOptions options{.type = rng().unit() < 0.8 ? BodyType::Dynamic : BodyType::Static};
        for (Collider shape : std::initializer_list<Collider>{
                 PolygonCollider{{point(), point(), point()}}, CircleCollider{number(), point()},
                 BoxCollider{{number(), number()}, point()}, EdgeCollider{{point(), point()}}, ObjectBoxCollider{}}) {
            if (rng().unit() < 0.5) options.fixtures.push_back({shape, number(), number(), number()});
        }
        // Relies on the round's scene being the last child of the stage, which holds as it is
        // added just before the bodies.
        return addBox(point(), {number(), number()}, options, *stage().child(stage().numChildren() - 1).asGroup());
    };

    for (int round = 0; round < 1000; ++round) {
        Group& scene = stage().add<Group>();
        physics().setGravity(point());
        Body &a = body(), &b = body(), &c = body();
        const Motor motor{true, number(), number()};
        switch (round % 8) {
            case 0: addWeldJoint(a, b, point()); break;
            case 1: addPivotJoint(a, b, {point(), motor, {{number(), number()}}}); break;
            case 2: addPistonJoint(a, b, {point(), point(), motor, {{number(), number()}}}); break;
            case 3: addWheelJoint(a, b, {point(), point(), {number(), number()}, motor}); break;
            case 4: addDistanceJoint(a, b, {point(), point(), {number(), number()}}); break;
            case 5: addPulleyJoint(a, b, {point(), point(), point(), point(), number()}); break;
            case 6: addFrictionJoint(a, b, {point(), number(), number()}); break;
            default: addTouchJoint(a, {point(), number()}).setTarget(point());
        }
        for (int frame = 0; frame < 10; ++frame) {
            a.setBullet(frame % 2 == 0);
            a.applyLinearImpulse(point(), point());
            a.setLinearDamping(number());
            b.setGravityScale(number());
            b.setSensor(frame % 3 == 0);
            b.applyAngularImpulse(number());
            c.setLinearVelocity(point());
            c.object().setRotation(number());
            physics().rayCast(point(), point());
            runFrames(1);
            for (Body* each : {&a, &b, &c}) ASSERT_TRUE(each->linearVelocity().isFinite()) << "round " << round;
        }
        scene.removeSelf();
    }
}

}  // namespace
}  // namespace tolvo

/*
 * Runs script actions on a car and checks its motion, its state and what the level is told. A
 * script is a row of actions parted by semicolons, each with its settings after commas; it is
 * handed to runOnBeam() or attached to a piece that the car drives into. The level's reports
 * gather in `told`, in the order they come, so the tests can also see what was not reported.
 */
#include "engine/display/display.h"
#include "foundation/touch/touch_record.h"
#include "tests/track/support/script_test.h"

namespace tolvo::track {
namespace {

using testing::ElementsAre;
using CarActions = ScriptTest;

TEST_F(CarActions, ASpringThrowsTheCarAndSpeedRaisesItsTop) {
    const double rest = car.getBody().y();
    runOnBeam("bounce,force=-400;speed,delta=100");
    // y grows downwards, so a speed that is no longer negative in the air marks the top of the
    // jump.
    ASSERT_TRUE(sim::waitUntil([&] { return car.isInTheAir() && car.getLinearSpeed().y >= 0; }));
    EXPECT_NEAR(rest - car.getBody().y(), 451, 25);
    EXPECT_EQ(car.getMaxSpeed(), 200);
}

TEST_F(CarActions, ARocketTakesOverFor55FramesFromTheLatestStart) {
    car.setDriveDir(1);
    runOnBeam("spine,name=rocket,play=normal;speed_up,delta=100;speed_up,delta=100,delay=500");
    EXPECT_FALSE(sim::findLeaf("rocket"));
    // The second start comes after 500 ms, which is 30 frames at 60 a second, and the 55 frames
    // count from there. After 84 frames the rocket still has the car, and the 85th gives it back.
    sim::runFrames(30 + 54);
    EXPECT_FALSE(car.isControllable());
    EXPECT_GT(car.getLinearSpeed().x, 2300);
    sim::runFrames(1);
    EXPECT_TRUE(car.isControllable());
    EXPECT_EQ(car.getMaxSpeed(), 160);
    EXPECT_FALSE(car.isPower());
}

TEST_F(CarActions, ARocketPullsTheCarToItsFloorUntilItLeavesTheGround) {
    road->setRotation(-20);
    car.setPosition({0, kRoadY - 2 * car.bodyH()});
    car.setDriveDir(1);
    sim::waitMs(1500);
    runOnBeam("speed_up,delta=100");
    sim::runFrames(10);
    // On the tilted road gravity turns with the ground, which keeps pressing the car onto it.
    EXPECT_LT(distance(physics().gravity(), rotated(*level.initGravity, -20)), 3);
    road->removeSelf();
    // Just 13 frames after the start, so it is leaving the ground that ends the rocket here and
    // not its 55 frames.
    sim::runFrames(3);
    EXPECT_EQ(physics().gravity(), level.initGravity);
    EXPECT_TRUE(car.isControllable());
}

TEST_F(CarActions, AfterARocketOnlyADrivingFingerBringsThePowerBack) {
    TouchRecordMgr().addFunctionListener(display::newRect(stage(), {0, 0}, {200, 200}), TOUCH_BLOCKER);
    const auto hasPowerAfter = [&](
                                   Vec2 finger, const std::string& then, const Callback& meanwhile = [] {}) {
        // The finger is down before the rocket starts and stays down for 1000 ms, about 60 frames,
        // which outlasts the rocket's 55.
        sim::down(finger);
        runOnBeam("speed_up,delta=1" + then);
        meanwhile();
        sim::waitMs(1000);
        sim::up(finger);
        // One case pauses the physics, and the next one needs it running.
        physics().start();
        return car.isPower();
    };
    EXPECT_TRUE(hasPowerAfter({2000, 0}, ""));
    EXPECT_FALSE(hasPowerAfter({0, 0}, "")) << "on a button";
    EXPECT_FALSE(hasPowerAfter({2000, 0}, "", [] { physics().pause(); })) << "paused";
    // The last of the cases, since "stop" leaves the car out of control, as the line below checks.
    EXPECT_FALSE(hasPowerAfter({2000, 0}, ";stop")) << "in the goal";
    EXPECT_FALSE(car.isControllable());
}

TEST_F(CarActions, StarsFlyToTheCarAndThreeOfThemFinishTheLevel) {
    const DisplayObject& first = placeOnRoad(600, "star");
    placeOnRoad(1200, "star");
    placeOnRoad(1800, "star");
    // Once "stop" has put the car in the goal, the "bomb" and "dead" after it must have no effect.
    place("props-9", {3000, kRoadY - 350}, {{"onRoleCollied", "stop;bomb;dead"}});
    go();
    driveFor(car, 1, 4000);
    EXPECT_THAT(told, ElementsAre("quiet", "pause", "finish 3"));
    EXPECT_TRUE(car.isInGoal && !car.isDead && !car.isPower());
    EXPECT_NEAR(car.getBody().x(), 2800, 300);
    EXPECT_EQ(first.alpha(), 0);
    // Placed at 600, the star has moved on after the car before fading out.
    EXPECT_GT(first.x(), 750);
}

TEST_F(CarActions, TwoStarsFailIt) {
    // A single piece may hand out several stars; "stop" then finds two, which is one too few.
    placeOnRoad(600, "star;star;stop");
    go();
    driveFor(car, 1, 3000);
    EXPECT_THAT(told, ElementsAre("quiet", "pause", "fail"));
}

TEST_F(CarActions, AWreckCutsThePowerAndEndsTheLevelOnce) {
    struct Wreck {
        std::string script;
        std::vector<std::string> told;
        bool breaks;
    };
    const Wreck wrecks[] = {{"bomb", {"quiet", "pause", "fail"}, true},
                            {"bomb2", {"quiet"}, true},
                            {"dead", {"quiet", "pause", "fail"}, false}};
    for (const Wreck& wreck : wrecks) {
        SCOPED_TRACE(wreck.script);
        driveFor(car, 1, 300);
        // The actions that follow the wreck must add nothing to `told`: the first one settles how
        // the level ends.
        runOnBeam(wreck.script + ";stop;dead;bomb");
        EXPECT_EQ(std::exchange(told, {}), wreck.told);
        EXPECT_TRUE(car.isDead && !car.isPower());
        EXPECT_EQ(car.isBroken(), wreck.breaks);
        // The physics runs on where the car breaks apart, and stands still where it dies whole.
        EXPECT_EQ(physics().isRunning(), wreck.breaks);
        // Both calls put the car back in order, so the next round does not start with a wreck.
        car.repaired();
        car.resetStatus();
    }
}

TEST_F(CarActions, TheWreckageOfABombCollectsNothing) {
    placeOnRoad(200, "bomb");
    // Far behind the car, so that it cannot be collected before the bomb goes off.
    DisplayObject& star = placeOnRoad(-5000, "star");
    go();
    driveFor(car, 1, 0);
    ASSERT_TRUE(sim::waitUntil([&] { return car.isBroken(); }));
    for (int frame = 0; frame < 30; ++frame) {
        // One frame ahead of the car at 60 a second, so that the wreckage keeps running into the
        // star.
        star.setPosition(car.getBody().position() + car.getLinearSpeed() / 60);
        sim::runFrames(1);
    }
    EXPECT_EQ(level.starCount, 0);
}

}  // namespace
}  // namespace tolvo::track

/*
 * Checks the behaviour behind the developers' demos: pets with an action queue and a state
 * machine, a layered view that follows a focus, turning and moving controls, a fish and a walking
 * dog. Some tests put the objects straight on the stage, while others open the demo's scene and
 * reach its model through the current scene. Time passes through simulated waits and frames, so
 * the expected numbers follow from the length of the waits and the count of frames. What the pets
 * say is read back from the console.
 */
#include <gmock/gmock.h>

#include "devtools/demos/scene_test_camera.h"
#include "devtools/menus/test_scene_info.h"
#include "devtools/test1/pet_actions.h"
#include "devtools/test1/pets.h"
#include "devtools/test2/fish.h"
#include "devtools/test2/scene_test2.h"
#include "devtools/test2/vista.h"
#include "engine/display/display.h"
#include "tests/devtools/support/devtools_test.h"

namespace tolvo::devtools {
namespace {

using testing::HasSubstr;
using ModelTest = DevtoolsTest;

// Casts to a reference, so a current scene of another type throws std::bad_cast and the test fails
// there instead of going on with a null pointer.
template <typename Screen>
Screen& shown() {
    return dynamic_cast<Screen&>(*scenes().current());
}

/// The lines in the order that they were written.
std::vector<std::string> linesWith(const std::string& text, std::string_view word) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // Keeps what follows the last ']', so "[action-sleep]sleep 2s" becomes "sleep 2s". In a
        // line without a bracket rfind gives npos, and adding 1 wraps it to 0, which keeps the
        // whole line.
        if (line.find(word) != std::string::npos) lines.push_back(line.substr(line.rfind(']') + 1));
    }
    return lines;
}

TEST_F(ModelTest, ThreeSleepsQueuedAtOnceEndTheFirstAtTwoSecondsSkipTheSecondAndLetTheThirdSleepOn) {
    Group& parent = display::newGroup(stage());
    // The test queues nothing itself, so the three sleeps come from create. Listening begins only
    // afterwards, yet the first sleep's opening words are expected, so that sleep has to start
    // after create has returned.
    Pet& panda = panda::create(parent);
    ConsoleLines console;
    // Adds up to 15.1 seconds, of which the last 100 ms are slack for the final sleep to report
    // its end.
    sim::waitMs(1000 + 2000 + 12000 + 100);
    std::vector<std::string> said = linesWith(console.text(), "action-sleep");
    // The queue's own notes of each start and end aside.
    std::erase_if(said, [](const std::string& line) { return line == "start" || line == "over"; });
    // "i'm sleeping now" stands here twice for three queued sleeps: the skipped one leaves no line
    // at all.
    EXPECT_THAT(said, testing::ElementsAre("i'm sleeping now", "sleep 2s", "sleep has been interruptted by 1",
                                           "i'm sleeping now", "sleep 2s", "sleep 10s, over"));
    EXPECT_EQ(panda.acm.size(), 0);
}

TEST_F(ModelTest, AnInterruptedRestNeverSaysItIsOver) {
    Group& parent = display::newGroup(stage());
    Pet& dog = dog::create(parent);
    pet_actions::registerAll(dog.acm);
    ConsoleLines console;
    dog.acm.setNextAction("rest");
    // One second in, the rest is still under way, so the walk queued next has to interrupt it.
    sim::waitMs(1000);
    dog.acm.setNextAction("walk");
    // Long enough for an end of the rest that was still pending to show itself in the console.
    sim::waitMs(3000);
    const std::string lines = console.text();
    EXPECT_THAT(lines, HasSubstr("rest has been interruptted"));
    EXPECT_THAT(lines, HasSubstr("i'm walking now"));
    EXPECT_THAT(lines, testing::Not(HasSubstr("resting over")));
    EXPECT_EQ(dog.dsm.getState(), std::nullopt) << "a machine that was never started ignores its events";
}

TEST_F(ModelTest, APetsStatesWriteTheirWordsAndPlayingTakesThreeSecondsToLeave) {
    Group& parent = display::newGroup(stage());
    Pet& pet = parent.add<Pet>(TextOptions{.text = "PANDA"});
    pet_states::setUp(pet);
    pet.dsm.start("idle");
    EXPECT_EQ(pet.text(), "idle");
    pet.dsm.doEvent("play");
    EXPECT_EQ(pet.text(), "playing");
    // The 50 ms of slack carry over: "played" is read at 3050 ms and "idle" at 6050 ms, each just
    // after a three-second stretch has run out.
    sim::waitMs(3000 + 50);
    EXPECT_EQ(pet.text(), "played") << "on its way back to idle";
    sim::waitMs(3000);
    EXPECT_EQ(pet.text(), "idle");
    // Idle, it is sent to rest; resting, it stays so.
    panda::redirectState(pet);
    EXPECT_EQ(pet.dsm.getState(), "resting");
    panda::redirectState(pet);
    EXPECT_EQ(pet.dsm.getState(), "resting");
}

// Sets up a view with two layers and a small rectangle to follow. Layers count from 1 in the order
// they are added: "front" is layer 1 and holds the focus, and "back" is layer 2 and moves half as
// far. The view and the rectangle are made on the stage and kept here by reference only.
class VistaTest : public ModelTest {
protected:
    VistaTest() : vista(stage().add<Vista>()), focus(display::newRect(stage(), {}, {10, 10})) {
        vista.addLayer("front");
        vista.addLayer("back", nullptr, 0.5, 0.5);
        vista.layer(1).insert(focus);
    }

    Vista& vista;
    Rect& focus;
};

TEST_F(VistaTest, AStepCoversItsShareOfTheWayAndASnapCoversAll) {
    const Vec2 centre{screen().CX, screen().CY};
    focus.setPosition({1000, 0});
    vista.damping = 10;
    // Setting the focus places the layers at once, with no damped step: the layer shifts against
    // the focus, by -1000 here, which brings the focus to the centre of the screen.
    vista.setFocus(&focus);
    EXPECT_EQ(vista.layer(1).position(), (centre - Vec2{1000, 0}));
    EXPECT_EQ(vista.layer(2).position(), (centre - Vec2{1000, 0}) * 0.5) << "a ratio moves its layer less";

    // The focus is now 100 ahead. With a damping of 10 one step covers 100 / 10 = 10, hence 1010.
    focus.translate({100, 0});
    vista.trackFocus();
    EXPECT_NEAR(vista.layer(1).x(), centre.x - 1010, 1e-9);
    vista.damping = 5;
    vista.snap();
    EXPECT_NEAR(vista.layer(1).x(), centre.x - 1100, 1e-9) << "a snap goes all the way, whatever the damping";
    // The snap left the view at 1100, so the focus is 100 ahead again. The damping of 5 now gives
    // a step of 100 / 5 = 20, hence 1120.
    focus.translate({100, 0});
    vista.trackFocus();
    EXPECT_NEAR(vista.layer(1).x(), centre.x - 1120, 1e-9) << "the new damping from the next step on";
    EXPECT_EQ(vista.getLayer("nowhere"), nullptr);
}

TEST_F(VistaTest, BoundsHoldTheViewPointAndNarrowBoundsPinItToTheirMiddle) {
    // Only the horizontal sides are bounded: x is held from 5000 to 100, while y passes through as
    // 300.
    vista.setBounds(-100, 100, Vista::kNoBound, Vista::kNoBound);
    focus.setPosition({5000, 300});
    vista.setFocus(&focus);
    EXPECT_EQ(vista.viewPoint(), (Vec2{100, 300}));

    vista.setScale(2);
    vista.setBounds(-100, -80, Vista::kNoBound, Vista::kNoBound);
    vista.snap();
    // -100 / 2 = -50 and -80 - 50 = -130 cross, so both go to their middle.
    EXPECT_EQ(vista.viewPoint().x, -90);
    // Were the 500 taken up, the focus at x 5000 would draw the view point away from -90.
    vista.setBounds(Vista::kNoBound, 500, Vista::kNoBound, Vista::kNoBound);
    vista.snap();
    EXPECT_EQ(vista.viewPoint().x, -90) << "an open side keeps the bounds that were in force";
}

TEST_F(ModelTest, HoldingATurnControlRampsTheTurnRateAndCancelOrTheOtherFingerDecides) {
    open(test_scene_info::test2(1));
    const SteeringDemo& demo = shown<SceneTest2>().demo();
    const Vec2 left{screen().L + 70, screen().H - 70};
    const Vec2 move{screen().CX, screen().H - 70};
    sim::down(left, 1);
    std::vector<double> rates;
    for (int frame = 0; frame < 40; ++frame) {
        // Read before the frame runs, so the first entry is the rate that the press itself set.
        rates.push_back(demo.steering().angularVelocity);
        sim::runFrames(1);
    }
    // The rate grows by a twentieth a frame: 2.1 * 1.05 = 2.205. At that pace it passes 10 after
    // 32 frames, so the 40 entries reach the limit where it is held.
    EXPECT_NEAR(rates[0], -2.1, 1e-9);
    EXPECT_NEAR(rates[1], -2.205, 1e-9);
    EXPECT_DOUBLE_EQ(rates.back(), -10);

    // The first finger stays down meanwhile, which is why cancelling the second one hands control
    // back to the left turn.
    sim::down(move, 2);
    sim::runFrames(1);
    EXPECT_GT(demo.steering().moveSpeed, 2) << "the latest finger steers";
    sim::cancel(2);
    EXPECT_EQ(demo.control(), Steering::Control::RotateLeft) << "a cancelled finger lets go of its control";
    sim::cancel(1);
    EXPECT_EQ(demo.control(), Steering::Control::None);
    EXPECT_EQ(demo.steering().moveSpeed, 0);
    const double rate = demo.steering().angularVelocity;
    sim::runFrames(1);
    EXPECT_NEAR(demo.steering().angularVelocity, rate * 0.9, 1e-9) << "the turn fades once nothing is held";

    // The back button lies over the demo's backdrop.
    sim::tapOn("back");
    arriveAt(test_scene_info::kHome);
}

TEST_F(ModelTest, AFishLevelWithItsTargetSwimsLeftAndTellsEachKindOfListener) {
    Fish& fish = stage().add<Fish>();
    fish.setPosition({500, 500});
    fish.setTarget({500, 500});
    fish.setSpeed(4, 1);
    // No listener has been added yet, so 0 belongs to none and the call must pass without effect.
    fish.removeArrivedListener(0);
    sim::runFrames(1);
    EXPECT_EQ(fish.x(), 496);
    EXPECT_EQ(fish.xScale(), 1);

    // Counts only arrivals that carry a target. The test hands in just a position, so the target
    // has to be filled in on the way to the listeners.
    struct Counter : FishArrivalListener {
        int heard = 0;
        void onFishArrvied(const FishArrival& arrival) override { heard += arrival.target ? 1 : 0; }
    } table;
    Vec2 heardAt;
    fish.addArrivedListener(&table);
    fish.addArrivedListener([&heardAt](const FishArrival& arrival) { heardAt = arrival.position; });
    fish.callArriveListeners({.position = {7, 8}});
    EXPECT_EQ(table.heard, 1);
    EXPECT_EQ(heardAt, (Vec2{7, 8}));
    // The fish still refers to the two locals, the counter by pointer and the position through the
    // lambda. It has to leave the stage before they go out of scope.
    fish.removeSelf();
}

TEST_F(ModelTest, ATapRightOfTheDogWalksItTheCameraFollowsAndZoomsNearTheBall) {
    open(test_scene_info::testCamera(1));
    SceneTestCamera& demo = shown<SceneTestCamera>();
    const double held = demo.dog().localToContent().x;
    sim::tap({screen().R - 100, screen().CY});
    EXPECT_EQ(demo.speed().x, SceneTestCamera::kWalkSpeed);
    EXPECT_EQ(demo.dog().getCurrentAnimationName(0), "walk");
    sim::waitMs(1000);
    EXPECT_NEAR(demo.dog().localToContent().x, held, 30) << "the camera keeps the dog where it was";
    // The walk ends by itself near the ball; the 20 seconds only keep a dog that does not stop
    // from hanging the test.
    ASSERT_TRUE(sim::waitUntil([&demo] { return demo.speed().x == 0; }, 20'000));
    EXPECT_LE(std::abs(demo.dog().localToContent().x - demo.rightBall().localToContent().x),
              SceneTestCamera::kNearBall + SceneTestCamera::kWalkSpeed);
    sim::waitMs(3000);
    EXPECT_GT(demo.camera().getLayer("grounds").xScale(), 1.5) << "zoomed in near the ball";

    sim::tap({screen().L + 100, screen().CY});
    EXPECT_EQ(demo.speed().x, -SceneTestCamera::kWalkSpeed) << "a tap left of it turns it round";
    // The dog's place is asked for at this moment, since walking, following and zooming have all
    // changed where it is shown.
    sim::tap(demo.dog().contentBounds().center());
    EXPECT_EQ(demo.speed().x, 0) << "a tap on the dog stops it, and counts as no tap elsewhere";
}

}  // namespace
}  // namespace tolvo::devtools

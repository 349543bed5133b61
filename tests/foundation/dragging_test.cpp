/*
 * Drives objects and physics bodies with simulated fingers, then checks where they end up, which
 * touch phases are reported and whether timers and joints are released. The fixture's record()
 * appends the phase of each reported event to the shared phases list, which the tests compare as a
 * whole. Bodies are pulled by the running simulation, so those tests let time pass before they
 * measure. Scaled or mirrored views make a mix-up of stage and view coordinates show as a wrong
 * number.
 */
#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "foundation/dragging/mtouch_dragger.h"
#include "foundation/dragging/physic_helper.h"
#include "foundation/dragging/physic_mtouch_dragger.h"
#include "foundation/dragging/shape_helper.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

struct Dragging : FoundationTest {
    Connection record(Dragger& dragger) {
        return dragger.addListener(view, [this](const TouchEvent& event) { phases.push_back(event.phase); });
    }

    /// A weightless U, 300 across, with a notch 100 wide and 200 deep.
    Rect& addCup(Vec2 at) {
        physics().start();
        physics().setGravity({});
        Rect& cup = display::newRect(view, at, {300, 300});
        const std::vector<Vec2> outline{{-150, -150}, {-50, -150}, {-50, 50},  {50, 50},
                                        {50, -150},   {150, -150}, {150, 150}, {-150, 150}};
        // The U is concave, so it is cut into triangles first. With its rotation fixed, an
        // off-centre pull cannot tilt it, and its position alone tells where it went.
        physics().addBody(cup, {.fixtures = shape_helper::triangulate(outline)}).setFixedRotation(true);
        return cup;
    }

    Group& view = stage().add<Group>();
    std::vector<TouchPhase> phases;
};

TEST_F(Dragging, EveryFingerMovesTheObjectInFullAndLeavesNothingBehind) {
    view.setScale({-2, 2});
    Rect& box = display::newRect(view, {-250, 250}, {200, 200});
    MTouchDragger dragger;
    dragger.addObject(box);
    record(dragger);
    // Taken once the listener is attached, so that equal counts at the end mean the touches
    // themselves left nothing.
    const EngineCounts before = Engine::get().counts();

    sim::down({450, 500}, 1);
    sim::down({550, 500}, 2);
    EXPECT_EQ(mtouchTimers(box), 2);
    sim::moveTo({450, 510}, 1);
    sim::moveTo({550, 1500}, 2);
    // The view doubles lengths, so stage moves of 10 and 1000 are 5 and 500 inside it, and both
    // fingers count: 250 + 5 + 500 = 755.
    EXPECT_EQ(box.position(), (Vec2{-250, 755}));

    sim::up({450, 510}, 1);
    sim::cancel(2);
    EXPECT_THAT(phases, ElementsAre(Began, Began, Moved, Moved, Ended, Ended));
    EXPECT_EQ(mtouchTimers(box), 0);
    EXPECT_EQ(Engine::get().counts(), before);
}

TEST_F(Dragging, ADragEndsWhoeverTakesItsFingerOrItsObject) {
    Rect& thief = display::newRect(view, {500, 500}, {200, 200});
    Rect& box = display::newRect(view, {500, 500}, {200, 200});
    MTouchDragger dragger;
    dragger.addObject(box);
    record(dragger);
    thief.touch.listen(thief, [&](const TouchEvent& event) {
        touches().setFocus(thief, event.id);
        return true;
    });
    sim::drag({500, 500}, {900, 500}, 1);
    // The thief's listener moves the focus to itself, so the drag ends without a Moved. The
    // exchange also empties the list for the second half.
    EXPECT_THAT(std::exchange(phases, {}), ElementsAre(Began, Ended));
    EXPECT_EQ(mtouchTimers(box), 0);

    thief.removeSelf();
    sim::down({500, 500});
    box.removeSelf();
    // The object went while its finger was still down; the move and the release must add nothing
    // after Ended.
    sim::moveTo({900, 500});
    sim::up({900, 500});
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
    EXPECT_TRUE(dragger.getObjects().empty());
}

TEST_F(Dragging, ObjectsAreNumberedAsTheyComeAndRestOnceRemoved) {
    Rect& first = display::newRect(view, {500, 500}, {200, 200});
    Rect& second = display::newRect(view, {1000, 500}, {200, 200});
    MTouchDragger dragger;
    dragger.addObject(first);
    dragger.addObject(second);
    // Removes the object from inside its own event, so the drag that follows leaves it at 500,
    // 500.
    dragger.addListener(view, [&](const TouchEvent& event) { dragger.removeObject(*event.target); });

    sim::drag({500, 500}, {500, 900});
    EXPECT_EQ(first.position(), (Vec2{500, 500}));
    EXPECT_THAT(dragger.getObjects(), ElementsAre(&second));
    // The number stays 2 although the object is now the only one left.
    EXPECT_EQ(dragger.mdrag_id(second), "2");
}

TEST_F(Dragging, OnlyTheBodyItselfTakesAFinger) {
    view.setPosition({100, 200});
    view.setScale(2);
    Rect& cup = addCup({400, 400});
    // Half a unit short of the notch's floor at y 50: inside the cup's box but off its body.
    const Vec2 notch = cup.localToContent({0, 49.5});
    const Vec2 arm = cup.localToContent({-100, -100});
    EXPECT_FALSE(physic_helper::isOnBody(notch, cup));
    EXPECT_TRUE(physic_helper::isOnBody(arm, cup));

    int passedThrough = 0;
    // The running count doubles as the return value, true once a Began has arrived. Finger 2, on
    // the arm, goes to the tracker instead, so the count stays at 1.
    touches().touch.listen(view, [&](const TouchEvent& event) { return passedThrough += event.phase == Began; });
    PhysicMToucher tracker(cup, [](const TouchEvent&) { return false; });
    sim::down(notch, 1);
    sim::down(arm, 2);
    EXPECT_EQ(mtouchTimers(cup), 1);
    EXPECT_EQ(passedThrough, 1);
}

TEST_F(Dragging, AFingerPullsABodyUntilItIsCancelledOrTheDraggerStops) {
    view.setPosition({100, 200});
    view.setScale(2);
    Rect& cup = addCup({400, 400});
    PhysicMTouchDragger dragger;
    dragger.addObject(cup);
    const Connection listener = record(dragger);

    sim::down(cup.localToContent({0, 100}));
    sim::moveTo(view.localToContent({700, 600}));
    sim::waitMs(2000);
    // The finger took hold 100 units from the cup's centre, yet it is the centre that settles at
    // the finger.
    EXPECT_LT(distance(cup.position(), {700, 600}), 1);
    dragger.cancel();
    sim::up({0, 0});
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled));
    EXPECT_EQ(physics().jointCount(), 0);

    sim::down(cup.localToContent({0, 100}), 1);
    // Losing its only listener stops the dragger: finger 1 is let go and finger 2 gets no joint.
    dragger.removeListener(listener);
    sim::down(cup.localToContent({0, 100}), 2);
    EXPECT_EQ(physics().jointCount(), 0);
}

TEST_F(Dragging, APausedTranslatorDoesNotPull) {
    Rect& cup = addCup({400, 400});
    PhysicObjectTranslator translator(cup);
    translator.pause();
    translator.translate({100, 0});
    sim::waitMs(500);
    EXPECT_NEAR(cup.x(), 400, 0.01);
    // The move asked for during the pause is kept and carried out now: 400 + 100 = 500.
    translator.resume();
    sim::waitMs(2000);
    EXPECT_NEAR(cup.x(), 500, 1);
}

TEST(ShapeHelper, AnEllipseIsThirteenPointsCutIntoCopiesOfTheModel) {
    const auto fixtures = shape_helper::newEllipse({}, {100, 50}, {.physic = {.density = 7}});
    // Thirteen points are cut into 13 - 2 = 11 triangles, each with the model's density.
    EXPECT_THAT(fixtures, testing::AllOf(testing::SizeIs(11), testing::Each(testing::Field(&Fixture::density, 7))));
    EXPECT_THROW(shape_helper::newEllipse({}, {100, 50}, {.intensity = 0}), Error);
}

}  // namespace
}  // namespace tolvo

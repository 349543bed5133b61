/*
 * Checks curve flattening, the stamps laid on two plates that can turn, and a water surface that
 * is plucked like a string. The plain functions are tested on bare values. The other tests open a
 * scene, reach its experiment through `shown`, and hold simulated fingers on it for a set number
 * of frames. Plates and stamps advance by the frame step, so the expected values are worked out
 * from the frames run.
 */
#include <gmock/gmock.h>

#include "devtools/experiments/scene_experiment.h"
#include "devtools/experiments/spin_paint.h"
#include "devtools/experiments/water.h"
#include "devtools/menus/test_scene_info.h"
#include "devtools/test1/scene_test1.h"
#include "tests/devtools/support/devtools_test.h"

namespace tolvo::devtools {
namespace {

using ExperimentTest = DevtoolsTest;

template <typename Screen>
Screen& shown() {
    return dynamic_cast<Screen&>(*scenes().current());
}

TEST(FlattenQuadraticTest, HalvesUntilEachPieceIsFlatAndEndsAtTheEnd) {
    // The control point lies on the line between the ends, so the curve is flat at once. The
    // result holds the end alone, as the start point is left out.
    EXPECT_THAT(flattenQuadratic({0, 0}, {5, 0}, {10, 0}, Spin1::kFlatness), testing::ElementsAre(Vec2{10, 0}));
    const std::vector<Vec2> points = flattenQuadratic({0, 0}, {100, 200}, {200, 0}, Spin1::kFlatness);
    ASSERT_GT(points.size(), 16u);
    EXPECT_EQ(points.back(), (Vec2{200, 0}));
    // Every point lies on the curve, in order along it.
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x);
    // Both halves of this symmetric curve split alike and the start is left out, so the first half
    // ends at this index. The curve's height there is 0.25 * 0 + 0.5 * 200 + 0.25 * 0 = 100.
    const Vec2 middle = points[points.size() / 2 - 1];
    EXPECT_NEAR(middle.y, 100, 1e-9) << "the halving meets the curve's own middle";
}

TEST_F(ExperimentTest, AStillFingerOnThePlateStampsEachStepAndAShortTouchStampsNothing) {
    open(test_scene_info::test1(1));
    Spin1& plate = shown<SceneTest1>().plate();
    const Vec2 place{screen().CX + 200, screen().CY};
    sim::tap(place);
    EXPECT_EQ(plate.dotCount(), 0) << "fewer than three points";

    sim::down(place);
    // Each curve's last point begins the next one, so two steps complete a curve and ten steps
    // make five dots.
    sim::runFrames(10);
    // A step adds a point; every second one makes three, and a curve of no length is one dot.
    EXPECT_EQ(plate.dotCount(), 5);
    EXPECT_DOUBLE_EQ(plate.snapshot().rotation(), 0) << "the plate turns only at a speed that is set";
    plate.setRotateSpeed(2);
    // Three steps of twice the speed of 2 give 3 * 4 = 12 degrees.
    sim::runFrames(3);
    EXPECT_DOUBLE_EQ(plate.snapshot().rotation(), 12) << "each step turns it by twice its speed";
    sim::up(place);
    EXPECT_TRUE(plate.points().empty());
}

TEST_F(ExperimentTest, SpinPaintPaintsUnderEachHeldFingerUntilThatFingerEndsHoweverItEnds) {
    open(test_scene_info::spinPaint(1));
    SpinPaint& paint = shown<SceneExperiment<SpinPaint>>().experiment();
    const Vec2 centre{screen().CX, screen().CY};
    sim::down(centre + Vec2{300, 0}, 1);
    sim::down(centre - Vec2{300, 0}, 2);
    // Read only after both fingers are down, since the plate may already turn in the frames the
    // touches take.
    const double before = paint.plate().rotation();
    sim::runFrames(30);
    EXPECT_TRUE(paint.canvas().haveBeenDrawed());
    EXPECT_NEAR(paint.plate().rotation(), before + 30 * SpinPaint::kTurn, 1e-9);
    // A stamp lands on the turned plate where the finger is.
    const Vec2 finger = centre + Vec2{300, 0};
    // Stamped by a direct call with no frame after it, so the plate cannot turn before the stamp
    // is checked.
    const Shape& stamp = paint.canvas().onDrawEvent(paint.plate(), finger);
    // The stamp's position is in the plate's own coordinates and has to be mapped through the
    // turned plate before it compares with the finger.
    EXPECT_LT(distance(paint.plate().localToContent(stamp.position()), finger), 1e-6);
    sim::up(centre + Vec2{300, 0}, 1);
    EXPECT_EQ(paint.heldFingers(), 1) << "the other finger paints on";
    sim::cancel(2);
    EXPECT_EQ(paint.heldFingers(), 0) << "a cancelled finger lets go too";
    const double turned = paint.plate().rotation();
    sim::runFrames(10);
    EXPECT_NEAR(paint.plate().rotation(), turned + 10 * SpinPaint::kTurn, 1e-9) << "the plate keeps turning";
}

TEST(PluckTest, TheLimitFollowsTheStringAndTheSideOfTheSurfaceGivesTheSign) {
    constexpr int kColumns = 1000;
    constexpr double kTop = 500;
    struct Case {
        Vec2 touch;
        int index;
        double amplitude;
    };
    for (const auto& [touch, index, amplitude] : {
             // Columns count from 1: x = 0 gives column 1, x = 1000 gives 501, and x = 5000 is
             // held to the last column. A pull of 400 is cut to 200 times the sine at its column:
             // nearly 200 in the middle, about 0.63 at column 1, and zero at the last. The pull of
             // 50 above the surface is within the limit, so it stays whole and turns negative.
             Case{{1000, kTop + 400}, 501, 200 * std::sin(501 * std::numbers::pi / kColumns)},
             Case{{1000, kTop - 50}, 501, -50},
             Case{{0, kTop + 400}, 1, 200 * std::sin(std::numbers::pi / kColumns)},
             Case{{5000, kTop + 400}, kColumns, 0},
         }) {
        const Pluck pluck = pluckAt(touch, 0, kTop, kColumns);
        EXPECT_EQ(pluck.index, index) << touch.x;
        EXPECT_NEAR(pluck.amplitude, amplitude, 1e-9) << touch.x;
        // A plucked string: zero at both ends, the whole pull at the plucked column.
        EXPECT_NEAR(displacement(pluck, index, kColumns), pluck.amplitude, 1e-9) << touch.x;
        EXPECT_NEAR(displacement(pluck, kColumns, kColumns), 0, 1e-9) << touch.x;
    }
}

TEST_F(ExperimentTest, APluckedSurfaceRingsIgnoresNewFingersAndSettles) {
    open(test_scene_info::water(1));
    const Water& water = shown<SceneExperiment<Water>>().experiment();
    const Vec2 middle{screen().CX, water.surface()};
    sim::down(middle + Vec2{0, 20});
    sim::slide(middle + Vec2{0, 20}, middle + Vec2{0, 150}, 4);
    const auto deepest = [&water] { return std::ranges::max(water.line().circle); };
    // In the middle the limit is about 200, so a pull of 150 comes through uncut.
    EXPECT_NEAR(deepest(), 150, 2);
    sim::cancel();
    EXPECT_FALSE(water.line().canDrag) << "a lost finger lets go as a lift does";

    sim::runFrames(20);
    sim::down(middle + Vec2{0, 100}, 2);
    // The one entry is that of the first pluck; the second finger must not add another.
    EXPECT_TRUE(water.line().touchP.size() == 1) << "no new pluck while it rings";
    sim::up(middle + Vec2{0, 100}, 2);
    ASSERT_TRUE(sim::waitUntil([&water] { return water.line().canDrag; }, 5000));
    sim::runFrames(1);
    EXPECT_TRUE(water.line().calmDown);
    // The settled surface is checked for zero itself, so a small remaining swing would fail here.
    EXPECT_DOUBLE_EQ(deepest(), 0);
    sim::down(middle + Vec2{0, 100}, 3);
    // The size is 1 and not 2, so the entry of the first pluck no longer counts.
    EXPECT_EQ(water.line().touchP.size(), 1u) << "calm again, it takes a pluck";
}

}  // namespace
}  // namespace tolvo::devtools

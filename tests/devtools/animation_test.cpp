/*
 * Checks Bezier curves by their numbers, and the flip and movement animations by running them for
 * a set time. The Bezier tests need no fixture and compare points through expectNear. The flip and
 * movement tests stand on FoundationTest: they start an animation, let time pass with sim::waitMs
 * or sim::runFrames, and then read scales, positions, callbacks and the count of active tweens. A
 * check therefore belongs after the wait that brings its value about, and moving either one
 * changes what is tested.
 */
#include <gmock/gmock.h>

#include "devtools/animation/bezier.h"
#include "devtools/animation/blackbox.h"
#include "devtools/animation/transition_animation.h"
#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "tests/engine/support/pixels.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Allows for rounding only, and labels the coordinate that is off.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << "y";
}

// x and y in turn: four points, so a cubic, symmetric about x = 200.
const std::vector<double> kCubic{0, 0, 100, 200, 300, 200, 400, 0};

TEST(BezierTest, EndsAtItsFirstAndLastPointsAndKeepsItsShapeWhenRaised) {
    Bezier curve(kCubic);
    EXPECT_EQ(curve.degree(), 3);
    expectNear(curve.eval(0), {0, 0});
    expectNear(curve.eval(1), {400, 0});
    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8: x = (300 + 900 + 400) / 8 = 200 and y = (600 +
    // 600) / 8 = 150.
    expectNear(curve.eval(0.5), {200, 150});

    Bezier raised = curve.clone();
    raised.degreeUp();
    EXPECT_EQ(raised.degree(), 4);
    for (double t : {0.0, 0.2, 0.5, 0.9, 1.0}) expectNear(raised.eval(t), curve.eval(t));

    // Moves the raised copy alone; the source still gives (200, 150), so a clone shares no points
    // with it.
    raised.translate(10, -5);
    expectNear(raised.eval(0.5), {210, 145});
    expectNear(curve.eval(0.5), {200, 150});
}

TEST(BezierTest, SplitsIntoTwoHalvesThatMeetAtTheSplitPoint) {
    Bezier curve(kCubic);
    const Vec2 middle = curve.eval(0.5);
    // Splits in place and returns the curve itself. Its 4 points become 4 + 4, and degree() still
    // counts points less one, so it reads 7 although the list holds two cubics.
    EXPECT_EQ(&curve.subdivide(), &curve);
    ASSERT_EQ(curve.controlPoints().size(), 8U);
    EXPECT_EQ(curve.degree(), 7);
    expectNear(curve.controlPoints()[3], middle);
    expectNear(curve.controlPoints()[4], middle);

    // Each half, taken alone, traces its half of the original.
    const Bezier original(kCubic);
    const std::vector<Vec2>& points = curve.controlPoints();
    const Bezier left({points.begin(), points.begin() + 4});
    const Bezier right({points.begin() + 4, points.end()});
    // Halfway along a half is a quarter of the whole: 0.5 on the left is 0.25 on the original, and
    // 0.5 on the right is 0.5 + 0.25 = 0.75.
    expectNear(left.eval(0.5), original.eval(0.25));
    expectNear(right.eval(0.5), original.eval(0.75));

    const std::vector<double> polygon = Bezier(kCubic).polygon();
    // 4 control points give 4 * 8 = 32 points, listed as 64 numbers.
    EXPECT_EQ(polygon.size(), 64U);
    // Positions count from one and include both ends: 2 to 3 is (100, 200) and (300, 200).
    EXPECT_THAT(Bezier(kCubic).controlPolygon(2, 3), ElementsAre(100, 200, 300, 200));
}

TEST(BezierTest, DerivesOneDegreeLower) {
    const Bezier quadratic(std::vector<double>{0, 0, 10, 20, 40, 0, 99});
    EXPECT_EQ(quadratic.degree(), 2);  // the seventh number has no partner
    const Bezier slope = quadratic.derivation();
    EXPECT_EQ(slope.degree(), 1);
    // A slope point is the degree times the step between neighbours: 2 * (10, 20) = (20, 40), then
    // 2 * (40 - 10, 0 - 20) = (60, -40).
    expectNear(slope.controlPoints()[0], {20, 40});
    expectNear(slope.controlPoints()[1], {60, -40});

    // A straight line's slope is one point, which still evaluates.
    const Bezier constant = Bezier(std::vector<double>{0, 0, 8, 6}).derivation();
    EXPECT_EQ(constant.degree(), 0);
    expectNear(constant.eval(0.3), {8, 6});
}

TEST(BezierTest, EveryDerivativeIsACurveOnWhichEverythingWorks) {
    // A cubic's third derivative is one point, and every derivative after it stands still at the origin.
    Bezier curve(kCubic);
    for (int order = 1; order <= 5; ++order) {
        curve = curve.derivation();
        // 3 - order runs 2, 1, 0, -1, -2; the degree stops at 0 because a curve keeps at least one
        // point.
        ASSERT_EQ(curve.degree(), std::max(3 - order, 0)) << order;
        ASSERT_FALSE(curve.controlPoints().empty()) << order;
        const Vec2 middle = curve.eval(0.5);
        if (order >= 4) expectNear(middle, {});

        Bezier raised = curve.clone();
        raised.degreeUp();
        EXPECT_EQ(raised.degree(), curve.degree() + 1) << order;
        expectNear(raised.eval(0.5), middle);
        Bezier split = curve.clone();
        // Splitting doubles the points even when there is just one, which becomes two.
        EXPECT_EQ(split.subdivide().controlPoints().size(), 2 * curve.controlPoints().size()) << order;
        EXPECT_EQ(curve.polygon().size(), 2 * curve.controlPoints().size() * 8) << order;
    }
    // The third derivative of a cubic is 6 * (P3 - 3 * P2 + 3 * P1 - P0): x = 6 * (400 - 900 +
    // 300) = -1200 and y = 6 * (-600 + 600) = 0.
    expectNear(Bezier(kCubic).derivation().derivation().derivation().eval(0), {-1200, 0});
}

TEST(BezierTest, RefusesWhatMakesNoCurve) {
    const Bezier curve(kCubic);
    for (double t : {-0.01, 1.01}) {
        EXPECT_THROW(
            {
                try {
                    (void)curve.eval(t);
                } catch (const Error& error) {
                    // The text is checked in here and the error thrown on, because EXPECT_THROW
                    // must see it leave the block.
                    EXPECT_STREQ(error.what(), "t must be in the range [0:1]");
                    throw;
                }
            },
            Error);
        EXPECT_THROW(Bezier(kCubic).subdivide(t), Error);
    }
    EXPECT_THROW(curve.draw(), Error);
    // Fewer than four numbers make less than two points.
    for (const std::vector<double>& numbers : {std::vector<double>{}, {1, 2}, {1, 2, 3}}) {
        EXPECT_THROW(Bezier{numbers}, Error) << numbers.size();
    }
}

struct FlipTest : FoundationTest {
    /// A card, red on its left and blue on its right, centred on the group's origin.
    Group& card() {
        Group& card = display::newGroup(stage());
        card.setPosition({600, 600});
        // The halves are 100 wide and centred at -50 and 50, so they meet at 0, the line the flip
        // mirrors them about.
        display::newRect(card, {-50, 0}, {100, 150}).fillColor = {1, 0, 0, 1};
        display::newRect(card, {50, 0}, {100, 150}).fillColor = {0, 0, 1, 1};
        return card;
    }

    std::vector<std::string> heard;
};

TEST_F(FlipTest, AFlipShrinksToALineAndEndsMirroredAtTheGivenSize) {
    Group& flipped = card();
    // The 200 ms are for half a flip: 1 to 0, then 0 to -1. After 100 ms the scale is 0.5, and
    // after 400 ms the flip is over.
    transition_animation::flipX(flipped, 1, 200, [&] { heard.emplace_back("done"); });
    sim::waitMs(100);
    EXPECT_NEAR(flipped.xScale(), 0.5, 0.02);
    sim::waitMs(110);
    EXPECT_LT(std::abs(flipped.xScale()), 0.1);
    sim::waitMs(200);
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_DOUBLE_EQ(flipped.xScale(), -1);
    EXPECT_DOUBLE_EQ(flipped.yScale(), 1);

    saveScreenshot("devtools-card-flip");
    const Bitmap picture = display::capturePixels(flipped);
    // Blue was on the right, so finding it ten pixels in from the left edge proves the picture
    // itself is mirrored.
    EXPECT_THAT(picture.at(10, picture.height / 2), looksLike(kBluePixel, 8));
    EXPECT_THAT(picture.at(picture.width - 10, picture.height / 2), looksLike(kRedPixel, 8));
}

TEST_F(FlipTest, AFlipKeepsTheSignOfTheScaleAndTakesZeroAsPositive) {
    struct Case {
        double startScale;
        double size;
        double endScale;
    };
    // The end scale is the size with the sign opposite to the start: -2 with size 1 ends at 1, 0.5
    // with size 2 ends at -2, and 0 counts as positive, so it ends at -1.
    for (const Case& c : {Case{-2, 1, 1}, Case{0.5, 2, -2}, Case{0, 1, -1}}) {
        Group& object = card();
        object.setYScale(c.startScale);
        transition_animation::flipY(object, c.size, 100);
        sim::waitMs(250);
        EXPECT_DOUBLE_EQ(object.yScale(), c.endScale) << c.startScale;
        object.removeSelf();
    }

    // The same flips of the movement helpers, with their own line.
    Group& object = card();
    object.setXScale(-1);
    bool done = false;
    // A time of 0 still goes through to the end scale and the callback, within three frames.
    blackbox::animationFlipX(object, 1, 0, [&] { done = true; });
    sim::runFrames(3);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(object.xScale(), 1);
}

struct MovementTest : FoundationTest {
    // The object is not inside its owner, so removing the owner leaves the object on the stage and
    // ends only what is tied to the owner.
    Group& owner = display::newGroup(stage());
    Rect& object = display::newRect(stage(), {100, 100}, {50, 50});
    std::vector<double> stops;
    int done = 0;
};

TEST_F(MovementTest, BackAndForthMakesTwoMovesATripAndThenReportsOnce) {
    struct Case {
        int count;
        std::vector<double> stops;
    };
    for (const Case& c : {Case{1, {300, 100}}, Case{2, {300, 100, 300, 100}}}) {
        stops.clear();
        done = 0;
        object.setY(100);
        Group& ends = display::newGroup(stage());
        gameClock().enterFrame.listen(ends, [&] {
            // Notes a stop only on an exact hit, so a move has to land on its end value and not
            // merely near it. Resting there for several frames counts once.
            if ((object.y() == 300 || object.y() == 100) && (stops.empty() || stops.back() != object.y())) {
                stops.push_back(object.y());
            }
        });
        // A trip is a move to `first` and one back to `second`. Two trips take 4 * 100 = 400 ms,
        // well within the 1000 ms waited, which leaves time for a wrong extra move to show.
        blackbox::animationUpAndDown(
            object, owner, {.time = 100, .first = 300, .second = 100, .count = c.count, .onDone = [&] { ++done; }});
        sim::runFrames(1);
        stops.clear();  // the start, before the first move
        sim::waitMs(1000);
        ends.removeSelf();
        EXPECT_EQ(stops, c.stops) << c.count;
        EXPECT_EQ(done, 1) << c.count;
        EXPECT_EQ(tweens().activeCount(), 0);
    }

    // No trips at all is done at once, not never.
    blackbox::animationLeftAndRight(object, owner, {.count = 0, .onDone = [&] { ++done; }});
    // `done` was 1 after the last case and no frame has run since, so the callback came from
    // within the call.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(MovementTest, EndlessMovementsEndWithTheirOwnerOrTheirHandle) {
    // With no count given the movement goes on without end: 550 ms is already eleven moves of 50
    // ms.
    const blackbox::Movement forever =
        blackbox::animationLeftAndRight(object, owner, {.time = 50, .first = 0, .second = 500});
    Rect& glider = display::newRect(stage(), {0, 0}, {10, 10});
    const blackbox::Movement glide = blackbox::animationRepeatTo(glider, owner, 100, {200, 0}, {0, 0});
    sim::waitMs(550);
    EXPECT_TRUE(forever.isActive());
    EXPECT_TRUE(glide.isActive());
    // 200 units in 100 ms is 2 a millisecond, so the tolerance of 4 allows for 2 ms.
    EXPECT_NEAR(glider.x(), 100, 4);  // half way through its sixth glide

    glide.cancel();
    EXPECT_FALSE(glide.isActive());
    const double stoppedAt = glider.x();
    sim::waitMs(300);
    EXPECT_EQ(glider.x(), stoppedAt);
    EXPECT_TRUE(forever.isActive());

    owner.removeSelf();
    const double x = object.x();
    sim::waitMs(300);
    EXPECT_FALSE(forever.isActive());
    EXPECT_EQ(object.x(), x);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(MovementTest, AMoveToAScreenPointBringsTheCentreOfTheBoxThere) {
    Group& parent = display::newGroup(stage());
    parent.setPosition({200, 100});
    parent.setScale(2);
    Rect& box = display::newRect(parent, {50, 50}, {40, 20});
    box.setAnchor({0, 0});  // its box hangs to the lower right of its origin

    // The target has to be worked out with the final scale. The box ends 40 * 2 * 2 = 160 by 80 on
    // the screen, so its origin belongs at (920, 760), which is ((920 - 200) / 2, (760 - 100) / 2)
    // = (360, 330) in the parent.
    blackbox::groupTransitionTo(box, {.time = 100, .x = 1000, .y = 800, .xScale = 2, .yScale = 2});
    sim::waitMs(150);
    expectNear(box.contentBounds().center(), {1000, 800});
    EXPECT_EQ(box.xScale(), 2);

    // Without an x the object keeps its x.
    const double x = box.x();
    blackbox::groupTransitionTo(box, {.time = 100, .y = 400});
    sim::waitMs(150);
    EXPECT_EQ(box.x(), x);
    EXPECT_NEAR(box.contentBounds().center().y, 400, 1e-9);
}

}  // namespace
}  // namespace tolvo::devtools

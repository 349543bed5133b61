/*
 * Drives the touch handlers of the craft scenes: sliding strips, pieces that snap onto boxes,
 * brush strokes, walking figures and plain drags. Where speed matters the tests send touches
 * straight to the target with times of their own; elsewhere they go through the simulated finger.
 * Results that come by a transition are checked after waiting for its length. Handlers hand back
 * their state, so the tests can look at limits, the last stamp or whether a piece is done.
 */
#include "craft/touch_handler.h"

#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "figures/figure_factory.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/geometry/bezier.h"
#include "tests/ui/support/ui_test.h"
#include "tools/simulator/driver.h"

namespace tolvo::craft::touch_handler {
namespace {

class TouchHandlerTest : public ui::UiTest {
protected:
    // Sends a single touch to the target without looking for what lies under the finger, and with
    // a chosen time in milliseconds, which decides the speed of a flick. The start is always the
    // position itself, so a handler that measures from the start sees no way covered.
    static bool feed(DisplayObject& target, TouchPhase phase, Vec2 at, double time) {
        return sendTouch(target, {.phase = phase, .id = 1, .position = at, .start = at, .time = time});
    }

    /// A strip twice as wide as its frame, standing at the frame's left edge.
    DisplayObject& newStrip() {
        // The rectangle spans -500 to 1500 in the frame, whose left edge is at -500. It can thus
        // move left by 2000 - 1000 = 1000 before its right edge meets the frame's.
        Group& frame = display::newContainer(stage(), {1000, 100});
        Group& strip = display::newGroup(frame);
        display::newRect(strip, {500, 0}, {2000, 100});
        return strip;
    }

    // Each stamp of either stroke lands here, so a test clears it before the part that it counts.
    std::vector<Vec2> stamps_;
    StrokeCanvas canvasOf(DisplayObject& group, double brush) {
        return {.group = group,
                .onDrawEvent = [this](Vec2 at) { stamps_.push_back(at); },
                .getBrushSize = [brush] { return brush; }};
    }
};

TEST_F(TouchHandlerTest, AStripGlidesAfterAFlickAndComesBackInsideItsLimits) {
    DisplayObject& strip = newStrip();
    SlidingStrip& sliding = addTableViewTouchListener(strip, SlideDirection::Horizontal);
    EXPECT_EQ(sliding.low, -1000);
    EXPECT_EQ(sliding.high, 0);

    // A tap does not glide.
    feed(strip, TouchPhase::Began, {0, 0}, 0);
    feed(strip, TouchPhase::Ended, {0, 0}, 10);
    EXPECT_FALSE(sliding.slideAuto.isActive());

    // A flick of 2 units a millisecond glides 157.5 times that.
    feed(strip, TouchPhase::Began, {0, 0}, 100);
    feed(strip, TouchPhase::Moved, {-20, 0}, 110);
    feed(strip, TouchPhase::Moved, {-40, 0}, 120);
    feed(strip, TouchPhase::Ended, {-40, 0}, 120);
    sim::waitMs(600);
    EXPECT_NEAR(strip.x(), -40 - 315, 1e-6);

    // Two samples in one millisecond give no endless glide.
    feed(strip, TouchPhase::Began, {0, 0}, 1000);
    feed(strip, TouchPhase::Moved, {-10, 0}, 1010);
    feed(strip, TouchPhase::Moved, {-20, 0}, 1010);
    feed(strip, TouchPhase::Ended, {-20, 0}, 1010);
    sim::waitMs(1000);
    EXPECT_FALSE(sliding.slideAuto.isActive());
    EXPECT_TRUE(std::isfinite(strip.x()));
    EXPECT_GE(strip.x(), sliding.low);

    // Let go beyond a limit, it eases back in 200 ms.
    strip.setX(100);
    feed(strip, TouchPhase::Began, {0, 0}, 3000);
    feed(strip, TouchPhase::Ended, {0, 0}, 3000);
    sim::waitMs(SlidingStrip::kBackMs);
    EXPECT_EQ(strip.x(), 0);
}

TEST_F(TouchHandlerTest, PiecesSnapOntoTheirBoxesEdgesIncludedAndTheLastOneSaysSo) {
    // Looks up the box by the piece's name, and `count` holds how many pieces are still to be
    // placed. Each snap takes one off, and the callback runs when none is left.
    EdgeSet edges{.tiedBounds = [](std::string_view name) -> std::optional<Bounds> {
                      if (name == "a") return Bounds{100, 100, 200, 200};
                      return Bounds{300, 100, 400, 200};
                  },
                  .count = 2};
    int allPlaced = 0;
    DisplayObject& first = display::newRect(stage(), {50, 50}, {50, 50});
    first.name = "a";
    DisplayObject& second = display::newRect(stage(), {50, 300}, {50, 50});
    second.name = "b";
    PiecePlacing& placing = moveTouch(first, edges, {50, 50}, {}, [&] { ++allPlaced; });
    moveTouch(second, edges, {50, 50}, {}, [&] { ++allPlaced; });

    // The piece's middle lands exactly on the corner (100, 100) of its box, which counts as
    // inside, and it slides on to the box's middle at (150, 150).
    sim::drag({50, 50}, {100, 100});
    sim::waitMs(PiecePlacing::kSlideMs);
    EXPECT_TRUE(placing.isDead);
    EXPECT_EQ(first.position(), (Vec2{150, 150}));
    EXPECT_EQ(allPlaced, 0);

    // A drop outside the box sends the piece to the bottom of the screen, where its middle stands
    // half its height of 50 above the edge. It stays free to be picked up again.
    sim::drag({50, 300}, {600, 600});
    sim::waitMs(PiecePlacing::kSlideMs);
    EXPECT_EQ(second.y(), screen().B - 25);
    sim::drag(second.position(), {350, 150});
    sim::waitMs(PiecePlacing::kSlideMs);
    EXPECT_EQ(allPlaced, 1);
    EXPECT_EQ(edges.count, 0);
}

TEST_F(TouchHandlerTest, StrokesStampAlongCurvesOrLines) {
    DisplayObject& pad = display::newRect(stage(), {500, 500}, {400, 400});
    LineStroke& line = addCanvasTouchListener2(canvasOf(pad, 10));
    sim::down({500, 500});
    sim::moveTo({505, 500});
    stamps_.clear();
    // Brush 10, so a stamp every 2 units for a long move; 10 units give 4 < 5 and stamps one unit apart.
    sim::moveTo({515, 500});
    EXPECT_THAT(stamps_, testing::ElementsAre(Vec2{506, 500}, Vec2{507, 500}, Vec2{508, 500}, Vec2{509, 500}));
    // The stroke remembers its last stamp and not the finger at 515, so the next move goes on from
    // 509 without a gap. Lifting the finger forgets it, and a new stroke is not joined to the old
    // one.
    EXPECT_EQ(line.lastP, (Vec2{509, 500}));
    sim::up({515, 500});
    EXPECT_FALSE(line.lastP);

    pad.removeSelf();
    DisplayObject& other = display::newRect(stage(), {500, 500}, {400, 400});
    CurveStroke& curve = addCanvasTouchListener(canvasOf(other, 10));
    stamps_.clear();
    sim::down({500, 500});
    sim::moveTo({504, 504});
    EXPECT_EQ(stamps_.size(), 1U);
    // The curve starts at `lastP`, and the arguments are its control point and its end. Three
    // steps make four stamps, as both ends are counted.
    curve.maxSteps = 3;
    curve.lastP = Vec2{0, 0};
    stamps_.clear();
    curve.quadraticBezier({50, 0}, {100, 0});
    EXPECT_EQ(stamps_.size(), 4U);
    // The halved curve stamps once on a straight one, and more where it bends hard.
    stamps_.clear();
    curve.lastP = Vec2{0, 0};
    // The control point lies on the chord, so there is nothing to halve and just the start and the
    // end are stamped.
    curve.quadraticBezier1({50, 0}, {100, 0});
    EXPECT_THAT(stamps_, testing::ElementsAre(Vec2{0, 0}, Vec2{100, 0}));
    stamps_.clear();
    curve.lastP = Vec2{0, 0};
    curve.quadraticBezier1({50, 300}, {100, 0});
    EXPECT_GT(stamps_.size(), 20U);
    EXPECT_EQ(stamps_.back(), (Vec2{100, 0}));
    EXPECT_EQ(curve.lastP, (Vec2{100, 0}));
    sim::up({504, 504});
}

TEST(AdaptiveQuadratic, HalvesUntilEachPieceIsFlatAndRefusesANonPositiveScale) {
    // Each emitted piece's middle lies within half a unit over the scale of its chord's middle.
    const std::vector<Vec2> points = adaptiveQuadratic({0, 0}, {100, 200}, {200, 0}, 200);
    ASSERT_GT(points.size(), 8U);
    EXPECT_EQ(points.front(), (Vec2{0, 0}));
    EXPECT_EQ(points.back(), (Vec2{200, 0}));
    // The control point's x lies midway between those of the ends, so x must rise from point to
    // point; a repeated or misplaced point would show here.
    for (std::size_t k = 1; k < points.size(); ++k) EXPECT_GT(points[k].x, points[k - 1].x);
    EXPECT_THROW(adaptiveQuadratic({0, 0}, {1, 1}, {2, 0}, 0), Error);
}

class WalkingFigures : public TouchHandlerTest {
protected:
    // Makes a walking figure of a kind with a body of 100 by 100 that can be touched. Figures made
    // here share one group, garbage and counter, so that they can find and match each other.
    WalkingFigure& newFigure(const std::string& kind, Vec2 at) {
        auto& figure = figures.add<WalkingFigure>();
        figure.nameId = kind;
        figure.speed = {30, 0};
        figure.clampBoundary = {0, 0, 1000, 1000};
        figure.scared_timer_delay = 4;
        figure.resetCounter = [this] { ++resets; };
        display::newRect(figure, {}, {100, 100});
        figure.setPosition(at);
        addBugTouch(figure, figures, garbage, factory, counter);
        return figure;
    }

    Group& figures = display::newGroup(stage());
    Group& garbage = display::newGroup(stage());
    figures::FigureFactory& factory = stage().add<figures::FigureFactory>();
    // Members are set up in this order, and `counter` takes `count`, so the text has to stand
    // before it.
    Text& count = display::newText(stage(), "x0", {500, 100}, 40);
    MatchCounter counter{.text = count};
    int resets = 0;
};

TEST_F(WalkingFigures, TwinsDroppedOnEachOtherVanishAndAnyOtherFigureWalksOn) {
    WalkingFigure& bug = newFigure("bug", {200, 500});
    WalkingFigure& twin = newFigure("bug", {600, 500});
    WalkingFigure& ant = newFigure("ant", {400, 800});

    // Onto a figure of another kind: it walks on at its old speed.
    sim::down(ant.position());
    EXPECT_EQ(ant.speed, (Vec2{}));
    EXPECT_TRUE(ant.loseTheFreedom);
    sim::slide(ant.position(), bug.position(), 4);
    sim::up(bug.position());
    EXPECT_EQ(ant.speed, (Vec2{30, 0}));
    EXPECT_FALSE(ant.loseTheFreedom);
    // Letting go restarts the fright at its full delay of 4.
    EXPECT_EQ(ant.scared_timer, 4);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(ant.isDead);

    // Onto its twin: both go, and the counter says so.
    sim::drag(twin.position(), bug.position(), 4);
    EXPECT_TRUE(bug.isDead && twin.isDead);
    EXPECT_FALSE(bug.isVisible || twin.isVisible);
    // Matched figures are moved to the garbage group and not destroyed, so the references here
    // still hold.
    EXPECT_EQ(bug.parent(), &garbage);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(count.text(), "x1");
    // A matched figure takes no more touches.
    feed(bug, TouchPhase::Began, bug.localToContent(), 0);
    EXPECT_FALSE(bug.loseTheFreedom);
}

TEST_F(WalkingFigures, AFigureDroppedOutsideItsBoxComesBackInsideBeforeItWalks) {
    WalkingFigure& bug = newFigure("bug", {500, 500});
    sim::drag({500, 500}, {1200, 500}, 4);
    EXPECT_EQ(bug.speed, (Vec2{})) << "still on its way back";
    sim::waitMs(250);
    // The way back ends 5 units inside the edge; the half unit is leeway.
    EXPECT_LE(bug.contentBounds().xMax, 1000 - 5 + 0.5);
    EXPECT_EQ(bug.speed, (Vec2{30, 0}));
}

TEST_F(TouchHandlerTest, APlainDragMovesItsObjectAndCallsBack) {
    DisplayObject& box = display::newRect(stage(), {100, 100}, {80, 80});
    EXPECT_EQ(addDragEvent(nullptr), nullptr);
    // The null case above is why a pointer comes back; for a real object it can be followed at
    // once.
    DragEvent& drag = *addDragEvent(&box);
    std::vector<TouchPhase> heard;
    drag.onPress = drag.onMoved = drag.onRelease = [&](const TouchEvent& event) { heard.push_back(event.phase); };
    sim::drag({100, 100}, {160, 130}, 3);
    EXPECT_EQ(box.position(), (Vec2{160, 130}));
    EXPECT_EQ(heard.front(), TouchPhase::Began);
    EXPECT_EQ(heard.back(), TouchPhase::Ended);
    // A lock set after the handler was added still takes effect, and the box stays where it was.
    drag.lock = true;
    sim::drag({160, 130}, {0, 0}, 3);
    EXPECT_EQ(box.position(), (Vec2{160, 130}));
}

}  // namespace
}  // namespace tolvo::craft::touch_handler

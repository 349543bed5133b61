#include "painting/base_canvas.h"

#include <cmath>
#include <limits>
#include <set>

#include "painting/brush_presets.h"
#include "tests/painting/support/painting_test.h"

namespace tolvo::painting {
namespace {

using testing::ElementsAre;
using testing::Gt;

class BaseCanvasTest : public PaintingTest {
protected:
    BaseCanvas& newCanvas(std::optional<BaseBrush> brush) {
        BaseCanvas& canvas = stage().add<BaseCanvas>(kCanvasSize, std::move(brush));
        canvas.setPosition(kMiddle);
        return canvas;
    }

    /// The centres of the painted runs along a row of the screen, in screen units.
    static std::vector<double> runsAlong(const Picture& picture, double y, double from, double to) {
        std::vector<double> centres;
        std::optional<double> start;
        for (double x = from; x <= to; ++x) {
            const bool painted = picture.alphaAt({x, y}) > 100;
            if (painted && !start) start = x;
            if (!painted && start) {
                centres.push_back((*start + x - 1) / 2);
                start.reset();
            }
        }
        return centres;
    }

    /// Where the arrow of `drawArrow` centred on `at` points, in degrees clockwise from the right, of the four
    /// ways; -1 for none. Its wide head lies ahead of its centre, and its narrow shaft behind.
    static int headingOf(const Picture& picture, Vec2 at) {
        for (const int degrees : {0, 90, 180, 270}) {
            const auto probe = [&](Vec2 offset) { return picture.alphaAt(at + rotated(offset, degrees)); };
            if (probe({8, 10}) > 200 && probe({8, -10}) > 200 && probe({-8, 14}) < 30 && probe({-8, -14}) < 30)
                return degrees;
        }
        return -1;
    }

    /// The turn of the first stamp of a mesh, in degrees, from the edge between its first and third corners.
    static double firstTurn(const Mesh& mesh) {
        const Vec2 edge = mesh.vertex(2) - mesh.vertex(0);
        return toDegrees(std::atan2(edge.y, edge.x));
    }
};

TEST_F(BaseCanvasTest, StampsOfAStrokeLieABrushDistanceApart) {
    BaseCanvas& canvas = newCanvas(roundBrush(10, 4));
    stroke(line(kMiddle + Vec2{-400, 0}, kMiddle + Vec2{400, 0}, 20));
    const Picture picture = pictureOf(canvas);
    const std::vector<double> runs = runsAlong(picture, kMiddle.y, kMiddle.x - 450, kMiddle.x + 450);
    ASSERT_THAT(runs.size(), Gt(10U));
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_NEAR(runs[i] - runs[i - 1], 40, 2) << i;
    // The first stamp keeps its distance from where the finger went down; the line ends at the midpoint of the
    // last two touch points.
    EXPECT_NEAR(runs.front(), kMiddle.x - 400 + 40, 2);
    EXPECT_LE(runs.back(), kMiddle.x + 390 + 5);
    EXPECT_TRUE(canvas.isDirty());
}

TEST_F(BaseCanvasTest, AStrokeStampsOnlyOnceItsCurvesYieldTwoSamples) {
    BaseCanvas& canvas = newCanvas(roundBrush(20, 2));
    int drawn = 0;
    canvas.onDraw = [&drawn](Vec2) { ++drawn; };
    std::optional<Vec2> released;
    canvas.onDrawRelease = [&released](Vec2 at) { released = at; };

    sim::down(kMiddle);
    sim::moveTo(kMiddle + Vec2{30, 0});
    EXPECT_EQ(drawn, 0);  // Two points make no curve yet.
    sim::moveTo(kMiddle + Vec2{60, 0});
    EXPECT_EQ(drawn, 0);  // The first curve yields one sample, 40 on, which waits for another.
    sim::moveTo(kMiddle + Vec2{90, 0});
    EXPECT_EQ(drawn, 0);
    sim::moveTo(kMiddle + Vec2{120, 0});
    EXPECT_EQ(drawn, 2);
    sim::up(kMiddle + Vec2{120, 0});
    EXPECT_EQ(released, (kMiddle + Vec2{120, 0}));

    // A tap stamps once, where the finger lifts.
    canvas.clear();
    sim::tap(kMiddle + Vec2{-300, 0});
    const Picture picture = pictureOf(canvas);
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{-300, 0}), 200);
    EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{30, 0}), 0);
}

TEST_F(BaseCanvasTest, ASampleStepIsFinerForABrushThatStepsFinely) {
    BaseCanvas& canvas = newCanvas({});
    const std::vector<Vec2> straight{{0, 0}, {100, 0}, {200, 0}};
    const auto samplesOf = [&](double size, double spacing) {
        return canvas.calculateSmoothLinePointsDirectly(straight, roundBrush(size, spacing))->samples;
    };
    // A distance of exactly 1 steps by 1, so that no two samples lie closer than 1. A distance of 0.8 steps by
    // 0.6, so that its samples are two steps apart.
    const auto unit = samplesOf(250, 0.004);
    EXPECT_GT(unit.size(), 50U);
    for (std::size_t i = 1; i < unit.size(); ++i) EXPECT_GE(unit[i].x - unit[i - 1].x, 1 - 1e-9) << i;
    const auto fine = samplesOf(10, 0.08);
    EXPECT_NEAR(fine[1].x - fine[0].x, 1.2, 0.01);
    // Nothing comes until the curve is a whole distance from the first point.
    EXPECT_THAT(samplesOf(100, 0.73), ElementsAre(Vec2{73, 0}, Vec2{146, 0}));
    EXPECT_EQ(canvas.calculateSmoothLinePointsDirectly({{0, 0}, {1, 0}}, roundBrush(10, 1)), std::nullopt);
}

TEST_F(BaseCanvasTest, StampsTurnAlongTheStrokeOrAtRandom) {
    BaseCanvas& canvas = newCanvas({});
    BaseBrush arrow = roundBrush(84, 1);
    arrow.fillPaint = {"assets/images/brushes/brushArrow.png"};
    arrow.trackDirection = true;
    const Vec2 at = kMiddle + Vec2{-200, -100};
    canvas.drawMeshPointsDirectly({at, at + Vec2{0, 200}}, &arrow);
    const Picture down = pictureOf(canvas);
    // Pointing down: the head is wide across the line ahead, and the tail is thin behind.
    EXPECT_GT(down.alphaAt(at + Vec2{15, 8}), 200);
    EXPECT_GT(down.alphaAt(at + Vec2{-15, 8}), 200);
    EXPECT_EQ(down.alphaAt(at + Vec2{15, -30}), 0);
    EXPECT_GT(down.alphaAt(at + Vec2{0, -30}), 200);

    // With one sample there is no line to follow: it stands as drawn.
    const Mesh& lone = canvas.drawMeshPointsDirectly({at}, &arrow, &canvas);
    EXPECT_NEAR(firstTurn(lone), 0, 1e-9);

    BaseBrush tumbling = arrow;
    tumbling.trackDirection = false;
    tumbling.randomDirection = true;
    std::vector<Vec2> samples;
    for (int i = 0; i < 40; ++i) samples.push_back({1.0 * i, 0});
    std::set<long> turns;
    for (int i = 0; i < 40; ++i) {
        const double turn = firstTurn(canvas.drawMeshPointsDirectly({samples[i]}, &tumbling, &canvas));
        EXPECT_NEAR(turn * 10, std::round(turn * 10), 1e-6);
        turns.insert(std::lround(turn * 10));
    }
    EXPECT_GT(turns.size(), 30U);
    EXPECT_GE(*turns.begin(), -1800);
    EXPECT_LE(*turns.rbegin(), 1810);

    // On screen: of arrows stamped at random, hardly any points the way it was drawn, as an unturned one does.
    canvas.clear();
    std::vector<Vec2> row;
    for (int i = 0; i < 6; ++i) row.push_back(kMiddle + Vec2{-375.0 + 150 * i, 150});
    for (const Vec2 place : row) canvas.drawMeshPointsDirectly({place}, &tumbling);
    BaseBrush still = tumbling;
    still.randomDirection = false;
    const Vec2 unturned = kMiddle + Vec2{0, -150};
    canvas.drawMeshPointsDirectly({unturned}, &still);
    const Picture tumbled = pictureOf(canvas);
    const auto pointsAsDrawn = [&tumbled](Vec2 place) {
        const auto painted = [&](Vec2 offset) { return tumbled.alphaAt(place + offset) > 200; };
        return painted({8, 15}) && painted({8, -15}) && painted({28, 0}) && painted({-30, 0}) && !painted({-10, 20}) &&
               !painted({-10, -20});
    };
    EXPECT_TRUE(pointsAsDrawn(unturned));
    EXPECT_LT(std::ranges::count_if(row, pointsAsDrawn), 2);
    for (const Vec2 place : row) EXPECT_GT(tumbled.alphaAt(place), 200);
}

TEST_F(BaseCanvasTest, AnEraserWipesPaintAndClearingWipesAll) {
    BaseCanvas& canvas = newCanvas(roundBrush(40, 0.1));
    canvas.setRotation(30);
    canvas.setScale(Vec2{1.5, 0.8});
    stroke(line(kMiddle + Vec2{-300, 0}, kMiddle + Vec2{300, 0}));
    canvas.setMode(BrushMode::Erase);
    stroke(line(kMiddle + Vec2{0, -200}, kMiddle + Vec2{0, 200}));
    Picture picture = pictureOf(canvas);
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{-200, 0}), 200);
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{200, 0}), 200);
    EXPECT_EQ(picture.alphaAt(kMiddle), 0);

    // A ribbon line never erases.
    canvas.drawMeshLines({kMiddle + Vec2{-100, 100}, kMiddle + Vec2{100, 100}});
    picture = pictureOf(canvas);
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{0, 100}), 200);
    EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{0, 140}), 0);

    canvas.clear();
    picture = pictureOf(canvas);
    EXPECT_TRUE(std::ranges::all_of(picture.pixels.pixels, [](Pixel pixel) { return pixel.a == 0; }));
}

TEST_F(BaseCanvasTest, ALineDrawnForAGroupLeavesThePictureAlone) {
    BaseCanvas& canvas = newCanvas({});
    Group& group = display::newGroup(stage());
    Mesh* mesh = canvas.drawPointsDirectly(line(kMiddle, kMiddle + Vec2{300, 0}), roundBrush(20, 1), &group);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->parent(), &group);
    EXPECT_FALSE(canvas.isDirty());
    const Mesh& clone = canvas.cloneMesh(*mesh);
    EXPECT_EQ(clone.data().indices, mesh->data().indices);
    EXPECT_EQ(canvas.drawPointsDirectly({kMiddle}, roundBrush(20, 1)), nullptr);
}

TEST_F(BaseCanvasTest, ABrushThatCouldNeverFinishAStrokeIsRefused) {
    BaseCanvas& canvas = newCanvas({});
    // The last two would stamp over a million times along a short line, or more steps than an int counts.
    for (const auto& [size, spacing] : std::vector<std::pair<double, double>>{
             {10, 0}, {10, -0.5}, {0, 1}, {10, std::numeric_limits<double>::quiet_NaN()}, {1, 0.0001}, {1e-6, 1e-6}}) {
        BaseBrush brush = roundBrush(10, 1);
        brush.size = size;
        brush.spacing = spacing;
        EXPECT_THROW(canvas.setBrush(brush), Error) << size << " " << spacing;
        EXPECT_THROW(BaseCanvas(kCanvasSize, brush), Error);
        EXPECT_THROW(canvas.drawPointsDirectly(line(kMiddle, kMiddle + Vec2{100, 0}), brush), Error);
    }
    // Nor is a sampling step that is as fine, or none.
    for (const double step : {0.0, -1.0, 0.001, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(canvas.setSpacing(step), Error) << step;
    }
    EXPECT_EQ(canvas.spacing(), 1);
    // The refused brush was not taken: a stroke still ends.
    canvas.setBrush(roundBrush(10, 1));
    stroke(line(kMiddle, kMiddle + Vec2{100, 0}));
    EXPECT_TRUE(canvas.isDirty());
}

TEST_F(BaseCanvasTest, TheFinestBrushesStampABoundedStrokeAndEveryPresetIsTakenAtItsLeastSize) {
    BaseCanvas& canvas = newCanvas({});
    const std::vector<Vec2> stroke = line(kMiddle, kMiddle + Vec2{200, 0}, 5);
    // The default spacing at the least size, on the finest sampling step.
    canvas.setSpacing(BaseBrush::kLeastDistance);
    BaseBrush finest = roundBrush(1, 0.01);
    ASSERT_EQ(finest.getDistance(), BaseBrush::kLeastDistance);
    canvas.setBrush(finest);
    const std::size_t stamps = canvas.calculateSmoothLinePointsDirectly(stroke, finest)->samples.size();
    EXPECT_GT(stamps, 1000U);
    EXPECT_LE(stamps, 200 / BaseBrush::kLeastDistance + 1);

    for (const std::string_view name : brushes::presetNames()) {
        BaseBrush brush;
        brush.loadPreset(brushes::preset(name).value());
        brush.setSize(0);
        EXPECT_NO_THROW(canvas.setBrush(brush)) << name;
    }
}

TEST_F(BaseCanvasTest, ACurveOfAnyLengthIsSampledInBoundedSteps) {
    BaseCanvas& canvas = newCanvas({});
    // Three points in a row make one curve, from the middle of the first two to the middle of the last two.
    const auto samplesAlong = [&canvas](double length, const BaseBrush& brush) {
        return canvas.calculateSmoothLinePointsDirectly({{0, 0}, {length, 0}, {2 * length, 0}}, brush)->samples;
    };
    const auto widestGap = [](const std::vector<Vec2>& samples) {
        double widest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) widest = std::max(widest, samples[i].x - samples[i - 1].x);
        return widest;
    };

    // Across the widest screen at the finest step, no sample is left out.
    canvas.setSpacing(BaseBrush::kLeastDistance);
    const double across = 6700;
    const std::vector<Vec2> fine = samplesAlong(across, roundBrush(1, 0.01));
    EXPECT_LE(widestGap(fine), 2 * BaseBrush::kLeastDistance + 1e-9);
    EXPECT_NEAR(fine.back().x, 1.5 * across, 0.02);

    // Handed in by code at any length, a curve ends in a bounded number of samples, spread evenly along all of it.
    canvas.setSpacing(1);
    for (const double length : {1e7, 1e12}) {
        const std::vector<Vec2> samples = samplesAlong(length, roundBrush(10, 0.1));
        const double apart = length / static_cast<double>(BaseCanvas::kMostStepsPerCurve);
        EXPECT_LE(samples.size(), static_cast<std::size_t>(BaseCanvas::kMostStepsPerCurve)) << length;
        EXPECT_GT(samples.size(), static_cast<std::size_t>(BaseCanvas::kMostStepsPerCurve) / 2) << length;
        EXPECT_LE(widestGap(samples), apart * 1.001) << length;
        EXPECT_NEAR(samples.back().x, 1.5 * length, 2 * apart) << length;
    }
}

TEST_F(BaseCanvasTest, MarksOfAStrokeThatHasNoDirectionStandStill) {
    BaseCanvas& canvas = newCanvas({});
    // Without points, with one, and with two that coincide.
    const std::vector<Vec2> still{kMiddle + Vec2{-300, -150}, kMiddle + Vec2{0, -150}, kMiddle + Vec2{300, -150}};
    canvas.drawArrow(still[0]);
    canvas.addPoint(kMiddle);
    canvas.drawArrow(still[1]);
    canvas.addPoint(kMiddle);
    canvas.drawArrow(still[2]);
    // The last step of a stroke heading down the screen turns the arrow down.
    canvas.addPoint(kMiddle + Vec2{0, 10});
    const Vec2 turned = kMiddle + Vec2{0, 150};
    canvas.drawArrow(turned);
    canvas.drawDebugDot(kMiddle + Vec2{-300, 150});
    const Picture picture = pictureOf(canvas);
    for (const Vec2 at : still) {
        EXPECT_THAT(picture.at(at), looksLike(kRedPixel, 8));
        EXPECT_EQ(headingOf(picture, at), 0) << at.x;
    }
    EXPECT_EQ(headingOf(picture, turned), 90);
    EXPECT_THAT(picture.at(kMiddle + Vec2{-300, 150}), looksLike(kRedPixel, 8));
}

}  // namespace
}  // namespace tolvo::painting

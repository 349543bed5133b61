/*
 * Paints with simulated fingers on a `Canvas` and checks both the places it reports through
 * `onDraw`, gathered in `stamps`, and the pixels of a captured picture. `newCanvas` centres the
 * canvas on `kMiddle`, so touches and probes share one origin. The last test needs no touches: it
 * checks which sizes and modes a `Brush` takes.
 */
#include "painting/canvas.h"

#include "foundation/config/screen_metrics.h"
#include "tests/painting/support/painting_test.h"

namespace tolvo::painting {
namespace {

class CanvasTest : public PaintingTest {
protected:
    Canvas& newCanvas(Brush brush) {
        Canvas& canvas = Canvas::create(stage(), kCanvasSize, std::move(brush));
        canvas.setPosition(kMiddle);
        canvas.onDraw = [this](Vec2 at) { stamps.push_back(at); };
        return canvas;
    }

    std::vector<Vec2> stamps;
};

TEST_F(CanvasTest, ATapStampsOneSoftCircleWhereTheFingerWentDown) {
    Canvas& canvas = newCanvas(Brush(20, Color{1, 0, 0, 1}));
    sim::tap(kMiddle);
    EXPECT_EQ(stamps.size(), 1U);
    const Picture picture = pictureOf(canvas);
    EXPECT_THAT(picture.at(kMiddle + Vec2{12, 0}), looksLike(kRedPixel, 3));
    EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{24, 0}), 0);
    EXPECT_EQ(canvas.lastPoint(), std::nullopt);
}

TEST_F(CanvasTest, EachMoveStampsACurveWithStepsThatGrowWithItsLength) {
    Canvas& canvas = newCanvas(Brush(30));
    sim::down(kMiddle);
    // This move is 4.2 long and still waits, so the threshold of 3 holds for each axis by itself.
    // The later move to 43.5 goes 3.5 along one axis, which is enough.
    sim::moveTo(kMiddle + Vec2{3, 3});
    EXPECT_EQ(stamps.size(), 1U);  // Moves of 3 or less wait.
    // A chord of 20 takes min(8, 4) + 1 steps, and by the bound a stamp beyond.
    sim::moveTo(kMiddle + Vec2{40, 0});
    EXPECT_EQ(canvas.max_steps, 5);
    // The curve has the first touch as both its start and its control point and ends 20 on, so x
    // runs as 20 * t * t. Steps of 1/5 from t = 0.2 to 1.2 add six stamps to the first, the last
    // at 28.8.
    ASSERT_EQ(stamps.size(), 7U);
    EXPECT_NEAR(stamps.back().x, kMiddle.x + 20 * 1.2 * 1.2, 1e-6);
    sim::moveTo(kMiddle + Vec2{43.5, 0});
    EXPECT_GT(stamps.size(), 7U);
    sim::up(kMiddle + Vec2{43.5, 0});

    sim::tap(kMiddle + Vec2{0, 200});
    const Picture picture = pictureOf(canvas);
    // A lone stamp in the default colour has an alpha of 0.7 * 255, about 178, so more than 200
    // here means that stamps overlap.
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{20, 0}), 200);
    EXPECT_THAT(picture.at(kMiddle + Vec2{0, 200}), looksLike({0, 0, 0, 178}, 3));
}

TEST_F(CanvasTest, AnEraserWipesAWiderCircleAndClearingWipesAll) {
    Canvas& canvas = newCanvas(Brush(20, Color{0, 0, 1, 1}));
    // Touches and probes stay in screen units, so paint lies under the finger only if touches are
    // turned into the canvas's own frame.
    canvas.setRotation(20);
    sim::down(kMiddle + Vec2{-200, 0});
    sim::slide(kMiddle + Vec2{-200, 0}, kMiddle + Vec2{200, 0});
    sim::up(kMiddle + Vec2{200, 0});
    canvas.brush().setMode("erase");
    EXPECT_DOUBLE_EQ(canvas.brush().getSize(), 52);
    sim::tap(kMiddle);
    Picture picture = pictureOf(canvas);
    EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{16, 0}), 0);
    // Beyond the radius of a painting stamp: the pixel there reaches at most a unit further out, as a desktop's does,
    // on a screen of larger pixels too.
    const double pixel = picture.bounds.width() / picture.pixels.width;
    EXPECT_LT(picture.alphaAt(kMiddle + Vec2{23 - pixel, 0}), 60);
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{40, 0}), 200);

    canvas.clear();
    picture = pictureOf(canvas);
    EXPECT_TRUE(std::ranges::all_of(picture.pixels.pixels, [](Pixel pixel) { return pixel.a == 0; }));
}

TEST_F(CanvasTest, ABrushIsSeeThroughBlackAtFirstAndRefusesWhatCouldNeverEnd) {
    Canvas& canvas = Canvas::create(stage(), kCanvasSize);
    EXPECT_EQ(canvas.brush().color.a, 0.7);
    EXPECT_EQ(canvas.brush().size, ppi(30));
    canvas.brush().setSize(0.5);
    EXPECT_EQ(canvas.brush().size, 0.5);

    Brush brush;
    EXPECT_THROW(Brush(0), Error);
    EXPECT_THROW(Brush(-2), Error);
    EXPECT_THROW(brush.setSize(0), Error);
    EXPECT_THROW(brush.setSizeScale(-1), Error);
    EXPECT_EQ(brush.size, ppi(30));
    try {
        brush.setMode("paint");
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Invalid brush mode paint");
    }
}

}  // namespace
}  // namespace tolvo::painting

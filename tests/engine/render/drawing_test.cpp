/*
 * Draws small scenes through the engine into a window and checks what comes out. A test adds
 * objects to the page, takes a screenshot and compares single pixels, exactly or within a
 * tolerance, or sums up the white of an area with inkIn. Some also count draw calls, read the
 * recorded draw list or send touches, to show that what is saved or clipped does not change the
 * result. The tests of the window's shape restart the engine with a new size, and find the screen
 * between its bars with screenIn and BesideTheBars. Objects are placed by their centres: a width
 * of 100 at x = 50 fills pixels 0 to 99.
 */
#include <SDL.h>

#include "engine/input/touches.h"
#include "engine/loop/window_events.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

using namespace display;
using Drawing = WindowTest;

/// The white that a part of a black window holds, in pixels.
double inkIn(const Bitmap& shot, const Bounds& area) {
    double sum = 0;
    for (int y = static_cast<int>(area.yMin); y < area.yMax; ++y) {
        // The red channel stands for the whole pixel, so pure red counts as much as white, and
        // blue or green as nothing. The upper bounds are left out, so areas side by side share no
        // pixel.
        for (int x = static_cast<int>(area.xMin); x < area.xMax; ++x) sum += shot.at(x, y).r / 255.0;
    }
    return sum;
}

TEST_F(Drawing, LaterObjectsCoverEarlierOnesAndAlphaMultipliesDown) {
    addRect(page, {50, 50}, {100, 100}, kRed);
    Group& faded = newGroup(page);
    faded.setAlpha(0.5);
    addRect(faded, {75, 50}, {50, 100}, kBlue.withAlpha(0.5));
    addRect(page, {50, 50}, {100, 100}, kGreen).isVisible = false;
    addPicture(writePicture("white.png", {4, 4, kWhitePixel}), {150, 50}, {20, 20}).fillColor = {1, 0.5, 0, 0.5};

    const Bitmap shot = graphics().screenshot();
    EXPECT_EQ(shot.at(49, 99), kRedPixel);
    EXPECT_EQ(shot.at(49, 100), kBlackPixel);
    // The blue's own 0.5 and the group's 0.5 make 0.25, which leaves 0.75 × 255 = 191 of the red
    // and adds 64 of blue.
    EXPECT_THAT(shot.at(50, 50), looksLike({191, 0, 64, 255}));
    EXPECT_THAT(shot.at(150, 50), looksLike({128, 64, 0, 255}));
}

TEST_F(Drawing, ShapesCoverTheirTrueAreaWithSmoothEdges) {
    const double pi = std::numbers::pi;
    // Each shape keeps to a column of its own, 100 pixels wide, so that its ink can be summed
    // apart from the others.
    newCircle(page, {50.3, 50}, 30);
    newRoundedRect(page, {150, 50}, {80, 60}, 20);
    newRect(page, {250, 50}, {50, 40}).rotate(20);
    newPolygon(page, {350, 50}, {{0, 0}, {0, 60}, {30, 20}, {60, 60}, {60, 0}});
    Rect& frame = addRect(page, {450, 50}, {60, 60}, kTransparent);
    frame.strokeWidth = 4;
    newLine(page, {510, 20}, {590, 80}).strokeWidth = 0.05;

    const Bitmap shot = graphics().screenshot();
    // The rounded corners take (4 - π) × 20² from 80 × 60, and the notch takes 60 × 40 / 2 from 60
    // × 60. The frame's stroke lies half outside its edge, 64² - 56² = 960. The line is 100 long
    // and counts as 100, not 5: a stroke thinner than a pixel is drawn a pixel wide.
    const double areas[] = {pi * 900, 4800 - (4 - pi) * 400, 2000, 2400, 960, 100};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(inkIn(shot, {i * 100.0, 0, i * 100.0 + 100, 100}), areas[i], areas[i] / 100 + 1) << "shape " << i;
    }
    // The circle ends at x = 80.3, so it covers about 0.3 of this pixel.
    EXPECT_THAT(shot.at(80, 50), looksLike({70, 70, 70, 255}, 25));
    EXPECT_EQ(shot.at(350, 70), kBlackPixel) << "the polygon's notch";
    EXPECT_EQ(shot.at(418, 18), kWhitePixel) << "the stroke's corner";
}

TEST_F(Drawing, DashesRunOnRoundACorner) {
    Line& line = newLine(page, {10, 10}, {50, 10});
    line.append({50, 100});
    line.strokeWidth = 2;
    line.dash = 10;
    line.gap = 8;

    const Bitmap shot = graphics().screenshot();
    for (int way = 0; way < 30; ++way) {
        EXPECT_THAT(shot.at(10 + way, 10), looksLike(way % 18 < 10 ? kWhitePixel : kBlackPixel, 100)) << way;
    }
    // The pattern repeats every 18 and the corner lies 40 along the line. The dash from 36 to 46
    // thus turns the corner and ends at y = 16, the gap lasts until 24 and the next dash until 34.
    // Had the pattern begun again at the corner, y = 29 would still be white but so would y = 19.
    EXPECT_THAT(shot.at(50, 20), looksLike(kBlackPixel));
    EXPECT_THAT(shot.at(50, 29), looksLike(kWhitePixel));
}

TEST_F(Drawing, PicturesFramesFillsAndMeshesShowTheRightTexels) {
    const FilePath file = writePicture("quarters.png", quarters(16));
    addPicture(file, {8, 8}, {16, 16});
    // The sheet is measured in units of 100 × 100 while the file has 16 × 16 pixels, so a frame of
    // 50 units is 8 texels wide. Enlarged to 40, its outermost pixels are where a neighbour's
    // colour would seep in.
    newImageRect(page, ImageSheet::grid(file, {50, 50}, 4, {100, 100}), 2, {40, 40}).setPosition({120, 20});
    newCircle(page, {220, 20}, 20).setFill(file);
    Mesh& mesh = newMesh(page, {.vertices = {{300, 0}, {340, 0}, {300, 40}}, .uvs = {{1, 0}, {1, 0.2}, {0.8, 0}}});
    mesh.setFill(file);
    // With this offset as its position, the mesh shows its vertices at the very coordinates they
    // were given. Moving vertex 1 afterwards must leave the others in place: the pixel at x = 301
    // tests that, and the one at x = 380 lies beyond the old corner at 340.
    mesh.setPosition(mesh.vertexOffset());
    mesh.setVertex(1, {400, 0});

    const Bitmap shot = graphics().screenshot();
    EXPECT_EQ(paintBitmap(16, 16, [&](int x, int y) { return shot.at(x, y); }).pixels, quarters(16).pixels);
    for (const int x : {100, 139}) {
        for (const int y : {0, 39}) EXPECT_EQ(shot.at(x, y), kBluePixel) << "a frame's neighbours stay out";
    }
    EXPECT_EQ(shot.at(228, 12), kGreenPixel);
    EXPECT_EQ(shot.at(238, 2), kBlackPixel);
    EXPECT_EQ(shot.at(301, 35), kGreenPixel);
    EXPECT_EQ(shot.at(380, 2), kGreenPixel);
}

/// A brush's stamps are meshes of a picture that is mostly margin: only what reads its ink is drawn, and that is drawn
/// as before.
TEST_F(Drawing, AMeshDrawsOnlyWhatShowsItsPicturesInk) {
    graphics().defineEffect({.name = "same", .fragmentKernel = "vec4 fragmentKernel(vec2 uv) { return paint(uv); }"});
    const FilePath stamp = writePicture("stamp.png", paintBitmap(64, 64, [](int x, int y) {
                                            if (x < 24 || x >= 40 || y < 8) return kClearPixel;
                                            return y < 32 ? kRedPixel : kGreenPixel;
                                        }));
    // Two stamps, one upright and one turned, each half off its picture's ink.
    const auto stamps = [&](Group& parent, bool plain) {
        MeshData data{.vertices = {{0, 0}, {200, 0}, {200, 200}, {0, 200}},
                      .indices = {0, 1, 2, 0, 2, 3},
                      .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        // The second stamp repeats the corners of the first at 0.8 of the size, 160 wide, turned
        // by 30 degrees. Its vertices follow the first four, which is why its indices start at 4.
        for (int corner = 0; corner < 4; ++corner) {
            data.vertices.push_back(Vec2{400, 100} + rotated(data.vertices[corner] * 0.8, 30));
            data.uvs.push_back(data.uvs[corner]);
        }
        for (const int index : {4, 5, 6, 4, 6, 7}) data.indices.push_back(index);
        Mesh& mesh = newMesh(parent, std::move(data));
        mesh.setFill(stamp);
        mesh.setPosition(mesh.vertexOffset() + Vec2{20.3, 10.6});
        // The effect returns the paint unchanged, so these stamps should look the same and can
        // serve as the reference for the plain ones.
        if (!plain) mesh.setEffect("filter.custom.same");
    };
    Group& trimmed = newGroup(page);
    stamps(trimmed, true);
    const DrawList& list = graphics().renderer().record({.root = stage(), .area = options.device.visibleArea()},
                                                        {0, 0, options.windowSize.width, options.windowSize.height});
    double area = 0;
    for (std::size_t i = 0; i < list.indices.size(); i += 3) {
        const Vertex& a = list.vertices[list.indices[i]];
        const Vertex& b = list.vertices[list.indices[i + 1]];
        const Vertex& c = list.vertices[list.indices[i + 2]];
        // Half the cross product of two sides is a triangle's area; its sign depends on the
        // winding, hence the absolute value.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // The ink fills 16 of 64 columns and 56 of 64 rows, about 0.22 of each stamp. The limit of 0.3
    // leaves some room for a border round it.
    EXPECT_LT(area, 0.3 * (200 * 200 + 160 * 160)) << "the margins are left out";
    const Bitmap shot = graphics().screenshot();

    trimmed.isVisible = false;
    stamps(page, false);
    const Bitmap whole = graphics().screenshot();
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 700; ++x) ASSERT_THAT(shot.at(x, y), looksLike(whole.at(x, y), 1)) << x << ", " << y;
    }
    // The pixel falls on texel (32, 44), in the green ink. Two empty pictures would pass the
    // comparison above, but not this.
    EXPECT_EQ(shot.at(120, 150), kGreenPixel);
}

TEST_F(Drawing, MinifiedPicturesAverageTheirPixelsWithoutAHalo) {
    // The green of the transparent pixels must not show, and one stripe in eight must not be skipped.
    const auto stripes = [](int x, int) { return x % 8 == 0 ? kRedPixel : Pixel{0, 255, 0, 0}; };
    addPicture(writePicture("stripes.png", paintBitmap(256, 256, stripes)), {50, 50}, {22, 22});

    const Bitmap shot = graphics().screenshot();
    // The picture is shrunk from 256 to 22, so a pixel takes in nearly twelve columns. One column
    // in eight is red, and 255 / 8 is about 32.
    for (int x = 40; x < 60; ++x) EXPECT_THAT(shot.at(x, 50), looksLike({32, 0, 0, 255}));
}

TEST_F(Drawing, NestedContainersClipUprightOrTurned) {
    Container& outer = newContainer(page, {100, 100});
    outer.setPosition({100, 100});
    Container& inner = newContainer(outer, {100, 100});
    inner.setPosition({50, 50});
    // The rectangle is larger than both containers, so the red that shows is bounded by their
    // clipping alone. They overlap from 100 to 150 on both axes.
    addRect(inner, {}, {400, 400}, kRed);
    addRect(page, {20, 20}, {10, 10}, kBlue);

    Bitmap shot = graphics().screenshot();
    EXPECT_EQ(inkIn(shot, {0, 0, 300, 300}), 50 * 50);
    EXPECT_EQ(shot.at(100, 149), kRedPixel);
    EXPECT_EQ(shot.at(20, 20), kBluePixel) << "what comes after a container is not clipped";

    outer.rotate(30);
    inner.rotate(45);
    shot = graphics().screenshot();
    // The inner container's centre sits on the outer one's corner. A right angle with its tip at
    // the centre of a square cuts off a quarter of it however it is turned, so the area stays at
    // 100 × 100 / 4 = 2500; the smooth edges account for the tolerance.
    EXPECT_NEAR(inkIn(shot, {0, 0, 300, 300}), 50 * 50, 25);
    EXPECT_EQ(shot.at(110, 140), kRedPixel);
    EXPECT_EQ(shot.at(145, 105), kBlackPixel);
}

TEST_F(Drawing, MasksMultiplyMoveWithTheirObjectAndStopTouches) {
    const auto halves = [](int x, int) { return x < 10 ? kWhitePixel : kBlackPixel; };
    const FilePath leftHalf = writePicture("left.png", paintBitmap(20, 20, halves));
    Group& group = newGroup(page);
    group.setPosition({100, 100});
    group.setMask(Mask(leftHalf, {100, 100}));
    Rect& rect = addRect(group, {}, {180, 180}, kRed);
    // Turned by 90 degrees, the mask's white left half becomes its upper half. The group's mask
    // lets x from 50 to 100 through and this one y from 20 to 100, so of the points below only
    // (75, 75) passes both.
    rect.setMask(Mask(leftHalf, {160, 160})).rotation = 90;

    const Bitmap shot = graphics().screenshot();
    EXPECT_EQ(shot.at(75, 75), kRedPixel);
    EXPECT_EQ(shot.at(125, 75), kBlackPixel);
    EXPECT_EQ(shot.at(75, 125), kBlackPixel);
    EXPECT_EQ(shot.at(45, 75), kBlackPixel) << "beyond the mask";

    int taps = 0;
    rect.tap.listen(rect, [&](const TapEvent&) { return ++taps > 0; });
    for (const Vec2 at : {Vec2{75, 75}, {125, 75}, {75, 125}}) sim::tap(page.localToContent(at));
    EXPECT_EQ(taps, 1);
}

TEST_F(Drawing, BlendModesCombineWithWhatIsBeneath) {
    const struct {
        BlendMode mode;
        Pixel expected;
    } cases[] = {
        {BlendMode::named("add").value(), {255, 153, 128, 255}},
        {BlendMode::named("multiply").value(), {64, 13, 0, 255}},
        {BlendMode::named("screen").value(), {191, 140, 128, 255}},
        {{BlendFactor::OneMinusDstColor, BlendFactor::Zero}, {64, 13, 0, 255}},
    };
    for (const auto& [mode, expected] : cases) {
        // A fresh grey rectangle covers the result of the case before, so that each one starts
        // from 0.5. The blend mode is set on the group and has to reach the rectangle in it.
        addRect(page, {}, {20, 20}, {0.5, 0.5, 0.5});
        Group& group = newGroup(page);
        group.blendMode = mode;
        addRect(group, {}, {20, 20}, {0.5, 0.1, 0});
        EXPECT_THAT(graphics().screenshot().at(5, 5), looksLike(expected));
    }
}

TEST_F(Drawing, AnEffectSeesItsOwnCoordinatesParametersAndTheTime) {
    graphics().defineEffect({.name = "probe", .parameters = {{"blue", 0.2, 0, 0.5}}, .fragmentKernel = R"(
        vec4 fragmentKernel(vec2 uv) { return vec4(uv.x, time * paint(vec2(2.0, -1.0)).g, params.x, 1.0); })"});
    const FilePath file = writePicture("quarters.png", quarters(8));
    addPicture(file, {50, 50}, {100, 100}).setEffect("filter.custom.probe");
    // The value 9 is held to the parameter's upper limit of 0.5, which gives 128 of blue; the
    // first picture keeps the default 0.2, which gives 51.
    addPicture(file, {150, 50}, {100, 100}).setEffect("filter.custom.probe").set("blue", 9);
    sim::waitMs(500);

    const Bitmap shot = graphics().screenshot();
    // Red is the pixel's centre within the picture, 25.5 / 100 × 255 = 65. Green is the time of
    // 0.5 seconds times the paint at (2, -1), which is held to the picture's edge and so reads its
    // green upper right corner.
    EXPECT_THAT(shot.at(25, 50), looksLike({65, 128, 51, 255}));
    EXPECT_THAT(shot.at(175, 50), looksLike({193, 128, 128, 255}));
    EXPECT_EQ(graphics().drawCalls(), 1);
    EXPECT_THROW(page.setEffect("filter.custom.unknown"), Error);
    EXPECT_THROW(page.child(0).effect()->set("red", 1), Error);
}

TEST_F(Drawing, AnEffectThatDoesNotCompileFailsOnceAndSparesTheRest) {
    graphics().defineEffect({.name = "broken", .fragmentKernel = "nonsense"});
    addRect(page, {}, {20, 20}, kGreen).setEffect("filter.custom.broken");
    addRect(page, {50, 50}, {20, 20}, kRed);

    EXPECT_THAT([] { graphics().drawFrame(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("broken")));
    // The second drawing must not throw again, and the object beside the broken one must appear.
    EXPECT_EQ(graphics().screenshot().at(50, 50), kRedPixel);
}

TEST_F(Drawing, TheGaussianBlurSpreadsEachAxisByItsOwnSize) {
    Effect& blur = addPicture(writePicture("quarters.png", quarters(64)), {32, 32}, {64, 64}).setEffect(kGaussianBlur);
    blur.set("horizontalSize", 24).set("verticalSize", 0);

    const Bitmap shot = graphics().screenshot();
    // Red meets green at x = 32, so some green arrives here, while at x = 15 none does. Row 31
    // borders on the lower half: any blur down the picture would bring in its colours as well.
    EXPECT_THAT(shot.at(26, 31), looksLike({186, 69, 0, 255}, 14));
    EXPECT_THAT(shot.at(15, 31), looksLike(kRedPixel));
}

TEST_F(Drawing, TextIsMeasuredAtOnceAndSetAfreshWhenItGrows) {
    Text& text = newText(page, "I", {200, 200}, 20);
    const Size small = text.size();
    EXPECT_NEAR(small.height, 25, 1);
    // The letter is drawn small first, so that glyphs kept from this frame would show as blurred
    // edges once the text is ten times as large.
    graphics().drawFrame();
    text.setScale(10);

    const Bitmap shot = graphics().screenshot();
    int solid = 0;
    int partial = 0;
    for (int x = 100; x < 300; ++x) {
        solid += shot.at(x, 200).r == 255 ? 1 : 0;
        partial += shot.at(x, 200).r % 255 != 0 ? 1 : 0;
    }
    EXPECT_GT(solid, 15);
    EXPECT_LE(partial, 2) << "the stem's edges are a pixel wide";

    text.setText("II\nI");
    // Width and height leave out the scale of 10. The longer line has two letters and there are
    // two lines, so both double.
    EXPECT_DOUBLE_EQ(text.width(), 2 * small.width);
    EXPECT_DOUBLE_EQ(text.height(), 2 * small.height);
}

TEST_F(Drawing, TextWrapsBetweenWordsAndAligns) {
    const Size word = newText(page, "wheel", {-500, 0}, 40).size();
    // Two words do not fit into 1.9 times the width of one, so the second wraps. The last byte is
    // not valid UTF-8, and the text must be laid out in spite of it.
    const Text& text = newText(
        page,
        {.text = "wheel wheel é\xff", .position = {200, 100}, .width = 1.9 * word.width, .align = TextAlign::Right});
    EXPECT_DOUBLE_EQ(text.height(), 2 * word.height);

    const Bitmap shot = graphics().screenshot();
    // The block is centred on x = 200 and reaches 0.95 of a word to each side. Aligned to the
    // right, the first line's single word begins 0.05 of a word left of the centre, so the area up
    // to 190 stays empty.
    EXPECT_EQ(inkIn(shot, {0, 0, 190, 100}), 0);
    EXPECT_GT(inkIn(shot, {200, 0, 400, 100}), 300);
}

TEST_F(Drawing, AHundredDifferentPicturesTextsAndShapesShareOneDrawCall) {
    const auto colorOf = [](int i) { return Pixel{static_cast<std::uint8_t>(2 * i), 99, 0, 255}; };
    // Ten rows of ten, which fit the smallest window of any device.
    const auto placeOf = [](int i) { return Vec2{i % 10 * 100 + 50.0, (i - i % 10) * 6 + 30.0}; };
    for (int i = 0; i < 100; ++i) {
        Container& cell = newContainer(page, {100, 60});
        cell.setPosition(placeOf(i));
        newRoundedRect(cell, {}, {90, 54}, 10);
        newImageRect(cell, writePicture(fmt::format("{}.png", i), {90 + i, 100, colorOf(i)}), {50, 50});
        newText(cell, std::to_string(i), {}, 20);
    }
    // This rectangle blends differently and would need a call of its own, but it ends at x = -150,
    // outside the window, and must not cost one.
    addRect(page, {-200, 0}, {100, 100}, kRed).blendMode = kBlendAdd;

    const Bitmap shot = graphics().screenshot();
    EXPECT_EQ(graphics().drawCalls(), 1);
    for (int i = 0; i < 100; ++i) {
        // This is the lowest pixel at the left of the picture, clear of the number in the middle.
        // For i = 37 the cell's centre is (750, 210) and the pixel (725, 234). An exact match
        // there means that no other picture's colour seeps in at the edge.
        const Vec2 corner = placeOf(i) + Vec2{-25, 24};
        EXPECT_EQ(shot.at(static_cast<int>(corner.x), static_cast<int>(corner.y)), colorOf(i));
    }
}

TEST_F(Drawing, LargeLayersBlendUnlessTheyAreOpaque) {
    const auto ground = [](int, int y) { return y < 400 ? kClearPixel : kGreenPixel; };
    addPicture(writePicture("sky.png", {600, 600, kBluePixel}), {400, 400}, {800, 800});
    addPicture(writePicture("ground.png", paintBitmap(800, 800, ground)), {400, 400}, {800, 800});
    addRect(page, {400, 400}, {800, 800}, kRed).setAlpha(0.5);

    const Bitmap shot = graphics().screenshot();
    // Row 399 is the last where the ground is clear, so half of the red mixes with the sky; from
    // row 400 on it mixes with the green. A ground drawn without blending would have wiped out the
    // sky above.
    EXPECT_THAT(shot.at(0, 399), looksLike({128, 0, 128, 255}));
    EXPECT_THAT(shot.at(799, 400), looksLike({128, 128, 0, 255}));
}

/// The whole pixels in the middle of a window that show the screen as large as it fits, with bars of black on the two
/// sides that it does not reach.
Bounds screenIn(Size window) {
    const Bounds area = graphics().options().visibleArea;
    // The smaller ratio makes the whole area fit. An area of 1366 × 1024 in a window of 600 × 300
    // is shown about 400 wide, with bars of 99.9 rounded to 100: the result is {100, 0, 500, 300}.
    const Size shown = area.size() * std::min(window.width / area.width(), window.height / area.height());
    const Vec2 bars{std::round((window.width - shown.width) / 2), std::round((window.height - shown.height) / 2)};
    return {bars.x, bars.y, window.width - bars.x, window.height - bars.y};
}

/// Pixels of a window beside the edges of the screen in it: outside and inside its first corner, and inside and
/// outside its last, ten pixels along the edges that have bars.
struct BesideTheBars {
    explicit BesideTheBars(const Bounds& screen) {
        // One pair of sides must have bars, or beforeFirst would lie outside the window. For a
        // screen of {100, 0, 500, 300} the four pixels are (99, 10), (100, 10), (499, 289) and
        // (500, 289); the upper bounds are exclusive, hence the 1 taken off for the last.
        const bool atTheSides = screen.xMin > 0;
        const Vec2 along = atTheSides ? Vec2{0, 10} : Vec2{10, 0};
        const Vec2 across = atTheSides ? Vec2{1, 0} : Vec2{0, 1};
        beforeFirst = Vec2{screen.xMin, screen.yMin} + along - across;
        first = Vec2{screen.xMin, screen.yMin} + along;
        last = Vec2{screen.xMax - 1, screen.yMax - 1} - along;
        afterLast = last + across;
    }

    static Pixel in(const Bitmap& shot, Vec2 pixel) {
        return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Vec2 beforeFirst, first, last, afterLast;
};

TEST_F(Drawing, AWindowOfAnotherShapeGetsBars) {
    options.windowSize = {600, 300};
    restartEngine();
    stage().background = kBlue;
    const Bounds area = graphics().options().visibleArea;
    // Centred on the area's first corner, the rectangle also reaches far out over the bars, which
    // must stay black all the same. At the last corner the blue background shows instead.
    addRect(stage(), {area.xMin, area.yMin}, {2000, 2000}, kRed);
    const Bounds screen = screenIn(options.windowSize);
    ASSERT_TRUE(screen.xMin > 0 || screen.yMin > 0) << "a window of the screen's own shape";

    const Bitmap shot = graphics().screenshot();
    const BesideTheBars beside(screen);
    EXPECT_EQ(beside.in(shot, beside.beforeFirst), kBlackPixel);
    EXPECT_EQ(beside.in(shot, beside.first), kRedPixel);
    EXPECT_EQ(beside.in(shot, beside.last), kBluePixel);
    EXPECT_EQ(beside.in(shot, beside.afterLast), kBlackPixel);
    EXPECT_EQ(graphics().windowToCanvas({screen.xMin, screen.yMin}), (Vec2{area.xMin, area.yMin}));
    const Vec2 middle = graphics().windowToCanvas({300, 150});
    EXPECT_NEAR(middle.x, kCanvas.width / 2, 1e-9);
    EXPECT_NEAR(middle.y, kCanvas.height / 2, 1e-9);
}

TEST_F(Drawing, TheScreenIsSetBeforeAnythingIsDrawnAndNeverAfter) {
    const Bounds area = graphics().options().visibleArea;
    const double ratio = graphics().options().pixelRatio;
    EXPECT_NO_THROW(graphics().setScreen(area, ratio));
    graphics().screenshot();
    EXPECT_THROW(graphics().setScreen(area, ratio), Error) << "after a screenshot";
    // Each way of drawing needs an engine that has drawn nothing yet, or the second check would
    // pass because of the screenshot before it.
    restartEngine();
    graphics().drawFrame();
    EXPECT_THROW(graphics().setScreen(area, ratio), Error) << "after a picture";
    EXPECT_EQ(graphics().options().visibleArea, area);
}

/// SDL may be told a size that the window does not have: a window manager refuses full screen, grants it late or
/// resizes the window itself. The off-screen window keeps the surface it was made with when SDL is told another size,
/// as a window refused full screen does.
TEST_F(Drawing, AWindowOfAnotherSizeThanSdlWasToldIsDrawnWholeAndTouchedWhereItShows) {
    options.windowSize = {600, 300};
    restartEngine();
    const Bounds area = graphics().options().visibleArea;
    addRect(stage(), {area.xMin, area.yMin}, {2000, 2000}, kRed);
    const Vec2 targetPlace{area.xMax - 400, area.yMax - 300};
    Rect& target = addRect(stage(), targetPlace, {200, 200}, kGreen);
    int touched = 0;
    target.touch.listen(target, [&](const TouchEvent&) { return ++touched > 0; });
    // Where the target shows in a window of 600 × 300 with bars.
    const Bounds screen = screenIn(options.windowSize);
    // The target's place as a share of the visible area, applied to the screen between the bars,
    // gives its pixel in the window.
    const Vec2 share = area.shareOf(targetPlace);
    const int targetX = static_cast<int>(screen.xMin + share.x * screen.width());
    const int targetY = static_cast<int>(screen.yMin + share.y * screen.height());
    const BesideTheBars beside(screen);
    graphics().screenshot();

    for (const auto& [width, height] : {std::pair{900, 500}, {400, 800}, {600, 300}}) {
        SCOPED_TRACE(fmt::format("SDL told {} × {}", width, height));
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
        pumpWindowEvents();
        const Bitmap shot = graphics().screenshot();
        ASSERT_EQ(shot.width, 600);
        ASSERT_EQ(shot.height, 300);
        EXPECT_EQ(beside.in(shot, beside.beforeFirst), kBlackPixel);
        EXPECT_EQ(beside.in(shot, beside.first), kRedPixel);
        EXPECT_EQ(beside.in(shot, beside.afterLast), kBlackPixel);
        EXPECT_EQ(shot.at(targetX, targetY), kGreenPixel);

        touched = 0;
        // The press and the release are each followed by a frame, and each reaches the listener
        // once, which makes two.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event press{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = targetX, .y = targetY}};
            ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
            pumpWindowEvents();
            sim::runFrames(1);
        }
        EXPECT_EQ(touched, 2) << "a press where the target shows";
        EXPECT_EQ(graphics().windowToCanvas({screen.xMin, screen.yMin}), (Vec2{area.xMin, area.yMin}));
    }
}

}  // namespace
}  // namespace tolvo

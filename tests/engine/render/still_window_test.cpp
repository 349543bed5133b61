#include <array>
#include <cmath>
#include <random>

#include "engine/particles/emitter.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

using namespace display;

/// A window that is drawn only when its picture changes, one that keeps its pixels and one that does not. Every change
/// must be in the next frame.
class StillWindow : public WindowTest, public testing::WithParamInterface<bool> {
protected:
    StillWindow() { graphics().renderer().setWindowKeepsPixels(GetParam()); }

    /// Comes to rest after a small change, which a window that does not keep its pixels draws in its copy: from then
    /// on, the copy holds the picture, and the next small change is drawn only where it is.
    void settle() {
        expectStill("the start");
        addRect(page, {5, 5}, {4, 4}, kWhite);
        expectStill("a small change");
    }

    /// The part of the window drawn for the last picture, when it was drawn in one part.
    static Bounds drawnPart() {
        const std::vector<Bounds>& parts = graphics().renderer().windowDrawnParts();
        EXPECT_EQ(parts.size(), 1U);
        return parts.empty() ? Bounds::none() : parts.front();
    }

    /// What the window shows now, without drawing it.
    static Bitmap shown() { return graphics().renderer().readWindow(graphics().windowSize()); }

    /// The window shows what the same picture drawn whole gives. What it shows is read first: a screenshot draws it.
    static bool isShownAsDrawnWhole() {
        const Bitmap window = shown();
        return window.pixels == graphics().screenshot().pixels;
    }

    /// Draws frames until the window has come to rest, and then one more, which must make no picture.
    static void expectStill(const std::string& after) {
        graphics().drawFrame();
        const int pictures = graphics().picturesShown();
        graphics().drawFrame();
        EXPECT_EQ(graphics().picturesShown(), pictures) << "a picture with nothing changed, after " << after;
    }

    /// The number of pictures made in `frames` steps.
    static int picturesIn(int frames) {
        const int before = graphics().picturesShown();
        for (int frame = 0; frame < frames; ++frame) {
            sim::runFrames(1);
            graphics().drawFrame();
        }
        return graphics().picturesShown() - before;
    }

    /// The most that a change of a square of 20 pixels in a canvas shown 400 pixels wide may draw: the square and ten
    /// pixels around it, or ten of the canvas's texels where they are larger than pixels, as they are on a screen of
    /// fewer pixels than its window shows.
    static double mostDrawnAroundTheSquare(CanvasTexture& canvas) {
        const double texel = 400.0 / canvas.pixels().width;
        const double side = 20 + 2 * 10 * std::max(1.0, texel);
        return side * side;
    }

    const FilePath picture = writePicture("quarters.png", quarters(16));
    const FilePath round =
        writePicture("round.png", paintBitmap(16, 16, [](int x, int y) {
                         return (x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) < 36 ? kWhitePixel : kClearPixel;
                     }));
};

TEST_P(StillWindow, EveryChangeIsInTheNextFrameAndAStillFrameDrawsNothing) {
    graphics().defineEffect({.name = "tone", .parameters = {{"blue", 0}}, .fragmentKernel = R"(
        vec4 fragmentKernel(vec2 uv) { return vec4(paint(uv).rg, params.x, 1.0); })"});
    Rect& rect = addRect(page, {50, 50}, {40, 40}, kRed);
    Rect& cover = addRect(page, {80, 50}, {40, 40}, kGreen.withAlpha(0.5));
    Picture& image = addPicture(picture, {150, 50}, {40, 40});
    Picture& toned = addPicture(picture, {150, 150}, {40, 40});
    Effect& tone = toned.setEffect("filter.custom.tone");
    Text& text = newText(page, "ab", {250, 50}, 30);
    Line& line = newLine(page, {300, 20}, {340, 80});
    line.strokeWidth = 3;
    Mesh& mesh = newMesh(page, {.vertices = {{400, 20}, {440, 20}, {400, 60}}});
    Container& container = newContainer(page, {40, 40});
    container.setPosition({500, 50});
    addRect(container, {}, {80, 20}, kBlue);
    addRect(page, {600, 50}, {40, 40}, kRed);
    Group& group = newGroup(page);
    addRect(group, {600, 50}, {40, 40}, {0.5, 0.5, 0.5, 0.5});
    Snapshot& snapshot = newSnapshot(page, {40, 40});
    snapshot.setPosition({700, 50});
    const auto canvas = newCanvasTexture({40, 40});
    Picture& canvasView = newImageRect(page, canvas, {40, 40});
    canvasView.setPosition({800, 50});
    Rect& kept = addRect(canvas->canvas(), {-10, 0}, {20, 40}, kBlue);
    canvas->invalidateCanvas();

    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"a move",
         [&] {
             rect.translate({1, 0});
         }},
        {"a turn", [&] { rect.rotate(10); }},
        {"a scale", [&] { rect.scale(1.1); }},
        {"an alpha", [&] { rect.setAlpha(0.5); }},
        {"an anchor",
         [&] {
             rect.setAnchor({0, 0});
         }},
        {"a size", [&] { rect.setWidth(30); }},
        {"a fill colour", [&] { rect.fillColor = kBlue; }},
        {"a stroke", [&] { rect.strokeWidth = 2; }},
        {"a stroke colour", [&] { rect.strokeColor = kGreen; }},
        {"a picture", [&] { rect.setFill(picture); }},
        {"a tint",
         [&] {
             image.fillColor = {1, 1, 1, 0.5};
         }},
        {"a mask",
         [&] {
             image.setMask(Mask(round, {40, 40}));
         }},
        {"a mask moved",
         [&] {
             image.mask()->position = {4, 0};
         }},
        {"a mask taken off", [&] { image.clearMask(); }},
        {"an effect's parameter", [&] { tone.set("blue", 1); }},
        {"an effect taken off", [&] { toned.clearEffect(); }},
        {"an effect put on", [&] { image.setEffect("filter.custom.tone"); }},
        {"a text", [&] { text.setText("abc"); }},
        {"a text's colour", [&] { text.fillColor = kRed; }},
        {"a vertex",
         [&] {
             mesh.setVertex(2, {410, 70});
         }},
        {"a line's point",
         [&] {
             line.append({360, 20});
         }},
        {"a line's dashes", [&] { line.dash = 4, line.gap = 4; }},
        {"a container's size",
         [&] {
             container.setSize({60, 40});
         }},
        {"a group's alpha", [&] { group.setAlpha(0.5); }},
        {"a group's blend mode", [&] { group.blendMode = BlendMode::named("add").value(); }},
        {"an order", [&] { rect.toFront(); }},
        {"hiding", [&] { cover.isVisible = false; }},
        {"showing", [&] { cover.isVisible = true; }},
        {"a removal", [&] { cover.removeSelf(); }},
        {"an addition",
         [&] {
             addRect(page, {50, 150}, {20, 20}, kWhite);
         }},
        {"a snapshot's refresh",
         [&] {
             addRect(snapshot.canvas(), {}, {20, 20}, kRed);
             snapshot.invalidateCanvas();
         }},
        {"a canvas's refresh",
         [&] {
             addRect(canvas->canvas(), {10, 0}, {20, 40}, kGreen);
             canvas->invalidateCanvas();
         }},
        {"a canvas's alpha", [&] { canvasView.setAlpha(0.5); }},
        {"a corner of a canvas",
         [&] {
             addRect(canvas->canvas(), {-15, -15}, {10, 10}, kRed);
             canvas->invalidateCanvas();
         }},
        {"a canvas's cache drawn again",
         [&] {
             kept.fillColor = kWhite;
             canvas->invalidateCache();
         }},
        {"the background", [&] { stage().background = kBlue; }},
    };
    expectStill("the start");
    for (const auto& [name, change] : changes) {
        const Bitmap before = shown();
        change();
        graphics().drawFrame();
        const Bitmap after = shown();
        EXPECT_TRUE(after.pixels != before.pixels) << name << " is not on screen";
        EXPECT_TRUE(after.pixels == graphics().screenshot().pixels) << name << " is not drawn whole";
        expectStill(name);
    }
}

TEST_P(StillWindow, WhatMovesByItselfIsDrawnEveryFrameAndNoLonger) {
    graphics().defineEffect({.name = "pulse", .isTimeDependent = true, .fragmentKernel = R"(
        vec4 fragmentKernel(vec2 uv) { return vec4(fract(time), 0.0, 0.0, 1.0); })"});
    Rect& pulse = addRect(page, {50, 50}, {40, 40}, kWhite);
    pulse.setEffect("filter.custom.pulse");
    EXPECT_EQ(picturesIn(10), 10) << "an effect on the clock";
    pulse.clearEffect();
    graphics().drawFrame();
    EXPECT_EQ(picturesIn(10), 0);

    Emitter& emitter =
        page.add<Emitter>(EmitterOptions{.images = {round}, .type = {.lifeTime = 500, .velocityStart = 100}});
    emitter.setPosition({300, 300});
    emitter.burst(3);
    EXPECT_EQ(picturesIn(20), 20) << "living particles";
    sim::waitMs(500);
    graphics().drawFrame();
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_EQ(picturesIn(10), 0) << "once they have gone";

    graphics().redrawWindow();
    EXPECT_EQ(picturesIn(2), 1) << "a window that lost its picture";
}

TEST_P(StillWindow, AnEffectOnTheClockThatLeavesItsCornersInPlaceIsDrawnOnlyWhereItLies) {
    // The tone is worked out at the corners, as a flashing outline's is, and reaches every pixel between them.
    graphics().defineEffect({.name = "blink",
                             .isTimeDependent = true,
                             .varyings = {"vec4 tone;"},
                             .varyingsKernel = R"(
        void varyingsKernel(vec2 position, vec2 uv) { tone = vec4(fract(time), 0.5, 0.0, 1.0); })",
                             .fragmentKernel = R"(
        vec4 fragmentKernel(vec2 uv) { return tone; })"});
    addRect(page, {600, 400}, {300, 300}, kBlue);
    Rect& blink = addRect(page, {200, 150}, {60, 40}, kWhite);
    blink.setEffect("filter.custom.blink");
    // A window that does not keep its pixels holds the picture in its copy from the second frame on.
    picturesIn(2);
    for (int frame = 0; frame < 3; ++frame) {
        sim::runFrames(1);
        graphics().drawFrame();
        EXPECT_TRUE(Bounds(168, 128, 232, 172).encloses(drawnPart())) << "frame " << frame;
    }
    EXPECT_EQ(shown().at(200, 150).g, 128);
    EXPECT_TRUE(isShownAsDrawnWhole());
}

TEST_P(StillWindow, AnEffectThatStepsThroughTimeIsDrawnOnlyAsAStepBegins) {
    graphics().defineEffect({.name = "steps", .isTimeDependent = true, .timeStep = 0.25, .fragmentKernel = R"(
        vec4 fragmentKernel(vec2 uv) { return vec4(fract(time), 0.0, 0.0, 1.0); })"});
    Rect& steps = addRect(page, {50, 50}, {40, 40}, kWhite);
    steps.setEffect("filter.custom.steps");
    sim::waitMs(1000 - std::fmod(gameClock().now(), 1000));
    picturesIn(1);
    // Each second has four steps, and each step one picture, whatever frame it falls in.
    EXPECT_EQ(picturesIn(60), 4);
    EXPECT_EQ(shown().at(50, 50).r, 0) << "the kernel saw whole seconds";
    sim::waitMs(250);
    graphics().drawFrame();
    EXPECT_THAT(shown().at(50, 50), looksLike({64, 0, 0, 255}));
    EXPECT_TRUE(isShownAsDrawnWhole());
}

TEST_P(StillWindow, AScreenshotIsCurrentAndTheNextFrameShowsIt) {
    Rect& rect = addRect(page, {50, 50}, {40, 40}, kRed);
    expectStill("the start");
    rect.fillColor = kBlue;
    EXPECT_EQ(graphics().screenshot().at(50, 50), kBluePixel);
    EXPECT_EQ(graphics().screenshot().at(50, 50), kBluePixel) << "once more, with nothing changed";

    const int pictures = graphics().picturesShown();
    graphics().drawFrame();
    EXPECT_EQ(graphics().picturesShown(), pictures + 1);
    EXPECT_EQ(shown().at(50, 50), kBluePixel);
    expectStill("the screenshot");
}

TEST_P(StillWindow, WhatIsDrawnIntoATextureIsDrawnAgainOnlyWhereItShows) {
    const auto canvas = newCanvasTexture({400, 300});
    Picture& upright = newImageRect(page, canvas, {400, 300});
    upright.setPosition({300, 250});
    upright.setScale({1.5, -1});
    Picture& turned = newImageRect(page, canvas, {400, 300});
    turned.setPosition({800, 450});
    turned.setRotation(30);
    addRect(canvas->canvas(), {}, {400, 300}, kBlue.withAlpha(0.5));
    canvas->invalidateCanvas();
    settle();

    // A square near the canvas's top left corner, which the upright view shows mirrored upside down.
    addRect(canvas->canvas(), {-180, -130}, {20, 20}, kRed);
    canvas->invalidateCanvas();
    graphics().drawFrame();
    const std::vector<Bounds> parts = graphics().renderer().windowDrawnParts();
    EXPECT_TRUE(isShownAsDrawnWhole());
    ASSERT_EQ(parts.size(), 2U);
    const Vec2 inUpright{300 - 1.5 * 180, 250 + 130};
    const Vec2 inTurned = Vec2{800, 450} + rotated({-180, -130}, 30);
    for (const Vec2 square : {inUpright, inTurned}) {
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const Bounds& part) { return part.contains(square); }))
            << square.x << ", " << square.y;
    }
    for (const Bounds& part : parts) EXPECT_LT(part.width() * part.height(), 60 * 60);
    expectStill("the square");
}

TEST_P(StillWindow, ACanvasOfAnotherColourIsDrawnAgainOnlyWhereItHasInk) {
    const auto canvas = newCanvasTexture({400, 300});
    Picture& view = newImageRect(page, canvas, {400, 300});
    view.setPosition({300, 250});
    addRect(canvas->canvas(), {-180, -130}, {20, 20}, kRed);
    canvas->invalidateCanvas();
    settle();

    view.setAlpha(0.5);
    graphics().drawFrame();
    const Bounds part = drawnPart();
    EXPECT_TRUE(isShownAsDrawnWhole());
    EXPECT_TRUE(part.contains({300 - 180, 250 - 130}));
    EXPECT_LT(part.width() * part.height(), mostDrawnAroundTheSquare(*canvas)) << testing::PrintToString(part);

    // Cleared to transparency, it has no ink left, and its colour changes no pixel: no picture is made.
    canvas->removeObjects();
    canvas->invalidateCache();
    graphics().drawFrame();
    const Bounds cleared = drawnPart();
    EXPECT_LT(cleared.width() * cleared.height(), mostDrawnAroundTheSquare(*canvas))
        << "a clear changes only what was drawn";
    view.setAlpha(1);
    const int pictures = graphics().picturesShown();
    graphics().drawFrame();
    EXPECT_EQ(graphics().picturesShown(), pictures);
    EXPECT_TRUE(isShownAsDrawnWhole());
}

TEST_P(StillWindow, ACanvasThatComesOrGoesIsDrawnOnlyWhereItHasInk) {
    const auto canvas = newCanvasTexture({400, 300});
    addRect(canvas->canvas(), {-180, -130}, {20, 20}, kRed);
    canvas->invalidateCanvas();
    const auto blank = newCanvasTexture({400, 300});
    settle();

    // Shown, a blank canvas changes nothing, and one with ink changes only around it.
    newImageRect(page, blank, {400, 300}).setPosition({700, 400});
    const int pictures = graphics().picturesShown();
    graphics().drawFrame();
    EXPECT_EQ(graphics().picturesShown(), pictures);
    Picture& view = newImageRect(page, canvas, {400, 300});
    view.setPosition({300, 250});
    const auto expectDrawnAroundTheSquare = [&](const std::string& after) {
        graphics().drawFrame();
        const Bounds part = drawnPart();
        EXPECT_TRUE(isShownAsDrawnWhole()) << after;
        EXPECT_TRUE(part.contains({300 - 180, 250 - 130})) << after;
        EXPECT_LT(part.width() * part.height(), mostDrawnAroundTheSquare(*canvas)) << after;
    };
    expectDrawnAroundTheSquare("the canvas came");

    // Cleared as it goes, it changes where its ink was.
    canvas->removeObjects();
    canvas->invalidateCache();
    view.removeSelf();
    expectDrawnAroundTheSquare("the canvas went");
    expectStill("the canvas went");
}

TEST_P(StillWindow, WhatReachesAChangedPartByAPixelIsDrawnThere) {
    // The changed part around the small square reaches two pixels to its left, where the wide rectangle's edge covers
    // the centre of the first of them.
    addRect(page, {198.8, 200}, {200, 100}, kGreen);
    Rect& square = addRect(page, {310, 200}, {20, 20}, kRed);
    settle();
    square.fillColor = kBlue;
    graphics().drawFrame();
    EXPECT_TRUE(drawnPart().contains({298.5, 200}));
    EXPECT_TRUE(isShownAsDrawnWhole());
}

TEST_P(StillWindow, WhatComesBetweenTwoThatMoveLeavesTheRestAlone) {
    Rect& front = addRect(page, {40, 40}, {20, 20}, kRed);
    for (int column = 0; column < 6; ++column) addRect(page, {200.0 + 150 * column, 400}, {100, 300}, kGreen);
    Rect& back = addRect(page, {1000, 800}, {20, 20}, kBlue);
    settle();

    // In one frame the first and the last move, and a square comes among the columns, which stay as they were.
    front.setPosition({60, 40});
    back.setPosition({1000, 820});
    Rect& among = display::newRect(page, {420, 700}, {20, 20});
    page.insert(4, among);
    among.fillColor = kWhite;
    graphics().drawFrame();
    double drawn = 0;
    for (const Bounds& part : graphics().renderer().windowDrawnParts()) drawn += part.width() * part.height();
    EXPECT_LT(drawn, 3 * 60 * 60);
    EXPECT_TRUE(isShownAsDrawnWhole());
    expectStill("the square came");

    // As many come as go: the square goes from among the first columns and another comes among the last.
    front.setPosition({80, 40});
    among.removeSelf();
    Rect& other = addRect(page, {870, 700}, {20, 20}, kWhite);
    page.insert(page.numChildren() - 3, other);
    graphics().drawFrame();
    drawn = 0;
    for (const Bounds& part : graphics().renderer().windowDrawnParts()) drawn += part.width() * part.height();
    EXPECT_LT(drawn, 3 * 60 * 60);
    EXPECT_TRUE(isShownAsDrawnWhole());
}

TEST_P(StillWindow, APanDrawsTheWholeWindowAndAChangeBeyondWhatCoversMostOfItIsDrawnToo) {
    const Size window = graphics().windowSize();
    const Vec2 middle{window.width / 2, window.height / 2};
    Group& world = display::newGroup(page);
    addRect(world, middle, window * 1.5, kGreen);
    world.insert(addPicture(round, {300, 200}, {60, 60}));
    // Drawn last, in a corner that the large square below leaves uncovered.
    Rect& corner = addRect(page, {window.width - 10, window.height - 10}, {8, 8}, kRed);
    settle();

    world.setPosition(world.position() + Vec2{0.4, 0.3});
    graphics().drawFrame();
    const std::vector<Bounds> whole{{0, 0, window.width, window.height}};
    EXPECT_EQ(graphics().renderer().windowDrawnParts(), whole);
    EXPECT_TRUE(isShownAsDrawnWhole());

    // What comes at the back covers all but the corner; what changes after it is drawn too.
    Rect& back = addRect(page, middle - Vec2{20, 20}, {window.width - 40, window.height - 40}, kBlue);
    page.insert(0, back);
    world.removeSelf();
    graphics().drawFrame();
    corner.fillColor = kWhite;
    back.setPosition(back.position() + Vec2{0.5, 0});
    graphics().drawFrame();
    EXPECT_TRUE(isShownAsDrawnWhole());
    const Bitmap pixels = shown();
    EXPECT_EQ(pixels.at(static_cast<int>(window.width) - 10, static_cast<int>(window.height) - 10), kWhitePixel);
}

TEST_P(StillWindow, WhateverComesGoesAndMovesAtOnceIsDrawnRight) {
    std::mt19937_64 random(11);
    const auto below = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const auto anywhere = [&below] { return Vec2{40.0 + below(900), 40.0 + below(700)}; };
    const std::array<Color, 4> colors{kRed, kGreen, kBlue, kWhite};
    // Plain colours, and pictures whose transparent texels leave what is beneath alone.
    const auto add = [&] {
        DisplayObject* added = nullptr;
        switch (below(3)) {
            case 0: added = &addRect(page, anywhere(), {20.0 + below(200), 20.0 + below(200)}, colors[below(4)]); break;
            case 1: added = &addPicture(picture, anywhere(), {40, 40}); break;
            default: added = &addPicture(round, anywhere(), {30.0 + below(60), 30.0 + below(60)}); break;
        }
        page.insert(below(page.numChildren()), *added);
    };
    for (int i = 0; i < 30; ++i) add();
    settle();

    for (int frame = 0; frame < 40; ++frame) {
        for (int change = below(4); change >= 0; --change) {
            if (page.numChildren() == 0) add();
            DisplayObject& one = page.child(below(page.numChildren()));
            switch (below(5)) {
                case 0: add(); break;
                case 1: one.removeSelf(); break;
                case 2: one.setPosition(one.position() + Vec2{below(9) - 4.0, below(9) - 4.0}); break;
                case 3: one.setAlpha(0.5); break;
                default: one.setPosition(anywhere()); break;
            }
        }
        graphics().drawFrame();
        ASSERT_TRUE(isShownAsDrawnWhole()) << "frame " << frame;
    }
}

TEST_P(StillWindow, APictureStoredBesideOthersLeavesThemAsTheyAre) {
    addPicture(picture, {100, 100}, {40, 40});
    settle();
    // A new picture goes to the same page of the atlas, which is written only where it lies.
    addPicture(round, {600, 400}, {30, 30});
    graphics().drawFrame();
    const Bounds part = drawnPart();
    EXPECT_TRUE(isShownAsDrawnWhole());
    EXPECT_TRUE(part.contains({600, 400}));
    EXPECT_LT(part.width() * part.height(), 50 * 50);
}

INSTANTIATE_TEST_SUITE_P(Windows, StillWindow, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Kept" : "Copied"; });

}  // namespace
}  // namespace tolvo

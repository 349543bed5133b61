#include "engine/particles/emitter.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

using namespace display;

/// A window that is drawn only when its picture changes. Every change must be in the next frame.
class StillWindow : public WindowTest {
protected:
    /// What the window shows now, without drawing it.
    static Bitmap shown() { return graphics().renderer().readWindow(graphics().windowSize()); }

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

    const FilePath picture = writePicture("quarters.png", quarters(16));
    const FilePath round =
        writePicture("round.png", paintBitmap(16, 16, [](int x, int y) {
                         return (x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) < 36 ? kWhitePixel : kClearPixel;
                     }));
};

TEST_F(StillWindow, EveryChangeIsInTheNextFrameAndAStillFrameDrawsNothing) {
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
    newImageRect(page, canvas, {40, 40}).setPosition({800, 50});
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

TEST_F(StillWindow, WhatMovesByItselfIsDrawnEveryFrameAndNoLonger) {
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

TEST_F(StillWindow, AScreenshotIsCurrentAndTheNextFrameShowsIt) {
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

}  // namespace
}  // namespace tolvo

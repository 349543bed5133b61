/*
 * Renders objects away from the window and checks the pixels that come back, whether from a
 * capture, a snapshot or a canvas texture. Objects added to a canvas reach its picture only with
 * invalidateCanvas, while invalidateCache clears that picture and draws again the objects still
 * kept. Canvas coordinates start in the middle but pixelAt counts from the top left, so on a
 * canvas of 200 units what lies at (-50, -50) is read at (50, 50). Captures are measured in the
 * device's pixels, so expected sizes are scaled from units first.
 */
#include "engine/render/renderer.h"
#include "engine/texture/png.h"
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

using namespace display;
using OffScreen = WindowTest;

TEST_F(OffScreen, ACaptureShowsOneObjectAloneWithStraightAlphaWhereverItIs) {
    addRect(stage(), {}, {20000, 20000}, kGreen);
    Container& clipping = newContainer(stage(), {10, 10});
    clipping.setAlpha(0.1);
    clipping.setScale(2);
    Group& car = newGroup(clipping);
    car.setPosition({-3000, 0});
    // Hidden, the rectangle paints nothing but still counts in the group's bounds: its 50 × 30 at
    // the container's scale of 2 make the 100 × 60 expected below.
    addRect(car, {}, {50, 30}, kWhite).isVisible = false;
    addRect(car, {0, -5}, {20, 10}, {1, 0.5, 0, 0.5});

    const FilePath file{"car.png", BaseDir::Pictures};
    ASSERT_TRUE(save(car, file));
    const Bitmap saved = readPng(file);
    // 100 × 60 units on screen, at the device's pixels to a unit.
    const PixelScale device(options.device.pixelRatio(), 1);
    ASSERT_EQ(std::pair(saved.width, saved.height), std::pair(device.of(100), device.of(60)));
    const PixelScale across(saved.width, 100);
    const PixelScale down(saved.height, 60);
    // The orange begins 15 units right of the group's left edge and 5 below its top, doubled to 30
    // and 10. Its alpha is its own 0.5, or 128, without the container's 0.1, and its red stays 255
    // because the colour is not multiplied by alpha.
    EXPECT_THAT(saved.at(across.from(30), down.from(10)), looksLike({255, 128, 0, 128}));
    EXPECT_EQ(saved.at(across.before(30), down.from(10)), kClearPixel);
    EXPECT_EQ(saved.at(across.from(50), down.from(30)), kClearPixel);
    EXPECT_FALSE(save(car, {"no/such/folder.png", BaseDir::Documents}));
}

TEST_F(OffScreen, CapturesFollowTheDevicesPixelsAndBecomePictures) {
    // The pixel ratio changes only through the options, so the engine is started again before
    // anything is added to the stage.
    options.device.pixels = options.device.pixels * 0.5;
    restartEngine();
    stage().background = kBlue;
    const Rect& rect = addRect(stage(), {}, {200, 100}, kRed);

    const PixelScale device(options.device.pixelRatio(), 1);
    EXPECT_EQ(capturePixels(rect).width, device.of(200));
    EXPECT_EQ(capture(stage(), rect).size(), rect.size());
    // Unlike a capture of one object, this takes all that the stage shows there, background
    // included. The rectangle is centred on the origin, so its lower right corner falls at (100,
    // 50): red ends just before it and blue starts there.
    const Bitmap part = capturePixels(captureBounds(stage(), {0, 0, 200, 100}));
    const PixelScale across(part.width, 200);
    const PixelScale down(part.height, 100);
    EXPECT_EQ(part.at(across.before(100), down.before(50)), kRedPixel);
    EXPECT_EQ(part.at(across.from(100), down.from(50)), kBluePixel);
    // A group with nothing in it has no size, yet its capture is one clear pixel rather than an
    // empty bitmap.
    EXPECT_EQ(capturePixels(newGroup(stage())).pixels, std::vector{kClearPixel});
}

TEST_F(OffScreen, ASnapshotGathersPaintAndErasingClearsItsAlpha) {
    const Size size{200, 200};
    Snapshot& snapshot = newSnapshot(stage(), size);
    // In this mode an object is destroyed once it has been painted, so the handle to the stroke is
    // empty after the refresh while its paint stays.
    snapshot.setCanvasMode(CanvasMode::Discard);
    const Handle<Rect> stroke = addRect(snapshot.canvas(), {0, -50}, {400, 100}, kRed);
    EXPECT_EQ(pixelAt(capturePixels(snapshot), size, {100, 50}), kClearPixel);
    snapshot.invalidateCanvas();
    EXPECT_FALSE(stroke);

    newCircle(snapshot.canvas(), {-50, -50}, 20).blendMode = kBlendErase;
    // Erasing takes away as much alpha as the eraser has: white at 0.5 leaves the red at 128,
    // where the opaque circle leaves nothing.
    addRect(snapshot.canvas(), {50, -50}, {40, 40}, kWhite.withAlpha(0.5)).blendMode = kBlendErase;
    snapshot.invalidateCanvas();

    const Bitmap picture = capturePixels(snapshot);
    EXPECT_EQ(pixelAt(picture, size, {100, 50}), kRedPixel);
    EXPECT_EQ(pixelAt(picture, size, {100, 150}), kClearPixel);
    EXPECT_EQ(pixelAt(picture, size, {50, 50}), kClearPixel);
    EXPECT_THAT(pixelAt(picture, size, {150, 50}), looksLike({255, 0, 0, 128}));

    // Never painted, since no refresh follows, this object must still be destroyed along with its
    // snapshot.
    const Handle<Rect> waiting = addRect(snapshot.canvas(), {}, {1, 1}, kRed);
    snapshot.removeSelf();
    EXPECT_FALSE(waiting);
}

TEST_F(OffScreen, CanvasesTakeRefreshesInCallOrderAndRedrawTheirCache) {
    const Size size{100, 100};
    const auto stroke = newCanvasTexture(size);
    const auto committed = newCanvasTexture(size);
    Rect& dab = addRect(stage(), {-25, 0}, {50, 100}, kBlue);
    stroke->draw(dab);
    stroke->invalidateCanvas();
    // The committed canvas takes the stroke as it is at this call, with the dab on the left half.
    // Were the refreshes merged or reordered, it would pick up the dab's later place.
    newImageRect(committed->canvas(), stroke, size);
    committed->invalidateCanvas();
    dab.setX(25);
    stroke->invalidateCache();

    const Picture& view = newImageRect(stage(), committed, size);
    const auto shownAt = [&](Vec2 place) { return pixelAt(capturePixels(view), size, place); };
    EXPECT_EQ(shownAt({25, 50}), kBluePixel);
    EXPECT_EQ(shownAt({75, 50}), kClearPixel);
    // Drawing the cache again repeats the kept picture of the stroke, which by now has the dab at
    // 50 to 100 across.
    committed->invalidateCache();
    EXPECT_EQ(shownAt({25, 50}), kClearPixel);
    EXPECT_EQ(shownAt({75, 50}), kBluePixel);
}

TEST_F(OffScreen, ACanvasDrawnIntoAnotherGivesItOnlyItsInk) {
    const Size size{200, 160};
    const auto stroke = newCanvasTexture(size);
    const auto committed = newCanvasTexture(size);
    addRect(stroke->canvas(), {-70, -50}, {30, 20}, kBlue.withAlpha(0.5));
    newCircle(stroke->canvas(), {-40, -40}, 9);
    stroke->invalidateCanvas();
    newImageRect(committed->canvas(), stroke, size);
    committed->invalidateCanvas();

    // Drawn only where the stroke has ink, the copy is the same to the last pixel, and its own ink is not the whole.
    EXPECT_TRUE(committed->pixels().pixels == stroke->pixels().pixels);
    TextureStore& store = graphics().renderer().textures();
    const Bounds inked = store.inkedPart(committed->view(store, 1).id);
    // The ink spans 54 of 200 units across and 29 of 160 down, about a twentieth of the area, so
    // the limit leaves room for a margin but not for the whole texture.
    EXPECT_LT(inked.width() * inked.height(), 0.2)
        << inked.xMin << ", " << inked.yMin << " to " << inked.xMax << ", " << inked.yMax;

    // Cleared, the stroke forgets the first ink, wherever it reached, and keeps what is drawn after.
    stroke->removeObjects();
    stroke->invalidateCache();
    addRect(stroke->canvas(), {60, 40}, {20, 20}, kRed);
    stroke->invalidateCanvas();
    const Bitmap after = stroke->pixels();
    const double perUnit = after.width / size.width;
    // Centred at (60, 40) from the middle, the square covers 150 to 170 across and 110 to 130 down
    // from the top left. One pixel more on each side allows for its edges.
    const Bounds red = Bounds{150 * perUnit, 110 * perUnit, 170 * perUnit, 130 * perUnit}.grown(1);
    EXPECT_EQ(after.at(static_cast<int>(160 * perUnit), static_cast<int>(120 * perUnit)), kRedPixel);
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            if (red.contains({x + 0.5, y + 0.5})) continue;
            ASSERT_EQ(after.at(x, y), kClearPixel) << x << ", " << y;
        }
    }
}

TEST_F(OffScreen, EveryCanvasComesBackFromADeviceThatDropsItsTexturesWhileTheGameIsAway) {
    options.dropCanvasPixelsAtSuspend = true;
    restartEngine();
    const Size size{100, 100};
    // A picture that shows the paint below it, made before that paint, as a colouring canvas's composite is.
    const auto composite = newCanvasTexture(size);
    const auto paint = newCanvasTexture(size, CanvasMode::Discard);
    const auto wiped = newCanvasTexture(size, CanvasMode::Discard);
    // Kept objects, taken out from under their picture.
    const auto bare = newCanvasTexture(size);
    newImageRect(composite->cache(), paint, size);
    for (const auto& texture : {paint, wiped, bare}) {
        addRect(texture->canvas(), {-25, 0}, {50, 100}, kRed);
        texture->invalidateCanvas();
    }
    // Without a refresh, the picture keeps its red although no object is left to draw it from.
    bare->removeObjects();
    composite->invalidateCache();
    const Picture& shown = newImageRect(stage(), composite, size);
    const auto shownAt = [&](Vec2 place) { return pixelAt(capturePixels(shown), size, place); };
    EXPECT_EQ(shownAt({25, 50}), kRedPixel);
    graphics().drawFrame();
    // Taken after a frame has been drawn, as the measure for the end: two trips away must leave no
    // extra texture behind.
    const std::size_t textureBytes = graphics().textureBytes();

    engine().suspend();
    EXPECT_EQ(shownAt({25, 50}), kClearPixel);
    // Drawn into while the game is away, the paint shows both; wiped, the other stays wiped.
    addRect(paint->canvas(), {25, 0}, {50, 100}, kBlue);
    paint->invalidateCanvas();
    wiped->invalidateCache();
    engine().resume();

    EXPECT_EQ(shownAt({25, 50}), kRedPixel);
    // Nobody refreshed the composite after the blue was added, so it has to be drawn again on
    // return, and only after the paint, although it was made first.
    EXPECT_EQ(shownAt({75, 50}), kBluePixel);
    EXPECT_EQ(wiped->pixels().at(10, 10), kClearPixel);
    EXPECT_EQ(bare->pixels().at(10, 10), kRedPixel);
    // Away again, and back: what was read back the first time is gone, and the picture is what it is now.
    engine().suspend();
    engine().resume();
    EXPECT_EQ(shownAt({75, 50}), kBluePixel);
    sim::runFrames(1);
    EXPECT_EQ(graphics().textureBytes(), textureBytes);
}

}  // namespace
}  // namespace tolvo

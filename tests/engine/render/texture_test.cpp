/*
 * Draws pictures in a running engine and checks what the texture store makes of them: the bytes it
 * holds, the texels it keeps and what the window then shows. A texture comes from a file or a
 * bitmap; `prepare` or `view` starts the work for one scale, and `runDeferred` lets the waiting
 * jobs finish, while `add` stores pixels at once. Stored pixels are read back through a view,
 * whose region is given in fractions of its page. The last test exercises the packer alone,
 * without drawing.
 */
#include <bit>
#include <future>
#include <tuple>

#include "engine/display/capture.h"
#include "engine/files/files.h"
#include "engine/render/renderer.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture_store.h"
#include "engine/screens/scene_manager.h"
#include "engine/texture/png.h"
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

using namespace display;
using Textures = WindowTest;

TEST_F(Textures, AreSharedStoredNoLargerThanShownAndFreedWithTheLastUser) {
    const FilePath file = writePicture("wheel.png", quarters(512));
    Picture& first = addPicture(file, {50, 50}, {60, 60});
    Picture& second = addPicture(file, {150, 50}, {60, 60});
    EXPECT_EQ(first.fill.texture, second.fill.texture);
    EXPECT_EQ(first.file(), file);
    EXPECT_EQ(graphics().textureBytes(), 0) << "nothing is stored before it is drawn";

    graphics().drawFrame();
    const std::size_t stored = graphics().textureBytes();
    // 512 is halved to 64, the smallest step that still covers the 60 shown; the atlas adds a
    // border of 1 on each side, which makes 66, at 4 bytes a texel.
    EXPECT_EQ(stored, 66 * 66 * 4);
    first.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(graphics().textureBytes(), stored);

    // At 512 the stored 64 would be stretched eightfold, and the pixel just above and left of the
    // centre would blend with the other quarters.
    second.setSize({512, 512});
    const Bitmap shot = graphics().screenshot();
    EXPECT_THAT(shot.at(149, 49), looksLike(kRedPixel)) << "sharp again once it has grown";
    second.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(graphics().textureBytes(), 0);
}

TEST_F(Textures, APictureUnpackedInStripsIsThePictureUnpackedWhole) {
    // Two whole strips and a last one of 37 rows, so both the seams between strips and a short
    // final strip are covered.
    Bitmap noise(301, 2 * kStripHeight + 37);
    // The unsigned state wraps around, which gives the same noise in every run, with random alpha
    // as well.
    for (std::uint32_t state = 1; Pixel & pixel : noise.pixels) {
        state = state * 1664525 + 1013904223;
        pixel = std::bit_cast<Pixel>(state);
    }
    const TexturePtr texture = loadTexture(writePicture("noise.png", noise));
    // A loaded texture holds premultiplied pixels, so the expected ones must be premultiplied
    // before the two are compared.
    noise.premultiply();
    EXPECT_EQ(texture->pixels().pixels, noise.pixels);

    TextureStore& store = graphics().renderer().textures();
    // The first call only asks for this size; the view to read is the one returned after the
    // deferred jobs have run.
    texture->view(store, 0.25);
    store.runDeferred();
    const TextureView& view = texture->view(store, 0.25);
    const Bitmap page = graphics().renderer().read(view);
    const Bitmap quarter = noise.halved().halved();
    // The region is a fraction of the page, so multiplying by the page's size gives texels;
    // rounding takes away the floating-point error.
    const int left = static_cast<int>(std::lround(view.region.xMin * view.width));
    const int top = static_cast<int>(std::lround(view.region.yMin * view.height));
    for (int y = 0; y < quarter.height; ++y) {
        // Rows are compared one by one because the page is wider than the picture's own row; the
        // first row that differs ends the test.
        ASSERT_TRUE(std::equal(&quarter.at(0, y), &quarter.at(0, y) + quarter.width, &page.at(left, top + y))) << y;
    }
}

// The margins and the border are worked out beside the frames; the game's thread only copies the pixels.
TEST_F(Textures, APictureMadeReadyOnAnotherThreadIsStoredAsOneAddedAtOnce) {
    TextureStore& store = graphics().renderer().textures();
    for (const Size size : {Size{90, 60}, Size{700, 500}}) {
        // The ink covers columns 21 to 49 and runs from row 11 to the bottom edge, so there is a
        // clear margin on three sides only.
        const Bitmap inked = paintBitmap(static_cast<int>(size.width), static_cast<int>(size.height), [](int x, int y) {
            return x > 20 && y > 10 && x < 50 ? kRedPixel : kClearPixel;
        });
        const Bounds picture{0, 0, size.width, size.height};
        // `readier` is taken from the store on this thread, and only its call runs on the other
        // one. `get` waits for it, so `inked` and `picture`, captured by reference, outlive their
        // use.
        const std::unique_ptr<StoredPicture> ready = store.add(
            std::async(std::launch::async, [&, readier = store.readier()] { return readier(inked, picture); }).get());
        const std::unique_ptr<StoredPicture> atOnce = store.add(inked, picture);
        const TextureView& a = ready->view();
        const TextureView& b = atOnce->view();
        EXPECT_EQ(a.inked, b.inked) << size.width;
        EXPECT_EQ(std::tuple(a.isInAtlas, a.isOpaque, a.hasHardEdges),
                  std::tuple(b.isInAtlas, b.isOpaque, b.hasHardEdges));
        // Widths are compared in texels, since the fractions depend on the size of the page.
        EXPECT_EQ(a.region.width() * a.width, b.region.width() * b.width);
        // The two copies lie at different places, so each is sampled relative to its own top left
        // corner.
        const auto cornerOf = [](const TextureView& view) {
            return std::pair(std::lround(view.region.xMin * view.width), std::lround(view.region.yMin * view.height));
        };
        const Bitmap pageA = graphics().renderer().read(a);
        const Bitmap pageB = graphics().renderer().read(b);
        const auto [ax, ay] = cornerOf(a);
        const auto [bx, by] = cornerOf(b);
        EXPECT_EQ(pageA.at(ax + 30, ay + 30), pageB.at(bx + 30, by + 30));
        EXPECT_EQ(pageA.at(ax + 5, ay + 5), pageB.at(bx + 5, by + 5));
    }
}

TEST_F(Textures, OnesNearTheViewAreUnpackedBesideTheFramesAndShowAtOnce) {
    const Size window = options.windowSize;
    const FilePath file = writePicture("coming.png", quarters(512));
    // Its left edge is 100 pixels beyond the right side of the window: near, but not in view.
    Picture& coming = addPicture(file, {window.width + 200, 100}, {200, 200});
    Picture& shown = addPicture(file, {window.width - 150, 300}, {200, 200});
    // The shown picture spans x from width - 250 to width - 50 and y from 200 to 400, so this
    // point is 10 pixels inside its red quarter. The other picture ends at y = 200 and cannot
    // supply the colour.
    EXPECT_EQ(graphics().screenshot().at(static_cast<int>(window.width) - 240, 210), kRedPixel)
        << "one in view is not kept waiting by its twin near it";
    const std::size_t stored = graphics().textureBytes();

    // It reaches from y = -250 to -50, just above the window, whereas the next one is about two
    // window widths away.
    Picture& going = addPicture(writePicture("going.png", {300, 300, kBluePixel}), {100, -150}, {200, 200});
    Picture& far = addPicture(writePicture("far.png", {300, 300, kBluePixel}), {3 * window.width, 100}, {200, 200});
    graphics().drawFrame();
    EXPECT_EQ(graphics().textureBytes(), stored) << "only what is shown is stored";
    going.removeSelf();
    far.removeSelf();
    // From here `coming` is the only user of the shared file, and it has not been in view yet.
    shown.removeSelf();
    sim::runFrames(1);

    // At x = 150 the picture spans 50 to 250 both ways, so the samples at (60, 60) and (240, 240)
    // lie 10 pixels inside its red and white corners.
    for (const double x : {150.0, 250.0}) {
        coming.setPosition({x, 150});
        const Bitmap shot = graphics().screenshot();
        EXPECT_EQ(shot.at(static_cast<int>(x) - 90, 60), kRedPixel) << x;
        EXPECT_EQ(shot.at(static_cast<int>(x) + 90, 240), kWhitePixel) << x;
    }
    coming.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(graphics().textureBytes(), 0);
}

TEST_F(Textures, OneThatGrowsShowsAtTheSizeItHasForAFrameWhileTheSizeItNeedsIsUnpacked) {
    const Vec2 center{150, 100};
    // Shown small, then grown: only the small size is stored.
    const auto grown = [&](const std::string& name) -> Picture& {
        // Each call needs a name of its own: pictures of the same file share a texture, and a
        // larger size stored earlier would spoil the next check.
        Picture& picture = addPicture(writePicture(name, quarters(512)), center, {60, 60});
        graphics().drawFrame();
        picture.setSize({512, 512});
        return picture;
    };
    // Reads what the last `drawFrame` left in the window. `screenshot` would not do here, as it
    // waits for the sharp size.
    const auto inWindow = [&](Vec2 offset) {
        return graphics()
            .renderer()
            .readWindow(options.windowSize)
            .at(static_cast<int>(center.x + offset.x), static_cast<int>(center.y + offset.y));
    };

    Picture& picture = grown("growing.png");
    const std::size_t small = graphics().textureBytes();
    // The order matters: this frame still draws the 64-texel size, and the larger one is stored by
    // the end of the next frame.
    graphics().drawFrame();
    EXPECT_EQ(graphics().textureBytes(), small) << "the frame did not wait for the larger size";
    EXPECT_EQ(inWindow({-100, -100}), kRedPixel) << "the smaller size stands in";
    EXPECT_THAT(inWindow({-1, -1}), testing::Not(looksLike(kRedPixel))) << "blurred where the quarters meet";
    graphics().drawFrame();
    EXPECT_GT(graphics().textureBytes(), small);
    EXPECT_THAT(inWindow({-1, -1}), looksLike(kRedPixel)) << "sharp in the frame after";
    picture.removeSelf();

    // What is drawn into a texture is kept, and a screenshot is looked at: neither takes a stand-in.
    Picture& captured = grown("captured.png");
    // In a picture of 512 the quarters meet at 256, so (255, 255) is the last red pixel and shows
    // blending first.
    EXPECT_THAT(display::capturePixels(captured).at(255, 255), looksLike(kRedPixel));
    captured.removeSelf();
    grown("shot.png");
    EXPECT_THAT(graphics().screenshot().at(static_cast<int>(center.x) - 1, static_cast<int>(center.y) - 1),
                looksLike(kRedPixel));
}

/// Random colours, and a random alpha of which a quarter is transparent, within a transparent margin.
Bitmap noiseWithin(int width, int height, const PixelRect& ink) {
    // A fixed start makes the noise the same in every run. The state moves on for each pixel,
    // clear ones too, so the ink's pattern depends on its place.
    std::uint32_t state = 7;
    return paintBitmap(width, height, [&](int x, int y) {
        state = state * 1664525 + 1013904223;
        auto pixel = std::bit_cast<Pixel>(state);
        const bool isInked = x >= ink.x && x < ink.x + ink.width && y >= ink.y && y < ink.y + ink.height;
        // 64 of the 256 alpha values fall below the limit, hence a quarter. Only alpha is cleared:
        // the random colour stays beneath it, so a route that treated hidden colour differently
        // would show up.
        if (!isInked || pixel.a < 64) pixel.a = 0;
        return pixel;
    });
}

/// The texels of a stored picture, with the border that the atlas gives it.
Bitmap storedTexels(const TextureView& view) {
    const Bitmap page = graphics().renderer().read(view);
    // A picture on a page of its own has no border, so nothing may be read outside its region
    // there.
    const int border = view.isInAtlas ? 1 : 0;
    const int left = static_cast<int>(std::lround(view.region.xMin * view.width)) - border;
    const int top = static_cast<int>(std::lround(view.region.yMin * view.height)) - border;
    const int right = static_cast<int>(std::lround(view.region.xMax * view.width)) + border;
    const int bottom = static_cast<int>(std::lround(view.region.yMax * view.height)) + border;
    // The copy includes the border: a region 64 texels wide in the atlas gives a bitmap 66 wide.
    return paintBitmap(right - left, bottom - top, [&](int x, int y) { return page.at(left + x, top + y); });
}

TEST_F(Textures, APictureMadeReadyAwayFromTheFrameIsStoredAsTheFrameWouldStoreIt) {
    struct Case {
        const char* name;
        Bitmap bitmap;
        double scale;
    };
    // The first case has ink from column 17 to 249 and row 9 to 199, so its four margins all
    // differ and halving mixes ink with clear texels along the edge.
    const Case cases[] = {
        {"uneven margins, halved", noiseWithin(301, 237, {17, 9, 233, 191}), 0.5},
        {"opaque to its edges",
         paintBitmap(400, 300,
                     [](int x, int y) {
                         // The casts wrap at 256, so the colour ramps start again within the 400
                         // by 300 picture while alpha stays full.
                         return Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255};
                     }),
         1},
        {"too large for the atlas", noiseWithin(600, 400, {0, 40, 600, 300}), 1},
        {"ink along one edge only", noiseWithin(200, 300, {0, 0, 200, 4}), 1},
    };
    TextureStore& store = graphics().renderer().textures();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TexturePtr beside = makeTexture(test.bitmap);
        // First route: the work is asked for ahead of time, so the first `view` already finds the
        // finished picture.
        beside->prepare(store, test.scale);
        store.runDeferred();
        const TextureView besideView = beside->view(store, test.scale);

        const TexturePtr deferred = makeTexture(test.bitmap);
        // Second route: nothing was prepared, so `view` starts the work and answers with the
        // store's white texture until the jobs have run.
        ASSERT_EQ(deferred->view(store, test.scale).id, store.white().id) << "it waits for the deferred jobs";
        store.runDeferred();
        const TextureView deferredView = deferred->view(store, test.scale);

        // Third route, the reference for the other two: the level is halved here and added at
        // once.
        Bitmap level = beside->pixels();
        if (test.scale < 1) level = level.halved();
        // This is the exact shown size and may be fractional: 301 at half scale is 150.5, while
        // the halved bitmap has a whole number of texels.
        const Size size = beside->size() * test.scale;
        const TextureView inFrame = store.add(level, {0, 0, size.width, size.height})->view();
        const Bitmap texels = storedTexels(inFrame);
        for (const TextureView& view : {besideView, deferredView}) {
            EXPECT_EQ(view.inked, inFrame.inked);
            EXPECT_EQ(view.isOpaque, inFrame.isOpaque);
            EXPECT_EQ(view.hasHardEdges, inFrame.hasHardEdges);
            EXPECT_EQ(view.isInAtlas, inFrame.isInAtlas);
            EXPECT_EQ(view.region.width() * view.width, inFrame.region.width() * inFrame.width);
            EXPECT_EQ(view.region.height() * view.height, inFrame.region.height() * inFrame.height);
            EXPECT_EQ(storedTexels(view).pixels, texels.pixels);
        }
    }
}

TEST_F(Textures, APictureStillUnpackingWhenItsLastUserEndsIsDropped) {
    const Bitmap large = quarters(1600);
    TextureStore& store = graphics().renderer().textures();
    // The last user may go while the job is still waiting or after it has been started; neither
    // may leave bytes behind.
    for (const bool hasStarted : {false, true}) {
        SCOPED_TRACE(hasStarted ? "once it has started" : "before it starts");
        TexturePtr texture = makeTexture(large);
        texture->prepare(store, 1);
        if (hasStarted) store.runDeferred();
        // This is the only reference to the texture, so the jobs run next find that nobody wants
        // the result.
        texture.reset();
        store.runDeferred();
        sim::runFrames(2);
        EXPECT_EQ(graphics().textureBytes(), 0);
    }
    // Waits for the threads beside the frames, which still hold what they unpack.
    restartEngine();

    // It is prepared for the store of the engine that is about to end, and the texture itself
    // lives on past that engine.
    TexturePtr outlasting = makeTexture({1600, 1600, kRedPixel});
    outlasting->prepare(graphics().renderer().textures(), 1);
    restartEngine();
    // `page` belongs to the engine that has ended, so the picture goes on the new stage and is
    // placed in its units.
    const Bounds area = options.device.visibleArea();
    newImageRect(stage(), outlasting, area.size()).setPosition(area.center());
    // From here only the picture on the stage keeps the texture in use.
    outlasting.reset();
    const Size window = options.windowSize;
    EXPECT_EQ(graphics().screenshot().at(static_cast<int>(window.width / 2), static_cast<int>(window.height / 2)),
              kRedPixel)
        << "made ready for a store that has ended";
}

TEST_F(Textures, OneThatOutlastsItsScreenGivesBackItsRoomAndShowsAgain) {
    struct Blank : Scene {
        void create() override {}
    };

    // It hangs on `page`, which is no part of a scene, so the change of scene leaves it alive but
    // hidden.
    Picture& kept = addPicture(writePicture("kept.png", {200, 200, kRedPixel}), {100, 100}, {200, 200});
    graphics().drawFrame();
    kept.isVisible = false;
    scenes().gotoScene("blank", [] { return makeOwned<Blank>(); });
    sim::runFrames(1);
    EXPECT_EQ(graphics().textureBytes(), 0);

    kept.isVisible = true;
    EXPECT_EQ(graphics().screenshot().at(100, 100), kRedPixel);
}

TEST_F(Textures, ARewrittenFileIsReadAgainAndADeletedOneStillShows) {
    const FilePath file = writePicture("thumb.png", {4, 4, kRedPixel});
    addPicture(file, {10, 10}, {20, 20});
    // Writes to the same path while the red picture is still in use; sharing by name alone would
    // show red here too.
    addPicture(writePicture(file.name, {4, 4, kBluePixel}), {30, 10}, {20, 20});
    // The file goes before the first frame is drawn, so both pictures must show without reading it
    // again.
    ASSERT_TRUE(files().deleteFile(file));

    const Bitmap shot = graphics().screenshot();
    EXPECT_EQ(shot.at(10, 10), kRedPixel);
    EXPECT_EQ(shot.at(30, 10), kBluePixel);
    EXPECT_THROW(newImage(page, file), Error);
}

TEST_F(Textures, AMissingOrDamagedFileIsAnErrorThatNamesIt) {
    const std::string whole = encodePng(quarters(32));
    std::string flipped = whole;
    // A PNG ends with a 12-byte IEND chunk, so this byte lies in what comes before it. The length
    // stays right and only the content is damaged.
    flipped[whole.size() - 25] ^= 1;
    home.plant("assets/empty", "");
    home.plant("assets/text", "not a picture, nor a font");
    // 20 bytes take away the 12-byte end chunk and 8 bytes of what precedes it.
    home.plant("assets/cut", whole.substr(0, whole.size() - 20));
    home.plant("assets/flipped", flipped);
    options.folders.resources = home.path();
    // The engine is built from `options`, so the new folder counts only after a restart; `page` is
    // of no use from then on.
    restartEngine();

    for (const char* name : {"assets/missing", "assets/empty", "assets/text", "assets/cut", "assets/flipped"}) {
        const auto namesIt = testing::ThrowsMessage<Error>(testing::HasSubstr(name));
        EXPECT_THAT([&] { newImage(stage(), FilePath{name}); }, namesIt);
        // The same name is tried as a font, so both loaders must refuse it and say which file it
        // was.
        EXPECT_THAT([&] { newText(stage(), {.text = "a", .font = {name}}); }, namesIt);
    }
}

TEST_F(Textures, TheAtlasNeverOverlapsAndGetsAllItsRoomBack) {
    constexpr int kSide = 256;
    ShelfPacker packer(kSide);
    std::vector<PixelRect> taken;
    // Half a texel is taken off each side so that neighbours may touch: boxes 10 wide at x = 0 and
    // x = 10 become 0.5 to 9.5 and 10.5 to 19.5.
    const auto boxOf = [](const PixelRect& r) {
        return Bounds{r.x + 0.5, r.y + 0.5, r.x + r.width - 0.5, r.y + r.height - 0.5};
    };
    for (int i = 0; i < 2000; ++i) {
        // Widths run from 1 to 70 and heights from 1 to 59 in a fixed, uneven order; i = 2 asks
        // for 5 by 48.
        const auto rect = packer.take(1 + i * 37 % 70, 1 + i * 53 % 59);
        // A full packer gives one box back and the loop moves on to the next size, so taking and
        // giving back alternate over a crowded atlas.
        if (!rect) {
            const auto victim = taken.begin() + i % std::ssize(taken);
            packer.giveBack(*victim);
            taken.erase(victim);
            continue;
        }
        ASSERT_TRUE((Bounds{0, 0, kSide, kSide}.encloses(boxOf(*rect))));
        for (const PixelRect& other : taken) ASSERT_FALSE(boxOf(other).intersects(boxOf(*rect)));
        taken.push_back(*rect);
    }
    for (const PixelRect& rect : taken) packer.giveBack(rect);
    // The full square fits only if the room given back has joined up again, not merely if its area
    // adds up.
    EXPECT_TRUE(packer.take(kSide, kSide));
}

}  // namespace
}  // namespace tolvo

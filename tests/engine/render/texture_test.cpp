#include <bit>

#include "engine/files/files.h"
#include "engine/render/renderer.h"
#include "engine/render/shelf_packer.h"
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
    EXPECT_EQ(stored, 66 * 66 * 4);
    first.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(graphics().textureBytes(), stored);

    second.setSize({512, 512});
    const Bitmap shot = graphics().screenshot();
    EXPECT_THAT(shot.at(149, 49), looksLike(kRedPixel)) << "sharp again once it has grown";
    second.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(graphics().textureBytes(), 0);
}

TEST_F(Textures, APictureUnpackedInStripsIsThePictureUnpackedWhole) {
    Bitmap noise(301, 2 * kStripHeight + 37);
    for (std::uint32_t state = 1; Pixel & pixel : noise.pixels) {
        state = state * 1664525 + 1013904223;
        pixel = std::bit_cast<Pixel>(state);
    }
    const TexturePtr texture = loadTexture(writePicture("noise.png", noise));
    noise.premultiply();
    EXPECT_EQ(texture->pixels().pixels, noise.pixels);

    TextureStore& store = graphics().renderer().textures();
    texture->view(store, 0.25);
    store.runDeferred();
    const TextureView& view = texture->view(store, 0.25);
    const Bitmap page = graphics().renderer().read(view);
    const Bitmap quarter = noise.halved().halved();
    const int left = static_cast<int>(std::lround(view.region.xMin * view.width));
    const int top = static_cast<int>(std::lround(view.region.yMin * view.height));
    for (int y = 0; y < quarter.height; ++y) {
        ASSERT_TRUE(std::equal(&quarter.at(0, y), &quarter.at(0, y) + quarter.width, &page.at(left, top + y))) << y;
    }
}

TEST_F(Textures, OnesNearTheViewAreUnpackedBesideTheFramesAndShowAtOnce) {
    const Size window = options.windowSize;
    const FilePath file = writePicture("coming.png", quarters(512));
    Picture& coming = addPicture(file, {window.width + 200, 100}, {200, 200});
    Picture& shown = addPicture(file, {window.width - 150, 300}, {200, 200});
    EXPECT_EQ(graphics().screenshot().at(static_cast<int>(window.width) - 240, 210), kRedPixel)
        << "one in view is not kept waiting by its twin near it";
    const std::size_t stored = graphics().textureBytes();

    Picture& going = addPicture(writePicture("going.png", {300, 300, kBluePixel}), {100, -150}, {200, 200});
    Picture& far = addPicture(writePicture("far.png", {300, 300, kBluePixel}), {3 * window.width, 100}, {200, 200});
    graphics().drawFrame();
    EXPECT_EQ(graphics().textureBytes(), stored) << "only what is shown is stored";
    going.removeSelf();
    far.removeSelf();
    shown.removeSelf();
    sim::runFrames(1);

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

TEST_F(Textures, OneThatOutlastsItsScreenGivesBackItsRoomAndShowsAgain) {
    struct Blank : Scene {
        void create() override {}
    };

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
    addPicture(writePicture(file.name, {4, 4, kBluePixel}), {30, 10}, {20, 20});
    ASSERT_TRUE(files().deleteFile(file));

    const Bitmap shot = graphics().screenshot();
    EXPECT_EQ(shot.at(10, 10), kRedPixel);
    EXPECT_EQ(shot.at(30, 10), kBluePixel);
    EXPECT_THROW(newImage(page, file), Error);
}

TEST_F(Textures, AMissingOrDamagedFileIsAnErrorThatNamesIt) {
    const std::string whole = encodePng(quarters(32));
    std::string flipped = whole;
    flipped[whole.size() - 25] ^= 1;
    home.plant("assets/empty", "");
    home.plant("assets/text", "not a picture, nor a font");
    home.plant("assets/cut", whole.substr(0, whole.size() - 20));
    home.plant("assets/flipped", flipped);
    options.folders.resources = home.path();
    restartEngine();

    for (const char* name : {"assets/missing", "assets/empty", "assets/text", "assets/cut", "assets/flipped"}) {
        const auto namesIt = testing::ThrowsMessage<Error>(testing::HasSubstr(name));
        EXPECT_THAT([&] { newImage(stage(), FilePath{name}); }, namesIt);
        EXPECT_THAT([&] { newText(stage(), {.text = "a", .font = {name}}); }, namesIt);
    }
}

TEST_F(Textures, TheAtlasNeverOverlapsAndGetsAllItsRoomBack) {
    constexpr int kSide = 256;
    ShelfPacker packer(kSide);
    std::vector<PixelRect> taken;
    const auto boxOf = [](const PixelRect& r) {
        return Bounds{r.x + 0.5, r.y + 0.5, r.x + r.width - 0.5, r.y + r.height - 0.5};
    };
    for (int i = 0; i < 2000; ++i) {
        const auto rect = packer.take(1 + i * 37 % 70, 1 + i * 53 % 59);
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
    EXPECT_TRUE(packer.take(kSide, kSide));
}

}  // namespace
}  // namespace tolvo

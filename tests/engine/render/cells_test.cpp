/*
 * Draws one picture twice over, once cut into cells and once as a single quad, and requires the
 * two to look alike on screen. The fixture writes the same pixels to two files, so that each copy
 * can be stored in its own way. A test places both pictures, has storeBoth store them, and then
 * hides one at a time to take the screenshots that differences compares. The second test also
 * counts the draw calls left after occlusion, to show that opaque cells hide what lies beneath
 * them while the whole picture does not.
 */
#include <climits>

#include "engine/render/occlusion.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

using namespace display;

/// A large picture drawn in cells against the same picture drawn as one quad.
class Cells : public WindowTest {
protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 640;

    /// Transparent on the left with a few specks, some right on the edges of cells; opaque and patterned in the
    /// middle, with a transparent hole the size of a cell and a faint texel at the end of one; fading in on the right;
    /// transparent at the bottom.
    static Bitmap landscape() {
        return paintBitmap(kWidth, kHeight, [](int x, int y) -> Pixel {
            const auto value = [](int v) { return static_cast<std::uint8_t>(v % 256); };
            // The specks lie at x below 192, where the next test returns a clear pixel, so they
            // have to be settled first. With cells of 32 pixels, x = 32 is the first column of a
            // cell, and 95 and 127 are the last columns of theirs.
            const bool isSpeck = (x == 32 && y == 40) || (x == 95 && y == 200) || (x == 127 && y == 128) ||
                                 (x >= 150 && x < 160 && y >= 300 && y < 306);
            if (isSpeck) return {40, 60, 250, 255};
            if (y >= 576 || x < 192) return kClearPixel;
            if (x < 832) {
                if (x >= 320 && x < 352 && y >= 160 && y < 192) return kClearPixel;
                if (x == 415 && y == 95) return {200, 0, 0, 128};
                return {value(3 * x), value(5 * y), value(x + y), 255};
            }
            // Alpha falls from 253 at x = 832 to 0 at x = 1023, so no texel of this part is fully
            // opaque.
            return {250, 200, value(x), static_cast<std::uint8_t>(255 * (1023 - x) / 192)};
        });
    }

    // Two colours beneath the picture make a wrong blend show in its transparent and fading parts.
    Cells() {
        addRect(page, {683, 512}, {1366, 1024}, {0.2, 0.4, 0.6});
        addRect(page, {400, 300}, {500, 400}, {0.9, 0.5, 0.1});
    }

    /// Stores each of them with and without cells.
    void storeBoth(Picture& cut, Picture& whole) {
        // A picture is stored by the first frame that shows it, so the order matters: the cut one
        // is drawn alone first, then the survey's threshold is raised out of reach, and the whole
        // one is drawn after that. Both are visible again at the end, as differences expects.
        whole.isVisible = false;
        graphics().drawFrame();
        graphics().renderer().textures().surveyCellsFrom(INT_MAX);
        cut.isVisible = false;
        whole.isVisible = true;
        graphics().drawFrame();
        cut.isVisible = true;
    }

    /// Where the two pictures, placed alike and both visible, differ by more than rounding.
    static std::vector<std::string> differences(Picture& cut, Picture& whole) {
        whole.isVisible = false;
        const Bitmap inCells = graphics().screenshot();
        whole.isVisible = true;
        cut.isVisible = false;
        const Bitmap asOne = graphics().screenshot();
        cut.isVisible = true;
        std::vector<std::string> found;
        for (int y = 0; y < asOne.height; ++y) {
            for (int x = 0; x < asOne.width; ++x) {
                const Pixel a = inCells.at(x, y);
                const Pixel b = asOne.at(x, y);
                const auto near = [](std::uint8_t p, std::uint8_t q) { return std::abs(p - q) <= 1; };
                // Blending may round differently along the two ways, so a step of one in a channel
                // passes. Five places are enough to find a fault, and keep a failure's message
                // short.
                if (!(near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b)) && found.size() < 5) {
                    found.push_back(
                        fmt::format("({}, {}): {} {} {} against {} {} {}", x, y, a.r, a.g, a.b, b.r, b.g, b.b));
                }
            }
        }
        return found;
    }

    const FilePath cutFile = writePicture("landscape.png", landscape());
    const FilePath wholeFile = writePicture("landscape_whole.png", landscape());
};

TEST_F(Cells, APictureDrawnInCellsLooksAsItDoesDrawnWhole) {
    Picture& cut = addPicture(cutFile, {600, 400}, {kWidth, kHeight});
    Picture& whole = addPicture(wholeFile, {600, 400}, {kWidth, kHeight});
    storeBoth(cut, whole);
    // Without this difference in storage the comparisons below would set a picture against its
    // like and prove nothing.
    ASSERT_TRUE(cut.fill.texture->view(graphics().renderer().textures(), 1).cells);
    ASSERT_FALSE(whole.fill.texture->view(graphics().renderer().textures(), 1).cells);

    const struct {
        Vec2 center;
        Vec2 scale;
        double alpha = 1;
    } placings[] = {
        {{600, 400}, {1, 1}},
        {{600.3, 399.6}, {1, 1}},
        {{683.25, 512.5}, {1.37, 1.37}},
        {{683.25, 512.5}, {1.37, 1.37}, 0.6},
        {{500.7, 450.1}, {0.61, 0.73}},
        {{700.5, 300.2}, {-1, 1}},
        {{200.4, 800.9}, {1.1, 0.9}},
    };
    for (const auto& [center, scale, alpha] : placings) {
        for (Picture* picture : {&cut, &whole}) {
            picture->setPosition(center);
            picture->setScale(scale);
            picture->setAlpha(alpha);
        }
        EXPECT_THAT(differences(cut, whole), testing::IsEmpty())
            << testing::PrintToString(center) << " at " << testing::PrintToString(scale) << ", alpha " << alpha;
    }
}

TEST_F(Cells, OpaqueCellsHideWhatLiesBeneathThem) {
    // The fixture's rectangles would add draw calls of their own to the counts below.
    stage().background = {0.2, 0.4, 0.6};
    while (page.numChildren() > 0) page.child(0).removeSelf();
    Picture& under = addPicture(writePicture("quarters.png", quarters(64)), {950, 550}, {100, 100});
    // The picture is stretched by 1366 / 1024, about 1.33, and its top lies at 85. Its opaque
    // columns 192 to 831 thus reach from about 256 to 1110, which holds the small picture at 900
    // to 1000. At 50 to 150 the small one lies under clear texels and between the specks.
    Picture& cut = addPicture(cutFile, {683, 512}, {1366, 854});
    Picture& whole = addPicture(wholeFile, {683, 512}, {1366, 854});
    storeBoth(cut, whole);

    const Bounds viewport{0, 0, options.windowSize.width, options.windowSize.height};
    const auto callsShown = [&] {
        const DrawList& list =
            graphics().renderer().record({.root = stage(), .area = options.device.visibleArea()}, viewport);
        const Visibility visibility = visibilityOf(list, viewport);
        // A call that is wholly hidden stays in the list with an empty scissor, so the list's
        // length would not tell.
        return std::ranges::count_if(visibility.scissors, [](const Bounds& scissor) { return !scissor.isNone(); });
    };
    whole.isVisible = false;
    under.isVisible = false;
    const auto alone = callsShown();
    EXPECT_EQ(alone, 2) << "the mixed cells blended, the opaque ones not";
    under.isVisible = true;
    EXPECT_EQ(callsShown(), alone) << "the picture under the opaque middle is left out";
    under.setPosition({100, 200});
    EXPECT_EQ(callsShown(), alone + 1) << "the picture under the transparent left is drawn";

    under.setPosition({950, 550});
    cut.isVisible = false;
    whole.isVisible = true;
    // The two calls are the small picture and the whole one over it, not the two kinds of cells
    // counted above.
    EXPECT_EQ(callsShown(), 2) << "drawn whole, the picture hides nothing";
    cut.isVisible = true;
    EXPECT_THAT(differences(cut, whole), testing::IsEmpty());
}

}  // namespace
}  // namespace tolvo

/*
 * Traces the opaque area of small painted bitmaps and compares the polygon found with one worked
 * out by hand. Points lie on pixel corners, not centres, and run from the top left along the top
 * edge. The second argument is how far the outline may stray to save points; 0 keeps every corner.
 */
#include "engine/texture/outline.h"

#include "engine/core/polygons.h"
#include "tests/engine/support/engine_test.h"
#include "tests/engine/support/pixels.h"

namespace tolvo {
namespace {

using Outline = EngineTest;
using Points = std::vector<Vec2>;

// Blank cells are white at alpha 40 rather than clear, so a tracer that took any alpha above zero
// as solid would fail. The first row sets the width, and the others must be as long.
Bitmap drawn(const std::vector<std::string>& rows) {
    return paintBitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), [&](int x, int y) {
        return rows[y][x] == '#' ? kBlackPixel : Pixel{255, 255, 255, 40};
    });
}

TEST_F(Outline, FollowsTheLargestAreaPastSpecksAndHoles) {
    EXPECT_EQ(traceOutline(drawn({"#.....",  //
                                  "..###.",  //
                                  "..#.#.",  //
                                  "..####"}),
                           0),
              (Points{{2, 1}, {5, 1}, {5, 3}, {6, 3}, {6, 4}, {2, 4}}));
    EXPECT_EQ(traceOutline(Bitmap(200, 150, kRedPixel), 8), (Points{{0, 0}, {200, 0}, {200, 150}, {0, 150}}));
}

TEST_F(Outline, RepeatsNoPointWhereAnAreaTouchesItself) {
    // The pixels right of and below the hole meet only at (2, 2), a corner that a walk along the
    // edges would pass twice.
    const Points outline = traceOutline(drawn({"###", "#.#", "##."}), 0);
    ASSERT_GE(outline.size(), 3);
    for (const Vec2 point : outline) EXPECT_EQ(std::ranges::count(outline, point), 1);
}

TEST_F(Outline, KeepsWithinItsCoarsenessWithFewPoints) {
    const Vec2 center{110, 110};
    const Bitmap disc = paintBitmap(220, 220, [&](int x, int y) {
        return distance({x + 0.5, y + 0.5}, center) < 100 ? kRedPixel : kClearPixel;
    });
    for (const auto& [coarseness, mostPoints] : {std::pair{2, 32}, {8, 12}}) {
        const Points outline = traceOutline(disc, coarseness);
        EXPECT_LE(outline.size(), mostPoints);
        EXPECT_GT(signedArea(outline), 0);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The extra pixel allows for the disc's stepped edge: at a coarseness of 8, each side
            // stays 91 to 109 from the centre.
            EXPECT_NEAR(distanceToSegment(center, outline[i], outline[(i + 1) % outline.size()]), 100, coarseness + 1);
        }
    }
}

TEST_F(Outline, FailsWithFewerThanThreePoints) {
    EXPECT_LT(traceOutline(Bitmap(8, 8), 2).size(), 3);
    EXPECT_LT(traceOutline(drawn({"..", ".#"}), 8).size(), 3);
}

TEST_F(Outline, OfAFrameIsInTheSheetsMeasureFromTheFramesCorner) {
    // Five pixels stand for 50 units, so the frame starts at the fourth column, where only the
    // lower pixel is filled.
    const ImageSheet sheet(writePicture("sheet.png", drawn({"###..", "####."})), {{30, 0, 20, 20}}, {50, 20});
    EXPECT_EQ(traceOutline(sheet, 0, 0), (Points{{0, 10}, {10, 10}, {10, 20}, {0, 20}}));
}

}  // namespace
}  // namespace tolvo

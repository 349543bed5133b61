/*
 * Checks how polygons are made from pictures, path files and offset files, and how they behave
 * once tied to a target node. The fixture plants its own pictures and size list in a temporary
 * resource folder, so the expected bounds follow from known pixels. Hit tests take stage points
 * and go through the target's current transform, so moving, scaling or removing the target changes
 * their answers.
 */
#include "foundation/geometry/poly.h"

#include "engine/core/polygons.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "foundation/geometry/outlines.h"
#include "foundation/geometry/poly_debug.h"
#include "foundation/helpers/body_helpers.h"
#include "tests/foundation/support/foundation_test.h"
#include "tests/foundation/support/points.h"

namespace tolvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Its resources are pictures of 100 × 60 pixels: two with an opaque lower-left quarter, and two that are empty.
class PolyTest : public FoundationTest {
protected:
    PolyTest() {
        // The empty pictures are encoded while the bitmap is still clear; the quarter is painted
        // only afterwards. The size list gives coarse.png as 400 by 120 although it has 100 by 60
        // pixels, to show which size counts.
        Bitmap picture(100, 60);
        home.plant("assets/images/empty.png", encodePng(picture));
        home.plant("assets/images/shape/empty.png", encodePng(picture));
        for (int y = 30; y < 60; ++y) std::fill_n(&picture.at(0, y), 50, Pixel{0, 0, 0, 255});
        home.plant("assets/images/quarter.png", encodePng(picture));
        home.plant("assets/images/coarse.png", encodePng(picture));
        home.plant("assets/image_info.json", R"({"assets/images/quarter.png": [100, 60],
            "assets/images/coarse.png": [400, 120],
            "assets/images/empty.png": [100, 60], "assets/images/shape/empty.png": [100, 60]})");
    }

    Files resources{{.resources = home.path()}};
    Group& target = display::newGroup(stage());
};

TEST_F(PolyTest, AnImageGivesItsTracedEdgeOrElseItsPathFileOrElseItsBox) {
    // Coordinates start at the picture's centre, so the quarter spans -50 to 0 and 0 to 30,
    // doubled by the last argument.
    EXPECT_EQ(Poly::createByImage("assets/images/quarter.png", 2, target, 2).getBounds(), (Bounds{-100, 0, 0, 60}));
    // The listed size decides: a quarter of 400 by 120 spans -200 to 0 and 0 to 60.
    EXPECT_EQ(Poly::createByImage("assets/images/coarse.png", 2, target).getBounds(), (Bounds{-200, 0, 0, 60}));
    EXPECT_EQ(boundsOf(getImgEdgeShape({"assets/images/quarter.png"}, {100, 60})), (Bounds{-50, 0, 0, 30}));
    // With nothing to trace, the box keeps the picture's own size and ignores the scale of 2.
    EXPECT_EQ(Poly::createByImage("assets/images/empty.png", 2, target, 2).getBounds(), (Bounds{-50, -30, 50, 30}));
    EXPECT_THAT([] { genOutlineByImage("assets/unlisted.png", 2); }, ThrowsMessage<Error>("assets/unlisted.png"));

    // Handles of 16, 0 and 8 units give two points, one and one.
    home.plant("assets/path/shape_ext/empty.txt",
               "[[[[0,0],[16,0],[0,0]], [[48,0],[48,0],[32,-8]], [[0,40],[0,32],[0,40]]]]");
    // The second point is the middle of the first curve: x is 6 + 12 + 6 = 24 and y is 0.375 * -8
    // = -3, then both are doubled.
    EXPECT_THAT(genOutlineByImage("assets/images/shape/empty.png", 2, 2),
                AreNear(Points{{0, 0}, {48, -6}, {96, 0}, {0, 80}}));

    const ImageSheet sheet = ImageSheet::grid({"assets/images/quarter.png"}, {50, 60}, 2);
    // Frame 0 is the left half, opaque below its middle; frame 1 is empty and falls back to its
    // box.
    EXPECT_EQ(Poly::createBySprite(sheet, 0, 2, target).getBounds(), (Bounds{-25, 0, 25, 30}));
    EXPECT_EQ(Poly::createBySprite(sheet, 1, 2, target).getBounds(), (Bounds{-25, -30, 25, 30}));
}

TEST_F(PolyTest, ReadsOffsetFilesAndNamesADamagedFile) {
    // Bars part polygons, semicolons points and commas numbers. Empty pieces and a third number
    // are skipped.
    home.plant("offsets", "0,0;10,0,ignored;;0,10||1,1;2,1;1,2|\n");
    const std::vector<Poly> polys = Poly::createOffset("offsets", target, 2);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_THAT(polys[0].vertices(), AreNear(Points{{0, 0}, {20, 0}, {0, 20}}));
    // A missing file is no error, unlike a damaged one.
    EXPECT_TRUE(Poly::createOffset("missing", target).empty());

    // No entries, an entry of two points instead of three, and a null for a number.
    for (const char* text : {"[]", "[[[[0,0],[0,0]]]]", "[[[[0,0],[0,0],[0,null]]]]"}) {
        home.plant("damaged", text);
        EXPECT_THAT([] { genOutlineByPSD("damaged"); }, ThrowsMessage<Error>(HasSubstr("damaged")));
        EXPECT_THAT([] { genOutlinesByOffset("damaged"); }, ThrowsMessage<Error>(HasSubstr("damaged")));
    }
}

TEST_F(PolyTest, HitTestsFollowTheTargetAndEndWithIt) {
    const Poly bar = Poly::createByWH(200, 20, target);
    target.setPosition({500, 500});
    target.setRotation(90);
    EXPECT_TRUE(bar.contains({500, 590}));
    EXPECT_FALSE(bar.contains({590, 500}));

    const auto hit = bar.findIntersection({400, 500}, {600, 500});
    ASSERT_TRUE(hit);
    // Turned by 90, the bar covers x 490 to 510 on the stage. The segment enters at 490, 500,
    // which is 0, 10 in the target's space, on the edge that closes the ring from vertex 3 to 0.
    EXPECT_THAT(Points{hit->point}, AreNear(Points{{0, 10}}));
    EXPECT_EQ(std::pair(hit->from, hit->to), (std::pair<std::size_t, std::size_t>(3, 0)));
    EXPECT_FALSE(bar.detectIntersect({400, 700}, {600, 700}));

    // A scale of zero cannot be undone to find the local point, so nothing is hit.
    target.setScale(0);
    EXPECT_FALSE(bar.contains({500, 590}));
    target.removeSelf();
    EXPECT_FALSE(bar.contains({500, 500}));
}

TEST_F(PolyTest, CoversOthersByTheirVertices) {
    const Poly box = Poly::createByWH(100, 100, target);
    EXPECT_FALSE(box.containsPolygon(Poly::createByWH(120, 20, target)));
    // The bar's ends lie at 60, beyond the box's 50; at 0.5 they come in to 30.
    EXPECT_TRUE(box.containsPolygon(Poly::createByWH(120, 20, target), 0.5));

    Points spiked;
    for (int i = 0; i < 10; ++i) spiked.push_back(rotated({i == 0 ? 60.0 : 20.0, 0}, i * 36));
    EXPECT_FALSE(Poly(spiked, target).containsByPolygons({box}));
    // The tip at 60, 0 is outside the box but inside the thin bar. Neither covers every vertex,
    // but together they do.
    EXPECT_TRUE(Poly(spiked, target).containsByPolygons({box, Poly::createByWH(130, 2, target)}));

    const TouchArea area = Poly::createExtraTouchArea(box, target, -30);
    EXPECT_TRUE(area.contains({0, 0}) && area.contains({70, 0}) && area.contains({0, 70}));
    // The area reaches 30 beyond the sides but not into the corners: 70, 70 is out, though only 28
    // from the box's corner.
    EXPECT_FALSE(area.contains({90, 0}) || area.contains({70, 70}));
}

TEST_F(PolyTest, TrianglesLieInTheBodysSpaceAndNeverFail) {
    Group& body = display::newGroup(stage());
    body.setPosition({1000, 0});
    body.setScale(2);
    target.setPosition({1100, 0});

    const std::vector<Fixture> fixtures = Poly::createByWH(40, 40, target).toTriangles(body, {.density = 7});
    ASSERT_EQ(fixtures.size(), 2u);
    EXPECT_EQ(fixtures[1].density, 7);
    // Target point -20, -20 is 1080, -20 on the stage, and so 40, -10 in the body, whose scale is
    // 2.
    EXPECT_THAT(std::get<PolygonCollider>(fixtures[0].shape).points, AreNear(Points{{40, 10}, {60, 10}, {40, -10}}));

    // Every point is repeated, so the polygon keeps none of them.
    const Poly doubled({{0, 0}, {0, 0}, {40, 0}, {40, 0}, {0, 20}, {0, 20}}, target);
    // The box of the points stands in: 40 * 20 = 800, quartered by the body's scale of 2. The
    // triangle itself would give 100.
    EXPECT_EQ(areaOf(doubled.toTriangles(body)), 200);
}

TEST_F(PolyTest, TheDebugMeshLiesOverItsTargetAndGoesAway) {
    target.setPosition({300, 200});
    target.setScale(2);
    const int before = stage().numChildren();
    debugDrawMesh(Poly({{0, 0}, {40, 0}, {0, 20}}, target));
    // Children count from 0, so the old count is the index of the new mesh.
    EXPECT_EQ(stage().child(before).contentBounds(), (Bounds{300, 200, 380, 240}));
    sim::waitMs(5100);
    EXPECT_EQ(stage().numChildren(), before);
}

}  // namespace
}  // namespace tolvo

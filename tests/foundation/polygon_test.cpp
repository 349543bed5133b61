/*
 * Builds polygons from small literal outlines and compares what they report with values worked out
 * by hand: vertices, area, containment, ray hits, and the pieces left by cutting and merging.
 * Points go through AreNear, which demands the same number in the same order but forgives
 * distances below 1e-9, so the order of the vertices is part of what is checked. The comb and the
 * tangled outlines are there for the branches that a convex shape never reaches.
 */
#include "foundation/geometry/polygon.h"

#include "engine/core/error.h"
#include "tests/foundation/support/points.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const Points kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// A base 5 wide and 1 high carries three teeth 1 wide and 2 high, so the area is 5 + 3 * 2 = 11.
const Points kComb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(Polygon, NormalisesItsPointsAndTellsWhetherTheyAreLegal) {
    // Both windings come back wound the same way, and the first vertex need not be the first point
    // given. (1, 0) goes because it lies on the straight run from (0, 0) to (2, 0). A crossing
    // outline keeps its corners but is illegal with area 0, and a repeated point goes together
    // with its copy.
    const struct {
        Points given, vertices;
        bool isLegal;
        double area;
    } cases[] = {
        {kSquare, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, true, 1},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, true, 1},
        {{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 2}, {0, 0}, {2, 0}, {2, 2}}, true, 4},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {{0, 2}, {0, 0}, {2, 2}, {2, 0}}, false, 0},
        {{{0, 0}, {0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {1, 0}}, false, 0},
        {{{0, 0}, {1, 1}}, {}, false, 0},
        {{}, {}, false, 0},
    };
    for (const auto& c : cases) {
        const Polygon polygon(c.given);
        EXPECT_THAT(polygon.vertices(), AreNear(c.vertices));
        EXPECT_EQ(polygon.isLegal(), c.isLegal);
        EXPECT_EQ(polygon.area(), c.area);
    }
}

// The y axis points down, so the bottom edge is y = 1. A point on an excluded edge is left to the
// neighbour that starts there. (-1, 1) is in line with the bottom edge but not on it.
TEST(Polygon, ContainsItsLeftAndBottomEdgesOnly) {
    const Polygon square(kSquare);
    for (const Vec2 p : Points{{0.5, 0.5}, {0.5, 1}, {0, 0.5}, {0, 1}}) EXPECT_TRUE(square.contains(p));
    for (const Vec2 p : Points{{0.5, 0}, {1, 0.5}, {0, 0}, {1, 0}, {1, 1}, {-1, 1}}) EXPECT_FALSE(square.contains(p));
    EXPECT_FALSE(Polygon(kComb).contains({1.5, 2}));
    // This point is level with the four inner corners at y = 1, where counting crossings along the
    // row is most easily wrong.
    EXPECT_TRUE(Polygon(kComb).contains({0.5, 1}));
}

TEST(Polygon, MovesTurnsAndScalesAboutItsPivot) {
    Polygon square(kSquare);
    square.move({1, 0});
    EXPECT_EQ(square.centroid(), (Vec2{1.5, 0.5}));
    // The pivot here is the origin, not the centroid: (x, y) becomes (-y, x), so (2, 0) lands on
    // (0, 2).
    square.rotate(std::numbers::pi / 2, Vec2{});
    EXPECT_THAT(square.vertices(), AreNear(Points{{-1, 1}, {0, 1}, {0, 2}, {-1, 2}}));
    // Without a pivot the centroid (-0.5, 1.5) stays put: the corner at x = -1 is 0.5 away from it
    // and moves to -0.5 - 1.5 = -2.
    square.scale(3);
    EXPECT_THAT(square.vertices(), AreNear(Points{{-2, 0}, {1, 0}, {1, 3}, {-2, 3}}));
    EXPECT_DOUBLE_EQ(square.radius(), 3 * std::sqrt(0.5));
}

TEST(Polygon, MeetsRaysBehindTheirOriginToo) {
    const Polygon square(kSquare);
    // Hits are given in multiples of the direction, not as distances: the sides are 0.5 away and
    // the direction is 2 long, hence 0.25, negative for the side behind.
    EXPECT_THAT(square.intersectionsWithRay({0.5, 0.25}, {2, 0}), UnorderedElementsAre(-0.25, 0.25));
    EXPECT_EQ(square.intersectsRay({-2, 0}, {1, 0}), 2);
    EXPECT_FALSE(square.intersectsRay({0, 2}, {1, 0}));
}

TEST(Polygon, IsCutIntoTrianglesAndConvexPiecesThatCoverIt) {
    const std::vector<Polygon> halves = Polygon(kSquare).triangulate();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_THAT(halves[0].vertices(), AreNear(Points{{0, 0}, {1, 1}, {0, 1}}));
    EXPECT_THAT(halves[1].vertices(), AreNear(Points{{1, 0}, {1, 1}, {0, 0}}));
    EXPECT_THAT(Polygon(kSquare).triangulateToIndices().indices, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(halves[0].mergedWith(halves[1]).value().area(), 1);
    // The two triangles touch at (1, 1) but share no edge, so there is nothing to merge along.
    EXPECT_FALSE(halves[0].mergedWith(Polygon({{1, 1}, {2, 1}, {2, 2}})));

    const Polygon comb(kComb);
    EXPECT_EQ(areaOf(comb.bodyTriangles()), 11);
    double area = 0;
    for (const Polygon& piece : comb.splitConvex()) {
        EXPECT_TRUE(piece.isConvex());
        area += piece.area();
    }
    EXPECT_EQ(area, 11);
    EXPECT_LT(comb.splitConvex().size(), comb.triangulate().size());
}

TEST(Polygon, ABodyGetsNoSliversAndTheBoxOfATangledOutline) {
    // Two points push the top edge out by a millionth, so a plain triangulation contains slivers
    // that thin. Leaving them out costs far less area than the 1e-3 allowed.
    const Polygon almostSquare({{5, -1e-6}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, -1e-6}});
    EXPECT_LT(almostSquare.bodyTriangles().size(), almostSquare.triangulate().size());
    EXPECT_NEAR(areaOf(almostSquare.bodyTriangles()), 100, 1e-3);

    const Polygon tangled({{7, 6}, {1, 3}, {9, 6}, {3, 4}, {1, 0}, {1, 9}});
    EXPECT_THROW(tangled.triangulate(), Error);
    // An outline that cannot be triangulated still needs a body, so its bounding box is used: 8 by
    // 9, or 72.
    EXPECT_EQ(areaOf(tangled.bodyTriangles()), tangled.bbox().width() * tangled.bbox().height());

    EXPECT_TRUE(Polygon({{0, 0}, {1, 1}}).bodyTriangles().empty());
}

TEST(Polygon, MergedPiecesCoverTheSameAreaWithinTheirLimitOfCorners) {
    Points wheel;
    // The wheel has 24 corners and is convex, so only the limit of 8 keeps its triangles from
    // merging back into one piece.
    for (int degrees = 0; degrees < 360; degrees += 15) wheel.push_back(rotated({100, 0}, degrees));
    for (const Polygon& whole : {Polygon(wheel), Polygon(kComb)}) {
        const std::vector<Polygon> pieces = mergeConvex(whole.triangulate(), 8);
        EXPECT_LE(pieces.size(), whole.triangulate().size() * 2 / 3);
        double area = 0;
        for (const Polygon& piece : pieces) {
            EXPECT_LE(piece.vertices().size(), 8U);
            area += piece.area();
        }
        EXPECT_NEAR(area, whole.area(), 1e-6);
    }
}

}  // namespace
}  // namespace tolvo

/*
 * Checks plane geometry on small figures whose answers can be worked out by hand: segment
 * crossings, distances, outline offsets, curves, hulls and vectors. The inputs lean towards
 * degenerate ones, such as zero lengths, repeated points and points in line.
 */
#include "engine/core/error.h"
#include "engine/texture/outline.h"
#include "foundation/geometry/bezier.h"
#include "foundation/geometry/convex_hull.h"
#include "foundation/geometry/util.h"
#include "tests/foundation/support/points.h"

namespace tolvo {
namespace {

TEST(Geometry, TheThreeSegmentTestsDifferOnlyForSegmentsInLine) {
    // A row that ends early expects no overlap, or no meeting at all. Sharing an end point counts
    // as a crossing. For segments in line only findIntersection gives a point, an end of the
    // shared stretch: 0 to 2 and 1 to 3 give 1, 0.
    const struct {
        Vec2 a, b, c, d;
        std::optional<Vec2> crossing, overlap;
    } cases[] = {
        {{0, 0}, {0, 2}, {-1, 1}, {1, 1}, Vec2{0, 1}},
        {{-1, 1}, {1, 1}, {0, 0}, {0, 2}, Vec2{0, 1}},
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, Vec2{1, 1}},
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, Vec2{1, 1}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
        {{0, 0}, {1, 1}, {0, 4}, {4, 0}},
        {{0, 0}, {0, 2}, {-1, 3}, {1, 3}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {}, Vec2{1, 0}},
        {{0, 0}, {0, 2}, {0, 3}, {0, 1}, {}, Vec2{0, 1}},
        {{1, 0}, {2, 0}, {0, 0}, {3, 0}, {}, Vec2{1, 0}},
    };
    for (const auto& [a, b, c, d, crossing, overlap] : cases) {
        SCOPED_TRACE(vector2::toString(c) + vector2::toString(d));
        EXPECT_EQ(util::detectIntersect(a, b, c, d), crossing);
        EXPECT_EQ(util::segmentsIntersection(a, b, c, d), crossing);
        EXPECT_EQ(util::findIntersection(a, b, c, d), crossing ? crossing : overlap);
    }
}

TEST(Geometry, MeasuresPointsAgainstSegments) {
    EXPECT_EQ(util::angleAtVectors({}, {1, 0}, {}, {0, 1}), 90);
    EXPECT_NEAR(util::angleAtVectors({}, {2, 3}, {}, {-2, -3}), 180, 1e-5);
    EXPECT_TRUE(util::projectPointLine({1, 5}, {}, {2, 0}).isOnSegment);
    EXPECT_FALSE(util::projectPointLine({3, 5}, {}, {2, 0}).isOnSegment);
    EXPECT_EQ(util::hit({1, 3}, {}, {4, 0}).t, 0.25);
    // The foot is held to the segment's end 4, 0, so the square is 3 * 3 + 4 * 4 = 25; the endless
    // line would give 16.
    EXPECT_EQ(util::hit({7, 4}, {}, {4, 0}).squaredDistance, 25);
    EXPECT_EQ(util::hit({7, 4}, {1, 1}, {1, 1}).point, (Vec2{1, 1}));
    // Clockwise as seen with y pointing up. The first point is repeated to close the ring.
    EXPECT_TRUE(util::isClockwise({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_FALSE(util::isClockwise({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
}

TEST(Geometry, OffsetsResamplesAndSimplifiesOutlines) {
    // The edges move inwards by 1, and the point in the middle of a side survives.
    EXPECT_THAT(util::zoomPolygon({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, 1),
                AreNear(Points{{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}}));
    EXPECT_THAT(util::linearInterpolation({{0, 0}, {0, 0}, {10, 0}}, 4),
                AreNear(Points{{0, 0}, {0, 0}, {4, 0}, {8, 0}, {10, 0}}));
    // 1e-300 is positive, but would ask for about 1e301 points.
    for (const double step : {0.0, -1.0, 1e-300, std::nan("")}) {
        EXPECT_THROW(util::linearInterpolation({{0, 0}, {10, 0}}, step), Error) << step;
    }
    // 5, 1 and 11, 5 stray by 1 from their chords, within the tolerance of 2, so both go.
    EXPECT_THAT(simplifyLine({{0, 0}, {5, 1}, {10, 0}, {11, 5}, {10, 10}, {20, 10}}, 2),
                AreNear(Points{{0, 0}, {10, 0}, {10, 10}, {20, 10}}));
}

TEST(Geometry, CurvesAreSampledWithoutTheirEnd) {
    Bezier bezier;
    // Four points at t 0, 0.25, 0.5 and 0.75; at 0.25, y is 2 * 0.25 * 0.75 * 16 = 6.
    EXPECT_THAT(bezier.new2({0, 0}, {8, 16}, {16, 0}, 4), AreNear(Points{{0, 0}, {4, 6}, {8, 8}, {12, 6}}));
    EXPECT_EQ(bezier.new1({0, 0}, {150, 0}).back(), (Vec2{149, 0}));

    bezier.setStep(2);
    Points heard;
    bezier.new3({0, 0}, {0, 8}, {8, 8}, {8, 0}, [&](Vec2 point) { heard.push_back(point); });
    EXPECT_THAT(heard, AreNear(Points{{0, 0}, {4, 6}}));
    bezier.setStep(0);
    EXPECT_TRUE(bezier.new1({0, 0}, {1, 1}).empty());
}

TEST(Geometry, TheHullEndsEvenForRepeatedPointsAndPointsInLine) {
    // Points in line leave their two extremes, and only two distinct points leave nothing.
    const std::pair<Points, Points> cases[] = {
        {{{0, 0}, {0, 1}, {1, 0}}, {{1, 0}, {0, 1}, {0, 0}}},
        {{{0, 1}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {0, 1}}},
        {{{0, 1}, {0, 0}, {0, 0}, {2, 0}, {1, 1}, {2, 2}, {2, 0}, {0, 2}}, {{2, 0}, {2, 2}, {0, 2}, {0, 0}}},
        {{{0, 0}, {1, 1}, {2, 2}}, {{2, 2}, {0, 0}}},
        {{{0, 0}, {1, 1}, {1, 1}}, {}},
    };
    for (const auto& [points, hull] : cases) EXPECT_THAT(jarvis(points), AreNear(hull));
}

TEST(Geometry, VectorsSurviveZero) {
    const Vec2 zero;
    EXPECT_EQ(vector2::norm(zero), zero);
    // The same object is not near itself, while an equal one is: identity decides, not value.
    EXPECT_FALSE(vector2::isNearby(zero, 10, zero));
    EXPECT_TRUE(vector2::isNearby(zero, 10, Vec2{}));
    // Opposite directions give the same angle.
    EXPECT_EQ(vector2::ang({-1, -1}), vector2::ang({1, 1}));
    EXPECT_EQ(vector2::toString({1, 0.1 + 0.2}), "(1, 0.3)");
}

}  // namespace
}  // namespace tolvo

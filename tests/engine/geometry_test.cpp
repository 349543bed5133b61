/*
 * Tests the turning of angles into directions. unitAt must be exact at quarter turns and within
 * rounding elsewhere, and rotated must agree with the matrix that places display objects. Angles
 * are in degrees, and y grows downwards, so a positive turn goes clockwise on screen.
 */
#include "engine/core/geometry.h"

#include <numbers>
#include <random>
#include <utility>

#include <gtest/gtest.h>

namespace tolvo {
namespace {

TEST(UnitAt, QuarterTurnsAreExact) {
    // 90e9 is 250 million full turns and must come out as 0; 90 less than its negative is the same
    // as -90.
    const struct {
        double degrees;
        Vec2 axis;
    } cases[] = {{0, {1, 0}},   {90, {0, 1}},   {180, {-1, 0}},  {270, {0, -1}},
                 {360, {1, 0}}, {-90, {0, -1}}, {-180, {-1, 0}}, {-270, {0, 1}},
                 {450, {0, 1}}, {-720, {1, 0}}, {90e9, {1, 0}},  {-90e9 - 90, {0, -1}}};
    for (const auto& [degrees, axis] : cases) {
        const Vec2 found = unitAt(degrees);
        EXPECT_EQ(found, axis) << degrees;
        // Minus zero equals zero, so the comparison above would let it pass.
        EXPECT_FALSE(std::signbit(found.x) && found.x == 0) << degrees;
        EXPECT_FALSE(std::signbit(found.y) && found.y == 0) << degrees;
    }
}

TEST(UnitAt, IsRightToAboutTheLastPlace) {
    // Worked out in extended precision, where turning degrees into radians loses nothing that shows.
    const auto exact = [](double degrees) {
        const long double radians = degrees * std::numbers::pi_v<long double> / 180;
        return std::pair{static_cast<double>(std::cos(radians)), static_cast<double>(std::sin(radians))};
    };
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> within(-1080, 1080);
    for (int i = 0; i < 100'000; ++i) {
        // The first 7200 angles cover one turn in steps of 0.05 from -180; the rest are random
        // within three turns either way. The fixed seed repeats them on each run.
        const double degrees = i < 7200 ? i / 20.0 - 180 : within(random);
        const Vec2 axis = unitAt(degrees);
        const auto [cosine, sine] = exact(degrees);
        // Just above 2.2e-16, the gap between 1 and the next double.
        ASSERT_NEAR(axis.x, cosine, 2.5e-16) << degrees;
        ASSERT_NEAR(axis.y, sine, 2.5e-16) << degrees;
    }
}

TEST(UnitAt, HugeAndNonFiniteAnglesFallBackToTheLibrary) {
    EXPECT_NEAR(unitAt(1e20).x, std::cos(toRadians(1e20)), 1e-15);
    EXPECT_TRUE(std::isnan(unitAt(std::numeric_limits<double>::infinity()).x));
    EXPECT_TRUE(std::isnan(unitAt(std::numeric_limits<double>::quiet_NaN()).y));
}

TEST(Rotated, TurnsClockwiseOnScreenAndKeepsLength) {
    EXPECT_EQ(rotated({2, 0}, 90), (Vec2{0, 2}));
    EXPECT_EQ(rotated({0, 3}, 90), (Vec2{-3, 0}));
    const Vec2 turned = rotated({3, 4}, 33);
    EXPECT_NEAR(turned.length(), 5, 1e-12);
    EXPECT_NEAR(turned.x, Matrix::placing({}, 33).apply(Vec2{3, 4}).x, 1e-15);
}

}  // namespace
}  // namespace tolvo

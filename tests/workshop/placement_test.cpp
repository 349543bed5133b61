/*
 * Pins down the numeric rules for placing, snapping, overlapping, replacing and resizing pieces.
 * The functions under test get plain boxes, names and numbers, so no stage or engine object is set
 * up here. Most cases sit in pairs just inside and just outside a limit, so a changed margin or
 * rounding shows up as one failing side. Placement cases share one room, whose palette begins at
 * 1600, and one cell size.
 */
#include "workshop/rules/placement.h"

#include <gtest/gtest.h>

#include "tests/engine/support/engine_test.h"
#include "workshop/rules/limits.h"
#include "workshop/rules/piece_size.h"

namespace tolvo::workshop {
namespace {

using car::BlockType;

constexpr double kGridScale = 3.125;
constexpr Size kCell{63, 47};
constexpr Workspace kRoom{.screen = {0, 0, 2000, 2000}, .palette = {0, 1600, 2000, 2000}};

/// A box of whole live cells.
Bounds cells(int column, int row, int columns, int rows) {
    // Edges fall exactly on grid lines: cells(2, 2, 4, 2) spans 126 to 378 across and 94 to 188
    // down.
    return {column * kCell.width, row * kCell.height, (column + columns) * kCell.width, (row + rows) * kCell.height};
}

Bounds squareAt(double left, double top) {
    return {left, top, left + 200, top + 200};
}

TEST(Placement, EachKindMayOverhangTheScreenAndThePaletteByItsOwnMargin) {
    struct Case {
        BlockType type;
        double overScreen;
        double intoPalette;
    };
    for (const auto& [type, overScreen, intoPalette] :
         {Case{BlockType::Block, 8, 7}, Case{BlockType::Paster, 16, 31}, Case{BlockType::Wheel, 16, 99}}) {
        SCOPED_TRACE(car::nameOf(type));
        // For a block, a left edge at -8 is still inside and -9 is not, nor is a right edge at
        // 2009. Its lower edge may reach 1607 in the palette, but not 1608.5.
        EXPECT_FALSE(isOutside(type, squareAt(-overScreen, -overScreen), kRoom));
        EXPECT_TRUE(isOutside(type, squareAt(-overScreen - 1, 0), kRoom));
        EXPECT_TRUE(isOutside(type, squareAt(1801 + overScreen, 0), kRoom));
        EXPECT_FALSE(isOutside(type, squareAt(500, 1400 + intoPalette), kRoom));
        EXPECT_TRUE(isOutside(type, squareAt(500, 1401.5 + intoPalette), kRoom));
    }
}

TEST(Placement, ReopeningLosesOnlyWhatNoDropCouldHaveLeft) {
    // `sunk` is how far the lower edge lies below the palette's start at 1600. The drop margin of
    // 7 plus half a cell, 23.5, makes 30.5, so 30 can still come from a snapped drop while 47
    // cannot.
    const auto brickIsLost = [](double sunk) {
        return isOutOfReach(BlockType::Block, {500, 1600 + sunk}, squareAt(500, 1400 + sunk), kRoom, kCell);
    };
    EXPECT_FALSE(brickIsLost(7));
    EXPECT_FALSE(brickIsLost(30)) << "a drop at the very edge can snap this far in";
    EXPECT_TRUE(brickIsLost(47));

    const auto isLost = [](BlockType type, Vec2 center, double side) {
        return isOutOfReach(type, center, Bounds::around(center, {side, side}), kRoom, kCell);
    };
    // The wheel's lower edge is at 1665 in the first case and at 1710 in the second, against a
    // drop limit of 1699. The paster hangs 140 over the left edge and is still kept while its
    // centre is on the screen.
    EXPECT_FALSE(isLost(BlockType::Wheel, {500, 1605}, 120));
    EXPECT_TRUE(isLost(BlockType::Wheel, {500, 1650}, 120));
    EXPECT_FALSE(isLost(BlockType::Paster, {10, 500}, 300)) << "half off a narrower screen, but within reach";
    EXPECT_TRUE(isLost(BlockType::Paster, {-10, 500}, 300));
}

TEST(Placement, BricksSnapToCellsAndWheelsToHalfCells) {
    const car::BaseGrid grid({-100, 10}, kCell);
    // The grid lines near here are -37 and 26 across, 57 and 104 down. Their midpoints are -5.5
    // and 80.5, so one unit more on each axis tips the brick into the next cell.
    EXPECT_EQ(snapBrick({-6, 80}, grid), (Vec2{-37, 57}));
    EXPECT_EQ(snapBrick({-5, 81}, grid), (Vec2{26, 104}));
    // Half cells add stops at -5.5 and 80.5, which moves the tipping points to -21.25 and 68.75.
    EXPECT_EQ(snapWheel({-22, 68}, grid), (Vec2{-37, 57}));
    EXPECT_EQ(snapWheel({-21, 69}, grid), (Vec2{-5.5, 80.5}));
}

TEST(Placement, BricksOverlapByTheirBoxesAndCarBodiesByTheirCells) {
    const car::BaseGrid grid({}, kCell);
    const std::vector<CellMask> masks = carBodyMasks();
    const auto brick = [&](Bounds box) { return footprintOf("blocks-block-red-3", box, masks); };
    const auto lorry = [&](int column, int row) {
        return footprintOf("blocks-car-red-3", cells(column, row, 10, 11), masks);
    };
    struct Case {
        const char* what;
        Footprint a;
        Footprint b;
        bool overlaps;
    };
    // Boxes that share one column overlap, but sharing one row is tolerated. The lorry at (2, 2)
    // covers columns 2 to 11, yet a brick in columns 8 to 11 of its top three rows is free, and
    // one that starts at column 7 is not. Likewise two lorries may share rows 12 to 14 there, but
    // not row 15 as well.
    for (const auto& [what, a, b, overlaps] : {
             Case{"side by side", brick(cells(2, 2, 4, 2)), brick(cells(6, 2, 4, 2)), false},
             Case{"one column in", brick(cells(2, 2, 4, 2)), brick(cells(5, 2, 4, 2)), true},
             Case{"one row in", brick(cells(2, 2, 4, 2)), brick(cells(2, 3, 4, 2)), false},
             Case{"two rows in", brick(cells(2, 2, 4, 2)), brick(cells(2, 2, 4, 4)), true},
             Case{"over the bonnet", lorry(2, 2), brick(cells(8, 2, 4, 3)), false},
             Case{"into the windscreen", lorry(2, 2), brick(cells(7, 2, 4, 2)), true},
             Case{"a body over a bonnet", lorry(2, 12), lorry(8, 4), false},
             Case{"a body in a bonnet", lorry(2, 12), lorry(8, 5), true},
         }) {
        // Both orders are tried, since the answer must not depend on which piece is asked about.
        EXPECT_EQ(bricksOverlap(a, b, grid, kGridScale), overlaps) << what;
        EXPECT_EQ(bricksOverlap(b, a, grid, kGridScale), overlaps) << what;
    }
}

TEST(Placement, APieceFitsAGhostFromUpTo37UnitsAway) {
    // The limit holds in both directions and on each axis by itself: 38 across fails even with no
    // offset down.
    EXPECT_TRUE(fitsGhost(squareAt(37, -37), squareAt(0, 0), kGridScale));
    EXPECT_FALSE(fitsGhost(squareAt(38, 0), squareAt(0, 0), kGridScale));
}

TEST(Placement, ACarNeedsABrickAndTwoWheelsOrAComponent) {
    using Names = std::vector<std::string>;
    const std::string brick = "blocks-block-red-1";
    const std::string wheel = "equips-tire-1-3";
    const std::string track = "equips-tire-component-track";
    EXPECT_TRUE(isCompleteCar(Names{brick, wheel, wheel}));
    EXPECT_TRUE(isCompleteCar(Names{brick, track}));
    // A sticker does not stand in for the second wheel, and in the next case no number of wheels
    // makes up for the missing brick.
    EXPECT_FALSE(isCompleteCar(Names{brick, wheel, "pasters-star-nil-37"}));
    EXPECT_FALSE(isCompleteCar(Names{track, wheel, wheel}));
}

TEST(Limits, AFullCarLosesItsNewestPieceOrTheOneOfTheSameName) {
    const std::string chimney = "pasters-stack1-nil-30";
    const std::vector<std::string> placed{"star", chimney, "star"};
    // Three pieces are placed, so 4 leaves room and 3 does not. The chimney gives way to its own
    // kind even when there is room, whereas a second star is simply added.
    EXPECT_EQ(pieceToReplace(placed, "star", 4), std::nullopt);
    EXPECT_EQ(pieceToReplace(placed, "star", 3), 2);
    EXPECT_EQ(pieceToReplace(placed, chimney, 4), 1);
    EXPECT_EQ(pieceToReplace(placed, chimney, 3), 1);
    EXPECT_EQ(pieceToReplace(placed, "pasters-stack2-nil-31", 3), 2);
}

TEST(PieceSize, AWheelHasSevenSizesAndKeepsEachWhenItIsSelectedAgain) {
    constexpr double reference = 0.425;
    const std::pair<double, double> sizes[] = {{-1, 0.2375},   {-0.5, 0.2375}, {-0.49, 0.3125}, {0, 0.3875},
                                               {0.01, 0.4875}, {0.5, 0.6125},  {0.75, 0.7375},  {1, 0.8625}};
    // Eight values give seven scales, because -1 and -0.5 share the lowest band. The way back
    // turns the scale's offset from the reference into a slider position from 0 to 1, then
    // stretches that to -1 to 1, and must end in the same band.
    for (const auto& [value, scale] : sizes) {
        EXPECT_NEAR(scaleAt(wheelBandOf(value), reference), scale, 1e-9) << value;
        EXPECT_EQ(wheelBandOf(2 * sliderPositionOf(scale - reference) - 1), wheelBandOf(value)) << value;
    }
    EXPECT_EQ(scaleAt(-1, 0.35), 0.1);
    EXPECT_EQ(sliderPositionOf(2), 1);
    EXPECT_EQ(sliderPositionOf(-2), 0);
}

}  // namespace
}  // namespace tolvo::workshop

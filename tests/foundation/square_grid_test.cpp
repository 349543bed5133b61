/*
 * Checks which cell of a bounded grid a position or an id leads to, above all for positions
 * exactly on a line.
 */
#include "foundation/geometry/square_grid.h"

#include <gtest/gtest.h>

namespace tolvo {
namespace {

TEST(SquareGrid, ALineBelongsToTheCellBeforeIt) {
    // The area is 120 by 100, so there are three columns, the last only partly covered, and two
    // rows: ids 1 to 6.
    const SquareGrid grid({100, 200, 220, 300}, {50, 50});
    EXPECT_FALSE(grid.gridInPos({100, 250}) || grid.gridInPos({150, 200}) || grid.gridInPos({1e300, 0}));
    EXPECT_EQ(grid.gridInPos({150, 250})->id, 1);
    EXPECT_EQ(grid.gridInPos({220, 300})->id, 6);
    EXPECT_EQ(grid.gridInId(4)->center, (Vec2{125, 275}));
    EXPECT_FALSE(grid.gridInId(0) || grid.gridInId(7));
}

}  // namespace
}  // namespace tolvo

#include <gmock/gmock.h>

#include "craft/cut/cut_material_with_outline.h"

namespace tolvo::craft {
namespace {

TEST(OutlinedCutRules, SheetsNamedToKeepTheirPiecesOrWithOnePieceKeepThem) {
    struct Case {
        std::string name;
        int pieces;
        bool keeps;
    };
    for (const Case& c : {Case{"1", 3, true}, Case{"3", 2, true}, Case{"15", 2, true}, Case{"4", 1, true},
                          Case{"4", 2, false}, Case{"13", 2, false}, Case{"", 3, false}}) {
        EXPECT_EQ(keepsItsPieces(c.name, c.pieces), c.keeps) << c.name << " with " << c.pieces;
    }
}

TEST(OutlinedCutRules, APieceLeavesItsSheetAwayFromTheCentre) {
    const Vec2 centre{1000, 1000};
    const Bounds sheet{100, 100, 700, 700};
    const Size half{50, 40};
    // Left of and above the centre: out through the left edge, and up along the line from the centre.
    const Vec2 upLeft = offSheetMove({300, 300}, half, sheet, centre);
    EXPECT_DOUBLE_EQ(upLeft.x, -(200 + 50));
    EXPECT_NEAR(upLeft.y, (200 + 40) * std::sin(std::atan2(-700, -700)), 1e-9);
    // Within 10 units of the sheet's side, the half width is left out.
    EXPECT_DOUBLE_EQ(offSheetMove({105, 300}, half, sheet, centre).x, -5);
    // Right of the centre: out through the sheet's right edge.
    const Bounds rightSheet{1200, 900, 1800, 1500};
    const Vec2 right = offSheetMove({1500, 1200}, half, rightSheet, centre);
    EXPECT_DOUBLE_EQ(right.x, 300 + 50);
    EXPECT_NEAR(right.y, (300 + 40) * std::sin(std::atan2(200, 500)), 1e-9);
}

}  // namespace
}  // namespace tolvo::craft

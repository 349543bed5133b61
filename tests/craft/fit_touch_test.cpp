#include <gmock/gmock.h>

#include "craft/touch.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "tests/craft/support/craft_test.h"
#include "tools/simulator/driver.h"
#include "ui/sound/sound_list.h"

namespace tolvo::craft {
namespace {

/// Pieces of 100 along the bottom and their places of 200 higher up, each piece two places to the right of its
/// own, so that every piece has to be carried.
class Fitting : public CraftTest {
protected:
    struct Pair {
        Rect& piece;
        Rect& place;
    };
    Pair add(int index) {
        const double x = screen().CX + 300.0 * (index - 1);
        Rect& place = display::newRect(parent, {x, screen().CY - 400}, {200, 200});
        Rect& piece = display::newRect(parent, {x + 600, screen().CY + 400}, {100, 100});
        return {piece, place};
    }
    static void carry(const DisplayObject& piece, Vec2 to) {
        sim::drag(piece.localToContent(), to, 6);
        sim::waitMs(FitTouch::kSnapTime + 50);
    }
    static bool plays(const char* id) { return !ui::soundLoader().findTargetChannel(id).empty(); }
};

TEST_F(Fitting, TheLastPieceToSnapCompletesTheFigure) {
    FitTouch fit(host);
    std::vector<std::string> fitted;
    int allFitted = 0;
    std::vector<Pair> pairs;
    for (int i = 0; i < 3; ++i) {
        pairs.push_back(add(i));
        pairs.back().piece.name = "piece" + std::to_string(i);
        fit.moveTouch(
            pairs.back().piece, pairs.back().place, [&](DisplayObject& piece) { fitted.push_back(piece.name); },
            [&] { ++allFitted; });
    }
    // A piece dropped with its centre on the very edge of its place's box snaps.
    const Bounds box = pairs[0].place.contentBounds();
    carry(pairs[0].piece, {box.xMax, box.center().y});
    EXPECT_EQ(pairs[0].piece.position(), pairs[0].place.position());
    EXPECT_FALSE(pairs[0].place.isVisible);
    EXPECT_TRUE(plays("cut_fit_one"));
    carry(pairs[1].piece, pairs[1].place.localToContent());
    EXPECT_EQ(allFitted, 0);
    carry(pairs[2].piece, pairs[2].place.localToContent());
    EXPECT_THAT(fitted, testing::ElementsAre("piece0", "piece1", "piece2"));
    EXPECT_EQ(allFitted, 1);
    EXPECT_EQ(fit.count(), 0);
    EXPECT_TRUE(plays("cut_fit_all"));
    // A fitted piece stays where it is.
    const Vec2 at = pairs[2].piece.position();
    sim::drag(pairs[2].piece.localToContent(), {screen().CX, screen().B - 100}, 6);
    EXPECT_EQ(pairs[2].piece.position(), at);
}

TEST_F(Fitting, AMissedDropGoesBackToTheBottomAndOnlyOutlinesAreDimmed) {
    FitTouch fit(host);
    const Pair pair = add(0);
    Rect& otherOutline = display::newRect(parent, {screen().CX, screen().CY}, {50, 50});
    Rect& notAnOutline = display::newRect(parent, {screen().CX, screen().CY + 100}, {50, 50});
    fit.outlinesOfFigure = {pair.place, otherOutline};
    fit.moveTouch(pair.piece, pair.place);

    const Vec2 start = pair.piece.localToContent();
    sim::down(start);
    sim::moveTo(start + Vec2{-20, -20});
    EXPECT_TRUE(plays("cut_drag_paper"));
    EXPECT_DOUBLE_EQ(otherOutline.alpha(), 0.1);
    EXPECT_DOUBLE_EQ(notAnOutline.alpha(), 1);
    const Vec2 far{screen().R - 10, screen().CY};
    sim::moveTo(far);
    sim::up(far);
    sim::waitMs(FitTouch::kSnapTime + 50);
    const Bounds box = pair.piece.contentBounds();
    EXPECT_NEAR(box.xMax, screen().R, 1e-6);
    EXPECT_NEAR(box.yMax, screen().B, 1e-6);
    EXPECT_DOUBLE_EQ(otherOutline.alpha(), 0.8);
    EXPECT_EQ(fit.count(), 1);

    // A new fitting counts its own pieces, whatever the last one left unfitted.
    FitTouch next(host);
    const Pair another = add(1);
    next.moveTouch(another.piece, another.place);
    EXPECT_EQ(next.count(), 1);
}

}  // namespace
}  // namespace tolvo::craft

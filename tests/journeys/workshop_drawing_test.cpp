#include <algorithm>
#include <cstdlib>

#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "tests/journeys/support/workshop_test.h"

namespace tolvo::play {
namespace {

/// The window's picture as a piece is carried over the course's sheet.
class WorkshopDrawing : public WorkshopTest {
protected:
    /// Where an object lies in the window's pixels. The window shows the whole screen, insets and all, with bars
    /// where their shapes differ; the safe area within it lies off centre where the insets are uneven.
    static Bounds inWindow(const DisplayObject& object) {
        const Bounds box = object.contentBounds();
        const Bounds area = graphics().options().visibleArea;
        const double scale = graphics().windowScale();
        const Size window = graphics().windowSize();
        const Vec2 bars{(window.width - area.width() * scale) / 2, (window.height - area.height() * scale) / 2};
        return {bars.x + (box.xMin - area.xMin) * scale, bars.y + (box.yMin - area.yMin) * scale,
                bars.x + (box.xMax - area.xMin) * scale, bars.y + (box.yMax - area.yMin) * scale};
    }

    /// What the window shows now, without drawing it, is what the same picture drawn whole gives. A software
    /// rasteriser may work out a faded edge a level apart where a part's scissor cuts through its blocks of pixels,
    /// so a level is allowed; a pixel left from an earlier picture is further off.
    static bool isShownAsDrawnWhole() {
        const Bitmap shown = graphics().renderer().readWindow(graphics().windowSize());
        const Bitmap whole = graphics().screenshot();
        const auto isNear = [](const Pixel& a, const Pixel& b) {
            return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
        };
        return shown.pixels.size() == whole.pixels.size() && std::ranges::equal(shown.pixels, whole.pixels, isNear);
    }

    /// The dashed outline of the twin, which flashes while a piece is carried.
    static const DisplayObject* outline() {
        for (const sim::Leaf& leaf : sim::shownLeaves()) {
            if (leaf.object && leaf.object->effect() && leaf.object->effect()->definition().name == "outline") {
                return leaf.object.get();
            }
        }
        return nullptr;
    }
};

TEST_F(WorkshopDrawing, ATrayPieceCarriedIsDrawnOnlyWhereItWasAndWhereItIs) {
    openCourse(ui::course::courseInfo().front().key);
    for (const bool isWheel : {true, false}) {
        const workshop::Ghost* twin = nullptr;
        for (const workshop::Ghost* ghost : coursePage().ghosts()) {
            if (ghost->piece.isWheel() == isWheel && !ghost->isUsed) twin = ghost;
        }
        ASSERT_TRUE(twin);
        SCOPED_TRACE(twin->piece.name);
        const Vec2 aim = middleOf(twin->piece);
        const Vec2 start = aim + Vec2{-400, -300};
        car::Piece& piece = holdNewPiece(twin->piece.name, start);
        sim::waitMs(200);
        graphics().drawFrame();
        ASSERT_TRUE(outline()) << "the twin's outline flashes while the piece is carried";

        // A hand that wobbles a few units, slides over the sheet, onto the twin and off it again, slowly enough that
        // the outline changes its tone on the way.
        const std::vector<Vec2> moves{start + Vec2{3, 0},
                                      start + Vec2{-2, 4},
                                      start + Vec2{53, 0},
                                      start,
                                      start + Vec2{53, 53},
                                      aim + Vec2{20, 0},
                                      aim,
                                      aim + Vec2{-53, 0},
                                      aim + Vec2{-53, 6},
                                      aim + Vec2{150, 150}};
        int checked = 0;
        for (const Vec2& move : moves) {
            sim::waitMs(250);
            Bounds allowed = inWindow(piece);
            sim::moveTo(move);
            allowed.include(inWindow(piece));
            allowed.include(inWindow(*outline()));
            const int pictures = graphics().picturesShown();
            graphics().drawFrame();
            // A wobble within the grid's cell moves nothing, and makes no picture.
            if (graphics().picturesShown() == pictures) continue;
            ++checked;
            double drawn = 0;
            for (const Bounds& part : graphics().renderer().windowDrawnParts()) {
                drawn += part.width() * part.height();
                EXPECT_TRUE(allowed.grown(4).encloses(part))
                    << "at " << testing::PrintToString(move) << ": " << testing::PrintToString(part) << " beyond "
                    << testing::PrintToString(allowed);
            }
            const Size window = graphics().windowSize();
            EXPECT_LT(drawn, 0.2 * window.width * window.height) << "at " << testing::PrintToString(move);
        }
        EXPECT_GE(checked, 6) << "moves that moved the piece";
        EXPECT_TRUE(isShownAsDrawnWhole());
        sim::moveTo(aim);
        sim::up(aim);
        sim::waitMs(500);
        EXPECT_TRUE(twin->isFitOK());
    }
}

}  // namespace
}  // namespace tolvo::play

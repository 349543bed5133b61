/*
 * Plays the outline demo from end to end: the sheets are cut, the pieces fitted together, the
 * result painted and saved, and the way leads back home. A second test leaves in the middle of a
 * cut. Both take stock of what the app holds on the home screen beforehand and expect the same
 * afterwards. The helpers look up the current scene on every call, so they work only while the
 * demo is open.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "craft/cut.h"
#include "craft/cut_material.h"
#include "craft/cut_object.h"
#include "craft/fit_together.h"
#include "craft/paint/paint.h"
#include "devtools/demos/scene_outline.h"
#include "devtools/menus/test_scene_info.h"
#include "engine/files/files.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/storage/data_manager.h"
#include "tests/devtools/support/devtools_test.h"

namespace tolvo::devtools {
namespace {

using OutlineTest = DevtoolsTest;

// Throws std::bad_cast if another scene is current. The reference must not be kept beyond a change
// of scene.
SceneOutline& prototype() {
    return dynamic_cast<SceneOutline&>(*scenes().current());
}

/// The piece that the scissor is on: the first one not yet cut of the sheet that lies on the screen.
craft::CutObject* pieceUnderScissor() {
    for (craft::CutMaterial* sheet : prototype().cutScene()->allMaterials()) {
        // A sheet counts as lying on the screen when its centre does. Others are passed over even
        // if they still have pieces to cut.
        if (!SCREEN_BOUNDS().contains(sheet->contentBounds().center())) continue;
        for (craft::CutObject* piece : sheet->allCutObjects()) {
            if (!piece->isFinished()) return piece;
        }
    }
    return nullptr;
}

/// Leads a finger along the piece's path, after the moves that a new piece lets pass.
void trace(const craft::CutObject& piece) {
    const auto& path = piece.walk().outlinePoints;
    const auto at = [&](int index) { return piece.localToContent(path.at(index)); };
    sim::down(at(0));
    // The offsets alternate between 0.1 and 0.2, so each move differs from the one before while
    // the finger stays practically on the first point.
    for (int i = 0; i < 5; ++i) sim::moveTo(at(0) + Vec2{0.1 * (1 + i % 2), 0});
    for (int i = 1; i < static_cast<int>(path.size()); ++i) {
        // Three moves per segment, the last of them at 3 / 3 = 1 and so on the segment's end,
        // which means that no corner is skipped.
        for (int step = 1; step <= 3; ++step) sim::moveTo(lerp(at(i - 1), at(i), step / 3.0));
    }
    sim::up(at(static_cast<int>(path.size()) - 1));
}

// Starts with a tap on the first sheet, then cuts whichever piece is next until none is left. The
// limit of 20 ends the loop even if a piece stays uncut and keeps coming back.
void cutEverything() {
    sim::waitMs(2200);
    sim::tap(prototype().cutScene()->allMaterials().front()->contentBounds().center());
    sim::waitMs(1500);
    for (int piece = 0; piece < 20; ++piece) {
        craft::CutObject* current = pieceUnderScissor();
        if (!current) break;
        trace(*current);
        sim::waitMs(600);
    }
}

TEST_F(OutlineTest, ThePenguinIsCutFittedPaintedAndSavedAndTheWayBackLeavesNothingBehind) {
    open(test_scene_info::home());
    // Half a second lets the home screen settle, and the same wait comes before the closing
    // comparison.
    sim::waitMs(500);
    const std::array<int, 4> before = holdings();
    open(test_scene_info::outline(1));
    cutEverything();
    sim::waitMs(2500);

    // Every piece, the loose face among them, rests on the bottom edge, wholly on screen.
    ASSERT_EQ(prototype().pieces().size(), 8U);
    for (const Handle<DisplayObject>& piece : prototype().pieces()) {
        const Bounds box = piece->contentBounds();
        EXPECT_NEAR(box.yMax, screen().B, 1) << piece->name;
        EXPECT_GE(box.xMin, screen().L - 1) << piece->name;
        EXPECT_LE(box.xMax, screen().R + 1) << piece->name;
    }

    craft::FitTogether& fit = *prototype().fitScene();
    // A copy, so that reversing it leaves the demo's own order alone.
    std::vector<Handle<DisplayObject>> pieces = prototype().pieces();
    // Topmost first, so that each drag takes the piece it starts on.
    std::reverse(pieces.begin(), pieces.end());
    for (const Handle<DisplayObject>& piece : pieces) {
        const Vec2 place = fit.findTargetByName(piece->name)->tiedEdge->contentBounds().center();
        sim::drag(piece->contentBounds().center(), place);
        sim::waitMs(250);
        // A handle turns empty when its object is gone, and a piece that fits is taken away, so an
        // empty handle means that the piece found its place.
        EXPECT_FALSE(piece) << "not fitted";
    }
    sim::waitMs(1500);
    craft::PaintingStep& paint = *prototype().painting();
    ASSERT_NE(paint.currentCanvasManager(), nullptr);
    const Vec2 belly = fit.findTargetByName("belly")->localToContent();
    // The stroke starts on the belly, whose place is taken from the fitted target because the
    // loose piece no longer exists.
    sim::drag(belly, belly + Vec2{900, 0}, 20);
    EXPECT_TRUE(paint.currentCanvasManager()->haveBeenDrawed());

    const ui::SwitchButton& ok = paint.close();
    // Closing takes two taps, one on each face of the switch in turn.
    sim::tap(ok.member(0).contentBounds().center());
    sim::tap(ok.member(1).contentBounds().center());
    ASSERT_TRUE(sim::waitUntil([] { return scenes().currentName() == test_scene_info::kHome; }, 5000));
    const Json saved = Data().load("saved.data", Json::array());
    ASSERT_EQ(saved.size(), 1U);
    const std::string folder = saved[0].get<std::string>();
    // Only the beginning of the folder's name is fixed by course and member, so the rest is left
    // open.
    EXPECT_THAT(folder, testing::StartsWith("data/penguins_course_penguin_"));
    EXPECT_TRUE(files().exists(FilePath{folder, BaseDir::Documents} / "thumb.png"));
    sim::waitMs(500);
    EXPECT_EQ(holdings(), before);
}

TEST_F(OutlineTest, LeavingInMidCutLeavesNothingBehind) {
    open(test_scene_info::home());
    sim::waitMs(500);
    const std::array<int, 4> before = holdings();
    open(test_scene_info::outline(1));
    sim::waitMs(2200);
    sim::tap(prototype().cutScene()->allMaterials().front()->contentBounds().center());
    sim::waitMs(1500);
    // Relies on the waits above: the sheet has to be in place by now, or there would be no piece
    // to point to.
    const craft::CutObject& piece = *pieceUnderScissor();
    const Vec2 start = piece.localToContent(piece.walk().outlinePoints.at(0));
    sim::down(start);
    // Eleven moves of 3 across and 2 down start a cut without finishing it. The finger is still
    // down when the scene changes and is lifted only on the home screen.
    for (int i = 1; i < 12; ++i) sim::moveTo(start + Vec2{3.0 * i, 2.0 * i});
    open(test_scene_info::home());
    sim::up(start);
    sim::waitMs(500);
    EXPECT_EQ(holdings(), before);
}

}  // namespace
}  // namespace tolvo::devtools

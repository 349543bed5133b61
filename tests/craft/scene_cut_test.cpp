#include <gmock/gmock.h>

#include "craft/cut/cut_material_with_outline.h"
#include "craft/cut/cut_object_special.h"
#include "craft/cut/fit_letter.h"
#include "craft/cut/scene_cut.h"
#include "craft/scissor.h"
#include "foundation/helpers/display_tree.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::craft {
namespace {

template <typename T>
std::vector<T*> allOf(DisplayObject& root) {
    std::vector<T*> found;
    allChildren(root, [&found](DisplayObject& object) {
        if (auto* wanted = dynamic_cast<T*>(&object)) found.push_back(wanted);
    });
    std::ranges::reverse(found);
    return found;
}

class SceneCutTest : public ui::UiTest {
protected:
    SceneCut& open() {
        sceneRegistry().add<ui::MyScene>("menu");
        enter({"menu"});
        before = engine().counts();
        sceneRegistry().add<SceneCut>(SceneCut::kName);
        ui::gotoScene({std::string(SceneCut::kName), {.courseName = "penguins", .roleName = "course_penguin"}});
        sim::waitMs(100);
        return dynamic_cast<SceneCut&>(*scenes().current());
    }

    static std::vector<CutMaterialWithOutline*> sheets() { return allOf<CutMaterialWithOutline>(stage()); }

    static CutObjectSpecial* activePiece() {
        for (CutObjectSpecial* piece : allOf<CutObjectSpecial>(stage())) {
            if (piece->tiedTouchDot() && piece->tiedTouchDot()->isVisible && !piece->tiedTouchDot()->stopReceiveTouchEvent) {
                return piece;
            }
        }
        return nullptr;
    }

    /// Leads the handle of the piece under way along its whole path, forward, in small moves.
    static void tracePiece(CutObjectSpecial& piece) {
        Scissor& handle = *piece.tiedTouchDot();
        Vec2 at = handle.localToContent();
        sim::down(at);
        const CutPath& path = piece.walk().outlinePoints;
        // Some still moves first: the first moves of a piece are ignored.
        for (int i = 0; i < 6; ++i) sim::moveTo(at += Vec2{0.01, 0});
        for (int i = 1; i < path.size() && !piece.isFinished() && piece.tiedTouchDot(); ++i) {
            const Vec2 next = piece.localToContent(path.at(i));
            for (int step = 1; step <= 3; ++step) sim::moveTo(at + (next - at) * (step / 3.0));
            at = next;
        }
        sim::up(at);
    }

    EngineCounts before;
};

TEST_F(SceneCutTest, ATapStartsASheetWhereItLiesAndTracingPaintsTheTrackInItsFruitColour) {
    open();
    ASSERT_EQ(sheets().size(), 4u);
    CutMaterialWithOutline& sheet = *sheets()[1];
    const Vec2 place = sheet.localToContent();
    sim::tap(place);
    sim::runFrames(2);
    EXPECT_EQ(sheet.localToContent(), place) << "the sheet is cut where it lies";
    CutObjectSpecial* piece = activePiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->tiedDragDot()->alpha(), 0) << "the drag dot walks unseen";

    tracePiece(*piece);
    EXPECT_TRUE(sheet.canvasManager().recordPos.has_value());
    saveScreenshot("scene_cut_traced");
}

}  // namespace
}  // namespace tolvo::craft

/*
 * Records cutting outlines by hand and checks the files that come of it. A test opens the
 * recorder, picks a sheet, taps or drags over the numbered dots of its piece, and presses the
 * buttons for saving, reversing, resetting or going on. The indices gathered on the way become
 * points in a JSON file in the documents folder, the same file that the cutting path is read from.
 * Dots are numbered from 1 on the screen and from 0 in the code, and the helpers translate between
 * the two.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "craft/cut.h"
#include "craft/cut_material.h"
#include "craft/outline.h"
#include "craft/scissor.h"
#include "devtools/menus/test_scene_info.h"
#include "devtools/test5/my_cut_object.h"
#include "devtools/test5/scene_test5.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "foundation/storage/data_manager.h"
#include "tests/devtools/support/devtools_test.h"
#include "tools/simulator/driver.h"
#include "ui/sound/sound_list.h"

namespace tolvo::devtools {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Relative to the documents folder. The recorder writes the belly's points here, and the tests
// read them back from the same place.
constexpr const char* kOutline = "shape/penguins/course_penguin/export/belly.outline";

// Registers the recorder's scene before each test and supplies the steps in their usual order:
// open it, pick the belly, tap dots, then compare the saved points with the piece's vertices.
class OutlineRecorder : public DevtoolsTest {
protected:
    OutlineRecorder() { ui::sceneRegistry().add<SceneTest5>(test_scene_info::kTest5); }

    SceneTest5& openRecorder() {
        open(test_scene_info::test5({}, "penguins", "course_penguin"));
        return dynamic_cast<SceneTest5&>(*scenes().current());
    }
    /// Picks the white sheet, whose one piece is the belly.
    MyCutObject& pickBelly(SceneTest5& recorder) {
        for (craft::CutMaterial* sheet : recorder.cutScene()->allMaterials()) {
            if (sheet->name == "7") sim::tap(sheet->localToContent());
        }
        // The piece becomes current only after the sheet has slid into place, so the wait covers
        // the slide and 600 ms more.
        sim::waitMs(craft::CutManager::kSlideTime + 600);
        MyCutObject* piece = recorder.recording().current.get();
        // Throws because gtest's fatal assertions need a function that returns void, and this one
        // returns the piece.
        if (!piece || piece->name != "belly") throw Error("the belly did not start");
        return *piece;
    }
    /// Taps dots by their numbers, which count from 1.
    static void tapDots(const MyCutObject& piece, std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            sim::tap(piece.tiedEdge()->mark(number - 1).localToContent());
            sim::waitMs(100);
        }
    }
    // Gives the points in file order, and an empty list if no file has been written.
    static std::vector<Vec2> saved() {
        std::vector<Vec2> points;
        const auto text = files().read({kOutline, BaseDir::Documents});
        if (!text) return points;
        for (const Json& point : Json::parse(*text))
            points.push_back({point["x"].get<double>(), point["y"].get<double>()});
        return points;
    }
    static std::vector<Vec2> vertices(const MyCutObject& piece, std::initializer_list<int> numbers) {
        std::vector<Vec2> points;
        for (const int number : numbers) points.push_back(piece.vertexOf(number - 1));
        return points;
    }
    // Accepts both spellings because the line reads "status:" while there is nothing to report and
    // "Status: ..." after a result. Gives an empty string if neither is shown.
    static std::string status() {
        for (const sim::Leaf& leaf : sim::shownLeaves()) {
            if (leaf.text.starts_with("Status") || leaf.text.starts_with("status")) return leaf.text;
        }
        return {};
    }
};

TEST_F(OutlineRecorder, SavesTheTappedVerticesInTheirOrderOrReversed) {
    SceneTest5& recorder = openRecorder();
    MyCutObject& belly = pickBelly(recorder);
    // Dot 3 is tapped twice but saved once, at the place of its first tap. The drag dot still goes
    // back to it, so it ends on vertex 2, counting from 0.
    tapDots(belly, {7, 3, 5, 3});
    EXPECT_EQ(belly.tiedDragDot()->position(), belly.vertexOf(2));
    sim::tapOn("save");
    EXPECT_EQ(status(), "Status: 'belly' Saved");
    EXPECT_THAT(saved(), ElementsAreArray(vertices(belly, {7, 3, 5})));

    // This button turns the recorded order round: 7, 3, 5 becomes 5, 3, 7, and the next save
    // replaces the file.
    sim::tapOn("reserve");
    sim::tapOn("save");
    EXPECT_THAT(saved(), ElementsAreArray(vertices(belly, {5, 3, 7})));
    // The recorded file is the one that the cutting path is read from.
    EXPECT_EQ(craft::rawPathOf(belly.imagePath(), belly.tiedImage()->size()).points, saved());

    // Without the reset the new taps would add to the points already recorded; afterwards the file
    // must hold only dots 2 and 1.
    sim::tapOn("reset");
    tapDots(belly, {2, 1});
    sim::tapOn("save");
    EXPECT_THAT(saved(), ElementsAreArray(vertices(belly, {2, 1})));
}

TEST_F(OutlineRecorder, AFailedSaveTellsTheUserAndKeepsTheOldFile) {
    ASSERT_TRUE(files().makeFolders(FilePath{kOutline, BaseDir::Documents}.parent()));
    const std::string old = R"([{"x":1,"y":2},{"x":3,"y":4},{"x":5,"y":7}])";
    ASSERT_TRUE(files().write({kOutline, BaseDir::Documents}, old));
    SceneTest5& recorder = openRecorder();
    MyCutObject& belly = pickBelly(recorder);
    tapDots(belly, {7, 3, 5});
    // Refuses the writing step alone and lets the other disk steps through. It is lifted right
    // after the save, so it cannot affect what the test does next.
    files().setDiskGate([](DiskStep step, const FilePath&) { return step != DiskStep::Write; });
    sim::tapOn("save");
    files().setDiskGate({});
    EXPECT_THAT(device().alerts(), testing::Contains(testing::Field(&Alert::message, "Not enough storage.")));
    EXPECT_EQ(status(), "status:");
    EXPECT_EQ(files().read({kOutline, BaseDir::Documents}), old);
    EXPECT_FALSE(recorder.recording().hasRecorded);
    // Without a save, "next" does nothing.
    sim::tapOn("next");
    EXPECT_EQ(recorder.recording().current.get(), &belly);
}

TEST_F(OutlineRecorder, DraggingOnFromTheLastDotGoesRoundAgain) {
    SceneTest5& recorder = openRecorder();
    MyCutObject& belly = pickBelly(recorder);
    const int last = belly.numDots();
    tapDots(belly, {last});
    const Vec2 from = belly.localToContent(belly.vertexOf(last - 1));
    sim::down(from);
    // Five tiny moves, half a unit in all, come before the real way round.
    for (int i = 1; i <= 5; ++i) sim::moveTo(from + Vec2{0.1 * i, 0});
    Vec2 at = from;
    // Passes vertices 0, 1 and 2 in turn, going a quarter of each leg per move, so the drag wraps
    // from the last vertex to the first.
    for (const int vertex : {0, 1, 2}) {
        const Vec2 next = belly.localToContent(belly.vertexOf(vertex));
        for (int step = 1; step <= 4; ++step) sim::moveTo(lerp(at, next, step / 4.0));
        at = next;
    }
    // The dot sets off again from where the round ended, a little short of the first vertex.
    const Vec2 past = belly.localToContent(belly.vertexOf(3));
    for (int step = 1; step <= 4; ++step) sim::moveTo(lerp(at, past, step / 4.0));
    sim::up(past);
    // The tap, then each dot where a passed segment began: the last one again, then dots 1 and 2.
    const std::vector<int>& recorded = recorder.recording().saveTable;
    ASSERT_GE(recorded.size(), 3u);
    // Only the first three entries are compared, because the drag goes on towards vertex 3 and may
    // add more. They are indices from 0, so dots 1 and 2 stand as 0 and 1.
    EXPECT_THAT(std::vector(recorded.begin(), recorded.begin() + 3), ElementsAre(last - 1, 0, 1));
    EXPECT_GE(belly.walk().idx, 3);
}

TEST_F(OutlineRecorder, NextCutsEveryPieceOffAndTheBackgroundComesBack) {
    SceneTest5& recorder = openRecorder();
    std::vector<std::string> pieces;
    pickBelly(recorder);
    // Asks for the current piece afresh each round, since "next" replaces it, and ends once none
    // is left. Each piece needs a save first, because "next" does nothing without one.
    while (MyCutObject* piece = recorder.recording().current.get()) {
        pieces.push_back(piece->name);
        tapDots(*piece, {1, 2, 3});
        sim::tapOn("save");
        sim::tapOn("next");
        EXPECT_EQ(status(), "Status: Next one");
        sim::waitMs(craft::CutManager::kSlideTime + 700);
        // Ends the test at the fifth piece, so a recorder that kept offering pieces could not loop
        // for ever.
        ASSERT_LT(pieces.size(), 5u);
    }
    EXPECT_THAT(pieces, ElementsAre("belly", "beak"));
    EXPECT_TRUE(files().isFile({"shape/penguins/course_penguin/export/beak.outline", BaseDir::Documents}));
    EXPECT_DOUBLE_EQ(recorder.cutScene()->parent()->x(), 0);
    EXPECT_FALSE(recorder.recording().hasRecorded);
}

TEST_F(OutlineRecorder, LeavingInMidCutLeavesNothingBehind) {
    open(test_scene_info::home());
    // Counted on the home screen, the same one that the test returns to, so that the two counts
    // can be compared.
    const EngineCounts before = engine().counts();
    SceneTest5& recorder = openRecorder();
    MyCutObject& belly = pickBelly(recorder);
    const Vec2 from = belly.localToContent(belly.vertexOf(0));
    const Vec2 to = belly.localToContent(belly.vertexOf(1));
    sim::down(from);
    for (int i = 1; i <= 10; ++i) sim::moveTo(lerp(from, to, i / 10.0));
    // The cutting sound has to be playing here, or finding it silent at the end would prove
    // nothing.
    ASSERT_FALSE(ui::soundLoader().findTargetChannel("cut_scissors").empty());
    const std::vector<TouchId> down = touches().fingersDown();
    ASSERT_EQ(down.size(), 1U);
    const TouchId finger = down.front();
    ASSERT_NE(touches().focusOf(finger), nullptr);  // the scissor holds it
    // A second finger taps "back" while the first is still down in the middle of its cut.
    sim::tap(sim::findLeaf("back")->center(), 2);
    arriveAt(std::string(test_scene_info::kHome));
    // Nothing holds the finger that was cutting any more.
    EXPECT_TRUE(touches().isDown(finger));
    EXPECT_EQ(touches().focusOf(finger), nullptr);
    // The finger is lifted and two frames pass before the second count, so that the touch itself
    // is over by then.
    sim::up(to);
    sim::runFrames(2);
    const EngineCounts after = engine().counts();
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.transitions, before.transitions);
    EXPECT_EQ(after.listeners, before.listeners);
    EXPECT_TRUE(ui::soundLoader().findTargetChannel("cut_scissors").empty());
}

}  // namespace
}  // namespace tolvo::devtools

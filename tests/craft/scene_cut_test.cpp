#include "craft/cut/scene_cut.h"

#include <random>

#include <gmock/gmock.h>

#include "craft/cut/cut_material_with_outline.h"
#include "craft/cut/cut_object_special.h"
#include "craft/cut/fit_letter.h"
#include "craft/scissor.h"
#include "engine/audio/audio.h"
#include "engine/display/capture.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/physics/physics.h"
#include "foundation/helpers/display_tree.h"
#include "tests/engine/support/pixels.h"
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
public:
    using UiTest::UiTest;

    SceneCut& open() {
        ui::sceneRegistry().add<ui::MyScene>("menu");
        enter({"menu"});
        before = engine().counts();
        ui::sceneRegistry().add<SceneCut>(SceneCut::kName);
        ui::gotoScene({std::string(SceneCut::kName), {.courseName = "penguins", .roleName = "course_penguin"}});
        sim::waitMs(100);
        return dynamic_cast<SceneCut&>(*scenes().current());
    }

    static std::vector<CutMaterialWithOutline*> sheets() { return allOf<CutMaterialWithOutline>(stage()); }

    /// Taps the sheet and gives the piece that it starts with.
    static CutObjectSpecial& startSheet(CutMaterialWithOutline& sheet) {
        sim::tap(sheet.localToContent());
        sim::runFrames(2);
        CutObjectSpecial* piece = activePiece();
        if (!piece) throw Error("the sheet " + sheet.name + " started no piece");
        return *piece;
    }

    static CutObjectSpecial* activePiece() {
        for (CutObjectSpecial* piece : allOf<CutObjectSpecial>(stage())) {
            if (piece->tiedTouchDot() && piece->tiedTouchDot()->isVisible &&
                !piece->tiedTouchDot()->stopReceiveTouchEvent) {
                return piece;
            }
        }
        return nullptr;
    }

    /// Leads the handle of the piece under way round its whole path, the way the dot walks, in small moves.
    static void tracePiece(CutObjectSpecial& piece) {
        Vec2 at = piece.tiedTouchDot()->localToContent();
        sim::down(at);
        // The first moves of a piece are ignored.
        for (int i = 0; i < 5; ++i) sim::moveTo(at += Vec2{0.01, 0});
        for (int moves = 0; moves < 3000 && piece.tiedTouchDot() && !piece.tiedTouchDot()->stopReceiveTouchEvent;
             ++moves) {
            const DotWalk& walk = piece.walk();
            const Vec2 target = piece.localToContent(walk.outlinePoints.at(walk.idx));
            const Vec2 towards = target - at;
            const double length = towards.length();
            // Steps of 12 units, and a little past each point, as a finger goes on.
            at += length > 12 ? towards * (12 / length) : towards * ((length + 3) / std::max(length, 1e-9));
            sim::moveTo(at);
        }
        sim::up(at);
    }

    /// Cuts every piece of every sheet, one sheet after another.
    static void cutEveryPiece() {
        int cut = 0;
        for (CutMaterialWithOutline* sheet : sheets()) {
            sim::tap(sheet->localToContent());
            sim::runFrames(2);
            while (CutObjectSpecial* piece = activePiece()) {
                tracePiece(*piece);
                sim::waitMs(150);
                ASSERT_NE(activePiece(), piece) << piece->name << " is not cut";
                ++cut;
            }
            EXPECT_FALSE(sheet->isActive);
        }
        EXPECT_EQ(cut, 7);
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

    const Handle<PaintLayer> track = piece->tiedEdgeCanvas;
    tracePiece(*piece);
    EXPECT_TRUE(sheet.canvasManager().recordPos.has_value());
    saveScreenshot("scene_cut_traced");
    // Where the track is painted solid, it is the colour of this sheet's fruit: the dotted paper's is green.
    ASSERT_TRUE(track);
    const Bitmap painted = display::capturePixels(*track);
    int solid = 0;
    for (const Pixel& pixel : painted.pixels) {
        if (pixel.a < 250) continue;
        ++solid;
        ASSERT_THAT(pixel, looksLike(Pixel{0x5c, 0xc8, 0x4e, pixel.a}, 3));
    }
    EXPECT_GT(solid, 1000);
}

TEST_F(SceneCutTest, EveryPieceCutPutsTheFigureTogetherAndTheLettersFallOnIt) {
    open();
    cutEveryPiece();
    // The host hears a second after the last piece, as the sheets begin to fade.
    sim::waitMs(900);
    EXPECT_TRUE(allOf<FitLetter>(stage()).empty());
    sim::waitMs(200);
    ASSERT_EQ(allOf<FitLetter>(stage()).size(), 1u);
    saveScreenshot("scene_cut_together");
    sim::waitMs(900);
    for (CutMaterialWithOutline* sheet : sheets()) EXPECT_EQ(sheet->parent()->alpha(), 0);
    FitLetter& letters = *allOf<FitLetter>(stage()).front();
    EXPECT_EQ(letters.letters().size(), std::string("penguins").size());
    sim::waitMs(3000 + 2500);
    saveScreenshot("scene_cut_letters");
    // The letters lie on the floor or on the figure, none below the screen.
    for (const auto& letter : letters.letters()) EXPECT_LT(letter->contentBounds().yMax, screen().B + 20);

    // Every letter into its slot, as a hand takes them where they have fallen: from the top of a pile first, since a
    // finger on one that lies beneath another takes the other. Then a game: the course has none of its own, so back
    // to where it came from.
    const auto letterOnTopAt = [](Vec2 place) -> const FitLetter::Letter* {
        for (const Handle<DisplayObject>& object : objectsUnder(place)) {
            if (const auto* letter = dynamic_cast<const FitLetter::Letter*>(object.get())) return letter;
        }
        return nullptr;
    };
    std::vector<bool> isPlaced(letters.letters().size(), false);
    for (std::size_t pile = 0; pile < letters.letters().size(); ++pile) {
        for (std::size_t k = 0; k < letters.letters().size(); ++k) {
            const Vec2 place = letters.letters()[k]->localToContent();
            if (isPlaced[k] || letterOnTopAt(place) != letters.letters()[k].get()) continue;
            sim::drag(place, letters.slots()[k]->localToContent());
            sim::waitMs(350);
            isPlaced[k] = true;
        }
    }
    EXPECT_EQ(letters.count(), 8);
    sim::waitMs(1000 + 1500 + 800 + 1000 + 100);
    saveScreenshot("scene_cut_games");
    ASSERT_EQ(letters.buttons().numChildren(), 3);
    sim::tap(letters.buttons().child(0).localToContent());
    sim::waitMs(1000);
    EXPECT_EQ(scenes().currentName(), "menu");
    EXPECT_EQ(Engine::get().counts(), before);
    EXPECT_FALSE(physics().isStarted());
}

TEST_F(SceneCutTest, LeavingWhileTheLettersFallLeavesNothingBehind) {
    open();
    cutEveryPiece();
    sim::waitMs(1100 + 3000);
    ASSERT_EQ(allOf<FitLetter>(stage()).size(), 1u);
    EXPECT_TRUE(physics().isRunning());
    ui::gotoScene({"menu"});
    sim::waitMs(1000);
    EXPECT_EQ(Engine::get().counts(), before);
    EXPECT_FALSE(physics().isStarted());
    EXPECT_TRUE(audio().playingFiles().empty());
}

class SceneCutOnATablet : public SceneCutTest {
protected:
    SceneCutOnATablet() : SceneCutTest([](EngineOptions& options) { useDevice(options, "tablet"); }) {}
};

TEST_F(SceneCutOnATablet, EverySheetLiesWholeOnTheScreenAndItsPiecesAreCut) {
    open();
    for (CutMaterialWithOutline* sheet : sheets()) {
        EXPECT_TRUE(SCREEN_BOUNDS().encloses(sheet->contentBounds())) << "sheet " << sheet->name;
    }
    saveScreenshot("scene_cut_tablet");
    CutMaterialWithOutline& sheet = *sheets()[1];
    sim::tap(sheet.localToContent());
    sim::runFrames(2);
    const Handle<CutObjectSpecial> piece(activePiece());
    ASSERT_TRUE(piece);
    tracePiece(*piece);
    sim::waitMs(150);
    EXPECT_FALSE(piece) << "the piece is cut and handed on";
    ASSERT_EQ(allOf<CutImage>(stage()).size(), 1u);
    // Its picture shows at the size of the sheet it was cut from.
    EXPECT_NEAR(allOf<CutImage>(stage()).front()->xScale(), getWorldScale(sheet).x, 1e-9);
    EXPECT_LT(getWorldScale(sheet).x, 1);
}

TEST_F(SceneCutTest, AStrayingHandleStopsTheDotAndComesBackBesideTheTrack) {
    open();
    CutMaterialWithOutline& sheet = *sheets()[1];
    CutObjectSpecial& piece = startSheet(sheet);
    Scissor& handle = *piece.tiedTouchDot();
    Vec2 at = handle.localToContent();
    sim::down(at);
    for (int i = 0; i < 5; ++i) sim::moveTo(at += Vec2{0.01, 0});
    // Along the path for a while, so that some track is painted.
    for (int moves = 0; moves < 20; ++moves) {
        const Vec2 target = piece.localToContent(piece.walk().outlinePoints.at(piece.walk().idx));
        at += (target - at) * (std::min(12.0, distance(target, at) + 3) / std::max(distance(target, at), 1e-9));
        sim::moveTo(at);
    }
    EXPECT_GT(piece.walk().count, 3);
    ASSERT_TRUE(sheet.canvasManager().recordPos.has_value());
    // A long jump away: at the next move the dot finds the handle too far, lets go, and nothing more is walked or
    // painted.
    const Vec2 ahead = piece.localToContent(piece.walk().outlinePoints.at(piece.walk().idx)) - at;
    const Vec2 across = Vec2{-ahead.y, ahead.x} * (200 / ahead.length());
    sim::moveTo(at + across);
    sim::moveTo(at + across * 1.01);
    EXPECT_FALSE(piece.dotHasFocus());
    const int walked = piece.walk().count;
    const Vec2 stamp = *sheet.canvasManager().recordPos;
    sim::moveTo(at + across * 1.3);
    EXPECT_EQ(piece.walk().count, walked);
    EXPECT_EQ(*sheet.canvasManager().recordPos, stamp);
    sim::up(at + across * 1.3);
    // The handle comes back 46 units from the dot, towards the last stamp.
    const Vec2 dot = piece.tiedDragDot()->localToContent();
    const Vec2 back = handle.localToContent();
    EXPECT_NEAR(distance(back, dot), 46, 0.5);
    EXPECT_LT(distance(back, stamp), distance(dot, stamp) + 0.5);
}

TEST_F(SceneCutTest, AFingerAfterThePieceIsDoneTakesNothing) {
    open();
    CutMaterialWithOutline& sheet = *sheets()[3];
    CutObjectSpecial& piece = startSheet(sheet);
    Scissor& handle = *piece.tiedTouchDot();
    tracePiece(piece);
    // Within the 100 ms before the piece is handed on, the handle takes no finger.
    const Vec2 at = handle.localToContent();
    const CutPath path = piece.walk().outlinePoints;
    const int idx = piece.walk().idx;
    sim::down(at);
    EXPECT_EQ(TouchManager().getActiveTouchesCount(handle), 0);
    sim::moveTo(at + Vec2{20, 0});
    EXPECT_FALSE(piece.dotHasFocus());
    EXPECT_EQ(piece.walk().idx, idx) << "no walk past the end of the path";
    EXPECT_EQ(handle.localToContent(), at);
    sim::up(at + Vec2{20, 0});
    sim::waitMs(150);
}

TEST_F(SceneCutTest, ALiftStopsTheCrayonAndTheTrackJoinsOnWhereItStopped) {
    open();
    CutMaterialWithOutline& sheet = *sheets()[1];
    CutObjectSpecial& piece = startSheet(sheet);
    const MyCanvasManager& track = sheet.canvasManager();
    Vec2 at = piece.tiedTouchDot()->localToContent();
    sim::down(at);
    for (int i = 0; i < 5; ++i) sim::moveTo(at += Vec2{0.01, 0});
    for (int k = 1; k <= 6; ++k) sim::moveTo(at = piece.localToContent(piece.walk().outlinePoints.at(k)));
    ASSERT_TRUE(track.strokeSound() && track.strokeSound()->isPlaying());
    const SoundHandle crayon = *track.strokeSound();
    sim::up(at);
    EXPECT_FALSE(crayon.isPlaying()) << "the crayon stops with the finger";
    ASSERT_TRUE(piece.tiedEdgeCanvas->lastP) << "the track goes on";
    const Vec2 stopped = *track.recordPos;

    // Back on the handle, the first move paints on from where the track stopped.
    sim::waitMs(500);
    at = piece.tiedTouchDot()->localToContent();
    sim::down(at);
    sim::moveTo(at + Vec2{0, 30});
    ASSERT_TRUE(track.recordPos);
    EXPECT_NE(*track.recordPos, stopped);
    EXPECT_LT(distance(*track.recordPos, stopped), distance(at + Vec2{0, 30}, stopped));
    sim::up(at + Vec2{0, 30});
}

/// How a finger traces: `offLine` units to the right of the line, swaying `wobble` units either way about that, in
/// moves of `shortest` to `longest` units; before a lift it strays `liftAside` units across the line, and it comes
/// back down `regrip` units from where the handle rests.
struct Hand {
    double offLine = 0, wobble = 0;
    double shortest = 4, longest = 4;
    double liftAside = 0;
    Vec2 regrip{};
};

/// On each screen, and each way round the pieces' paths.
class CutOnEveryScreen : public SceneCutTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
public:
    CutOnEveryScreen() : SceneCutTest([](EngineOptions& options) { useDevice(options, std::get<0>(GetParam())); }) {}

    /// Backward only where the path may be walked either way.
    static int wayRound(const CutObjectSpecial& piece) {
        return piece.tiedEdge()->directionFixed ? 1 : std::get<1>(GetParam());
    }

    static bool isCut(const CutObjectSpecial& piece) {
        return !piece.tiedTouchDot() || piece.tiedTouchDot()->stopReceiveTouchEvent;
    }

    /// Point `k` of the walk `way` round, on the screen. Past the end a closed path goes round again, and an open one
    /// runs on straight, as a finger goes on until the piece comes free.
    static Vec2 lineAt(const CutObjectSpecial& piece, const CutPath& path, int way, int k) {
        const int last = path.size() - 1;
        if (k <= last) return piece.localToContent(path.at(way * k));
        if (path.at(0) == path.at(last)) return piece.localToContent(path.at(way * (k - last)));
        const Vec2 end = path.at(last);
        return piece.localToContent(end + (end - path.at(last - 1)) * (k - last));
    }

    /// Puts a finger down on the handle where it rests and leads it along the line itself, point by point `way`
    /// round from point `from` to point `to`, as `hand` goes, and lifts it. Gives the point where the dot was lost,
    /// or nothing.
    std::optional<int> trace(CutObjectSpecial& piece, int way, int from, int to) {
        const CutPath path = piece.walk().outlinePoints;
        Vec2 at = piece.tiedTouchDot()->localToContent() + (from == 0 ? Vec2{} : hand.regrip);
        sim::down(at);
        // A new piece ignores its first moves.
        for (int i = 0; i < 5 && piece.walk().startDelay > 0; ++i) sim::moveTo(at += Vec2{0.01, 0});
        std::uniform_real_distribution<double> sway(0.3, 0.9), stride(hand.shortest, hand.longest);
        const auto isLost = [&piece] { return !isCut(piece) && !piece.dotHasFocus(); };
        for (int k = from + 1; k <= to && !isCut(piece); ++k) {
            const Vec2 point = lineAt(piece, path, way, k);
            const Vec2 along = point - lineAt(piece, path, way, k - 1);
            const Vec2 right = Vec2{-along.y, along.x} * (1 / along.length());
            phase += sway(random);
            const Vec2 start = at;
            const Vec2 end = point + right * (hand.offLine + hand.wobble * std::sin(phase));
            for (double gone = 0, length = distance(start, end); gone < length && !isCut(piece);) {
                gone = std::min(length, gone + stride(random));
                sim::moveTo(at = lerp(start, end, gone / length));
                if (isLost()) {
                    sim::up(at);
                    return k;
                }
            }
        }
        if (hand.liftAside > 0 && !isCut(piece)) {
            // Off the line before the lift: across the way ahead, where the dot does not follow.
            const Vec2 ahead = lineAt(piece, path, way, to + 1) - at;
            sim::moveTo(at += Vec2{-ahead.y, ahead.x} * (hand.liftAside / std::max(ahead.length(), 1e-9)));
        }
        const bool wasLost = isLost();
        sim::up(at);
        return wasLost ? std::optional(to) : std::nullopt;
    }

    /// Cuts every piece of every sheet, lifting the finger at each of `lifts` parts of the path and putting it back
    /// on the handle. A dot lost on the way is counted; the finger is lifted and put back on the handle, and goes on
    /// along the line from the dot.
    void cutEverything(std::initializer_list<double> lifts) {
        int cut = 0;
        for (CutMaterialWithOutline* sheet : sheets()) {
            sim::tap(sheet->localToContent());
            sim::runFrames(2);
            while (CutObjectSpecial* piece = activePiece()) {
                const int way = wayRound(*piece);
                const int last = piece->walk().outlinePoints.size() - 1;
                std::vector<int> ends;
                for (const double lift : lifts) ends.push_back(static_cast<int>(last * lift));
                ends.push_back(last + 10);
                int from = 0;
                phase = 0;
                for (const int to : ends) {
                    while (!isCut(*piece)) {
                        const std::optional<int> lostAt = trace(*piece, way, from, to);
                        if (!lostAt) break;
                        lost.push_back(piece->name + " at point " + std::to_string(way * *lostAt) + " of " +
                                       std::to_string(last + 1) +
                                       (from == 0 ? "" : ", after a lift at point " + std::to_string(way * from)));
                        if (lost.size() > 100) FAIL() << "the cut goes on losing its dot";
                        sim::waitMs(400);
                        // Back onto the line where the dot is.
                        from = std::max(0, way * piece->walk().idx - 1);
                    }
                    // The dot may be ahead of the finger, and done before it.
                    if (isCut(*piece)) break;
                    sim::waitMs(400);
                    from = to;
                }
                ASSERT_TRUE(isCut(*piece)) << piece->name << " is not cut " << (way > 0 ? "forward" : "backward");
                sim::waitMs(150);
                ++cut;
            }
        }
        EXPECT_EQ(cut, 7);
    }

    Hand hand;
    std::mt19937 random{7};
    double phase = 0;
    /// Where the dot was lost.
    std::vector<std::string> lost;
};

TEST_P(CutOnEveryScreen, EveryPieceTracedExactlyAlongItsPathIsCut) {
    open();
    cutEverything({});
    EXPECT_THAT(lost, testing::IsEmpty());
}

TEST_P(CutOnEveryScreen, AFingerPutBackOnTheHandleLeadsItAlongTheLineAndGoesOnCutting) {
    open();
    cutEverything({0.15, 0.4, 0.55, 0.8, 0.95});
    EXPECT_THAT(lost, testing::IsEmpty());
}

TEST_P(CutOnEveryScreen, AFingerLiftedBesideTheLineAndPutBackBesideTheHandleLeadsItBackOntoTheLine) {
    hand = {.liftAside = 20, .regrip = {5, -4}};
    open();
    cutEverything({0.15, 0.4, 0.55, 0.8, 0.95});
    EXPECT_THAT(lost, testing::IsEmpty());
}

TEST_P(CutOnEveryScreen, AWobblyFingerThatLiftsThreeTimesAPieceSeldomLosesTheDot) {
    // Swaying a dozen units either side of the line at an uneven pace: where the dot is lost, the finger is put back
    // on the handle and goes on.
    hand = {.wobble = 12, .shortest = 2, .longest = 10, .regrip = {-4, 6}};
    open();
    cutEverything({0.3, 0.55, 0.8});
    EXPECT_LE(lost.size(), 2u) << testing::PrintToString(lost);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CutOnEveryScreen,
                         testing::Combine(testing::Values("desktop", "tablet", "phone", "android"),
                                          testing::Values(1, -1)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) > 0 ? "Forward" : "Backward");
                         });

TEST_F(SceneCutTest, LeavingInMidCutLeavesNothingBehind) {
    open();
    CutMaterialWithOutline& sheet = *sheets()[0];
    sim::tap(sheet.localToContent());
    sim::runFrames(2);
    CutObjectSpecial* piece = activePiece();
    ASSERT_NE(piece, nullptr);
    const Vec2 at = piece->tiedTouchDot()->localToContent();
    sim::down(at);
    for (int i = 1; i <= 12; ++i) sim::moveTo(at + Vec2{i * 3.0, i * 2.0});
    EXPECT_FALSE(audio().playingFiles().empty()) << "the scissors snip while the handle moves";
    ui::gotoScene({"menu"});
    sim::waitMs(1000);
    sim::up(at);
    sim::runFrames(2);
    EXPECT_EQ(Engine::get().counts(), before);
    EXPECT_TRUE(audio().playingFiles().empty());
    EXPECT_FALSE(physics().isStarted());
}

}  // namespace
}  // namespace tolvo::craft

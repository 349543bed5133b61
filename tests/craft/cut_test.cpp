#include "craft/cut.h"

#include <gmock/gmock.h>

#include "craft/cut_from_texture.h"
#include "craft/cut_material.h"
#include "craft/cut_object.h"
#include "craft/scissor.h"
#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"
#include "tests/craft/support/craft_test.h"
#include "tools/simulator/driver.h"
#include "ui/sound/sound_list.h"

namespace tolvo::craft {
namespace {

using testing::ElementsAre;

TEST(RingOrder, RunsDownFromThePickedSheetAndRoundFromTheLast) {
    struct Case {
        int count, picked;
        std::vector<int> order;
    };
    // Counted from 0: picking the second of four cuts 2, 1, 4, 3 in the count from 1.
    for (const Case& c :
         {Case{4, 1, {1, 0, 3, 2}}, Case{4, 3, {3, 2, 1, 0}}, Case{4, 0, {0, 3, 2, 1}}, Case{1, 0, {0}}}) {
        EXPECT_EQ(ringOrder(c.count, c.picked), c.order) << c.count << " sheets, picked " << c.picked;
    }
}

TEST(PartsBySheet, FollowTheNumbersOfTheirOrder) {
    figures::SlotSettings::Parts parts;
    for (const char* slot : {"name_p10_material_x_order_10", "name_p9_material_x_order_9", "name_none_material_x",
                             "name_p2_material_x_order_2", "name_q_material_y_order_1", "name_loose_movable_1"}) {
        const auto part = figures::PartSettings::parse(slot);
        parts.emplace(part.uniqueName(), part);
    }
    const auto sheets = partsBySheet(parts);
    EXPECT_THAT(sheets.at("x"), ElementsAre("p2", "p9", "p10", "none"));
    EXPECT_THAT(sheets.at("y"), ElementsAre("q"));
    EXPECT_EQ(sheets.size(), 2u);
}

class Cutting : public CraftTest {
protected:
    CutManager& manager() {
        if (!manager_) {
            CutManager& made = CutManager::create(parent, host, cutInfo());
            made.setPosition({screen().CX, screen().CY});
            manager_ = made;
        }
        return *manager_;
    }
    CutMaterial& sheet(const std::string& name) {
        for (CutMaterial* sheet : manager().allMaterials()) {
            if (sheet->name == name) return *sheet;
        }
        throw Error("no sheet " + name);
    }
    /// Picks the sheet and waits until its first piece is ready to cut.
    CutObject& pick(const std::string& name) {
        sim::tap(sheet(name).localToContent());
        sim::waitMs(CutManager::kSlideTime + 600);
        return *sheet(name).firstCutObject();
    }
    /// Cuts the piece all the way round and waits for its image.
    void cutOut(const CutObject& piece) {
        traceAlong(piece, piece.walk().outlinePoints.size() - 1);
        sim::waitMs(CutObject::kFinishDelay + 50);
    }
    static int cutSounds() { return static_cast<int>(ui::soundLoader().findTargetChannel("cut_scissors").size()); }

    Handle<CutManager> manager_;
};

TEST_F(Cutting, LaysOutTheSheetsThatHavePartsWithTheirPiecesInOrder) {
    const std::vector<CutMaterial*> sheets = manager().allMaterials();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0]->name, "a");
    EXPECT_EQ(sheets[0]->position(), (Vec2{-500, -300}));
    EXPECT_DOUBLE_EQ(sheets[0]->rotation(), -4);
    EXPECT_EQ(sheets[0]->info().outlineColor, "c25e0c");
    EXPECT_EQ(sheets[1]->info().outlineColor, "000000");
    std::vector<std::string> pieces;
    for (CutObject* piece : sheets[0]->allCutObjects()) pieces.push_back(piece->name);
    EXPECT_THAT(pieces, ElementsAre("tail", "sail"));
    EXPECT_EQ(sheets[0]->firstCutObject()->nextCutObject.get(), sheets[0]->allCutObjects()[1]);
    // A piece lies on its sheet as its part lies in the figure, at the scale of the sheets.
    const CutObject& bow = *sheets[1]->firstCutObject();
    EXPECT_EQ(bow.position(), (Vec2{100, 0}));
    EXPECT_DOUBLE_EQ(bow.rotation(), -90);
    EXPECT_EQ(bow.info().imagePath, figureFile("images_hd/bow.png"));
    EXPECT_EQ(sheets[1]->tiedCanvas().size(), (Size{400, 400}));
}

TEST_F(Cutting, APickedSheetComesToTheMiddleAndTheSheetsAreCutInRingOrder) {
    manager();
    const double parentX = parent.x();
    CutObject& bow = pick("b");
    EXPECT_NEAR(sheet("b").localToContent().x, screen().CX, 1e-6);
    EXPECT_NEAR(sheet("b").localToContent().y, screen().CY, 1e-6);
    EXPECT_DOUBLE_EQ(sheet("b").rotation(), 0);
    EXPECT_DOUBLE_EQ(parent.x(), parentX - screen().RW);
    EXPECT_EQ(sheet("b").nextMaterial.get(), &sheet("a"));
    EXPECT_EQ(sheet("a").nextMaterial.get(), &sheet("c"));
    EXPECT_EQ(sheet("c").nextMaterial.get(), nullptr);
    ASSERT_NE(bow.tiedDragDot(), nullptr);
    EXPECT_TRUE(bow.tiedDragDot()->isVisible);

    // Another sheet no longer answers.
    const Vec2 aAt = sheet("a").position();
    sim::tap(sheet("a").localToContent());
    sim::waitMs(600);
    EXPECT_EQ(sheet("a").position(), aAt);

    cutOut(bow);
    EXPECT_THAT(cutOff, ElementsAre("bow"));
    EXPECT_FALSE(sheet("b").isVisible);
    // The image that the screen left on the stage went with its piece.
    EXPECT_FALSE(sim::findLeaf("bow").has_value());
    sim::waitMs(CutManager::kSlideTime + 600);
    EXPECT_NEAR(sheet("a").localToContent().x, screen().CX, 1e-6);
    for (const char* part : {"tail", "sail"}) {
        SCOPED_TRACE(part);
        CutObject* piece = sheet("a").firstCutObject();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->name, part);
        cutOut(*piece);
    }
    sim::waitMs(CutManager::kSlideTime + 600);
    EXPECT_EQ(completions, 0);
    cutOut(*sheet("c").firstCutObject());
    EXPECT_THAT(cutOff, ElementsAre("bow", "tail", "sail", "knot"));
    EXPECT_EQ(completions, 1);

    manager().clear();
    manager().clear();
    EXPECT_TRUE(parent.childList().empty());
}

TEST_F(Cutting, TheDotFollowsOnlyMovesAlongThePathAfterTheFirstFive) {
    CutObject& bow = pick("b");
    const Scissor& dot = *bow.tiedDragDot();
    const Vec2 start = onScreen(bow, 0);
    const Vec2 ahead = onScreen(bow, 1) - start;
    const Vec2 across{-ahead.y, ahead.x};
    sim::down(start);
    for (int i = 1; i <= 5; ++i) sim::moveTo(start + ahead * (0.1 * i));
    EXPECT_EQ(dot.position(), bow.walk().outlinePoints.at(0));
    sim::moveTo(start + across);
    EXPECT_EQ(dot.position(), bow.walk().outlinePoints.at(0)) << "a move at right angles";
    // One long move carries the dot past several points, cutting each segment.
    sim::moveTo(onScreen(bow, 3) + across);
    EXPECT_EQ(bow.walk().count, 3);
    EXPECT_EQ(bow.walk().idx, 4);
    EXPECT_EQ(bow.walk().flag, 1);
    sim::up(onScreen(bow, 3));
}

TEST_F(Cutting, AFirstMoveBackwardsWalksTheOutlineTheOtherWay) {
    CutObject& bow = pick("b");
    const Vec2 start = onScreen(bow, 0);
    const Vec2 behind = onScreen(bow, -2);
    // Away from the way ahead and along the way behind, which lies at a right angle to it at the corner.
    const Vec2 away = (behind - start) - (onScreen(bow, 1) - start) * 0.5;
    sim::down(start);
    for (int i = 1; i <= 5; ++i) sim::moveTo(start + Vec2{0.1 * i, 0});
    for (int step = 1; step <= 6; ++step) sim::moveTo(start + away * (step / 3.0));
    sim::up(start + away * 2);
    EXPECT_EQ(bow.walk().flag, -1);
    EXPECT_GE(bow.walk().count, 1);
    EXPECT_LE(bow.walk().idx, -2);
}

TEST_F(Cutting, ABackwardWalkFollowsTheFingerFromItsFirstMoveAndCutsTheStripsItPasses) {
    // The bow's outline is a square, whose steps land on its first corner again.
    CutObject& bow = pick("b");
    const Scissor& dot = *bow.tiedDragDot();
    const CutPath path = bow.walk().outlinePoints;
    const Vec2 start = onScreen(bow, 0);
    sim::down(start);
    for (int i = 1; i <= 5; ++i) sim::moveTo(start + Vec2{0.1 * (i % 2), 0});
    // One move to each point behind the start, a little beside the path and so more than a right angle away from
    // the way ahead: the dot is on each as the finger passes it, from the very first.
    const Vec2 beside = (start - onScreen(bow, 1)) * 0.3;
    constexpr int kWalked = 3;
    for (int i = 1; i <= kWalked; ++i) {
        sim::moveTo(onScreen(bow, -i) + beside);
        EXPECT_LT(distance(dot.position(), path.at(-i)), 1e-9) << "point " << -i;
    }
    sim::up(onScreen(bow, -kWalked) + beside);
    EXPECT_EQ(bow.walk().flag, -1);
    EXPECT_EQ(bow.walk().count, kWalked);
    // The strips cut are those of the segments passed, and no others.
    const EdgeGroup& edges = *bow.tiedEdge();
    for (int m = 0; m < edges.numMarks(); ++m) {
        const EdgeMark& mark = edges.mark(m);
        const bool passed = mark.id + 1 >= path.size() - kWalked;
        EXPECT_EQ(!mark.tiedRect, passed) << "the strip of segment " << mark.id << " of " << edges.numMarks();
    }
}

TEST_F(Cutting, AFingerSwayingFromPointToPointTakesTheDotRoundEitherWay) {
    // Along the sides of the turned square the finger comes to each point from a little to one side and then the
    // other, so that each move carries the dot exactly to the point but for a rounding: the dot must count each
    // point and go on from it, however the rounding falls.
    // The tail's path, a square at no whole place, is walked forward only.
    plant(
        figureFile("export/tail.outline"),
        R"([{"x": -20.37, "y": -20.13}, {"x": 19.63, "y": -20.13}, {"x": 19.63, "y": 19.87}, {"x": -20.37, "y": 19.87},
              {"x": -20.37, "y": -20.13}])");
    for (const char* name : {"a", "b"}) {
        for (const int way : {1, -1}) {
            if (name == std::string("a") && way < 0) continue;
            SCOPED_TRACE(std::string(name) + (way > 0 ? " forward" : " backward"));
            CutObject& piece = pick(name);
            const int n = piece.walk().outlinePoints.size();
            const auto ahead = [&](int k) { return onScreen(piece, way * k) - onScreen(piece, way * (k - 1)); };
            const auto isStraight = [&](int k) {
                return k >= 2 && k + 1 < n && distance(ahead(k - 1), ahead(k)) < 1e-6 &&
                       distance(ahead(k), ahead(k + 1)) < 1e-6;
            };
            Vec2 at = onScreen(piece, 0);
            sim::down(at);
            for (int i = 1; i <= 5; ++i) sim::moveTo(at + Vec2{0.1 * (i % 2), 0});
            // The first move is plainly away from the way ahead, at the corner where the path starts, to walk back.
            const Vec2 firstAside = way > 0 ? Vec2{} : (onScreen(piece, 0) - onScreen(piece, 1)) * 0.3;
            int k = 1;
            for (; k < n - 1 && !piece.isFinished(); ++k) {
                const Vec2 across = Vec2{-ahead(k).y, ahead(k).x} * (0.4 * (k % 2 ? 1 : -1));
                sim::moveTo(at = onScreen(piece, way * k) + (k == 1 ? firstAside : isStraight(k) ? across : Vec2{}));
                if (piece.walk().count != k) break;
            }
            EXPECT_TRUE(piece.isFinished()) << "the dot stopped at point " << piece.walk().idx - way << " of " << n
                                            << " with the finger on point " << way * k;
            EXPECT_EQ(piece.walk().count, n - 2) << "every point up to the last but one counted";
            sim::up(at);
            manager().clear();
            manager_ = {};
        }
    }
}

TEST_F(Cutting, ALostFingerPutsTheScissorAtRestWithItsSoundPaused) {
    CutObject& bow = pick("b");
    Scissor& dot = *bow.tiedDragDot();
    const Vec2 start = onScreen(bow, 0);
    // Who holds the finger as its end reaches the dot: after the dot, while the finger is still down.
    DisplayObject* holderAtTheEnd = &dot;
    dot.touch.listen(dot, [&](const TouchEvent& event) {
        if (event.isOver()) holderAtTheEnd = touches().focusOf(event.id);
        return false;
    });
    for (const bool isCancelled : {true, false}) {
        SCOPED_TRACE(isCancelled ? "cancelled" : "lifted");
        holderAtTheEnd = &dot;
        sim::down(start);
        for (int i = 1; i <= 8; ++i) sim::moveTo(lerp(start, onScreen(bow, 1), i / 8.0));
        EXPECT_TRUE(dot.isStartToHint());
        EXPECT_TRUE(dot.isStartToCut());
        const TouchId finger = touches().fingersDown().at(0);
        EXPECT_EQ(touches().focusOf(finger), &dot);
        if (isCancelled) {
            sim::cancel();
        } else {
            sim::up(onScreen(bow, 1));
        }
        EXPECT_FALSE(dot.isStartToHint());
        EXPECT_FALSE(dot.isStartToCut());
        EXPECT_EQ(holderAtTheEnd, nullptr) << "the dot lets the finger go";
        EXPECT_TRUE(dot.tiedDot().isVisible);
        sim::waitMs(400);
        EXPECT_NEAR(dot.tiedDot().xScale(), Scissor::kDotScale, 0.21);
    }
    // However many drags there were, one sound was kept.
    EXPECT_EQ(cutSounds(), 1);
    bow.clear();
    EXPECT_EQ(cutSounds(), 0);
}

TEST_F(Cutting, TheCutImageIsTakenFromInsideTheSheetPicture) {
    // The knot's rectangle of 50 would reach past the right and lower edges of its sheet picture of 80.
    std::vector<Bounds> regions;
    CutInfo info = cutInfo();
    info.onCutOff = [&](CutImage& image) { regions.push_back(dynamic_cast<TexturePiece&>(image.image()).region); };
    manager_ = CutManager::create(parent, host, std::move(info));
    manager_->setPosition({screen().CX, screen().CY});
    cutOut(pick("c"));
    EXPECT_THAT(regions, ElementsAre(Bounds{30, 30, 80, 80}));
}

TEST_F(Cutting, ACutManagerClearedAsItHandsOnAnImageGoesNoFurther) {
    // The knot is sheet c's one piece; sheet b would come in next.
    CutInfo info = cutInfo();
    info.onCutOff = [this](CutImage& image) {
        cutOff.push_back(image.name);
        manager_->clear();
    };
    manager_ = CutManager::create(parent, host, std::move(info));
    manager_->setPosition({screen().CX, screen().CY});
    cutOut(pick("c"));
    sim::waitMs(CutManager::kSlideTime + 600);
    EXPECT_THAT(cutOff, ElementsAre("knot"));
    EXPECT_FALSE(manager_);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(parent.childList().empty());
}

}  // namespace
}  // namespace tolvo::craft

#include <map>

#include "car/document/car_data.h"
#include "tests/journeys/support/workshop_test.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::play {
namespace {

using testing::Contains;
using testing::Not;
using workshop::Ghost;

class CourseBuilding : public WorkshopTest {
protected:
    /// It has bricks, stickers, and two wheels of one name.
    void openSomeCourse() { openCourse(ui::course::courseInfo().front().key); }

    static std::vector<const Ghost*> ghostsOf(car::BlockType type) {
        std::vector<const Ghost*> ghosts;
        for (const Ghost* ghost : coursePage().ghosts()) {
            if (ghost->piece.blockType == type) ghosts.push_back(ghost);
        }
        return ghosts;
    }

    static bool showsTargetOf(const Ghost& ghost) {
        return std::ranges::any_of(sim::shownLeaves(), [&ghost](const sim::Leaf& leaf) {
            return leaf.image.find("blocks_ext") != std::string::npos &&
                   distance(leaf.center(), middleOf(ghost.piece)) < 1;
        });
    }
};

/// A fast hand on a slow frame: the moves of a burst all reach the game in one frame. Those on the way stray a few
/// units off the line, and the last is on `to`.
void burst(Vec2 from, Vec2 to, int moves = 3) {
    sim::inOneFrame([&] {
        for (int move = 1; move < moves; ++move) {
            sim::moveTo(lerp(from, to, static_cast<double>(move) / moves) + Vec2{move % 2 ? 7.0 : -5.0, 3});
        }
        sim::moveTo(to);
    });
}

/// Up out of the tray, past the distance at which the list gives the finger to the card.
constexpr Vec2 kOutOfTheTray{0, -130};
constexpr double kStillMs = 300;

/// Presses on the card, leaves the tray in one burst and reaches `to` in another, keeps still and lets go: the list
/// pulls the piece out on the second burst, and no move follows it before the lift.
void pullInTwoBursts(std::string_view name, Vec2 to) {
    const Vec2 card = cardPlace(name);
    sim::down(card);
    burst(card, card + kOutOfTheTray);
    burst(card + kOutOfTheTray, to);
    sim::waitMs(kStillMs);
    sim::up(to);
    sim::waitMs(kStillMs);
}

/// Every piece that a ghost was handed out for is on the car and clear of the tray, and a card shows for as long as a
/// ghost of its name is free.
void expectNoneVanished() {
    std::map<std::string, int> ghosts;
    std::map<std::string, int> used;
    std::map<std::string, int> onTheCar;
    for (const Ghost* ghost : coursePage().ghosts()) {
        ++ghosts[ghost->piece.name];
        used[ghost->piece.name] += ghost->isUsed ? 1 : 0;
        onTheCar[ghost->piece.name] += 0;
    }
    const Bounds tray = coursePage().getBounds();
    for (const car::Piece* piece : car::piecesOf(*bench().buildGroup)) {
        ++onTheCar[piece->name];
        EXPECT_FALSE(tray.contains(piece->contentBounds().center())) << piece->name << " lies under the tray";
    }
    EXPECT_EQ(bench().tempGroup->numChildren(), 0);
    EXPECT_EQ(used, onTheCar);
    const std::vector<std::string> cards = cardNames();
    for (const auto& [name, count] : ghosts) {
        EXPECT_EQ(std::ranges::count(cards, name), used[name] < count ? 1 : 0) << "the card of " << name;
    }
}

TEST_F(CourseBuilding, EveryCourseCarsTrayPiecesLandWhereTheLastMovePutThemOrGoBackWhateverFrameTheMovesShare) {
    openSomeCourse();
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        SCOPED_TRACE(course.key);
        ui::gotoScene(ui::scene_info::draw(1, std::string(course.key)));
        waitForScreen(ui::scene_info::kDraw);
        int hand = 0;
        for (const Ghost* ghost : coursePage().ghosts()) {
            SCOPED_TRACE(ghost->piece.name);
            const std::string& name = ghost->piece.name;
            const Vec2 twin = middleOf(ghost->piece);
            switch (hand++ % 3) {
                case 0: {
                    // Out of the tray and back onto it before the lift: the piece goes back.
                    const Vec2 card = cardPlace(name);
                    sim::down(card);
                    burst(card, card + kOutOfTheTray);
                    burst(card + kOutOfTheTray, card + Vec2{40, -10});
                    sim::waitMs(kStillMs);
                    sim::up(card + Vec2{40, -10});
                    sim::waitMs(kStillMs);
                    break;
                }
                case 1: {
                    // The whole drag in one frame: the list has only decided to give the finger to the card.
                    const Vec2 card = cardPlace(name);
                    sim::inOneFrame([&] {
                        sim::down(card);
                        burst(card, twin, 4);
                        sim::up(twin);
                    });
                    sim::waitMs(kStillMs);
                    break;
                }
                default:
                    if (ghost->piece.isBrick()) break;
                    // Let go on the bare sheet, where it stays to be carried on to its twin.
                    const Vec2 sheet{screen().CX, (screen().T + coursePage().getBounds().yMin) / 2};
                    pullInTwoBursts(name, sheet);
                    expectNoneVanished();
                    std::vector<car::Piece*> placed = car::piecesOf(*bench().buildGroup);
                    std::erase_if(placed, [&name](const car::Piece* piece) { return piece->name != name; });
                    const auto dropped = std::ranges::min_element(
                        placed, {}, [&sheet](const car::Piece* piece) { return distance(middleOf(*piece), sheet); });
                    ASSERT_NE(dropped, placed.end());
                    EXPECT_LT(distance(middleOf(**dropped), sheet), 64) << "it lands where the finger left it";
                    movePiece(**dropped, twin);
                    ASSERT_TRUE(ghost->isFitOK());
                    continue;
            }
            expectNoneVanished();
            EXPECT_FALSE(ghost->isUsed);
            pullInTwoBursts(name, twin);
            expectNoneVanished();
            ASSERT_TRUE(ghost->isFitOK());
        }
        EXPECT_TRUE(std::ranges::all_of(coursePage().ghosts(), &Ghost::isFitOK));
        EXPECT_TRUE(isShown("go"));
    }
}

TEST_F(CourseBuilding, EveryCourseCanBeFilledInAndIsSavedAsItsTemplate) {
    openSomeCourse();
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        SCOPED_TRACE(course.key);
        ui::gotoScene(ui::scene_info::draw(1, std::string(course.key)));
        waitForScreen(ui::scene_info::kDraw);
        fillInCourse();
        ASSERT_TRUE(std::ranges::all_of(coursePage().ghosts(), &Ghost::isFitOK));
        EXPECT_TRUE(sounds("fit_all"));

        const std::vector<car::CarPiece> saved = car::readCarData(saveCar().document())->children;
        const std::vector<car::CarPiece> wanted =
            car::readCarData(car::CarFolder::ofCourse(course.key).document())->children;
        // The grid starts at the screen's left edge, so on a screen of another shape the whole car lies one shift
        // away from its template.
        ASSERT_FALSE(saved.empty());
        const auto twin = std::ranges::find(wanted, saved.front().name, &car::CarPiece::name);
        ASSERT_NE(twin, wanted.end());
        const Vec2 shift = saved.front().position - twin->position;
        EXPECT_TRUE(std::ranges::is_permutation(saved, wanted, [shift](const auto& a, const auto& b) {
            return a.name == b.name && distance(a.position, b.position + shift) < 1e-6 &&
                   distance(a.scale, b.scale) < 1e-6;
        }));
    }
    EXPECT_EQ(car::SavedCars().list().size(), ui::course::courseInfo().size());
}

TEST_F(CourseBuilding, ACardLastsAsLongAsItsPiecesAndGoNeedsThemAllWhereverTheyLie) {
    openSomeCourse();
    const std::vector<const Ghost*> wheels = ghostsOf(car::BlockType::Wheel);
    const std::string wheel = wheels.front()->piece.name;
    sim::waitMs(500);
    EXPECT_TRUE(SCREEN_BOUNDS().encloses(sim::findLeaf(cardNames().front())->bounds))
        << "a short row rests at its start";
    const Handle<car::Piece> stray = holdNewPiece(wheel, {200, 500});
    sim::up({200, 500});
    EXPECT_TRUE(sounds("place_block"));
    EXPECT_THAT(cardNames(), Contains(wheel));
    pullPiece(wheel, middleOf(wheels[0]->piece));
    EXPECT_TRUE(sounds("fit_one"));
    EXPECT_THAT(cardNames(), Not(Contains(wheel)));

    for (const Ghost* ghost : coursePage().ghosts()) {
        if (ghost->piece.isWheel()) continue;
        EXPECT_FALSE(isShown("go"));
        pullPiece(ghost->piece.name, middleOf(ghost->piece));
    }
    EXPECT_TRUE(isShown("go"));
    EXPECT_FALSE(wheels[1]->isFitOK());

    movePiece(*stray, onThePalette());
    EXPECT_FALSE(stray);
    EXPECT_FALSE(isShown("go"));
    EXPECT_THAT(cardNames(), testing::ElementsAre(wheel));
    holdNewPiece(wheel, {200, 500});
    EXPECT_TRUE(showsTargetOf(*wheels[1])) << "the aim is the ghost that is still bare";
    sim::cancel();
    EXPECT_FALSE(showsTargetOf(*wheels[1]));
}

TEST_F(CourseBuilding, ABrickOnAnotherGoesBackToItsCardOrItsPlace) {
    openSomeCourse();
    const std::vector<const Ghost*> bricks = ghostsOf(car::BlockType::Block);
    const Vec2 taken = middleOf(*pullPiece(bricks[0]->piece.name, middleOf(bricks[0]->piece)));
    EXPECT_FALSE(pullPiece(bricks[1]->piece.name, taken));

    const Handle<car::Piece> second = pullPiece(bricks[1]->piece.name, middleOf(bricks[1]->piece));
    movePiece(*second, taken);
    EXPECT_EQ(second->position(), bricks[1]->piece.position());
    EXPECT_EQ(second->alpha(), 1);
    EXPECT_TRUE(bricks[1]->isFitOK());
}

TEST_F(CourseBuilding, AWheelLetGoAsItLeavesItsCardIsNotLeftBehindThePalette) {
    openSomeCourse();
    const Vec2 card = sim::findLeaf(ghostsOf(car::BlockType::Wheel).front()->piece.name)->center();
    sim::down(card);
    sim::slide(card, card - Vec2{0, 60}, 2);
    ASSERT_EQ(bench().tempGroup->numChildren(), 1);
    sim::up(card - Vec2{0, 60});
    EXPECT_EQ(bench().tempGroup->numChildren() + bench().buildGroup->numChildren(), 0);
}

TEST_F(CourseBuilding, ASecondFingerNeitherPullsNorMovesAPieceWhileOneIsHeld) {
    openSomeCourse();
    const std::string wheel = ghostsOf(car::BlockType::Wheel).front()->piece.name;
    const Handle<car::Piece> placed = pullPiece(wheel, {200, 500});
    const Vec2 place = placed->position();
    const car::Piece& held = holdNewPiece(ghostsOf(car::BlockType::Block).front()->piece.name, {1500, 500});
    const Vec2 heldAt = held.position();

    sim::drag(sim::findLeaf(wheel)->center(), {600, 600}, 12, 2);
    sim::drag(place, {600, 600}, 4, 2);
    sim::drag({1500, 500}, {600, 600}, 4, 2);
    EXPECT_EQ(bench().pieces().size(), 1U);
    EXPECT_EQ(placed->position(), place);
    EXPECT_EQ(held.position(), heldAt);
}

}  // namespace
}  // namespace tolvo::play

/*
 * Plays the letter game from start to finish with simulated touches and simulated time, then reads
 * the live objects to see what happened. The fixture enters a screen, hands the game a figure and
 * runs the intro, so a test begins with the letters about to fall. Tests then usually wait two
 * seconds for them to land, drag them about and check count, physics body, position and hint text.
 * The last suite repeats two such games on several device profiles, where the edges of the screen
 * differ.
 */
#include "craft/cut/fit_letter.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/body_helpers.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::craft {
namespace {

// Adds up to 3000 ms. play() waits 50 ms more, so a test starts just past the intro, while the
// letters are still near the top.
constexpr double kIntroMs = 500 + 1500 + 500 + 500;

// Holds what play() leaves behind for a test to check: the games picked through the callback and
// the box of the figure. Neither means anything before play() has been called.
class FitLetterTest : public ui::UiTest {
protected:
    using UiTest::UiTest;

    /// Enters a screen that spells `courseName`, with a figure standing in the lower middle, and runs the intro.
    FitLetter& play(const std::string& courseName, std::vector<std::string> games = {"coolrun", "maze", "rescue"}) {
        ui::MyScene& scene = enter({"craft", {.courseName = courseName, .roleName = "course_penguin"}});
        // The callback writes into the fixture's own list, so what was picked can be read after
        // the tap that picked it.
        FitLetter& game = FitLetter::create({.scene = &scene,
                                             .fruitColor = kWhite,
                                             .gameNames = std::move(games),
                                             .onGame = [this](const std::string& name) { chosen.push_back(name); }});
        Group& figure = scene.view().add<Group>();
        figure.setPosition({screen().CX, screen().B - 600});
        const std::string picture = image("/scene/game/base.png");
        Picture& part = Image().newImageRect(figure, picture);
        game.addRole(figure, 1, {{.part = part, .imagePath = FilePath{picture}, .size = part.size()}});
        // Measured once the group is placed and holds its picture, in screen coordinates, so it
        // can be compared with a letter's contentBounds() directly.
        figureBox = figure.contentBounds();
        game.appear();
        sim::waitMs(kIntroMs + 50);
        return game;
    }

    // The index follows the spelling: in "noon", 0 is the first "n" and 3 the last.
    static FitLetter::Letter& letterOf(FitLetter& game, int index) { return *game.letters()[index]; }
    static Vec2 slotOf(FitLetter& game, int index) { return game.slots()[index]->localToContent(); }

    /// Picks the letter up where it is now and lets go over `to`.
    static void carry(FitLetter::Letter& letter, Vec2 to) {
        // Read at the moment of the drag, because a fallen letter lies wherever the physics left
        // it, not under its slot.
        const Vec2 from = letter.localToContent();
        sim::drag(from, to);
    }

    std::vector<std::string> chosen;
    Bounds figureBox;
};

TEST_F(FitLetterTest, LettersSpreadOverTheirSlotsAndFallOnceTheIntroIsOver) {
    FitLetter& game = play("pen");
    ASSERT_EQ(game.letters().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(game.slots()[k]->gridline->isVisible);
        EXPECT_EQ(game.slots()[k]->text->alpha(), 0);
        // At the start a letter hangs straight above its own slot, so the two share an x to within
        // one unit.
        EXPECT_NEAR(letterOf(game, k).localToContent().x, slotOf(game, k).x, 1) << k;
    }
    EXPECT_TRUE(physics().isRunning());
    const double before = letterOf(game, 0).localToContent().y;
    sim::waitMs(2000);
    // The same two seconds that the other tests wait before they touch a letter; a drop of more
    // than 500 units shows that it is really falling.
    const double after = letterOf(game, 0).localToContent().y;
    EXPECT_GT(after, before + 500);
    EXPECT_LT(letterOf(game, 0).contentBounds().yMax, screen().B + 20) << "the floor holds the letters";
}

TEST_F(FitLetterTest, ALetterDroppedOnItsSlotSnapsAndTheEndingFollowsASecondAfterTheLast) {
    FitLetter& game = play("pen");
    sim::waitMs(2000);
    saveScreenshot("fit_letter_fallen");
    for (int k = 0; k < 3; ++k) {
        carry(letterOf(game, k), slotOf(game, k));
        sim::waitMs(350);
        EXPECT_EQ(game.count(), k + 1);
        // A letter in its slot has lost its physics body, so gravity and the other letters can no
        // longer move it.
        EXPECT_EQ(bodyOf(letterOf(game, k)), nullptr);
        EXPECT_NEAR(letterOf(game, k).localToContent().x, slotOf(game, k).x, 0.5);
    }
    // With the 350 ms from the loop, this is 1250 ms after the last letter was let go, and the
    // slots must still show. The next 200 ms make it 1450, and by then their parent is hidden.
    sim::waitMs(900);
    EXPECT_TRUE(game.slots()[0]->isVisible && game.slots()[0]->parent()->isVisible) << "not yet the ending";
    sim::waitMs(200);
    EXPECT_FALSE(game.slots()[0]->parent()->isVisible);

    sim::waitMs(1500 + 800 + 1000 + 100);
    EXPECT_EQ(game.buttons().alpha(), 1);
    saveScreenshot("fit_letter_games");
    ASSERT_EQ(game.buttons().numChildren(), 3);
    // The middle one of three buttons stands at the top of the arc, with no sideways offset, hence
    // the centre of the screen.
    const Vec2 top = game.buttons().child(1).localToContent();
    EXPECT_NEAR(top.x, screen().CX, 1);
    // The last button opens the last game of the list, and a game the course lacks goes back to the host.
    sim::tap(game.buttons().child(2).localToContent());
    sim::runFrames(2);
    EXPECT_THAT(chosen, testing::ElementsAre("rescue"));
}

// Slots 0 and 3 both take an "n", so a letter is matched by its character and not by its index.
TEST_F(FitLetterTest, ARepeatedCharacterFitsEitherOfItsSlotsAndTheWordClosesUpInTheirOrder) {
    FitLetter& game = play("noon");
    sim::waitMs(2000);
    // The first "n" goes into the last slot, and the last "n" into the first.
    carry(letterOf(game, 0), slotOf(game, 3));
    sim::waitMs(350);
    carry(letterOf(game, 3), slotOf(game, 0));
    sim::waitMs(350);
    EXPECT_EQ(game.count(), 2);
    // The place a letter moves to when the word closes up comes from the slot it landed in. Were
    // it kept from the letter's own index, the two swapped letters would cross over.
    EXPECT_DOUBLE_EQ(letterOf(game, 0).letterPosX, game.slots()[3]->tiedTopLetterPosX);
    EXPECT_DOUBLE_EQ(letterOf(game, 3).letterPosX, game.slots()[0]->tiedTopLetterPosX);
}

TEST_F(FitLetterTest, HoldingALetterShowsTheHintsUntilItIsLetGo) {
    FitLetter& game = play("pen");
    sim::waitMs(2000);
    const Vec2 at = letterOf(game, 1).localToContent();
    sim::down(at);
    // At 1900 ms the hints are still fully hidden, and 450 ms later, at 2350, fully shown. The
    // check on release has no wait before it, so they must vanish at once.
    sim::waitMs(1900);
    EXPECT_EQ(game.slots()[0]->text->alpha(), 0);
    sim::waitMs(450);
    EXPECT_EQ(game.slots()[0]->text->alpha(), 1);
    sim::up(at);
    EXPECT_EQ(game.slots()[0]->text->alpha(), 0);
}

TEST_F(FitLetterTest, AMissedLetterComesBackOnScreenAndClearOfTheFigureBeforeItFalls) {
    FitLetter& game = play("pen");
    sim::waitMs(2000);
    FitLetter::Letter& letter = letterOf(game, 0);
    // Ten units from the edge the letter's origin is still on screen but part of its body hangs
    // off it, which is what has to be put right.
    carry(letter, {screen().L + 10, screen().CY});
    sim::waitMs(250);
    EXPECT_GE(letter.contentBounds().xMin, screen().L - 0.5);
    EXPECT_EQ(bodyOf(letter)->gravityScale(), 1);

    carry(letterOf(game, 2), figureBox.center());
    EXPECT_TRUE(bodyOf(letterOf(game, 2))->isSensor()) << "weightless while it is pushed clear";
    sim::waitMs(350);
    // The figure's box is shrunk by one unit, so a letter that just touches its edge does not
    // count as overlapping.
    EXPECT_FALSE(letterOf(game, 2).contentBounds().intersects(figureBox.grown(-1)));
    EXPECT_FALSE(bodyOf(letterOf(game, 2))->isSensor());
}

// A move begun by a missed drop must end when the letter is taken up again, or it would go on
// pulling the letter out of the finger.
TEST_F(FitLetterTest, ALetterTakenUpWhileItIsMovedStaysInTheFinger) {
    FitLetter& game = play("pen");
    sim::waitMs(2000);
    struct Case {
        const char* move;
        int letter;
        Vec2 dropAt;
    };
    for (const Case& c : {Case{"clear of the figure", 0, figureBox.center()},
                          Case{"back on screen", 2, {screen().R - 5, screen().CY}}}) {
        FitLetter::Letter& letter = letterOf(game, c.letter);
        carry(letter, c.dropAt);
        // A finger that lifts and comes back, wobbling, takes the letter up twice while it is moved.
        for (int take = 0; take < 2; ++take) {
            // Shorter than the 250 and 350 ms that the test above allows for these moves, so the
            // letter is caught on its way.
            sim::waitMs(100);
            Vec2 at = letter.localToContent();
            sim::down(at);
            // Taken after the touch has gone down, so it is the offset the drag must keep from
            // here on.
            const Vec2 grip = letter.localToContent() - at;
            // A pair of steps goes 25 right and 20 back, so thirty steps end 75 to the right and
            // 120 higher.
            for (int wobble = 0; wobble < 30; ++wobble) sim::moveTo(at += Vec2{wobble % 2 == 0 ? 25.0 : -20.0, -4});
            // Long enough for a move left running to finish and show itself as a gap between
            // letter and finger.
            sim::waitMs(500);
            const Vec2 held = letter.localToContent();
            EXPECT_NEAR(held.x, at.x + grip.x, 1) << c.move << ", taken up " << take + 1;
            EXPECT_NEAR(held.y, at.y + grip.y, 1) << c.move << ", taken up " << take + 1;
            EXPECT_TRUE(bodyOf(letter)->isSensor()) << c.move;
            EXPECT_EQ(bodyOf(letter)->gravityScale(), 0) << c.move;
            // Going back to the bad spot before letting go starts the same move again for the
            // second round.
            sim::slide(at, c.dropAt, 4);
            sim::up(c.dropAt);
        }
        sim::waitMs(400);
        EXPECT_FALSE(bodyOf(letter)->isSensor()) << c.move << ": let go for good, it falls again";
    }
}

TEST_F(FitLetterTest, LeavingStopsTheWorld) {
    FitLetter& game = play("pen");
    game.removeSelf();
    sim::runFrames(1);
    EXPECT_FALSE(physics().isStarted());
}

class FitLetterOnEveryScreen : public FitLetterTest, public testing::WithParamInterface<std::string> {
protected:
    // The device has to be in the options from which the engine is set up, so it is passed through
    // the constructor; the parameter is already set by then.
    FitLetterOnEveryScreen() : FitLetterTest([](EngineOptions& options) { useDevice(options, GetParam()); }) {}
};

TEST_P(FitLetterOnEveryScreen, LettersAndSlotsLieWhollyOnTheScreenHoweverTheLettersFall) {
    FitLetter& game = play("penguins");
    const Bounds screenBox = SCREEN_BOUNDS();
    for (const Handle<FitLetter::Slot>& slot : game.slots()) {
        EXPECT_TRUE(screenBox.encloses(slot->contentBounds())) << slot->name;
    }
    // The letters fall on every side of themselves: against each wall, onto the floor, and onto the figure.
    const int count = static_cast<int>(game.letters().size());
    for (int k = 0; k < count; ++k) {
        FitLetter::Letter& letter = letterOf(game, k);
        // Letters take these four places in turn. The third shifts with k, so letters 2 and 6
        // start at 80 left and 80 right of the centre instead of inside each other.
        const Vec2 places[] = {{screenBox.xMin + 150, screen().CY},
                               {screenBox.xMax - 150, screen().CY},
                               {screen().CX + (k - 4) * 40.0, screenBox.yMax - 300},
                               {figureBox.center().x, figureBox.yMin - 200}};
        letter.setPosition(letter.parent()->contentToLocal(places[k % 4]));
        // Comes to 45 degrees times k: letter 3 gets 90 + 45 = 135, and letter 7 gets 270 + 45 =
        // 315.
        letter.setRotation(90 * (k / 2) + 45 * (k % 2));
    }
    sim::waitMs(4000);
    saveScreenshot("fit_letter_fallen_" + GetParam());
    for (int k = 0; k < count; ++k) {
        const Bounds box = letterOf(game, k).contentBounds();
        EXPECT_TRUE(screenBox.grown(0.5).encloses(box))
            << "letter " << k << " at " << box.xMin << ", " << box.yMin << " to " << box.xMax << ", " << box.yMax;
    }
}

TEST_P(FitLetterOnEveryScreen, ALetterWhoseDragIsCutShortComesBackOnScreenAndFalls) {
    FitLetter& game = play("pen");
    sim::waitMs(2000);
    const Bounds screenBox = SCREEN_BOUNDS();
    // The device's whole visible area, which is kept apart from the screen bounds because the
    // finger can go beyond those where there is an inset.
    const Bounds edge = device().info().visibleArea();
    struct Case {
        const char* how;
        std::function<void()> cutShort;
    };
    const Case cases[] = {{"the touch cancelled", [] { sim::cancel(); }}, {"the game suspended", [] {
                                                                               engine().suspend();
                                                                               sim::waitMs(500);
                                                                               engine().resume();
                                                                           }}};
    // Both rounds use the same letter, so the second also proves that the first left it free to be
    // taken again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        FitLetter::Letter& letter = letterOf(game, 1);
        // Taken by its right edge (it turns upright about its origin in the finger), lifted, and pulled with a
        // wobble against the left edge of the screen, inset and all, so that the letter hangs off it.
        Vec2 at = letter.localToContent() + Vec2{letter.text->width() / 2 - 8, 0};
        sim::down(at);
        // Without a drag under way the rest of the round would pass without testing anything.
        ASSERT_NE(letter.finger, kNoFinger);
        sim::slide(at, at = {screen().CX, screen().CY}, 6);
        sim::slide(at, at = {edge.xMin + 40, screen().CY - 30}, 10);
        for (int wobble = 0; wobble < 6; ++wobble) sim::moveTo(at += Vec2{wobble % 2 == 0 ? -12.0 : 9.0, 5});
        const double heldAt = letter.localToContent().y;
        ASSERT_LT(letter.contentBounds().center().x, screenBox.xMin) << "the letter hangs off the screen";
        c.cutShort();
        sim::waitMs(1500);
        const Bounds fallen = letter.contentBounds();
        EXPECT_TRUE(screenBox.grown(0.5).encloses(fallen))
            << "at " << fallen.xMin << ", " << fallen.yMin << " to " << fallen.xMax << ", " << fallen.yMax;
        EXPECT_FALSE(bodyOf(letter)->isSensor());
        EXPECT_EQ(bodyOf(letter)->gravityScale(), 1);
        EXPECT_GT(letter.localToContent().y, heldAt + 300) << "it falls";
        EXPECT_EQ(game.count(), 0) << "a drag cut short places nothing";
        for (const Handle<FitLetter::Slot>& slot : game.slots()) EXPECT_EQ(slot->text->alpha(), 0);
    }
    // The word can still be finished.
    for (int k = 0; k < 3; ++k) {
        carry(letterOf(game, k), slotOf(game, k));
        sim::waitMs(350);
    }
    EXPECT_EQ(game.count(), 3);
}

// Both tests above run once for each profile, twelve runs in all.
INSTANTIATE_TEST_SUITE_P(Profiles, FitLetterOnEveryScreen,
                         testing::Values("desktop", "phone", "tablet", "android", "desktop_1920x1080",
                                         "desktop_2400x1080"));

}  // namespace
}  // namespace tolvo::craft

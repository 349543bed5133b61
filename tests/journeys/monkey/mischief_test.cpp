/*
 * Plays fixed sequences of fingers, taps and suspends, and compares the screens entered, the saved
 * cars or the pieces with the one result allowed. The tests bring up a screen, read the places of
 * its buttons, and then send touches to those places, whatever is shown there by then. Where the
 * question is which screens follow, the touches run inside screensEnteredBy(), which goes on
 * recording until checkAtRest() is content. That call also applies the general rules for a game at
 * rest.
 */
#include "engine/engine.h"
#include "engine/time/clock.h"
#include "foundation/storage/data_manager.h"
#include "tests/journeys/monkey/checks.h"
#include "tests/journeys/monkey/sight.h"
#include "tests/journeys/support/workshop_test.h"
#include "tests/sharing/support/test_service.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::monkey {
namespace {

namespace screens = ui::scene_info;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a child does on purpose and the monkey only by luck, with the outcome that it must have.
class Mischief : public play::WorkshopTest {
protected:
    static Vec2 placeOf(std::string_view what) {
        const auto leaf = sim::findLeaf(what);
        require(leaf.has_value(), "nothing on screen is \"{}\"", what);
        return leaf->center();
    }

    static void enter(const ui::SceneDescriptor& screen) {
        ui::gotoScene(screen);
        sim::runFrames(1);
        waitForScreen(screen.name);
    }

    /// The screens that are entered during `play`, and until the game has come to rest after it.
    static std::vector<std::string> screensEnteredBy(const Callback& play) {
        std::vector<std::string> entered;
        // The listener registered under this owner writes to `entered` by reference, so it must
        // not outlive this call.
        const Owner watcher;
        gameClock().enterFrame.listen(watcher, [&entered, last = Handle(scenes().current())]() mutable {
            // Compares the scenes themselves and not their names, so a new scene of the same name
            // counts too. The scene that is current at the start does not.
            if (last != scenes().current()) entered.push_back(scenes().currentName());
            last = scenes().current();
        });
        play();
        checkAtRest();
        return entered;
    }

    void startWithACar() {
        start({.service = service.settings()});
        // The gallery pairs find this car by its name, as "car old" and "replay old".
        sharing::saveOwnCar("old", sharing::courseCar("1"));
        ASSERT_TRUE(Data().saveInteger(ui::course::kBuildRecordFile, 1));
    }

    // No frame runs between the two calls, so whatever a suspend must finish or let go has to
    // happen within them.
    static void suspend() {
        engine().suspend();
        engine().resume();
    }

    sharing::TestService service;
};

TEST_F(Mischief, OfTwoButtonsHeldAtOnceOnlyOneLeadsAway) {
    struct Pair {
        ui::SceneDescriptor screen;
        std::string one;
        std::string other;
    };
    const Pair pairs[] = {{screens::home(), "start.png", "gallery"},
                          {screens::home(), "start.png", "sharing"},
                          {screens::home(), "gallery", "sharing"},
                          {screens::select(), "course free", "back"},
                          {screens::select(), "add", "back"},
                          {screens::level_select(1, "data/old"), "level 1", "back"},
                          {screens::gallery(), "car old", "back"},
                          {screens::gallery(), "replay old", "back"},
                          {screens::gallery(), "delete switch", "back"},
                          {screens::webview(), "tab own", "back"}};
    startWithACar();
    for (const Pair& pair : pairs) {
        // Either button may be the one lifted first. Ten pairs, two orders and three lags make 60
        // rounds, each of which enters its screen anew.
        for (const auto& [first, second] : {std::pair(pair.one, pair.other), std::pair(pair.other, pair.one)}) {
            // Together, during the bounce, and under the overlay.
            for (const int lag : {0, 5, 30}) {
                SCOPED_TRACE(fmt::format("{}, and {} {} frames later", first, second, lag));
                enter(pair.screen);
                // Both places are read before any finger lands, because the first button may move
                // or lead away once it is pressed.
                const Vec2 places[] = {placeOf(first), placeOf(second)};
                const auto entered = screensEnteredBy([&] {
                    sim::down(places[0], 1);
                    sim::down(places[1], 2);
                    // Queued without running a frame, so `lag` alone sets how many frames are run
                    // here between the two lifts; with 0 there are none.
                    touches().queue(1, TouchPhase::Ended, places[0]);
                    sim::runFrames(lag);
                    sim::up(places[1], 2);
                });
                // An upper bound: entering no screen passes as well, and entering two fails.
                EXPECT_LE(entered.size(), 1U) << testing::PrintToString(entered);
            }
        }
    }
}

TEST_F(Mischief, AFingerHeldFromTheScreenBeforePressesNothing) {
    startWithACar();
    enter(screens::select());
    // These buttons belong to the select screen, so their places have to be read there before the
    // fingers go down on the home screen.
    const Vec2 targets[] = {placeOf("back"), placeOf("course free")};
    enter(screens::home());
    const Vec2 gallery = placeOf("gallery");
    for (const PointerId finger : {2, 3}) sim::down({screen().CX, screen().B - 100}, finger);
    sim::down(gallery, 4);
    sim::tapOn("start.png");
    waitForScreen(screens::kSelect);

    const auto liftAll = [&] {
        for (const PointerId finger : {2, 3}) {
            // Finger 2 slides to "back" and finger 3 to "course free", both buttons of the new
            // screen, while finger 4 lifts where it landed. None of the three landed on this
            // screen, so none may press anything here.
            sim::moveTo(targets[finger - 2], finger);
            sim::up(targets[finger - 2], finger);
        }
        sim::up(gallery, 4);
    };
    EXPECT_THAT(screensEnteredBy(liftAll), IsEmpty());
}

TEST_F(Mischief, MashingGoAndSuspendingInEveryFrameOfASaveKeepsOneCar) {
    openCourse("1");
    play::fillInCourse();
    const Vec2 go = placeOf("go");
    const auto mash = [go] {
        // The mashing stops once the draw screen is left. The limit of 200 ends it if that does
        // not happen, and the expected screen is then missing from the list.
        for (int taps = 0; isOn(screens::kDraw) && taps < 200; ++taps) {
            sim::tap(go);
            // Leaves a second press down, so that the suspend strikes while "go" is held.
            sim::down(go);
            suspend();
        }
    };
    EXPECT_THAT(screensEnteredBy(mash), ElementsAre(screens::kLevelSelect));
    EXPECT_EQ(car::SavedCars().list().size(), 1U);
    checkSavedCars();
}

TEST_F(Mischief, ASuspendDropsAPieceWhereItIsHeld) {
    openNewCar();
    play::chooseColor("red");
    const Handle<car::Piece> brick = play::holdNewPiece("blocks-block-red-5", screen().center());
    // Read before the suspend, because the finger moves on afterwards and must no longer take the
    // brick along.
    const Vec2 place = brick->position();
    suspend();
    sim::moveTo(onThePalette());
    sim::up(onThePalette());
    checkAtRest();
    // Asks for the very same piece, neither removed by the lift over the palette nor replaced by a
    // copy.
    ASSERT_THAT(play::bench().pieces(), ElementsAre(brick.get()));
    EXPECT_EQ(brick->position(), place);
}

}  // namespace
}  // namespace tolvo::monkey

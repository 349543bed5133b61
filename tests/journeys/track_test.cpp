/*
 * Plays the track screen in the running game and checks building, driving, falling, pausing and
 * leaving. The fixture starts the game on a mirror of its resources, into which a test can bake a
 * level from a few lines of text; other tests use the game's own levels. A test then touches
 * pieces, pedals and buttons or has `playSolution` play to the end, and reads the outcome from the
 * level, the car and the sounds. Places on the level and on the screen are kept apart, which tells
 * a moved piece from a scrolled view.
 */
#include <fstream>

#include "engine/loop/frame_pacer.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/storage/data_manager.h"
#include "tests/app/support/game_test.h"
#include "tests/engine/support/mirror_folder.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "tools/baker/levels/level_plan.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::play {
namespace {

using track::BarPiece;
using Mode = track::BuildManager::Mode;
using End = Run::End;

// Course keys for `plantCourseCar`. The second car is for the tests that need sirens or more parts
// in motion.
constexpr const char* kSmallCar = "51";
constexpr const char* kAmbulance = "45";

/// A gap whose slope lies in the bar backwards, and two spare pieces.
constexpr const char* kGapLevel = R"(
    road 1500
        start 700
    down slope-long loose backwards
    road 4000
        star 1000 times=3 every=500
        block wedge 500 loose
        spring 900 loose
        finish 3000
)";

// Asks for a channel that carries the sound, so one that is merely loaded does not count.
bool isPlaying(const std::string& sound) {
    return !ui::soundLoader().findTargetChannel(sound).empty();
}

/// The whole game, to whose levels a test may add one of its own.
class Track : public app::GameTest {
protected:
    // The folder has to be swapped before `start()`, so that the game reads its levels from the
    // mirror in the test's home. What `writeLevel` puts there leaves the real resources untouched.
    Track() {
        const std::string resources = home.path() + "/resources";
        mirrorFolder(options.folders.resources, resources, "assets/levels/build");
        options.folders.resources = resources;
        start();
    }

    // Replaces the test's earlier level. The stream is a temporary, so the file is closed by the
    // end of the statement and complete when the game opens it.
    void writeLevel(const std::string& xml) const {
        std::ofstream(options.folders.resources + "/assets/levels/build/own.xml") << xml;
    }

    // Runs a single frame and does not wait for the level, so it also serves for levels that never
    // open. The file must have been written before.
    void goToOwnLevel(const char* courseKey = kSmallCar) const {
        ui::gotoScene(ui::scene_info::build(1, "own.xml", plantCourseCar(courseKey)));
        sim::runFrames(1);
    }

    static std::string bake(const std::string& source) {
        baker::Content content(TOLVO_CONTENT);
        return baker::levelXml(baker::makeLevel(content, "own", source));
    }

    // The usual way in: on return the intro is over, and the bar or the car can be touched.
    void enter(const std::string& source, const char* courseKey = kSmallCar) const {
        writeLevel(bake(source));
        goToOwnLevel(courseKey);
        waitForLevel();
    }

    // Null when no piece is selected, which the tests use as a plain false.
    static BarPiece* selected() { return level().toolbar().toolKit().getTarget(); }
    // The start mark stands still on the level, so a change of this place means that the view has
    // scrolled or zoomed.
    static Vec2 startOnScreen() { return level().level().startPosMark().localToContent(); }
};

TEST_F(Track, LeadsFromLevelSelectThroughTheFinishToTheNextLevel) {
    ui::gotoScene(ui::scene_info::level_select(1, plantCourseCar(kSmallCar)));
    waitForScreen(ui::scene_info::kLevelSelect);
    sim::waitMs(1000);
    sim::tapOn("1");
    waitForLevel();
    EXPECT_EQ(level().mode(), Mode::Running);
    // Level 1 runs straight after its intro with nothing to build, so there are no buttons for
    // going and building, and this car has no alarm.
    EXPECT_FALSE(sim::findLeaf("go") || sim::findLeaf("build") || sim::findLeaf("alarm"));

    // Zooms out in level 1 for the sake of the check in level 2 that the ground still has that
    // scale.
    sim::tapOn("zoomOut");
    const play::Run run = playSolution({});
    EXPECT_TRUE(run.isWon() && run.stars == 3) << run;
    // A missing file would read as 0, so 2 shows that the win was saved and opened the second
    // level.
    EXPECT_EQ(Data().loadInteger("level_open.data", 0), 2);

    choose("next");
    // Has to be read before `waitForLevel()`, which returns only when the intro is over.
    EXPECT_EQ(level().mode(), Mode::Intro);
    waitForLevel();
    EXPECT_EQ(APP().config.game.current_level, 2);
    EXPECT_LT(distance(startOnScreen(), screen().center()), 1);
    EXPECT_TRUE(playSolution(solutionOf(2)).isWon());
    EXPECT_EQ(level().levelView().ground().xScale(), 0.72) << "the zoom outlasts the level";

    choose("back");
    waitForScreen(ui::scene_info::kLevelSelect);
    EXPECT_FALSE(physics().isStarted() || ui::soundLoader().findSound("build_run"));
}

TEST_F(Track, AFallLeadsBackToBuildingWhereAFlippedBlockKeepsItsCells) {
    enter(kGapLevel);
    // Let go 20 to the right of and 20 above its home, so the check below passes only if the piece
    // snaps the rest of the way.
    BarPiece& slope = placePiece(*barItems()[0], homeOf(*barItems()[0]) + Vec2{20, -20});
    const Vec2 lastSeen = startOnScreen();
    const Bounds covered = slope.tiedBlock().contentBounds();
    EXPECT_LT(distance(slope.center(), onScreen(homeOf(*barItems()[0]))), 0.01) << "snapped";

    sim::tapOn("go");
    sim::waitMs(1000);
    sim::down(pedal(-1));
    ASSERT_TRUE(sim::waitUntil([] { return level().isInEmergency(); }));
    EXPECT_TRUE(isPlaying("build_fail"));
    // The finger stays on the pedal until after the next check, which shows that the fall itself
    // cuts the power, not the release.
    sim::waitMs(600);
    EXPECT_FALSE(trackCar().isPower() || isPlaying("build_run"));
    sim::up(pedal(-1));
    choose("replay");
    sim::waitMs(1500);
    EXPECT_LT(distance(startOnScreen(), lastSeen), 1);

    // Selects the slope again, as the flip buttons act on the selected piece.
    sim::tap(slope.center() + Vec2{0, 100});
    sim::waitMs(400);
    // The two vertical flips cancel out and the horizontal one remains, hence scales of -1 and 1.
    // That is the way round the gap needs, as the win at the end proves.
    for (const char* flip : {"flipVertically", "flipVertically", "flipHorizontally"}) {
        sim::tapOn(flip);
        EXPECT_LT(distance(slope.center(), covered.center()), 1) << flip;
    }
    EXPECT_EQ(slope.scales(), (Vec2{-1, 1}));
    EXPECT_TRUE(playSolution({}).isWon());
}

TEST_F(Track, ABombAndTooFewStarsFailTheLevel) {
    const std::string road = "road 5000\n start 700\n star 1500 times=2 every=500\n finish 4000\n";
    // Each ending spoils the same road in its own way: a bomb after the third star, a spiky ball
    // with an empty `onLoad`, and a third star hung 900 up, out of the car's reach.
    for (const char* rest : {"star 2500\n bomb 3000", "star 2500\n spiky-ball 3000 onLoad=", "star 2500 up=900"}) {
        enter(road + rest);
        const play::Run run = playSolution({});
        EXPECT_EQ(run.end, End::Failed) << rest;
        EXPECT_TRUE(isPlaying("build_fail"));

        choose("replay");
        waitForLevel();
        EXPECT_FALSE(level().isInEmergency() || trackCar().isBroken() || trackCar().isDead);
        EXPECT_EQ(level().ctx().starCount, 0);
    }
}

TEST_F(Track, TheBarClosesUpAndMakesRoomWhateverTheOrderOfEvents) {
    enter(kGapLevel);
    const auto items = barItems();
    // Waits for the slides to end before it reads the places. They are later compared exactly, so
    // each piece must return to the very same spot.
    const auto places = [&items] {
        sim::waitMs(500);
        return std::vector{items[0]->localToContent().x, items[1]->localToContent().x, items[2]->localToContent().x};
    };
    const std::vector<double> full = places();
    EXPECT_NEAR(items[0]->contentBounds().xMin, screen().L + 10, 1);

    // The drag runs along the bar and ends over it, so no piece may come out.
    sim::drag(items[0]->localToContent(), items[0]->localToContent() + Vec2{300, 0});
    EXPECT_FALSE(selected()) << "let go over the bar";
    EXPECT_EQ(places(), full);

    placePiece(*items[0], homeOf(*items[0]));
    EXPECT_FALSE(items[0]->isVisible);
    EXPECT_NEAR(items[1]->contentBounds().xMin, screen().L + 10, 1);
    sim::tapOn("delete");
    EXPECT_EQ(places(), full);

    // Here the finger lifts and the piece is deleted at once, with no wait for the bar to settle
    // in between.
    const Vec2 finger = holdPiece(*items[0], homeOf(*items[0]));
    sim::waitMs(400);
    sim::up(finger);
    sim::tapOn("delete");
    EXPECT_EQ(places(), full) << "deleted while the others were still sliding";

    // The first finger still holds the piece when a second one taps go. The run has to destroy the
    // held piece, which empties the handle, and put its item back into the bar; the late lift must
    // do no harm.
    const Vec2 held = holdPiece(*items[1], homeOf(*items[0]));
    const Handle<BarPiece> piece = selected();
    sim::tap(sim::findLeaf("go")->center(), 2);
    sim::up(held);
    EXPECT_TRUE(level().mode() == Mode::Running && !piece && items[1]->isVisible) << "go while a piece is held";
}

TEST_F(Track, ALongBarScrollsToItsLastPiece) {
    enter(
        "road 1500\n start 700\n over flat-longest loose times=8\n road 2000\n star 100 times=3 every=200\n finish "
        "1500");
    std::string solution;
    // Goes from piece 8 down to 1, so the first one wanted is the one furthest along the bar,
    // beyond what shows at the start.
    for (int piece = 8; piece >= 1; --piece) solution += fmt::format("place {}\n", piece);
    const play::Run run = playSolution(parseSolution(solution));
    EXPECT_TRUE(run.isWon()) << run;
}

TEST_F(Track, APlacedPieceMovesAfterALongPressAndOtherwiseTheViewDoes) {
    enter(kGapLevel);
    BarPiece& spring = placePiece(*barItems()[2], {1000, -300});
    // A tap on the bare background clears the selection, so that the drag below starts on a piece
    // that is not selected.
    sim::tap({screen().L + 500, screen().CY});
    EXPECT_FALSE(selected());

    const Vec2 place = spring.position();
    Vec2 seen = spring.center();
    // Ten steps of 30. The first is used up in starting the drag, so the view moves by 270 and the
    // piece stays where it is on the level.
    sim::drag(seen, seen + Vec2{-300, 0}, 10);
    EXPECT_EQ(spring.position(), place);
    EXPECT_NEAR(spring.center().x, seen.x - 270, 1);

    seen = spring.center();
    sim::down(seen);
    sim::waitMs(250);
    // Eleven steps of 30, the first of which only takes hold. The other 300 on screen are 500 on
    // the level at a zoom of 0.6.
    sim::slide(seen, seen + Vec2{330, 0}, 11);
    EXPECT_NEAR(spring.x(), place.x + 300 / 0.6, 1);

    const Vec2 before = spring.position();
    // The first finger is still down. While a second one rests on the piece, moves of the first
    // must not shift it.
    sim::down(spring.center(), 2);
    sim::moveTo(seen + Vec2{400, 0});
    EXPECT_EQ(spring.position(), before) << "two fingers on it";
    sim::up(spring.center(), 2);

    // A finger held still at the edge makes the view scroll on by itself, so the start mark goes
    // left during the wait.
    const Vec2 edge{screen().R, seen.y};
    sim::slide(seen, edge);
    const double scrolled = startOnScreen().x;
    sim::waitMs(500);
    EXPECT_LT(startOnScreen().x, scrolled - 200) << "held against the edge";
    // A cancel ends the grip but not the selection.
    sim::cancel();
    EXPECT_TRUE(selected() == &spring && !level().toolbar().grip().isHeld());
}

/// In level 2: the road piece put where it does not help, a drive into the gap, and the replay. Gives the piece.
BarPiece& placeTheRoadAndReplayAfterAFall(const std::string& car) {
    // Holds the pedal until the car falls, with up to 20 seconds for it. On return the view may
    // still be gliding back to the start, so callers wait before they measure.
    enterLevel(2, car);
    BarPiece& road = placePiece(*barItems()[0], placeOf(level().level().startPosMark()) + Vec2{300, -300});
    sim::tapOn("go");
    sim::down(pedal(1));
    EXPECT_TRUE(sim::waitUntil([] { return level().isInEmergency(); }, 20'000)) << "the car falls";
    sim::up(pedal(1));
    choose("replay");
    return road;
}

TEST_F(Track, AfterAFallAPlacedPieceMovesAfterALongPressHoweverLongTheLevelIsLeft) {
    const std::string car = plantCourseCar(kSmallCar);
    // From the end of the glide back to the start on.
    for (const double idleMs : {1500.0, 20'000.0, 60'000.0}) {
        SCOPED_TRACE(idleMs);
        BarPiece& road = placeTheRoadAndReplayAfterAFall(car);
        sim::waitMs(idleMs);
        // Must hold for the test to mean anything: the long press is to be tried on a piece that
        // is not selected.
        ASSERT_FALSE(selected());

        const Vec2 from = road.center();
        const Vec2 place = placeOf(road);
        const Vec2 view = startOnScreen();
        sim::down(from);
        sim::waitMs(300);
        // Twelve steps of about 33. With the first spent on taking hold some 367 are left, hence a
        // bound of 300.
        sim::slide(from, from + Vec2{400, 0}, 12);
        sim::up(from + Vec2{400, 0});
        // The first move of a placed piece only takes hold of it.
        EXPECT_GT(onScreen(placeOf(road)).x - onScreen(place).x, 300) << "the piece follows the finger";
        EXPECT_LT(distance(startOnScreen(), view), 1) << "and the view stays";
    }
}

/// A finger on the road piece as a game that cannot keep up sees it.
struct LaggingHand {
    // Shown with a failure, to tell which hand it was.
    const char* name;
    /// What the game gives up in each picture, in which it runs its most steps.
    double lostPerPicture = 0;
    /// How long the finger rests, in the world's time, before it pulls.
    double restMs = 0;
    /// When set, the press and the start of the pull reach the game together after a stall this long.
    double stallMs = 0;
    // Otherwise the pull has to scroll the view and leave the piece alone.
    bool movesThePiece = false;
};

/// One picture of a game that falls behind: the touches made in `touch` reach it, having waited through what it gives
/// up, and it runs its most steps.
void picture(
    double lostMs, const std::function<void()>& touch = [] {}) {
    // The touches and the lost time fall into the same frame, which is the first step of the
    // picture. That is why one step less than the most follows, and none when nothing is lost.
    sim::inOneFrame([&] {
        touch();
        if (lostMs > 0) touches().noteStall(lostMs);
    });
    sim::runFrames(lostMs > 0 ? FramePacer::kMaxSteps - 1 : 0);
}

TEST_F(Track, AFingerThatRestedOnThePieceMovesItHoweverLateTheGameSawTheTimePass) {
    const std::string car = plantCourseCar(kSmallCar);
    // What a picture of 120 ms loses beyond the steps the game can run in it. If those steps made
    // up 50 ms, 70 would be lost.
    constexpr double kSlowPicture = 120 - FramePacer::kMaxSteps * kFrameMs;
    const LaggingHand hands[] = {
        {.name = "a press and a pull held up together by a stall", .stallMs = 400, .movesThePiece = true},
        {.name = "the same hand in one frame without a stall"},
        {.name = "a stall too short to hide a long press", .stallMs = 150},
        {.name = "a rest of 0.3 s while each picture takes 120 ms",
         .lostPerPicture = kSlowPicture,
         .restMs = 300,
         .movesThePiece = true},
        {.name = "a rest of 0.1 s while each picture takes 120 ms", .lostPerPicture = kSlowPicture, .restMs = 100},
    };
    for (const LaggingHand& hand : hands) {
        SCOPED_TRACE(hand.name);
        BarPiece& road = placeTheRoadAndReplayAfterAFall(car);
        // Long enough for the glide back to be over, so that the places read next are at rest.
        sim::waitMs(60'000);
        ASSERT_FALSE(selected());

        const Vec2 from = road.center();
        const Vec2 place = placeOf(road);
        const Vec2 view = startOnScreen();
        // The finger goes down a little off the centre and wobbles, then pulls toward the gap.
        const Vec2 pulled = from + Vec2{180, -6};
        // Also takes the hand with neither a stall nor lost time, whose press and pull then share
        // one ordinary frame.
        if (hand.stallMs > 0 || hand.lostPerPicture == 0) {
            // The steps make up part of the stall, and only the rest is noted as lost. A stall
            // shorter than those steps counts as 0.
            const double lost = std::max(hand.stallMs - FramePacer::kMaxSteps * kFrameMs, 0.0);
            picture(lost, [&] {
                sim::down(from + Vec2{6, -4});
                sim::moveTo(from + Vec2{10, 2});
                sim::moveTo(pulled);
            });
        } else {
            picture(hand.lostPerPicture, [&] { sim::down(from + Vec2{6, -4}); });
            const double picturesMs = FramePacer::kMaxSteps * kFrameMs + hand.lostPerPicture;
            // Starts at one picture, as the press has already lasted that long. At 120 ms a
            // picture, a rest of 300 adds two more, at 120 and 240, and the pull comes after 360;
            // a rest of 100 adds none.
            for (double rested = picturesMs; rested < hand.restMs; rested += picturesMs) {
                picture(hand.lostPerPicture, [&] { sim::moveTo(from + Vec2{10, 2}); });
            }
            picture(hand.lostPerPicture, [&] { sim::moveTo(pulled); });
        }
        // Covers the 220 from the first pull at 180 to the end at 400 in eight steps of 27.5.
        for (int step = 1; step <= 8; ++step) {
            picture(hand.lostPerPicture, [&] { sim::moveTo(lerp(pulled, from + Vec2{400, 0}, step / 8.0)); });
        }
        sim::up(from + Vec2{400, 0});

        // Both places are taken through the present view, so scrolling does not pass for a move of
        // the piece.
        const double pieceMove = onScreen(placeOf(road)).x - onScreen(place).x;
        const double viewMove = distance(startOnScreen(), view);
        if (hand.movesThePiece) {
            EXPECT_NEAR(pieceMove, 400, 60) << "the piece comes with the whole pull";
            EXPECT_LT(viewMove, 1) << "and the view stays";
        } else {
            EXPECT_LT(std::abs(pieceMove), 1);
            EXPECT_GT(viewMove, 200) << "from where the finger slid off the piece";
        }
    }
}

TEST_F(Track, ThePowerAndTheSirensStopForACancelAndAPause) {
    enter("road 20000\n start 700\n star 1500 times=3 every=500\n finish 19000", kAmbulance);
    // Either sound counts, as the siren is made of two.
    const auto sirens = [] { return isPlaying("build_light1") || isPlaying("build_light2"); };
    sim::tapOn("alarm");
    sim::down(pedal(1));
    sim::waitMs(600);
    EXPECT_TRUE(sirens() && isPlaying("build_run"));
    sim::cancel();
    sim::waitMs(600);
    EXPECT_FALSE(trackCar().isPower() || isPlaying("build_run"));

    // The pedal is held by a third finger while the stop button is pressed, and is let go during
    // the pause. The car must still learn of it, or it would drive on after "continue".
    sim::down(pedal(1), 3);
    pressStop();
    const Vec2 pausedAt = placeOf(trackCar().getBody());
    sim::up(pedal(1), 3);
    sim::waitMs(600);
    EXPECT_FALSE(sirens() || isPlaying("build_run"));
    EXPECT_EQ(placeOf(trackCar().getBody()), pausedAt);

    choose("continue");
    sim::waitMs(3000);
    EXPECT_TRUE(sirens());
    // Three seconds after the pause the car has all but come to rest, so the pedal is no longer
    // felt.
    EXPECT_LT(std::abs(trackCar().getLinearSpeed().x), 50);
    sim::tapOn("alarm");
    EXPECT_FALSE(sirens());
}

TEST_F(Track, ALevelThatEndsDuringAPauseShowsItsPopupAfterIt) {
    enter("road 9000\n start 700\n star 1500 times=3 every=500 onLoad=dead,delay=6000\n finish 8000");
    pressStop();
    // Makes sure that the pause came before the car's death, which the star's script brings about
    // after a delay of 6000.
    ASSERT_FALSE(trackCar().isDead);
    sim::waitMs(6000);
    // The delay runs on during the pause and the car dies, but the popup has to wait for
    // "continue".
    EXPECT_TRUE(trackCar().isDead && !sim::findLeaf("failPopup"));
    choose("continue");
    sim::waitMs(1000);
    EXPECT_TRUE(sim::findLeaf("failPopup"));
}

TEST_F(Track, PauseLeadsToTheIntroAgainOrToTheWorkshop) {
    enter(kGapLevel);
    placePiece(*barItems()[0], homeOf(*barItems()[0]));
    pressStop();
    choose("replay");
    EXPECT_FALSE(sim::findLeaf("go"));
    waitForLevel();
    // Unlike a replay after a fall, which keeps what was built, a replay from the pause puts the
    // placed piece back into the bar.
    EXPECT_TRUE(barItems()[0]->isVisible);

    pressStop();
    choose("edit");
    waitForScreen(ui::scene_info::kDraw);
}

TEST_F(Track, TwentyRoundsOfGoAndBuildLeaveNothingBehind) {
    enter(std::string("weather rain\n") + kGapLevel + "lift 1500 up=900\n pendulum 2000 up=900\n fountain 200",
          kAmbulance);
    placePiece(*barItems()[2], {1000, -54});
    const auto round = [] {
        sim::tapOn("go");
        sim::down(pedal(1));
        sim::waitMs(900);
        sim::up(pedal(1));
        sim::tapOn("build");
        sim::waitMs(1500);
        // Counted when the level is back in building and has had time to settle.
        return engine().counts();
    };
    // The first round is the measure for the other twenty, so a single object left behind in a
    // round shows up as a difference.
    const EngineCounts first = round();
    EXPECT_EQ(first.bodies, 0);
    for (int count = 0; count < 20; ++count) ASSERT_EQ(round(), first);
}

TEST_F(Track, ALevelThatCannotBePlayedLeadsBackToLevelSelect) {
    const std::string badScript = bake("road 3000\n start 700\n star 900 times=3 every=200 onLoad=dance\n finish 2500");
    // An unfinished tag, a level with nothing in it, and a level that bakes well but whose script
    // has an unknown order, which only the game turns down.
    for (const std::string& xml : {std::string("<Level"), std::string("<Level><Layers/></Level>"), badScript}) {
        writeLevel(xml);
        // `enter` would not do here, as it waits for a level that never comes.
        goToOwnLevel();
        waitForScreen(ui::scene_info::kLevelSelect);
        EXPECT_FALSE(physics().isStarted());
    }
}

}  // namespace
}  // namespace tolvo::play

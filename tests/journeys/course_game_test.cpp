/*
 * Plays the course game through simulated touches and judges it by the live car and road, the
 * pictures shown, the sounds playing and the stored data. Most tests open a level first, then
 * drive by holding a finger ahead of or behind the car until a condition holds. The popup's
 * buttons are used only after a pause, a suspend, a gift or the finish has brought them up.
 * Several tests note the car's starting place, because being back there is how they tell a restart
 * from a mere resume.
 */
#include "tests/journeys/support/course_game_test.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "course_game/finish_panel.h"
#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/screens/scene_manager.h"
#include "foundation/config/app.h"
#include "foundation/storage/data_manager.h"

namespace tolvo::course_game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class CourseGame : public CourseGameTest {
protected:
    // Pausing takes two taps, one near the top left corner and then one on "stop", with 800 ms
    // before each. The assertion returns from this helper alone, so a calling test carries on even
    // when the pause failed.
    static void pauseByButton() {
        sim::waitMs(800);
        sim::tap({screen().L + 100, screen().T + 60});
        sim::waitMs(800);
        sim::tapOn("stop");
        ASSERT_TRUE(game().isPaused());
    }

    // The two events follow each other with no wait between them, so the popup that the tests look
    // for has to outlast the resume.
    static void suspendAndResume() {
        device().applicationEvent.emit(ApplicationEvent::Suspend);
        device().applicationEvent.emit(ApplicationEvent::Resume);
    }

    // A place in content coordinates, so it changes with the camera as well as with the car. That
    // is what lets the tests tell a camera that follows from one that is locked.
    static Vec2 carOnScreen() { return game().playerCar().getChassis().localToContent(); }
};

// While driving, the camera keeps the car 300 left of the centre and 300 below it, give or take
// 50. The horn is hidden under power and is back once the car has rolled to rest.
TEST_F(CourseGame, TheCarDrivesTowardsTheFingerUnderTheCamera) {
    open(1);
    const double start = carX();
    sim::down(kAhead);
    sim::waitMs(1000);
    EXPECT_GT(carX(), start + 1000);
    EXPECT_LT(distance(carOnScreen(), {screen().CX - 300, screen().CY + 300}), 50);
    EXPECT_FALSE(isShown("horn"));

    sim::up(kAhead);
    sim::waitMs(5000);
    EXPECT_NEAR(game().playerCar().getLinearSpeed().x, 0, 20);
    EXPECT_TRUE(isShown("horn"));

    // Back past the start, as far as the wall.
    sim::down(kBehind);
    // The upper bound proves that the car went back past its start, and the lower one that the
    // wall stopped it within 400 units.
    sim::waitMs(4000);
    EXPECT_THAT(carX(), testing::AllOf(testing::Lt(start - 100), testing::Gt(start - 400)));
    // A cancelled touch has to cut the power just as a lift does, or the car would drive on
    // without a finger.
    sim::cancel();
    EXPECT_FALSE(game().playerCar().isPower());
}

// The road is compared exactly, since a locked camera may not shift it at all, while the clouds
// still move left. With the road still, the car itself crosses the screen from its usual place 300
// left of the centre to 500 right of it.
TEST_F(CourseGame, ALockedCameraHoldsTheRoadButNotTheClouds) {
    open(1);
    const double road = game().road().grounds.x();
    const double clouds = game().ctx().cloud1->x();
    game().camera().lockX(true);
    ASSERT_TRUE(driveUntil([] { return carOnScreen().x > screen().CX + 500; }));
    EXPECT_EQ(game().road().grounds.x(), road);
    EXPECT_LT(game().ctx().cloud1->x(), clouds);

    game().camera().lockX(false);
    // Two frames after the unlocking the car is still right of the centre: the camera glides back
    // instead of jumping. Only after three more seconds must it be in place, to within 4 units.
    sim::runFrames(2);
    EXPECT_GT(carOnScreen().x, screen().CX);
    sim::waitMs(3000);
    EXPECT_NEAR(carOnScreen().x, screen().CX - 300, 4);
}

// Up is negative y, so below -400 means high above the road. The zoom shows as the scale of the
// road's ground group, and the absurd height of -9000 checks that it stops at exactly 0.5.
TEST_F(CourseGame, TheCameraDrawsBackFromAHighCarButNoFurtherThanHalf) {
    open(15);
    ASSERT_TRUE(driveUntil([] { return game().playerCar().getChassis().y() < -400; }));
    sim::waitMs(3000);
    EXPECT_NEAR(game().road().grounds.xScale(), 0.93, 0.01);
    EXPECT_EQ(zoomFor(-9000), 0.5);
}

TEST_F(CourseGame, TheHornSoundsOnceAndTheSirenUntilItIsSwitchedOff) {
    open(1);
    const double start = carX();
    // The first tap swaps the button's picture, so the second tap has to aim at the new one. It
    // comes while the horn still sounds and must not start a second copy; the first picture
    // returns when the horn is done.
    sim::tapOn("laba-1.png");
    sim::tapOn("laba-2.png");
    EXPECT_THAT(audio().playingFiles(), Contains(HasSubstr("speak")).Times(1));
    EXPECT_TRUE(sim::waitUntil([] { return isShown("laba-1.png"); }));

    const car::Equipment& light = *game().playerCar().equipsMgr.getAlarm().at(0);
    EXPECT_FALSE(light.isPlaying());
    sim::tapOn("ui4-light-1.png");
    // The siren has to be sounding still after eight seconds, which sets it apart from the horn
    // that ends by itself.
    sim::waitMs(8000);
    EXPECT_TRUE(light.isPlaying());
    EXPECT_THAT(audio().playingFiles(), Contains(HasSubstr("/light")));
    sim::tapOn("ui4-light-2.png");
    EXPECT_FALSE(light.isPlaying());
    EXPECT_THAT(audio().playingFiles(), Not(Contains(HasSubstr("/light"))));
    // Taps on the buttons must not count as a finger on the road, so the car has hardly moved.
    EXPECT_NEAR(carX(), start, 5);

    open(1, "49");
    EXPECT_FALSE(isShown("alarm"));
}

TEST_F(CourseGame, PauseHoldsTheCarAndReplayStartsAfresh) {
    open(6);
    const double start = carX();
    ASSERT_TRUE(driveUntil([start] { return carX() > start + 3000; }));
    pauseByButton();
    const double pausedAt = carX();
    // A finger held for a second during the pause must not move the car by even a fraction, hence
    // the exact comparison.
    sim::down(kAhead);
    sim::waitMs(1000);
    sim::up(kAhead);
    EXPECT_EQ(carX(), pausedAt);
    choose("continue");
    ASSERT_TRUE(driveUntil([pausedAt] { return carX() > pausedAt + 500; }));

    sim::waitMs(500);
    // The siren is switched on before the replay so that the checks below can show that a restart
    // silences it and resets its button.
    sim::tapOn("ui4-light-1.png");
    pauseByButton();
    choose("replay");
    EXPECT_NEAR(carX(), start, 5);
    EXPECT_TRUE(isShown("ui4-light-1.png"));
    EXPECT_FALSE(isShown("snowflake.png"));
    EXPECT_THAT(audio().playingFiles(), Not(Contains(HasSubstr("/light"))));
    EXPECT_TRUE(driveToFinish());
}

TEST_F(CourseGame, LeavingOrRestartingCancelsWhatTheViewsFingersHold) {
    for (const char* way : {"replay", "back", "edit"}) {
        open(1);
        pauseByButton();
        // Whatever in the game's view follows a finger hears that it is over before the game goes.
        std::vector<TouchPhase> heard;
        // The view is fetched anew in each round, because every way out ends the game that the
        // round opened.
        Group& view = scenes().current()->view();
        display::newRect(view, {screen().CX, screen().CY}, {10, 10})
            .touch.listen(view, [&heard](const TouchEvent& event) {
                heard.push_back(event.phase);
                return false;
            });
        choose(way);
        sim::waitMs(1000);
        EXPECT_THAT(heard, Contains(TouchPhase::Cancelled)) << way;
    }
}

// The second suspend meets a game that is already paused, and a single "continue" must still clear
// everything. The finger is lifted during the pause, so the power must not come back with the
// game.
TEST_F(CourseGame, ASuspendAsksAndEachButtonDoesWhatItShows) {
    open(1);
    const double start = carX();
    sim::down(kAhead);
    sim::waitMs(500);
    suspendAndResume();
    suspendAndResume();
    sim::up(kAhead);
    EXPECT_TRUE(game().isPaused());
    choose("continue");
    EXPECT_FALSE(game().isPaused() || game().playerCar().isPower() || isShown("continue"));

    // Over a suspended game, replay only closes the popup, and edit plays the road again.
    suspendAndResume();
    choose("replay");
    EXPECT_FALSE(game().isPaused() || isShown("continue"));
    // Being more than 5 units from the start shows that replay did not restart the road. After
    // "edit" the opposite is checked: same screen, car back at the start.
    EXPECT_GT(std::abs(carX() - start), 5);

    suspendAndResume();
    choose("edit");
    sim::waitMs(1500);
    EXPECT_EQ(scenes().currentName(), ui::scene_info::kGame);
    EXPECT_NEAR(carX(), start, 5);

    suspendAndResume();
    choose("back");
    waitForScreen(ui::scene_info::kHome);
}

TEST_F(CourseGame, TheFinishHaltsTheCarOpensNoLevelAndCanBePlayedAgain) {
    open(1);
    const double start = carX();
    ASSERT_TRUE(driveToFinish());
    const double goal = game().road().endPosMark().x();
    // A suspend after the finish must not bring up the pause popup over the finish panel, and the
    // car has to stay within the last 300 units before the end mark.
    suspendAndResume();
    sim::waitMs(2000);
    EXPECT_THAT(carX(), testing::AllOf(testing::Gt(goal - 300), testing::Lt(goal)));
    EXPECT_FALSE(isShown("continue"));
    EXPECT_EQ(APP().config.game.openedLevelNum, 1);

    choose("replay");
    EXPECT_NEAR(carX(), start, 5);
    ASSERT_TRUE(driveToFinish());
    // From the finish panel "edit" leads to the workshop, whereas over a suspended game it
    // restarts the road.
    choose("edit");
    waitForScreen(ui::scene_info::kDraw);
}

TEST_F(CourseGame, TheGiftBoxUnlocksOnePieceOnce) {
    // Both pieces start out locked with the same value, so the two entries can differ at the end
    // only if exactly one was changed. Had none or both been unlocked, they would still be equal.
    home.plant("documents/lock.data", R"({"equips-tire-1-2": true, "equips-tire-2-2": true})");
    open(1);
    ASSERT_TRUE(driveUntil([] { return isUp("giftPopup"); }));
    EXPECT_TRUE(game().isPaused());
    choose("confirm");
    ASSERT_TRUE(driveToFinish());
    const nlohmann::json stored = Data().loadJson("lock.data").value();
    EXPECT_NE(stored.at("equips-tire-1-2"), stored.at("equips-tire-2-2"));
}

TEST_F(CourseGame, AMissingGameRoadOrCarLeadsHome) {
    open(1);
    // Each entry spoils one field and leaves the other two good: the course name, the level
    // number, then the car's folder. One error is expected in each round, and it has to be
    // announced before the scene change raises it.
    for (const ui::SceneInfo& info : {ui::SceneInfo{.courseName = "free", .levelID = 1, .rolePathName = "mine"},
                                      ui::SceneInfo{.courseName = "car", .levelID = 0, .rolePathName = "mine"},
                                      ui::SceneInfo{.courseName = "car", .levelID = 1, .rolePathName = "nobody's"}}) {
        expectErrors(1);
        ui::gotoSceneBehindOverlay(ui::scene_info::game(info));
        sim::waitMs(1000);
        waitForScreen(ui::scene_info::kHome);
    }
}

TEST_F(CourseGame, ThePlainFinishPanelOffersTwoWaysAndNoDriving) {
    open(1);
    std::string chosen;
    // Each callback appends its word, so the final string shows the order of the calls and that
    // neither ran twice.
    createFinishPanel(
        stage(), [&] { chosen += "home "; }, [&] { chosen += "restart"; });
    sim::tapOn("home");
    sim::tapOn("restart");
    sim::down(kAhead);
    EXPECT_EQ(chosen, "home restart");
    EXPECT_FALSE(game().playerCar().isPower());
}

}  // namespace
}  // namespace tolvo::course_game

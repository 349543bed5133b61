/*
 * Tests the course and level selection screens by touch. The tests check which cards, dots and
 * locks are shown, and then what the chosen card passes on to the next screen in its scene info.
 * Drawing and building are empty screens here, so only that handover is tested. What is unlocked
 * comes from a file for the courses and from the game settings for the levels.
 */
#include "car/document/car_folder.h"
#include "engine/files/files.h"
#include "tests/menus/support/menus_test.h"

namespace tolvo::menus {
namespace {

using namespace ui::scene_info;
using CourseSelectTest = MenusTest;

TEST_F(CourseSelectTest, FreeBuildingIsLockedUntilACourseHasBeenOpened) {
    visit(ui::scene_info::select());
    EXPECT_FALSE(sim::findLeaf("add"));
    sim::tapOn("ui6-suo.png");
    EXPECT_TRUE(staysOnScreen());

    // This record unlocks free building. The two buttons then differ only in the level ID they
    // pass on, 1 or 3, and neither names a document.
    home.plant("documents/course_build_record", "1");
    for (const auto& [button, levelID] : {std::pair{"ui6-jiahao.png", 1}, {"add", 3}}) {
        visit(ui::scene_info::select());
        sim::tapOn(button);
        const ui::SceneInfo& info = arriveAt(kDraw);
        EXPECT_EQ(info.courseName, "free");
        EXPECT_EQ(info.dataPath, std::nullopt);
        EXPECT_EQ(info.levelID, levelID);
    }
}

TEST_F(CourseSelectTest, ASwipeTurnsThePageAndACardOpensItsCourseFromThatPage) {
    visit(ui::scene_info::select(2));
    EXPECT_TRUE(sim::findLeaf("course 19"));
    turnPage();
    EXPECT_TRUE(staysOnScreen());
    sim::tapOn("course 43");
    const ui::SceneInfo& info = arriveAt(kDraw);
    // The page passed on is the one swiped to, not page 2 from the visit.
    EXPECT_EQ(info.pageNo, 3);
    EXPECT_EQ(info.courseName, "43");
    EXPECT_EQ(info.dataPath, "assets/course/43/data.json");
}

TEST_F(CourseSelectTest, ADotSlidesToItsPageAndTheBlankCardsThereDoNothing) {
    visit(ui::scene_info::select());
    sim::tapOn("page 10");
    sim::waitMs(850);
    // The marked dot changes only late in the slide: not yet after 850 ms, but by 950 ms.
    EXPECT_NE(sim::findLeaf("square2.png").value().name, "page 10");
    sim::waitMs(100);
    EXPECT_EQ(sim::findLeaf("square2.png").value().name, "page 10");
    EXPECT_TRUE(sim::findLeaf("course 58"));
    sim::tapOn("gallery_base.png");
    EXPECT_TRUE(staysOnScreen());
    sim::tapOn("back");
    arriveAt(kHome);
}

TEST_F(CourseSelectTest, ACloudThatDriftsOffComesBackFromOutOfSight) {
    visit(ui::scene_info::select());
    const Handle<DisplayObject> cloud = sim::findLeaf("cloud2").value().object;
    // Far past the right edge, the cloud must return within one frame with its right edge at the
    // screen's left edge, still just out of view. The tolerance leaves room for its drift.
    cloud->setX(screen().R + 1000);
    sim::runFrames(1);
    EXPECT_NEAR(cloud->contentBounds().xMax, screen().L, 1);
}

// Seventeen levels with sixteen open put the last open level and the only locked one side by side
// on page two.
class LevelSelectTest : public MenusTest {
protected:
    LevelSelectTest() {
        GameSettings& game = APP().config.game;
        game.levelSetting.clear();
        for (int level = 1; level <= 17; ++level) game.levelSetting.push_back(fmt::format("track{}", level));
        game.openedLevelNum = 16;
        keepCars({"a"});
    }
};

TEST_F(LevelSelectTest, AnOpenLevelStartsWithTheCarsBodyDrawnAndItsPageIsRemembered) {
    visit(level_select(4, "data/a"));
    sim::tapOn("page 2");
    sim::waitMs(500);
    EXPECT_TRUE(sim::findLeaf("level 1")) << "the dots only show the page";
    turnPage();
    // A locked level shows a lock in place of its number.
    EXPECT_FALSE(sim::findLeaf("17"));
    sim::tapOn("lock2.png");
    EXPECT_TRUE(staysOnScreen());

    sim::tapOn("16");
    const ui::SceneInfo& info = arriveAt(kBuild);
    EXPECT_EQ(info.level, "track16.xml");
    EXPECT_EQ(info.dataPath, "data/a");
    // The 4 given to the visit is handed on unchanged; it has nothing to do with the level page.
    EXPECT_EQ(info.pageNo, 4);
    EXPECT_EQ(APP().config.game.current_level, 16);
    // keepCars removed the body pictures, so a body file here must have been drawn on the way to
    // this screen.
    EXPECT_TRUE(files().isFile(car::CarFolder::saved("a").body()));

    visit(level_select(4, "data/a"));
    EXPECT_TRUE(sim::findLeaf("level 16"));
}

TEST_F(LevelSelectTest, ACarThatCannotBeDrivenLeavesTheChildOnAWorkingScreen) {
    home.plant("documents/data/broken/data.json", "{");
    // A document that doesn't parse, a path that steps out of the data folder and an empty path
    // must each leave the screen standing.
    for (const char* dataPath : {"data/broken", "data/../a", ""}) {
        visit(level_select(1, dataPath));
        sim::tapOn("level 1");
        EXPECT_TRUE(staysOnScreen()) << dataPath;
    }
    sim::tapOn("back");
    arriveAt(kHome);
}

}  // namespace
}  // namespace tolvo::menus

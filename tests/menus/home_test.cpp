/*
 * Tests the home screen: its gallery button, music switch and panel, the hidden way into developer
 * mode, and the physics world under its road. Each test visits home, acts by touch or device
 * event, and checks leaves, settings, audio or physics. Settings and audio outlive a visit, and
 * some tests rely on that by visiting twice. The last test goes through the other menus too and
 * compares engine counts to show that each one cleans up.
 */
#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "tests/menus/support/menus_test.h"

namespace tolvo::menus {
namespace {

using namespace ui::scene_info;
using HomeTest = MenusTest;

TEST_F(HomeTest, TheGalleryButtonTakesTheCornerOnceThereIsACar) {
    // Neither entry counts as a car: one is a plain string, and the other's name climbs out of the
    // folder.
    home.plant("documents/saved.data", R"(["data/figure", {"name": "../x"}])");
    // Written in full because plain `home` is a member of the fixture here.
    visit(ui::scene_info::home());
    EXPECT_FALSE(sim::findLeaf("gallery"));
    const Vec2 corner = sim::findLeaf("sharing").value().center();

    keepCars({"a"});
    visit(ui::scene_info::home());
    EXPECT_EQ(sim::findLeaf("gallery").value().center(), corner);
    EXPECT_LT(sim::findLeaf("sharing").value().center().x, corner.x);
    sim::tapOn("gallery");
    arriveAt(kGallery);
}

TEST_F(HomeTest, TheMusicFollowsItsSwitchFromVisitToVisit) {
    APP().config.music_state = false;
    visit(ui::scene_info::home());
    EXPECT_FALSE(audio().isActive(kCommonMusicChannel));
    // The picture shows the present state, so a tap on the "off" picture turns the music on.
    sim::tapOn("ui1-music-off.png");
    sim::waitMs(2200);
    EXPECT_EQ(audio().volume(kCommonMusicChannel), 1);
    // The number identifies this playback, and 0 would mean there is none. Finding the same number
    // at the end shows that the music was only silenced, not stopped and started again.
    const auto play = audio().playOn(kCommonMusicChannel);
    ASSERT_NE(play, 0U);

    sim::tapOn("ui1-music-on.png");
    sim::waitMs(1100);
    EXPECT_EQ(audio().volume(kCommonMusicChannel), 0);
    visit(ui::scene_info::home());
    sim::tapOn("ui1-music-off.png");
    sim::waitMs(1100);
    EXPECT_EQ(audio().volume(kCommonMusicChannel), 1);
    EXPECT_EQ(audio().playOn(kCommonMusicChannel), play);
}

TEST_F(HomeTest, ATouchOnTheBackgroundPutsTheMusicPanelAwayAndItsHandleBringsItBack) {
    visit(ui::scene_info::home());
    const Vec2 shown = sim::findLeaf("music").value().center();
    // A touch that begins on a button is not one on the background, so the panel stays. Cancelling
    // it keeps start from leaving the screen.
    sim::down(sim::findLeaf("start").value().center());
    sim::cancel();
    sim::waitMs(700);
    EXPECT_EQ(sim::findLeaf("music").value().center(), shown);

    sim::tap({0, 2000});
    sim::waitMs(700);
    EXPECT_FALSE(sim::findLeaf("music"));
    sim::tapOn("ui1-shou.png");
    sim::waitMs(700);
    EXPECT_EQ(sim::findLeaf("music").value().center(), shown);
}

// The panel starts put away there, but its handle must still bring the music switch back.
class HomeOnMacOS : public MenusTest {
protected:
    HomeOnMacOS() : MenusTest("desktop", "macos") {}
};

TEST_F(HomeOnMacOS, TheMusicPanelStartsPutAwayAndItsHandleBringsItBack) {
    visit(ui::scene_info::home());
    sim::waitMs(700);
    EXPECT_FALSE(sim::findLeaf("music"));
    sim::tapOn("ui1-shou.png");
    sim::waitMs(700);
    // The tap only finds the switch if the panel is really back, and the setting proves that it
    // works.
    sim::tapOn("ui1-music-on.png");
    EXPECT_FALSE(APP().config.music_state);
}

TEST_F(HomeTest, TenTapsInTheCornerInOneVisitOpenDeveloperMode) {
    const Vec2 corner{screen().R - 50, screen().B - 50};
    for (int visits = 0; visits < 2; ++visits) {
        visit(ui::scene_info::home());
        // Nine taps in each of two visits make eighteen without opening the mode, so the count
        // starts over with each visit. The tap after the loop is the tenth of the second visit.
        for (int taps = 0; taps < 9; ++taps) sim::tap(corner);
        EXPECT_FALSE(APP().config.testMode);
    }
    sim::tap(corner);
    EXPECT_TRUE(APP().config.testMode);
}

TEST_F(HomeTest, TheRoadIsSolidAcrossTheScreenAndItsWorldPausesAndEndsWithIt) {
    visit(ui::scene_info::home());
    const Bounds road = sim::findLeaf("road").value().bounds;
    for (double x = screen().L; x < screen().R; x += 100) {
        // A ray straight down through the road's height, every 100 units, must hit at least two
        // things. The first gap ends the test.
        const auto hits = physics().rayCast({x, road.yMin}, {x, road.yMax});
        ASSERT_GE(hits.size(), 2U) << "the road and the floor, at " << x;
    }
    device().applicationEvent.emit(ApplicationEvent::Suspend);
    EXPECT_FALSE(physics().isRunning());
    device().applicationEvent.emit(ApplicationEvent::Resume);
    EXPECT_TRUE(physics().isRunning());

    sim::tapOn("start");
    arriveAt(kSelect);
    // Leaving ends the world altogether, whereas suspending above only stopped it from running.
    EXPECT_FALSE(physics().isStarted());
}

TEST_F(HomeTest, NoMenuLeavesAnythingBehind) {
    keepCars({"a"});
    const auto countsInEmptyScreen = [] {
        visit(draw(1, "free"));
        sim::runFrames(1);
        return Engine::get().counts();
    };
    const EngineCounts before = countsInEmptyScreen();
    for (const auto& menu : {ui::scene_info::home(), ui::scene_info::select(), level_select(1, "data/a"), gallery()}) {
        visit(menu);
        // The gallery is left with a preview just opened, so that has to be cleaned up as well.
        if (menu.name == kGallery) sim::tapOn("replay a");
        EXPECT_EQ(countsInEmptyScreen(), before) << menu.name;
    }
}

}  // namespace
}  // namespace tolvo::menus

/*
 * Runs the scripts that change the surroundings of the track, such as camera, clouds, darkness,
 * weather, water and dust, and checks them by what is on screen. The fixture gives the level a
 * view and grounds to draw on, and shown() picks the visible leaves that use one picture. A leaf
 * records its bounds at the moment of the call while its object stays live, so comparing the two
 * later tells how far something has moved.
 */
#include "engine/device/device.h"
#include "engine/display/display.h"
#include "tests/track/support/script_test.h"

namespace tolvo::track {
namespace {

using testing::SizeIs;

class SceneryActions : public ScriptTest {
protected:
    // Without these two, scenery actions have nowhere to draw and do nothing.
    SceneryActions() { level.view = level.grounds = stage(); }

    static std::vector<sim::Leaf> shown(std::string_view image) {
        std::vector<sim::Leaf> leaves = sim::shownLeaves();
        std::erase_if(leaves, [&](const sim::Leaf& leaf) { return !leaf.image.ends_with(image); });
        return leaves;
    }
};

TEST_F(SceneryActions, TheCameraIsLockedAndAnUnstatedAxisFreed) {
    struct NotingCamera : LockableCamera {
        using LockableCamera::LockableCamera;
        void lockX(bool isLocked) override { locks.first = isLocked; }
        void lockY(bool isLocked) override { locks.second = isLocked; }
        // Starts as the opposite of the expected pair, so the test passes only if both locks are
        // really set.
        std::pair<bool, bool> locks{true, false};
    } camera(stage());
    level.camera = camera;
    runOnBeam("camera,locky=true,layer=any");
    EXPECT_EQ(camera.locks, std::pair(false, true));
}

TEST_F(SceneryActions, CloudsAndDarknessFadeAndTheLatestWins) {
    level.cloud1 = display::newGroup(stage());
    runOnBeam("cloud,hide=true;dark;dark,delay=100;cloud,delay=700;dark,hide=true,delay=700;dark,delay=1000");
    sim::waitMs(650);
    EXPECT_FALSE(level.cloud1->isVisible);
    // Two dark actions have run by now, yet there is one black cover. The size must be asserted
    // before the index below is used.
    ASSERT_THAT(shown("black.png"), SizeIs(1));
    EXPECT_EQ(shown("black.png")[0].bounds, SCREEN_BOUNDS());
    sim::waitMs(300);
    EXPECT_TRUE(level.cloud1->isVisible && level.cloud1->alpha() == 1);
    // The hiding began at 700 ms and is about half done at 950. The dark at 1000 interrupts it,
    // and the cover must be fully black again in the end.
    EXPECT_NEAR(shown("black.png").at(0).alpha, 0.5, 0.05);
    sim::waitMs(1000);
    EXPECT_EQ(shown("black.png").at(0).alpha, 1);
}

TEST_F(SceneryActions, OneWeatherFallsAtATimeAndNeverRunsOut) {
    runOnBeam("weather,name=rain,play=true;weather,name=snow,play=true,delay=10000");
    sim::waitMs(9000);
    // After nine seconds there are still 200 drops, all near or above the bottom edge, so drops
    // that fall out must be used again.
    EXPECT_THAT(shown("raindrop.png"), SizeIs(200));
    for (const sim::Leaf& drop : shown("raindrop.png")) EXPECT_LT(drop.center().y, screen().B + 50);
    EXPECT_FALSE(shown("smoke3.png").empty());

    sim::waitMs(30'000);
    EXPECT_TRUE(shown("raindrop.png").empty() && shown("smoke3.png").empty());
    EXPECT_THAT(shown("snowflake.png"), SizeIs(200));
    // Snow falls over the whole screen, insets and all, and a flake comes back above it once it is past the bottom.
    const double bottom = device().info().visibleArea().yMax;
    for (const sim::Leaf& flake : shown("snowflake.png")) EXPECT_LT(flake.center().y, bottom + 5);

    runOnBeam("weather,name=snow");
    EXPECT_TRUE(shown("snowflake.png").empty());
}

TEST_F(SceneryActions, SnowThatIsResumedTwiceFallsNoFaster) {
    // The sensor stands where the car is parked, so it is touched at the start and again when the
    // car lands from its bounce. The script therefore runs twice.
    place("props-6", {0, kRoadY - 60}, {{"onRepeatableCollided", "weather,name=snow,play=true"}});
    go();
    sim::waitMs(100);
    car.bounce(-400);
    sim::waitMs(2000);
    const std::vector<sim::Leaf> flakes = shown("snowflake.png");
    ASSERT_THAT(flakes, SizeIs(200));
    sim::runFrames(1);
    for (const sim::Leaf& flake : flakes) {
        // Measures one frame's fall. Flakes driven twice a frame could exceed 4; one that is sent
        // back to the top gives a negative number and passes.
        const double fall = flake.object->y() - flake.center().y;
        EXPECT_LE(fall, 4.001);
    }
}

TEST_F(SceneryActions, AFountainPlaysOnlyWhileItIsOnAndOnScreen) {
    DisplayObject& source = runOnBeam("fountain,play=true;fountain,delay=9000");
    const auto playsAt = [&](double x) {
        source.setX(x);
        sim::waitMs(2900);
        return !shown("water_ps1.png").empty();
    };
    // The four calls end at 2900, 5800, 8700 and 11600 ms. The fountain is turned off at 9000, so
    // only the last one finds it on screen but off.
    EXPECT_TRUE(playsAt(1000));
    EXPECT_FALSE(playsAt(9000));
    EXPECT_TRUE(playsAt(1000));
    EXPECT_FALSE(playsAt(1000));
}

TEST_F(SceneryActions, DustRisesOnlyBehindACarThatDrivesOnTheGround) {
    runOnBeam("desert_dust,enable=1;desert_dust,enable=0,delay=6000");
    sim::waitMs(500);
    EXPECT_TRUE(shown("smoke3.png").empty());
    driveFor(car, -1, 1500);
    EXPECT_GT(shown("smoke3.png").size(), 10U);

    // Without gravity the small bounce keeps the car in the air, long enough for the earlier dust
    // to vanish.
    car.setGravityScale(0);
    car.bounce(-100);
    sim::waitMs(1600);
    EXPECT_TRUE(shown("smoke3.png").empty());
    car.setGravityScale(1);
    sim::waitMs(2000);
    EXPECT_FALSE(shown("smoke3.png").empty());
    // The wait passes the enable=0 at 6000 ms and leaves time for the last dust to go.
    sim::waitMs(2000);
    EXPECT_TRUE(shown("smoke3.png").empty());
}

TEST_F(SceneryActions, WaterFlowsWithoutAGapAndBuoysTheCarUpWhileItIsIn) {
    const auto gravityScale = [&] { return bodyOf(car.getBody())->gravityScale(); };
    for (const int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        runOnBeam(fmt::format("water,dir={},gravity=0.25;water,amount=5", dir));
        ASSERT_THAT(shown("road-30.png"), SizeIs(3));
        ASSERT_THAT(shown("road-31.png"), SizeIs(2));
        const sim::Leaf middle = shown("road-30.png")[1];
        sim::runFrames(10);
        // The water moves 3 units a frame, in the direction of dir.
        EXPECT_EQ(middle.object->x(), middle.center().x + 30 * dir);

        // The 1000 frames carry the water 3000 units, more than the 3 * 993 = 2979 of the whole
        // row, so tiles must have wrapped round. An unchanged width shows that no gap or overlap
        // arose.
        sim::runFrames(1000);
        Bounds row = Bounds::none();
        for (const sim::Leaf& tile : shown("road-30.png")) row.include(tile.bounds);
        EXPECT_NEAR(row.width(), 3 * 993, 1e-6);
        EXPECT_NEAR(row.center().x, 1000, 993);

        car.setPosition({1000, kSky});
        sim::runFrames(1);
        EXPECT_EQ(gravityScale(), 0.25);
        sim::waitMs(3000);
        EXPECT_EQ(gravityScale(), 1);
        // Takes the tiles away with their parent, so that the next direction counts only its own.
        middle.object->parent()->removeSelf();
    }
}

}  // namespace
}  // namespace tolvo::track

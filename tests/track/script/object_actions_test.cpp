/*
 * Places track pieces that carry an onLoad script, lets simulated time run, and checks what the
 * script did to the piece, its body, its figure or the sounds. Some tests place pieces and start
 * them with go(); the others use runOnBeam(), which removes the pieces of the run before, so a
 * reference from one call must not be used after the next. Waits within a test add up, and the
 * checks are timed around the delays in the scripts.
 */
#include "figures/game_role.h"
#include "foundation/graphics/display_ext.h"
#include "tests/track/support/script_test.h"
#include "ui/sound/sound_list.h"

namespace tolvo::track {
namespace {

using figures::AnimatedRole;
using level_doc::LDSprite;
using testing::IsEmpty;
using ObjectActions = ScriptTest;

/// The box that a moving point stays in.
Bounds sweepOf(const std::function<Vec2()>& point, int frames) {
    Bounds sweep = Bounds::none();
    for (int i = 0; i < frames; ++i) {
        sim::runFrames(1);
        sweep.include(point());
    }
    return sweep;
}

// Each box, grown by the tolerance, must enclose the other, so all four sides agree within it. A
// one-way check would also pass a mover that hardly moves.
void expectNear(const Bounds& actual, const Bounds& expected, double tolerance) {
    EXPECT_TRUE(actual.grown(tolerance).encloses(expected) && expected.grown(tolerance).encloses(actual))
        << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}

// The figure stands directly before its picture among the parent's children. The cast to a
// reference throws if another kind of object is there.
AnimatedRole& roleOf(const DisplayObject& target) {
    return dynamic_cast<AnimatedRole&>(target.parent()->child(display::getZIndex(target) - 1));
}

TEST_F(ObjectActions, MoversPatrolTheirAxisAndAMirroredOneStartsTheOtherWay) {
    LDSprite& ferry = place("props-5", {0, kSky}, {{"onLoad", "move_left_right,speed=15,left=300,right=100"}}, {-1, 1});
    LDSprite& lift = place("props-4", {2000, kSky}, {{"onLoad", "move_up_down,speed=15,up=200,down=400"}});
    go();
    sim::waitMs(200);
    // A script speed of 15 comes out as 375 units a second, 25 for each unit of speed.
    EXPECT_NEAR(bodyOf(ferry)->linearVelocity().x, -375, 1);
    EXPECT_NEAR(bodyOf(lift)->linearVelocity().y, 375, 1);
    // The limits are distances from where the piece was placed, also for a mirrored one: the ferry
    // covers -300 to 100, and the lift 500 - 200 = 300 to 500 + 400 = 900.
    expectNear(sweepOf([&] { return ferry.position(); }, 600), {-300, kSky, 100, kSky}, 8);
    expectNear(sweepOf([&] { return lift.position(); }, 600), {2000, kSky - 200, 2000, kSky + 400}, 8);
}

TEST_F(ObjectActions, ALiftCarriesTheCarAndKeepsItsCourseThroughAPauseAtItsEnd) {
    LDSprite& lift = place("props-4", {0, kSky}, {{"onLoad", "move_up_down,speed=15,up=200,down=0"}});
    car.setPosition({0, kSky - 50 - car.bodyH()});
    go();
    // Physics stops with the lift past its upper limit of 300, where its turn is due. The sweep
    // afterwards must still span 300 to 500.
    ASSERT_TRUE(sim::waitUntil([&] { return lift.y() < kSky - 200; }));
    physics().pause();
    sim::waitMs(2300);
    physics().start();
    expectNear(sweepOf([&] { return lift.position(); }, 400), {0, kSky - 200, 0, kSky}, 8);
    EXPECT_LT(car.getBody().y(), lift.y());
}

TEST_F(ObjectActions, AMoverTurnsBackAtAWallButNotAtAProp) {
    const auto reachTowards = [&](const char* obstacleName) {
        LDSprite& obstacle = place("props-6", {800, kSky});
        // place() has named the obstacle after its picture; this name is all that differs between
        // the two calls.
        obstacle.name = obstacleName;
        LDSprite& ferry = place("props-5", {0, kSky}, {{"onLoad", "move_left_right,speed=15,right=1000"}});
        go();
        const double reach = sweepOf([&] { return ferry.position(); }, 200).xMax;
        // Both must go before the next call, or the second ferry would meet the first obstacle.
        obstacle.removeSelf();
        ferry.removeSelf();
        return reach;
    };
    EXPECT_LT(reachTowards("kuai-1"), 500);
    EXPECT_GT(reachTowards("props-6"), 1000);
}

TEST_F(ObjectActions, APendulumSwingsBetweenItsLimitsFromItsTop) {
    LDSprite& ball = place("prop-qiu-1", {1000, kSky}, {{"onLoad", "pendulum,speed=50,left=50,right=20"}});
    const Vec2 top{0, -0.465 * ball.height()};
    const Vec2 pivot = ball.localToContent(top);
    go();
    sim::waitMs(3000);
    // The angle is packed into x so that sweepOf() can measure it. left=50 is the +50 end of the
    // rotation and right=20 the -20 end.
    expectNear(sweepOf([&] { return Vec2{ball.rotation(), 0}; }, 300), {-20, 0, 50, 0}, 4);
    EXPECT_LT(distance(ball.localToContent(top), pivot), 2);
}

TEST_F(ObjectActions, PivotsSpinHangAndTilt) {
    LDSprite& wheel = place("prop-wooden-4", {-3000, 0}, {{"onLoad", "rotate,speed=9"}});
    LDSprite& stick = place("prop-wooden-5", {0, 0}, {{"onLoad", "revolving_stick"}}, {-1, 1});
    LDSprite& seesaw = place("prop-w1", {3000, 0}, {{"onLoad", "seesaw,balance=-1"}});
    go();
    sim::waitMs(1000);
    EXPECT_NEAR(wheel.rotation(), -90, 3);
    EXPECT_LT(distance(wheel.position(), {-3000, 0}), 1);
    EXPECT_LT(seesaw.rotation(), -10);
    EXPECT_LT(distance(seesaw.position(), {3000, 0}), 5);
    // The damping brings the stick to rest, so that it can be compared with a single place.
    bodyOf(stick)->setAngularDamping(5);
    sim::waitMs(20'000);
    // The pivot is 0.482156 of the width to the right of the origin, where the stick was placed.
    // At rest the centre hangs that same length below the pivot, hence equal x and y.
    EXPECT_LT(distance(stick.position(), Vec2{1, 1} * 0.482156 * stick.width()), 20) << "under its right end";
}

TEST_F(ObjectActions, BodiesAreLetFallAndHeldFast) {
    const LDSprite& falling = runOnBeam("physic_to_dynamic,delay=300");
    sim::waitMs(280);
    EXPECT_EQ(falling.y(), kSky);
    sim::waitMs(500);
    EXPECT_GT(falling.y(), kSky + 200);

    // Counted before the mover exists, so that an equal count at the end shows that no joint of
    // the mover was left behind.
    const int joints = physics().jointCount();
    const LDSprite& held = runOnBeam("move_left_right,speed=4,right=500;physic_to_static,delay=1000");
    sim::waitMs(2000);
    // speed=4 is 100 units a second and the body is held after one second, so it stops at 1000 +
    // 100, well short of its limit.
    EXPECT_NEAR(held.x(), 1100, 5);
    EXPECT_EQ(bodyOf(held)->type(), BodyType::Static);
    EXPECT_EQ(physics().jointCount(), joints);
}

TEST_F(ObjectActions, ADestroyedTrackPieceStaysForBuildMode) {
    const Handle<LDSprite> piece = runOnBeam("move_up_down,speed=1;destroy;rotate,speed=1;prop,visible=false");
    sim::waitMs(100);
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->isVisible || bodyOf(*piece));
}

TEST_F(ObjectActions, PropSetsEveryPropertyGivenOrNot) {
    const LDSprite& beam =
        runOnBeam("prop,alpha=0.5,visible=false,color=#ff0000,gravityScale=2;prop,sensor=true,delay=100");
    const auto looks = [&] {
        return std::tuple(beam.alpha(), beam.isVisible, beam.fillColor, bodyOf(beam)->isSensor());
    };
    EXPECT_EQ(looks(), std::tuple(0.5, false, Color{1, 0, 0, 1}, false));
    sim::waitMs(100);
    // The second prop gives only sensor, so alpha, visibility and colour return to their defaults.
    // gravityScale does not: it keeps the 2 set by the first.
    EXPECT_EQ(looks(), std::tuple(1, true, kWhite, true));
    EXPECT_EQ(bodyOf(beam)->gravityScale(), 2);
}

TEST_F(ObjectActions, ADisappearingBeamBlinksAndThenDropsTheCar) {
    car.setPosition({1000, kSky - 50 - car.bodyH()});
    const LDSprite& beam = runOnBeam("disappear,phase=ended;disappear,delay=500");
    // The checks fall at 900, 1200 and 1600 ms. The blinking starts at 500, and the beam still
    // bears the car throughout these checks.
    for (const auto& [ms, alpha] : {std::pair{900, 1.0}, {300, 0.1}, {400, 1.0}}) {
        sim::waitMs(ms);
        EXPECT_NEAR(beam.alpha(), alpha, 1e-6);
    }
    EXPECT_LT(car.getBody().y(), kSky);
    sim::waitMs(2000);
    EXPECT_FALSE(beam.isVisible);
    EXPECT_GT(car.getBody().y(), kRoadY - 200);
}

TEST_F(ObjectActions, AFigureTakesThePicturesPlaceAndIsSharedByItsActions) {
    const LDSprite& spring = place("props-2", {1000, kSky},
                                   {{"onLoad",
                                     "spine,name=spring,play=normal;"
                                     "spine,name=spring,play=trigger,after=normal,follow=true,delay=100;"
                                     "spine,name=spring,delay=3000"}},
                                   {-2, 2});
    go();
    AnimatedRole& role = roleOf(spring);
    EXPECT_FALSE(spring.isVisible);
    EXPECT_EQ(role.scales(), (Vec2{-2, 2}));
    EXPECT_LT(distance(getWorldPos(role), spring.position()), 1);
    // At 150 ms trigger has replaced normal; by 2650 it has played out and after=normal has taken
    // over; at 3150 the action without a play has stopped the figure.
    sim::waitMs(150);
    EXPECT_EQ(role.spine().getCurrentAnimationName(0), "trigger");
    sim::waitMs(2500);
    EXPECT_EQ(role.spine().getCurrentAnimationName(0), "normal");
    sim::waitMs(500);
    EXPECT_EQ(role.spine().getCurrentAnimationName(0), std::nullopt);
    EXPECT_EQ(&roleOf(spring), &role);
}

TEST_F(ObjectActions, AFollowingFigureMovesOnlyOnScreen) {
    LDSprite& beam = runOnBeam("spine,name=star,play=normal,follow=true");
    for (const double x : {9000, 500}) {
        beam.setX(x);
        sim::runFrames(1);
        // Off screen, at 9000, the figure still takes the beam's x, but its animation is not
        // started.
        EXPECT_EQ(roleOf(beam).x(), x);
        EXPECT_EQ(roleOf(beam).creator().isStarted(), x == 500);
    }
}

TEST_F(ObjectActions, SoundsPlayAtTheirVolumeAndStopOrFade) {
    ui::soundLoader().dynamicLoadSounds("car");
    const auto channels = [] { return ui::soundLoader().findTargetChannel("car_water1"); };
    runOnBeam("audio,name=car_water1,volume=0.3,loops=-1;audio,name=car_water1,stop=true,fadeout=300,delay=100");
    ASSERT_EQ(channels().size(), 1U);
    EXPECT_NEAR(audio().volume(channels().front()), 0.5, 1e-6);
    // The fade starts at 100 ms and lasts 300, so the channel is still taken at 300 ms and free by
    // 500.
    sim::waitMs(300);
    EXPECT_EQ(channels().size(), 1U);
    sim::waitMs(200);
    EXPECT_THAT(channels(), IsEmpty());
    runOnBeam("audio,name=car_water1;audio,name=car_water1,stop=true");
    EXPECT_THAT(channels(), IsEmpty());
}

TEST_F(ObjectActions, MusicChangesOverOnItsChannelUnlessItIsOff) {
    ui::soundLoader().dynamicLoadSounds("car");
    const auto music = [] { return ui::soundLoader().findChannelHandle(kLevelMusicChannel).value_or(SoundHandle{}); };
    APP().config.music_state = false;
    // With music off, a plain audio action on channel 2 is held back just like audio_bg.
    runOnBeam("audio_bg,name=car_bg_snow;audio,name=car_bg_cave,channel=2");
    EXPECT_THAT(audio().playingFiles(), IsEmpty());

    APP().config.music_state = true;
    runOnBeam("audio_bg,name=car_bg_snow;audio_bg,name=car_bg_snow,delay=100;audio_bg,name=car_bg_cave,delay=1000");
    const SoundHandle first = music();
    EXPECT_EQ(first.id, "car_bg_snow");
    sim::waitMs(1400);
    // The first handle still plays at 1400 ms: asking for the same music at 100 ms did not replace
    // it, and it lingers after the change at 1000.
    EXPECT_TRUE(first.isPlaying());
    sim::waitMs(300);
    EXPECT_EQ(music().id, "car_bg_cave");
}

}  // namespace
}  // namespace tolvo::track

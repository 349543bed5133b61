/*
 * Runs a countdown bar, a walking object, a points counter and the games' sounds on simulated
 * time, and checks what each shows after a set number of frames or milliseconds. The visible ones
 * are placed on the fixture's stage, and callbacks record their events in local variables. Later
 * checks build on the state earlier steps left, so the waits within a test must keep their order
 * and length.
 */
#include <gmock/gmock.h>

#include "craft/models/clock.h"
#include "craft/models/game_sound_manager.h"
#include "craft/models/rl_moving_object.h"
#include "craft/models/score.h"
#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "tests/ui/support/ui_test.h"
#include "tools/simulator/driver.h"

namespace tolvo::craft {
namespace {

using ModelsTest = ui::UiTest;

TEST_F(ModelsTest, AClockUsesItsBarUpInTheTimeItCountsAndSaysSoOnce) {
    Clock& clock = Clock::create(stage(), 10);
    int finished = 0;
    clock.timesUp([&] { ++finished; });
    const double width = clock.frame().width();
    EXPECT_DOUBLE_EQ(clock.speed, width / 10);
    const double start = clock.container().x();
    clock.start();
    sim::waitMs(4000);
    // Four of the ten seconds have passed, so the container has travelled 0.4 of the width; the
    // slack of 0.02 of the width leaves room for whole-frame steps.
    EXPECT_NEAR(clock.container().x() - start, 0.4 * width, 0.02 * width);
    EXPECT_NEAR(clock.bar().localToContent().x, clock.frame().localToContent().x, 1e-6);

    clock.pause();
    // Paused time must not count: 4 s before the pause and 0.1 s after it make 4.1, and the 6.1 s
    // that follow bring 10.2, just past the limit of 10.
    sim::waitMs(5000);
    clock.resume();
    sim::waitMs(100);
    EXPECT_NEAR(clock.timePast, 4.1, 0.05);
    sim::waitMs(6100);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(clock.isStoped);
    sim::waitMs(500);
    EXPECT_EQ(finished, 1);
}

TEST_F(ModelsTest, AClockWithNoTimeIsUpAtOnce) {
    Clock& clock = Clock::create(stage(), 0);
    int finished = 0;
    clock.timesUp([&] { ++finished; });
    clock.start();
    sim::runFrames(2);
    EXPECT_EQ(finished, 1);
    // Width divided by a time of 0 would be infinite and would spoil the container's position, so
    // the speed has to be 0 here.
    EXPECT_EQ(clock.speed, 0);
    EXPECT_TRUE(std::isfinite(clock.container().x()));
}

TEST_F(ModelsTest, AWalkerTurnsAtTheEdgeUnlessSomeoneListens) {
    figures::GameContext context;
    DisplayObject& walker = display::newRect(stage(), {0, 0}, {10, 10});
    RlMovingObject& mover = RlMovingObject::extend(context, walker, 1);
    mover.isArrivedRightEdge = [&] { return walker.x() >= 30; };
    mover.move(10);
    sim::runFrames(3);
    EXPECT_EQ(walker.x(), 30);
    std::vector<int> left;
    mover.addLeaveEdgeListener([&](int edge) { left.push_back(edge); });
    sim::runFrames(1);
    // The frame that finds the edge already steps the other way; then the walker stands while it turns.
    EXPECT_EQ(mover.getMoveDir(), -1);
    EXPECT_EQ(walker.x(), 20);
    sim::waitMs(RlMovingObject::kTurnMs / 2);
    EXPECT_EQ(walker.x(), 20);
    sim::waitMs(RlMovingObject::kTurnMs);
    EXPECT_EQ(walker.xScale(), -1);
    EXPECT_LT(walker.x(), 20);
    EXPECT_THAT(left, testing::ElementsAre(1));

    std::vector<int> entered;
    mover.addEnterEdgeListener([&](int edge) { entered.push_back(edge); });
    // The second call comes while the first turn is under way and must not undo it, so the walker
    // ends up heading right. With an enter listener set, reaching the edge reports 1 and leaves
    // the direction alone.
    mover.turnDir(1);
    mover.turnDir(-1);
    sim::waitMs(RlMovingObject::kTurnMs + 20);
    EXPECT_EQ(mover.getMoveDir(), 1);
    ASSERT_TRUE(sim::waitUntil([&] { return !entered.empty(); }, 2000));
    EXPECT_EQ(entered.front(), 1);
    EXPECT_EQ(mover.getMoveDir(), 1);
    context.paused = true;
    const double still = walker.x();
    sim::runFrames(3);
    EXPECT_EQ(walker.x(), still);
}

TEST_F(ModelsTest, ACounterAddsItsPointsUntilItIsOver) {
    Score& score = Score::create(stage(), 5, std::string(Score::kPenguin));
    for (int catchNo = 0; catchNo < 3; ++catchNo) score.add();
    EXPECT_EQ(score.text().text(), " X 15");
    // Points added after the end are dropped: the total stays at 3 x 5 = 15.
    score.over = true;
    score.add();
    EXPECT_EQ(score.totalSocre, 15);

    Score& other = Score::create(stage(), 1, "duck");
    other.add();
    EXPECT_EQ(other.text().text(), " X 1");
    ASSERT_EQ(other.numChildren(), 2);
    other.clear();
    EXPECT_EQ(other.numChildren(), 1);
}

TEST_F(ModelsTest, TheGamesScissorsPlayOnUntilStoppedAndItsMusicEndsWithIt) {
    GameSoundManager sounds;
    sounds.init();
    const SoundHandle scissors = sounds.cut();
    sim::waitMs(3000);
    EXPECT_TRUE(scissors.isPlaying());
    scissors.stop();
    EXPECT_FALSE(scissors.isPlaying());
    // Started twice, the music plays once, and nothing of it is left after `removeSelf`.
    const SoundHandle first = sounds.startBg();
    const SoundHandle music = sounds.startBg();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    sounds.removeSelf();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_FALSE(music.isPlaying());
}

}  // namespace
}  // namespace tolvo::craft

/*
 * Checks timers, tweens, easing curves and the frame pacer against simulated time. The engine
 * tests start something on a shared object, let the simulator pass a span of time and compare a
 * count of calls or a position with what that span must give. The pacer and the curves are tested
 * alone, without an engine.
 */
#include <gmock/gmock.h>

#include "engine/display/display.h"
#include "engine/loop/frame_pacer.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

class TimeTest : public EngineTest {
protected:
    Group& object = display::newGroup(stage());
    // Callbacks of different timers add 1 or 100 to this one sum, so its digits tell which of them
    // ran and how often.
    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(TimeTest, ARepeatingTimerKeepsItsPaceAndNeverBursts) {
    // 100 seconds hold 6000 frames, and a repeating timer fires at most once in each, so periods
    // of 1 and 10 ms give no more than 16.667 does. At 40 ms, which is no whole number of frames,
    // the average must still come to 100,000 / 40 = 2500.
    const std::vector<std::pair<double, int>> firingsIn100Seconds{{1, 6000}, {10, 6000}, {16.667, 6000}, {40, 2500}};
    for (const auto& [period, expected] : firingsIn100Seconds) {
        calls = 0;
        const Timer timer = timers().every(object, period, count);
        sim::waitMs(100'000);
        timer.cancel();
        EXPECT_EQ(calls, expected) << period;
    }
}

// A motion written in ticks of 10 ms must cover its distance in its time, though a frame is longer.
TEST_F(TimeTest, TicksShorterThanAFrameCatchUpWithTheTimeThatHasPassed) {
    // Unlike `every`, ticks are not held to one a frame: a period of 16 ms must give 100,000 / 16
    // = 6250 calls in 6000 frames.
    const std::vector<std::pair<double, int>> ticksIn100Seconds{{1, 100'000}, {10, 10'000}, {16, 6250}, {40, 2500}};
    for (const auto& [period, expected] : ticksIn100Seconds) {
        calls = 0;
        const Timer timer = timers().ticks(object, period, [this](const TimerEvent&) { ++calls; });
        sim::waitMs(100'000);
        timer.cancel();
        EXPECT_EQ(calls, expected) << period;
    }

    calls = 0;
    timers().ticks(object, 1, [this](const TimerEvent& event) {
        ++calls;
        if (event.count == 3) event.timer.cancel();
    });
    const Timer paused = timers().ticks(object, 1, [this](const TimerEvent& event) {
        calls += 100;
        if (event.count == 2) event.timer.pause();
    });
    // Three frames have room for about fifty ticks of 1 ms, but the first timer stops after 3
    // calls and the second after 2 of 100 each, which makes 203.
    sim::runFrames(3);
    EXPECT_EQ(calls, 203) << "a tick that cancels or pauses its timer is the last";
    paused.resume();
    sim::runFrames(1);
    // More than 1600 takes at least seventeen ticks in a single frame. The count has gone past 2,
    // so the handler does not pause again.
    EXPECT_GT(calls, 203 + 1600) << "resumed, it catches up within the frame";
}

TEST_F(TimeTest, ATimerRunsOutOrCancelsItself) {
    const Timer counted = timers().every(object, 10, count, 3);
    timers().every(object, 10, [this](const TimerEvent& event) {
        calls += 100;
        if (event.count == 2) event.timer.cancel();
    });
    // Long enough for many more firings: the limit of 3 gives 3, and the timer that cancels itself
    // at its second gives 200.
    sim::waitMs(500);
    EXPECT_EQ(calls, 203);
    EXPECT_FALSE(counted.isActive());
}

TEST_F(TimeTest, PausingKeepsTheTimeLeft) {
    const Timer timer = timers().after(object, 200, count);
    const Transition tween = tweens().to(object, {.time = 200, .x = 100});
    sim::waitMs(100);
    // The second round pauses what is already paused, which must not disturb the time left.
    for (int i = 0; i < 2; ++i) {
        timer.pause();
        tween.pause();
        sim::waitMs(1000);
    }
    timer.resume();
    tween.resume();
    sim::waitMs(50);
    EXPECT_EQ(calls, 0);
    // 100 ms ran before the pause and 50 after it, so 150 of 200 ms puts `x` at 75. The 2000 ms
    // between count for nothing.
    EXPECT_NEAR(object.x(), 75, 1e-6);
    sim::waitMs(50);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, ATweenReadsItsStartAfterTheDelayAndFromJumpsAtOnce) {
    double number = 1;
    tweens().to(object, {.delay = 100, .time = 100, .x = 300, .values = {tweened(number, 3)}, .onComplete = count});
    tweens().from(object, {.delay = 100, .time = 100, .easing = easing::outQuad, .alpha = 0});
    EXPECT_EQ(object.alpha(), 0);
    // Moved after the tween was made but before its delay is over, so the motion must start from
    // 100 and not from the place at the call.
    object.setX(100);

    sim::waitMs(150);
    // 50 ms into the motion is halfway: 100 to 300 gives 200, and 1 to 3 gives 2. The alpha rises
    // from 0 by `outQuad`, 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(object.x(), 200, 1e-6);
    EXPECT_NEAR(number, 2, 1e-6);
    EXPECT_NEAR(object.alpha(), 0.75, 1e-6);

    sim::waitMs(50);
    EXPECT_EQ(object.x(), 300);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TimeTest, ATweenEndsQuietlyWhenCancelledOrWithItsOwner) {
    auto owner = makeOwned<Owner>();
    Group& other = display::newGroup(stage());
    tweens().to(object, {.time = 100, .x = 100, .onComplete = count});
    tweens().to(object, {.time = 100, .y = 100, .iterations = kForever});
    tweens().to(other, {.time = 100, .x = 100, .onComplete = count}, owner->lifetime());
    const Transition byHandle = tweens().to(other, {.time = 100, .y = 100, .onComplete = count});
    Group& doomed = display::newGroup(stage());
    // Bound to the stage's lifetime, which goes on, so it is the removal of the target itself that
    // must end this one.
    tweens().to(doomed, {.time = 100, .x = 100, .onComplete = count}, stage().lifetime());
    sim::waitMs(50);
    tweens().cancel(object);
    owner.reset();
    byHandle.cancel();
    doomed.removeSelf();
    sim::waitMs(100);
    // Both distances are added, so the sum is near 0 only if both objects stopped where they were
    // at 50 of 100 ms.
    EXPECT_NEAR(distance(object.position(), {50, 50}) + distance(other.position(), {50, 50}), 0, 1e-6);
    EXPECT_FALSE(byHandle.isActive());
    EXPECT_EQ(tweens().activeCount(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimeTest, NoTimePassesWhileSuspended) {
    timers().after(object, 100, count);
    engine().suspend();
    sim::waitMs(1000);
    engine().resume();
    sim::waitMs(50);
    // Only 50 of the 100 ms have counted; with the suspended second the timer would have fired.
    EXPECT_EQ(calls, 0);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    using namespace easing;
    for (const Easing curve : {linear, inQuad, outQuad, inOutQuad, inSine, outSine, inOutSine, inExpo, outExpo,
                               inOutExpo, inCirc, outCirc, inBack, outBack, inElastic, outElastic, outBounce}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
        // The bound must leave room for the steep end of a quarter circle, which covers about
        // 0.045 in one thousandth of the way.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(curve(i / 1000.0), curve((i + 1) / 1000.0), 0.05);
    }
}

TEST(FramePacerTest, RunsSixtyStepsASecondOnAnyMonitorAndBoundsTheCatchingUp) {
    for (const int hertz : {30, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        // Ten seconds of frames at each rate, so 600 steps are due; one more or less may hang on
        // the remainder.
        for (int i = 0; i < hertz * 10; ++i) steps += pacer.stepsFor(1000.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
    FramePacer pacer;
    // Frames that come 1 ms early and 1 ms late in turn must still give one step each, not none
    // and then two.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(pacer.stepsFor(kFrameMs + (i % 2 ? 1 : -1)), 1);
    EXPECT_EQ(pacer.lostMs(), 0) << "a frame on time gives up nothing";
    EXPECT_EQ(pacer.stepsFor(5000), FramePacer::kMaxSteps);
    EXPECT_NEAR(pacer.lostMs(), 5000 - FramePacer::kMaxSteps * kFrameMs, 1.5)
        << "a stall gives up what it cannot catch up";
    // The stall leaves no debt behind: the next short frame owes no step, and `lostMs` speaks of
    // the latest call alone.
    EXPECT_EQ(pacer.stepsFor(1), 0);
    EXPECT_EQ(pacer.lostMs(), 0);
}

}  // namespace
}  // namespace tolvo

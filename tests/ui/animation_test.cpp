/*
 * Checks the animation helpers, the counters and the timer keeper by letting simulated time run
 * and comparing positions, alphas and counts at fixed moments. Several tests also make sure that
 * nothing goes on running once it has ended or been cancelled.
 */
#include "ui/animation/animation.h"

#include <set>

#include "engine/display/display.h"
#include "tests/ui/support/ui_test.h"
#include "ui/animation/counter.h"

namespace tolvo::ui {
namespace {

using AnimationTest = UiTest;

DisplayObject& newDot(Vec2 position = {}) {
    return display::newCircle(stage(), position, 10);
}

TEST_F(AnimationTest, EndlessSwingsGoEitherSideOfTheStartUntilTheirRegistryStopsThem) {
    TransitionManager transMgr;
    DisplayObject& dot = newDot({100, 100});
    animation::breath(dot, 500, 0.06, &transMgr);
    animation::flowing(dot, 500, {10, -20}, easing::inOutSine, &transMgr);
    // The extremes fall at 500, 1000 and 1500 ms, with the vertical scale at 1.06, 0.94 and 1.06.
    // The start lies in the middle of the swing, not at an end.
    for (const double side : {1, -1, 1}) {
        sim::waitMs(500);
        EXPECT_DOUBLE_EQ(dot.yScale(), 1 + side * 0.06);
        EXPECT_EQ(dot.position(), (Vec2{100 + side * 10, 100 - side * 20}));
    }
    transMgr.cancelAll();
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(AnimationTest, TwoBlinksAreFourFadesThatEndUnseen) {
    DisplayObject& dot = newDot();
    dot.setAlpha(0);
    animation::blink(dot, 100, 2);
    // Each blink takes 900 ms: fully visible after 300 and unseen again 600 later.
    for (const auto& [wait, alpha] : {std::pair{300, 1}, {600, 0}, {300, 1}, {600, 0}}) {
        sim::waitMs(wait);
        EXPECT_EQ(dot.alpha(), alpha);
    }
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(AnimationTest, ObjectsThatAreSentAwayComeBackToTheirFirstPlace) {
    const Vec2 home{300, 400};
    const std::vector dots{&newDot(home), &newDot(home), &newDot(home), &newDot(home), &newDot(home)};
    animation::moveOut(dots);
    // A second call must not add to the first, so the dots end one screen away from home and not
    // two.
    animation::moveOut(dots);
    const auto [width, height] = screen().size();
    // The direction goes by index: up, down, left, right, then up again for the fifth.
    const Vec2 ways[] = {{0, -height}, {0, height}, {-width, 0}, {width, 0}, {0, -height}};
    for (std::size_t index = 0; index < dots.size(); ++index) EXPECT_EQ(dots[index]->position(), home + ways[index]);

    animation::moveIn(dots);
    sim::waitMs(100);
    int callbacks = 0;
    // Starts while moveIn() is still under way. The dots must nevertheless return to the home they
    // had at first, not to where this call found them.
    animation::moveOutComplex({}, dots, 200, [&] { ++callbacks; });
    sim::waitMs(200);
    animation::moveInComplex(dots, 200, [&] { ++callbacks; });
    sim::waitMs(200);
    for (const DisplayObject* dot : dots) EXPECT_EQ(dot->position(), home);
    EXPECT_EQ(callbacks, 2);

    animation::moveOutComplex({}, dots);
    sim::waitMs(800);
    // Since 0.6 and 0.8 make a direction of length 1, the dot ends exactly one screen width away.
    EXPECT_LT(distance(dots[0]->position(), home + Vec2{0.6, 0.8} * width), 1e-6);
}

TEST_F(AnimationTest, CountersFireOnTheirStep) {
    // Counts the run that fires as well, so a counter of 3 gives 3.
    const auto runsToFire = [](CircularCounter& counter) {
        int runs = 1;
        while (!counter.run()) ++runs;
        return runs;
    };
    CircularCounter steady(3);
    EXPECT_EQ(runsToFire(steady), 3);
    steady.trigger();
    EXPECT_EQ(runsToFire(steady), 1);
    steady.reset();
    // After a reset, firing takes 2 runs and not the full 3.
    EXPECT_EQ(runsToFire(steady), 2);

    CircularCounter varied(5, 50);
    varied.speedUp(1000);
    std::set<int> periods;
    // The period varies from round to round, so many rounds are gathered into a set.
    for (int round = 0; round < 100; ++round) periods.insert(runsToFire(varied));
    EXPECT_EQ(periods, (std::set{5, 6, 7}));

    RandomStartCounter<int> round({0, 1, 2});
    const int first = round.getCurrent();
    // Each call to getCurrent() also moves on, so the third call after the first has gone round to
    // the same value.
    for (int step = 1; step <= 3; ++step) EXPECT_EQ(round.getCurrent(), (first + step) % 3);
}

TEST_F(AnimationTest, ATimerKeeperPausesRemovesAndClearsWhatItKeeps) {
    Owned<Owner> screen = makeOwned<Owner>();
    Owned<TimerHelper> keeper = createTimerHelper(*screen);
    int once = 0;
    int ticks = 0;
    const Timer single = keeper->performWithDelay(100, [&] { ++once; });
    const Timer repeating = keeper->performWithDelay(
        100, [&](const TimerEvent&) { ++ticks; }, kForever);
    // This timer is made elsewhere and only handed to the keeper. It would add 10, so it would
    // show in once if remove() failed to stop it.
    const Timer removed = keeper->add(timers().after(*screen, 100, [&] { once += 10; }));
    keeper->pause(single);
    keeper->remove(removed);
    keeper->remove(Timer{});
    // The paused timer still counts, and removing an empty Timer changes nothing.
    EXPECT_EQ(keeper->size(), 2);

    sim::waitMs(300);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(ticks, 3);
    keeper->resume(single);
    sim::waitMs(100);
    EXPECT_EQ(once, 1);

    std::vector<Timer> visited;
    keeper->todo([&](const Timer& timer) { visited.push_back(timer); });
    // The single timer has fired and is no longer kept.
    EXPECT_EQ(visited, std::vector{repeating});
    keeper->todo({});
    keeper->clear();
    EXPECT_EQ(keeper->size(), 0);
    sim::waitMs(200);
    // Three ticks by 300 ms and one more by 400; clear() stopped the timer as well as forgetting
    // it.
    EXPECT_EQ(ticks, 4);

    keeper->performWithDelay(100, [&] { ++once; });
    // The timer belongs to the owner given to the keeper and ends with it, although the keeper
    // itself lives on.
    screen.reset();
    sim::waitMs(200);
    EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace tolvo::ui
